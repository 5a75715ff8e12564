#pragma once

namespace engine
{

class SimData;
class SimTeam;

/// The toss. The user calls, or the home side when the computer runs both, and the winner does as its club prefers.
class CoinTossState
{
public:
    bool coinLandedHeads = false;
    bool playerPickedHeads = false;
    int tossWinnerTeamIndex = 0;
    bool tossWinnerWantsBatting = false;

    explicit CoinTossState(SimData& match) : mSimData(match) {}

    /// Sets both sides' `wantsToBowlFirstInning`. Draws once, also when the result is forced.
    void FlipCoin();

    /// The caller wins and bats, whatever the coin and the club's preference say.
    void SetForceStartBatting(bool force) { mForceStartBatting = force; }
    bool forceStartBatting() const { return mForceStartBatting; }

    SimTeam& GetWinningTossTeam() const;
    SimTeam& GetLoseTossTeam() const;

private:
    SimData& mSimData;
    bool mForceStartBatting = false;
};

}
