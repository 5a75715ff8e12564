/*
 * Turns scores, overs and dismissals into short display texts. The overs of a side go through its
 * innings, which supplies the ball count and the over length.
 */
#include "ui/widgets/MatchScoreText.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"

namespace ui::MatchScoreText
{

namespace
{

constexpr TextId kScore = MainText(863);
constexpr TextId kAllOutScore = MainText(977);
/// The all-out texts go by ten wickets, whatever the format.
constexpr int kAllOutWickets = 10;

struct Dismissal
{
    engine::Outcome outcome;
    TextId name;
};
constexpr Dismissal kDismissals[] = {
    {engine::Outcome::WicketBowled, MainText(9701)},  {engine::Outcome::WicketCaught, MainText(9702)},
    {engine::Outcome::WicketLBW, MainText(9703)},     {engine::Outcome::WicketRunOut, MainText(9704)},
    {engine::Outcome::WicketStumped, MainText(9705)},
};

}

std::string DismissalName(engine::Outcome outcome)
{
    // An outcome outside the table, such as one that is no wicket, gives an empty name.
    for (const Dismissal& dismissal : kDismissals)
        if (dismissal.outcome == outcome)
            return Localisation::Localise(dismissal.name);
    return {};
}

std::string OversText(int overs, int balls, WholeOvers whole)
{
    // Five full overs read "5" when bare and "5.0" otherwise. The part after the point counts
    // balls, not tenths.
    if (balls == 0 && whole == WholeOvers::Bare)
        return std::to_string(overs);
    return std::to_string(overs) + "." + std::to_string(balls);
}

std::string OversAndBalls(const engine::InningState& innings)
{
    const int ballsPerOver = innings.simData().format.ballsPerOver;
    const int legalBalls = innings.GetBallsPlayed(true);
    // Guards the division and shows an unstarted innings as "0". With six balls an over, 27 legal
    // balls give 4 and 3, so "4.3".
    if (ballsPerOver <= 0 || legalBalls <= 0)
        return "0";
    return OversText(legalBalls / ballsPerOver, legalBalls % ballsPerOver);
}

std::string OversAndBalls(const engine::SimTeam& side)
{
    // A side without an innings or match gives an empty text, unlike the "0" of an unstarted
    // innings.
    if (!side.battingState || !side.match())
        return {};
    return OversAndBalls(*side.battingState);
}

std::string ScoreOf(const engine::SimTeam& side)
{
    // From ten wickets on, the text carries the runs alone.
    if (side.wickets >= kAllOutWickets)
        return Localisation::Localise(kAllOutScore, {.stringValue1 = std::to_string(side.runs)});
    return Localisation::Localise(
        kScore, {.stringValue1 = std::to_string(side.runs), .stringValue2 = std::to_string(side.wickets)});
}

}
