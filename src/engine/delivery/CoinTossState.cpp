/*
 * Flips the coin, compares it with the call, and turns the winner's preference into which side
 * bowls first. The winner and loser getters read `tossWinnerTeamIndex`, so they mean something
 * only after `FlipCoin`.
 */
#include "engine/delivery/CoinTossState.h"

#include "engine/match/SimData.h"
#include "model/team/Team.h"

namespace engine
{
namespace
{

model::SquadUserPreferences PreferencesOf(const SimTeam& side)
{
    constexpr model::SquadUserPreferences kHeadsAndBat{.startBatting = true, .coinToss = true};
    const auto& squad = side.team.squadUserData();
    return squad ? squad->preferences.value_or(kHeadsAndBat) : kHeadsAndBat;
}

}

void CoinTossState::FlipCoin()
{
    const auto& teams = mSimData.teams();
    // Index 0 calls unless the user's team is the second one.
    const int callerIndex = mSimData.FindPlayerTeam() == teams[1].get() ? 1 : 0;

    coinLandedHeads = mSimData.random().CoinFlip();
    playerPickedHeads = PreferencesOf(*teams[callerIndex]).coinToss;
    // Overwrites the coin after the draw, so forcing the result leaves later draws unchanged.
    if (mForceStartBatting)
        coinLandedHeads = playerPickedHeads;

    // With caller 1, a call of heads and a coin on tails, the winner is 1 - 1 = 0.
    tossWinnerTeamIndex = coinLandedHeads == playerPickedHeads ? callerIndex : 1 - callerIndex;
    tossWinnerWantsBatting = mForceStartBatting || PreferencesOf(GetWinningTossTeam()).startBatting;
    GetWinningTossTeam().wantsToBowlFirstInning = !tossWinnerWantsBatting;
    GetLoseTossTeam().wantsToBowlFirstInning = tossWinnerWantsBatting;

    if (!mSimData.runMode.skipMatch)
        mSimData.TriggerCommentary(model::CommentaryGroupType::Toss);
}

SimTeam& CoinTossState::GetWinningTossTeam() const
{
    return *mSimData.teams().at(tossWinnerTeamIndex);
}

SimTeam& CoinTossState::GetLoseTossTeam() const
{
    return *mSimData.teams().at(1 - tossWinnerTeamIndex);
}

}
