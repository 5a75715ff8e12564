/*
 * Picks the commentary lines for one match and turns them into text. TryTrigger ages the
 * cooldowns, has Pick judge the group's lines against the match and the ball, and keeps the chosen
 * one as the entry that currentCommentary returns. The ball of a failed text or test is
 * remembered, and stands in for later lines that have no ball of their own. Const methods update
 * that memory too, so looking up a chart line can change what a later line reads.
 */
#include "game/match/SimCommentaryManager.h"

#include "engine/delivery/BallState.h"
#include "engine/match/SimData.h"
#include "engine/match/criteria/MatchCriteria.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/databases/Databases.h"

namespace game
{

using engine::BallState;
using model::CommentaryGroupType;

SimCommentaryManager& SimCommentaryManager::Of(engine::SimData& match)
{
    if (!match.commentary)
        match.commentary =
            std::make_unique<SimCommentaryManager>(match, model::Databases::instance().matchCommentaryDatabase());
    // The cast is to a reference, so a match that holds some other kind of commentator raises
    // std::bad_cast here.
    return dynamic_cast<SimCommentaryManager&>(*match.commentary);
}

void SimCommentaryManager::SayTheEndOf(engine::SimData& match, bool wholeMatch)
{
    match.TriggerCommentary(wholeMatch ? CommentaryGroupType::MatchEnd : CommentaryGroupType::InningEnd);
    if (wholeMatch)
        match.TriggerCommentary(CommentaryGroupType::PlayerOfTheMatch);
}

bool SimCommentaryManager::TryTrigger(CommentaryGroupType group)
{
    // Runs for every event, even one for which no line is found.
    DecrementCooldowns();
    BallState* ball = mSimData.state() >= engine::MatchState::InningFirstHalf ? mSimData.GetCurrentBall() : nullptr;
    const Line* line = Pick(group, ball, true);
    if (!line)
        return false;

    // Has to come before MakeEntry, which on success forgets the ball left by a failure; this
    // would then no longer be the ball that the text was read with.
    mCurrentBall = Described(ball);
    mCurrentCommentary = MakeEntry(*line, ball);
    mCooldowns[line->ID] = commentaryEntryTriggersCooldown;
    if (group == CommentaryGroupType::DeliveryResult && ball)
    {
        // The line just said serves for the chart if it is marked for it. Otherwise another is
        // picked without regard to cooldowns, and -1 stands for none.
        const Line* forChart = line->ballByBall ? line : GetBallByBallCommentary(group, *ball);
        ball->ball_by_ball_commentary_id = forChart ? forChart->ID : -1;
    }
    return true;
}

const std::optional<SimCommentaryEntry>& SimCommentaryManager::currentCommentary() const
{
    SimCommentaryEntry* entry = mCurrentCommentary ? &*mCurrentCommentary : nullptr;
    if (!entry || entry->localisedLanguage == Localisation::currentLanguage())
        return mCurrentCommentary;
    // The ball may have gone with innings that a new toss replaced; then the line is read without it.
    const auto isCurrent = [this](const BallState& each) { return &each == mCurrentBall; };
    // The remembered pointer is only compared by address until the match is known to hold that
    // ball still, because it may point to one that is gone.
    const BallState* ball = mCurrentBall && !mSimData.FindBallStates(isCurrent).empty() ? mCurrentBall : nullptr;
    const model::CriteriaContext context = engine::CriteriaContextOf(mSimData);
    try
    {
        entry->localisedText = entry->data->GetDescription({.ballState = ball, .context = &context});
    }
    catch (const std::exception&)
    {
        // It keeps the words it had.
    }
    // Set even when the text failed, so that the same failure is not repeated at every call in
    // this language.
    entry->localisedLanguage = Localisation::currentLanguage();
    return mCurrentCommentary;
}

const SimCommentaryManager::Line* SimCommentaryManager::GetBallByBallCommentary(CommentaryGroupType group,
                                                                                const BallState& ball) const
{
    return Pick(group, &ball, false);
}

std::optional<SimCommentaryEntry> SimCommentaryManager::TryGetCommentaryByID(const BallState& ball) const
{
    const Line* line = Find(mLines.data, [&](const Line& each) { return each.ID == ball.ball_by_ball_commentary_id; });
    return line ? std::optional(MakeEntry(*line, &ball)) : std::nullopt;
}

const SimCommentaryManager::Line* SimCommentaryManager::Pick(CommentaryGroupType group, const BallState* ball,
                                                             bool mindCooldowns) const
{
    if (!IsInListScope(mLines.dataByGroups, ToIndex(group)))
        return nullptr;

    model::CriteriaContext context = engine::CriteriaContextOf(mSimData);
    std::vector<const Line*> candidates;
    for (const Line& line : mLines.dataByGroups[ToIndex(group)].entries)
    {
        if (mindCooldowns && mCooldowns.contains(line.ID))
            continue;
        // Asked again for each line, because the Remember call for the line before may have
        // changed the ball that stands in.
        context.variables.ballState = Described(ball);
        const std::optional<bool> fits = line.Judge(context);
        if (!line.criteria.empty())
            Remember(ball, fits.has_value());
        // A test that gave no verdict does not rule its line out; only a clear false does.
        if (fits.value_or(true))
            candidates.push_back(&line);
    }
    return candidates.empty() ? nullptr : GetRandomElement(candidates);
}

SimCommentaryEntry SimCommentaryManager::MakeEntry(const Line& line, const BallState* ball) const
{
    const model::CriteriaContext context = engine::CriteriaContextOf(mSimData);
    try
    {
        SimCommentaryEntry entry{&line, Localisation::currentLanguage(),
                                 line.GetDescription({.ballState = Described(ball), .context = &context})};
        Remember(ball, true);
        return entry;
    }
    catch (const std::exception&)
    {
        Remember(ball, false);
        // The line's plain description takes the place of a text that could not be made.
        return {&line, Localisation::currentLanguage(), line.description};
    }
}

const BallState* SimCommentaryManager::Described(const BallState* ball) const
{
    if (ball || !mBallLeftByFailure)
        return ball;
    // A new toss makes new innings, and the ball that was left goes with the old ones.
    const auto isLeft = [this](const BallState& each) { return &each == mBallLeftByFailure; };
    if (mSimData.FindBallStates(isLeft).empty())
        mBallLeftByFailure = nullptr;
    return mBallLeftByFailure;
}

void SimCommentaryManager::Remember(const BallState* ball, bool worked) const
{
    // Success clears the memory, and a failure with a ball stores that ball. A failure without one
    // leaves the memory as it was.
    mBallLeftByFailure = worked ? nullptr : ball ? ball : mBallLeftByFailure;
}

void SimCommentaryManager::DecrementCooldowns()
{
    for (auto& [id, remaining] : mCooldowns)
        --remaining;
    // Zero still blocks. A line said at event 1 is set to 3, stands at 2, 1 and 0 during events 2
    // to 4, and drops to -1 at event 5, where it may be said again.
    std::erase_if(mCooldowns, [](const auto& cooldown) { return cooldown.second < 0; });
}

}
