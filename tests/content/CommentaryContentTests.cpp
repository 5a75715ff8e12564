/*
 * Checks that the commentary and feedback tables have fitting, fully filled-in lines for whatever
 * a match raises. Two tests read the tables directly; the third plays whole matches with Watch,
 * while a Proofreader in place of the usual commentator evaluates every line of each raised group.
 * The groups it meets are gathered in one set across all matches and compared at the end with
 * kRaisedGroups.
 */
#include "engine/match/PracticeMatch.h"
#include "engine/match/criteria/MatchCriteria.h"
#include "foundation/util/Collections.h"
#include "model/competitions/EnglishTexts.h"
#include "model/databases/Databases.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace engine
{
namespace
{

using model::CommentaryGroupType;
using model::FeedbackQuality;
using enum CommentaryGroupType;

// Must match exactly what the played matches raise: a group missing here fails the last test just
// as an unraised one does.
const CommentaryGroupType kRaisedGroups[] = {Toss,         OverStart, Delivery, DeliveryResult,  OverEnd,
                                             PowerplayEnd, InningEnd, MatchEnd, PlayerOfTheMatch};

const auto& LinesOf(CommentaryGroupType group)
{
    return model::Databases::instance().matchCommentaryDatabase().dataByGroups.at(ToIndex(group)).entries;
}

/// A placeholder that fails leaves markup, and one without a value leaves its own name.
void ExpectFilledIn(const std::string& text)
{
    EXPECT_EQ(text.find_first_of("{}<_"), std::string::npos) << text;
}

/// Reads out every line that fits, where the game would pick one.
class Proofreader : public Commentator
{
public:
    // Both arguments are kept as references, so the match and the set must outlive this object.
    Proofreader(const SimData& match, std::set<CommentaryGroupType>& raised) : mMatch(match), mRaised(raised) {}

    bool TryTrigger(CommentaryGroupType group) override
    {
        const BallState* ball = mMatch.GetCurrentBall();
        const model::CriteriaContext context = CriteriaContextOf(mMatch);
        const auto fitting = Where(LinesOf(group), [&](const auto& line) { return line.Evaluate(ball, context); });
        for (const auto& line : fitting)
            ExpectFilledIn(line.GetDescription({.ballState = ball, .context = &context}));

        // Each delivery needs at least three fitting lines that are marked ballByBall.
        if (group == DeliveryResult)
        {
            EXPECT_GE(std::ranges::count(fitting, true, &model::MatchCommentaryEntryData::ballByBall), 3)
                << EnumName(ball->outcome);
        }
        mRaised.insert(group);
        return true;
    }

private:
    const SimData& mMatch;
    std::set<CommentaryGroupType>& mRaised;
};

/// Plays the match through, raising also the groups that the play-out and the match screen raise.
void Watch(SimData& match)
{
    match.runMode.liveCommentary = true;
    match.SetState(MatchState::CoinFlip);
    while (match.state() != MatchState::Finished)
    {
        // The innings break does not pass by itself here: the loop raises InningEnd and starts the
        // second half before the next update.
        if (match.state() == MatchState::InningFirstHalfFinished)
        {
            match.TriggerCommentary(InningEnd);
            match.SetState(MatchState::InningSecondHalf);
        }
        match.OnUpdate();
        // Index 0 is the first ball of an over, so OverStart is raised before that delivery.
        if (match.currentBallIndex() == 0)
            match.TriggerCommentary(OverStart);
        match.TriggerCommentary(Delivery);
        FinishShowing(match);
        match.OnUpdate();
    }
    match.TriggerCommentary(MatchEnd);
    match.TriggerCommentary(PlayerOfTheMatch);
}

/// The result dialog has three places, and never criticises a win or praises a defeat.
void ExpectFeedback(const SimData& match)
{
    const auto remarks =
        model::Databases::instance().matchFeedbackDatabase().GetApplicableFeedback(CriteriaContextOf(match));
    for (const auto* remark : remarks)
        ExpectFilledIn(remark->GetDescription());

    const auto count = [&](FeedbackQuality quality) {
        return std::ranges::count(remarks, quality, &model::MatchFeedbackDatabaseEntry::quality);
    };
    // A win needs three good remarks. Any other result needs three that are bad or neutral, so one
    // bad and two neutral are enough.
    EXPECT_GE(match.HasPlayerWon() ? count(FeedbackQuality::Good)
                                   : count(FeedbackQuality::Bad) + count(FeedbackQuality::Neutral),
              3);
}

TEST(CommentaryContent, NoGroupRunsDryWhileItsLastThreeLinesRest)
{
    // Lines without criteria fit every situation. With three of four resting, one is still left to
    // read.
    for (const CommentaryGroupType group : kRaisedGroups)
        EXPECT_GE(std::ranges::count(LinesOf(group), "", &model::MatchCommentaryEntryData::criteria), 4)
            << EnumName(group);
}

TEST(CommentaryContent, EveryOutcomeHasLinesOfItsOwn)
{
    const auto match = PracticeSides().Begin();
    // A reference to the match's own ball, so each outcome set below is what the criteria see.
    BallState& ball = *match->GetCurrentBall();
    for (int outcome = 0; outcome < ToIndex(Outcome::Count); ++outcome)
    {
        ball.outcome = Outcome(outcome);
        EXPECT_TRUE(std::ranges::any_of(LinesOf(DeliveryResult), [&](const auto& line) {
            return line.ballByBall && line.Evaluate(&ball, CriteriaContextOf(*match));
        })) << EnumName(ball.outcome);
    }
}

TEST(CommentaryContent, EveryMomentOfARealMatchFindsItsWords)
{
    const EnglishTexts texts;
    const LogCapture log;
    const PracticeSides sides;
    std::set<CommentaryGroupType> raised;

    // Stops after the first failing seed, so its messages are not buried under those of later
    // matches.
    for (int seed = 0; seed < 4 && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(seed);
        // Seed 0 plays a T20 and the others T10. The user side runs through -1, 0, 1 and -1 again.
        const auto match = sides.Create({.matchFormatType = seed == 0 ? MatchFormatType::T20 : MatchFormatType::T10,
                                         .seed = seed,
                                         .userSide = UserSide(seed % 3 - 1)});
        match->commentary = std::make_unique<Proofreader>(*match, raised);
        Watch(*match);
        // Without a player's team there is no win or defeat to comment on, so feedback is skipped.
        if (match->FindPlayerTeam())
            ExpectFeedback(*match);
    }

    EXPECT_THAT(raised, testing::UnorderedElementsAreArray(kRaisedGroups));
    // A line whose criteria throw counts as fitting, so only the log tells.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}
}
