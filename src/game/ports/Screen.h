/*
 * Identifies screens by enumerator and groups them into sets for the match, the front end and
 * other states. Request records carry a `Screen` constant that tells where they go, while
 * `Screens` takes whole sets to load, unload or test. A screen need not belong to a set:
 * `TitleScreen` is in none.
 */
#pragma once

#include "foundation/util/Enum.h"

namespace game
{

/// Every screen, by the name of its layout. `DialogBoxes`, `Navigation` and `Tutorial` are layouts without a screen.
ENUM(Screen, None, OptionsScreen, MatchLoadingScreen, LoadingScreen, TitleScreen, HomeScreen, SquadScreen, LeagueScreen,
     StoreScreen, PreMatchScreen, PostMatchLeagueScreen, MatchScreen, EndSeasonRewardsScreen, EditApperanceScreen,
     FriendsScreen, ClubScreen, TrophyCabinetScreen, FixtureScreen, TeamSheetScreen, PostMatchCoachReportScreen,
     CareerRoadScreen, ReputationScreen, LeagueFixturesScreen, PackRevealScreen, TournamentResultsScreen,
     FansLeaderboardScreen, ScoutReportScreen, PostMatchHistoryScreen, DialogBoxes, Navigation, Tutorial,
     DebugApperanceScreen, MidandPostSeasonScreen, NewsScreen, TrainingScreen, FitnessScreen, PlayerRolesScreen,
     LeagueEndGameScreen, StarLeagueEndSeasonScreen, CreateTeamScreen, PlayerOrderScreen, EditClubScreen,
     MarketplaceScreen, TransferStatusScreen, TacticsSelectionScreen, QuickMatchScreen, FitnessBoostsScreen,
     MissionsScreen, TacticsSlotsScreen, BowlingTacticsScreen, FieldingSetupScreen, FieldingSelectionScreen,
     PlayerRankingsScreen, SetCaptainScreen, SeasonEndScreen, SeasonStoreScreen, LeaguePlayoffScreen,
     SquadScreen_Tutorial, Trade_ChallengeSelectScreen, Trade_SelectPlayersScreen, LeaderboardSelectionScreen,
     CompetitionScreen, ItemRevealScreen);

/// The screens that are loaded and unloaded together, because one game state uses them.
using ScreenSet = std::vector<Screen>;

namespace ScreenSets
{

// Shares no screen with the other sets; `SquadScreen_Tutorial` is a separate enumerator from
// `SquadScreen`.
const ScreenSet& newGameScreenSet();
const ScreenSet& frontEndScreenSet();
// Holds `MatchScreen` alone, which `matchScreenSet` lists too, among five others.
const ScreenSet& quickMatchScreenSet();
const ScreenSet& endSeasonScreenSet();
const ScreenSet& matchScreenSet();

}

}
