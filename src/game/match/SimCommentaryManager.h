#pragma once

#include "engine/match/Commentator.h"
#include "foundation/text/GameLanguage.h"

#include <map>
#include <optional>

namespace engine
{
class BallState;
class SimData;
}

namespace game
{

/// A line of commentary, made up for one ball.
struct SimCommentaryEntry
{
    const model::MatchCommentaryEntryData* data;
    GameLanguage localisedLanguage;
    std::string localisedText;
};

/// Finds the words for one match's events, without soon repeating itself. It never draws on the match's generators.
class SimCommentaryManager final : public engine::Commentator
{
public:
    using Line = model::MatchCommentaryEntryData;

    /// For how many further events, of any group, a line that was said is left out.
    static constexpr int commentaryEntryTriggersCooldown = 3;

    /// The match's commentator. A match that has none is given one.
    static SimCommentaryManager& Of(engine::SimData& match);
    /// The match's line for the end of an innings, or for the end of the match and its player of the match, said while
    /// the innings that ended is the current one.
    static void SayTheEndOf(engine::SimData& match, bool wholeMatch);

    /// The lines must outlive it.
    SimCommentaryManager(engine::SimData& match, const model::MatchCommentaryDatabase& lines)
        : mSimData(match), mLines(lines)
    {}

    /// Says a line of the group that fits the current ball. For a delivery's result it also gives the ball its line in
    /// the ball-by-ball chart.
    bool TryTrigger(model::CommentaryGroupType group) override;
    /// The last line that was said, in the current language: a line said before the language changed is read again
    /// in the new one.
    const std::optional<SimCommentaryEntry>& currentCommentary() const;

    /// Any line of the group that fits the ball, however lately it was said; or null.
    const Line* GetBallByBallCommentary(model::CommentaryGroupType group, const engine::BallState& ball) const;
    /// The ball's line in the ball-by-ball chart.
    std::optional<SimCommentaryEntry> TryGetCommentaryByID(const engine::BallState& ball) const;

private:
    const Line* Pick(model::CommentaryGroupType group, const engine::BallState* ball, bool mindCooldowns) const;
    SimCommentaryEntry MakeEntry(const Line& line, const engine::BallState* ball) const;
    /// The ball that a text or test reads: its own, or else the one that a failure left.
    const engine::BallState* Described(const engine::BallState* ball) const;
    /// Whether the text or test for that ball worked: one that did lets go of what a failure left.
    void Remember(const engine::BallState* ball, bool worked) const;
    void DecrementCooldowns();

    engine::SimData& mSimData;
    const model::MatchCommentaryDatabase& mLines;
    mutable std::optional<SimCommentaryEntry> mCurrentCommentary;
    /// The ball of the last text or test of lines that failed, until one works. A line set up or judged without a
    /// ball of its own, such as one at the start of an innings, reads it while the match still has it.
    mutable const engine::BallState* mBallLeftByFailure = nullptr;
    /// The ball that the last line was said of, so that it can be read again in another language.
    const engine::BallState* mCurrentBall = nullptr;
    /// The events for which each line, by its id, is still left out.
    std::map<int, int> mCooldowns;
};

}
