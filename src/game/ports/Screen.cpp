/*
 * Builds the lists of screens that are loaded and unloaded as a group. Each list is a
 * function-local static, created on the first call and returned by reference from then on, so
 * callers share one constant object. The lists overlap: `EndSeasonRewardsScreen` is in three of
 * them, so unloading one set can name a screen that another set also needs.
 */
#include "game/ports/Screen.h"

namespace game::ScreenSets
{

using enum Screen;

const ScreenSet& newGameScreenSet()
{
    static const ScreenSet set{CreateTeamScreen, SquadScreen_Tutorial};
    return set;
}

const ScreenSet& frontEndScreenSet()
{
    // clang-format off
    static const ScreenSet set{
        HomeScreen, LeagueScreen, StoreScreen, CareerRoadScreen, EditApperanceScreen, ClubScreen, FixtureScreen,
        LeagueFixturesScreen, PackRevealScreen, FansLeaderboardScreen, SquadScreen, TrophyCabinetScreen, NewsScreen,
        OptionsScreen, TrainingScreen, FitnessScreen, LeagueEndGameScreen, StarLeagueEndSeasonScreen,
        EndSeasonRewardsScreen, MarketplaceScreen, TransferStatusScreen, TacticsSelectionScreen, QuickMatchScreen,
        FitnessBoostsScreen, MissionsScreen, TacticsSlotsScreen, BowlingTacticsScreen, FieldingSetupScreen,
        FieldingSelectionScreen, PlayerRankingsScreen, SetCaptainScreen, SeasonEndScreen, SeasonStoreScreen,
        LeaguePlayoffScreen, PreMatchScreen, PlayerOrderScreen, LeaderboardSelectionScreen, ItemRevealScreen};
    // clang-format on
    return set;
}

const ScreenSet& quickMatchScreenSet()
{
    static const ScreenSet set{MatchScreen};
    return set;
}

// Both screens are in the front-end set as well.
const ScreenSet& endSeasonScreenSet()
{
    static const ScreenSet set{EndSeasonRewardsScreen, PackRevealScreen};
    return set;
}

// `MatchScreen` is the only entry that the front-end set lacks.
const ScreenSet& matchScreenSet()
{
    static const ScreenSet set{PreMatchScreen, LeagueScreen,           MatchScreen,
                               FixtureScreen,  EndSeasonRewardsScreen, LeagueEndGameScreen};
    return set;
}

}
