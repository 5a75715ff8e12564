/*
 * Builds the catalogue of screen and dialog classes that the interface runs on, and holds the list
 * of screen identifiers left without a class. GameCatalogue starts empty, adds each class by its
 * type, and at the end copies the identifiers of the gathered screens into the built set. On the
 * way it also registers player row types and, where a window exists, the developer behaviours.
 * Those registrations are made outside the returned object, so a call does more than produce its
 * result.
 */
#include "ui/interface/GameCatalogue.h"

#include "ui/club/ClubScreen.h"
#include "ui/club/CreateTeamScreen.h"
#include "ui/club/EditClubScreen.h"
#include "ui/club/NationallySelectDialogBox.h"
#include "ui/club/TitleScreen.h"
#include "ui/club/profile/ProfileDialogs.h"
#include "ui/competitions/CompetitionScreen.h"
#include "ui/competitions/EndSeasonRewardsScreen.h"
#include "ui/competitions/LeagueDialogs.h"
#include "ui/competitions/LeagueEndGameScreen.h"
#include "ui/competitions/LeagueFixturesScreen.h"
#include "ui/competitions/LeaguePlayoffScreen.h"
#include "ui/competitions/TrophyCabinetScreen.h"
#include "ui/competitions/leaderboards/LeaderboardSelectionScreen.h"
#include "ui/developer/CardDatabaseScreen.h"
#include "ui/developer/DebugApperanceScreen.h"
#include "ui/developer/EditFieldingLoadouts.h"
#include "ui/developer/SceneScripts.h"
#include "ui/developer/UIMenuDialogBox.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/framework/dialogs/filter/UIMarketFilterDialogs.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/dialogs/NotificationSliderDialogBox.h"
#include "ui/home/dialogs/UIDailyLoginRewardDialogBox.h"
#include "ui/home/dialogs/UIMatchPreparationDialogBox.h"
#include "ui/home/dialogs/UIMissedRewardsDialogBox.h"
#include "ui/home/dialogs/UINewsDialogBox.h"
#include "ui/home/dialogs/UIQuickMatchRewardsDialogBox.h"
#include "ui/home/dialogs/UIRewardsPerTierDialogBox.h"
#include "ui/home/dialogs/UITierRewardsDialogBox.h"
#include "ui/home/news/NewsScreen.h"
#include "ui/interface/LoadingScreen.h"
#include "ui/interface/dialogs/ConsentDialogs.h"
#include "ui/interface/dialogs/UIErrorDialogs.h"
#include "ui/interface/dialogs/UIHelpDialogs.h"
#include "ui/interface/dialogs/UINetworkErrorDialogBox.h"
#include "ui/market/MarketplaceScreen.h"
#include "ui/market/TransferStatusScreen.h"
#include "ui/market/UIQuicksellMultiDialogBox.h"
#include "ui/match/flow/MatchLoadingScreen.h"
#include "ui/match/flow/PostMatchScreens.h"
#include "ui/match/flow/PreMatchScreen.h"
#include "ui/match/flow/QuickMatchScreen.h"
#include "ui/match/flow/UIMatchCompleteDialogBox.h"
#include "ui/match/flow/UIPostMatchResultDialog.h"
#include "ui/match/live/MatchScreen.h"
#include "ui/progression/missions/MissionsScreen.h"
#include "ui/progression/road/CareerRoadScreen.h"
#include "ui/progression/road/ReputationScreen.h"
#include "ui/progression/season/SeasonEndScreen.h"
#include "ui/settings/OptionsScreen.h"
#include "ui/squad/PlayerRankingsScreen.h"
#include "ui/squad/SetCaptainScreen.h"
#include "ui/squad/SquadScreen.h"
#include "ui/squad/SquadScreen_Tutorial.h"
#include "ui/squad/UIAssistantDialogBox.h"
#include "ui/squad/orders/PlayerOrderScreen.h"
#include "ui/squad/player/UIPlayerInfoDialogBox.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"
#include "ui/squad/training/FitnessScreen.h"
#include "ui/squad/training/TrainingPickers.h"
#include "ui/squad/training/TrainingScreen.h"
#include "ui/store/PackRevealScreen.h"
#include "ui/store/SeasonStoreScreen.h"
#include "ui/store/StoreDialogs.h"
#include "ui/store/StoreScreen.h"
#include "ui/store/UIEventStoreDialogBox.h"
#include "ui/tactics/FieldingSelectionScreen.h"
#include "ui/tactics/FieldingSetupScreen.h"
#include "ui/tactics/TacticsSelectionScreen.h"
#include "ui/trade/TradeDialogs.h"
#include "ui/trade/Trade_ChallengeSelectScreen.h"
#include "ui/trade/Trade_SelectPlayersScreen.h"

namespace ui
{

// The set is made on the first call and kept for the rest of the program, so callers may hold on
// to the reference.
const std::set<game::Screen>& UnusedScreens()
{
    using enum game::Screen;
    // Inside this function the using enum makes these plain names mean the enum's members, even
    // where a class in this namespace has the same name. None of the twelve has a class of its
    // name added below, and one that gains a class has to leave this list. Some lie close to names
    // that are in use: FixtureScreen is listed here, while LeagueFixturesScreen is registered.
    static const std::set<game::Screen> unused{
        LeagueScreen,      PostMatchLeagueScreen,     FriendsScreen,         FixtureScreen,
        TeamSheetScreen,   TournamentResultsScreen,   FansLeaderboardScreen, MidandPostSeasonScreen,
        PlayerRolesScreen, StarLeagueEndSeasonScreen, TacticsSlotsScreen,    BowlingTacticsScreen};
    return unused;
}

// Each call builds a new catalogue and hands it over by value, so the caller owns it and may move
// it on, as GameInterface does into its own member. The row types and developer behaviours are
// registered again on each call, because they are not part of that value.
Catalogue GameCatalogue()
{
    // Starts empty: a class that is not added below is not in the result, even if its header is
    // included above.
    Catalogue catalogue;
    catalogue.AddScreen<LoadingScreen>();

    // Title and club creation
    catalogue.AddScreen<TitleScreen>();
    catalogue.AddScreen<CreateTeamScreen>();
    catalogue.AddScreen<ClubScreen>();
    catalogue.AddScreen<EditClubScreen>();

    // Squad
    catalogue.AddScreen<SquadScreen_Tutorial>();
    catalogue.AddScreen<SquadScreen>();
    catalogue.AddScreen<PlayerRankingsScreen>();
    catalogue.AddScreen<SetCaptainScreen>();
    catalogue.AddScreen<PlayerOrderScreen>();
    // Player lists name the kinds of their rows in their layouts.
    RegisterPlayerRowType<UISetCaptainEntry>("UISetCaptainEntry");
    catalogue.AddScreen<FitnessScreen>();
    catalogue.AddScreen<TrainingScreen>();
    catalogue.AddScreen<FitnessBoostsScreen>();
    // Ties the row kind's name to its class. The name is plain text that the compiler cannot check
    // against the layouts, so renaming the class calls for a look at this string and at the
    // layouts that use it. The call does not take the catalogue, so the registration lives apart
    // from it.
    RegisterPlayerRowType<UIFitnessScreenEntry>("UIFitnessScreenEntry");

    // Home
    catalogue.AddScreen<HomeScreen>();
    // Besides being a screen, this class decides through its static CanDoNewsAction whether the
    // details panel of an article shows an action button.
    catalogue.AddScreen<NewsScreen>();

    catalogue.AddScreen<OptionsScreen>();

    // Progression
    catalogue.AddScreen<MissionsScreen>();
    catalogue.AddScreen<CareerRoadScreen>();
    catalogue.AddScreen<ReputationScreen>();
    catalogue.AddScreen<SeasonEndScreen>();

    // Leagues and fixtures
    catalogue.AddScreen<LeagueEndGameScreen>();
    catalogue.AddScreen<LeagueFixturesScreen>();
    catalogue.AddScreen<LeaguePlayoffScreen>();
    catalogue.AddScreen<EndSeasonRewardsScreen>();
    catalogue.AddScreen<TrophyCabinetScreen>();
    catalogue.AddScreen<CompetitionScreen>();
    catalogue.AddScreen<LeaderboardSelectionScreen>();

    // Store and packs
    catalogue.AddScreen<PackRevealScreen>();
    catalogue.AddScreen<StoreScreen>();
    catalogue.AddScreen<SeasonStoreScreen>();

    // Tactics and fielding
    catalogue.AddScreen<TacticsSelectionScreen>();
    catalogue.AddScreen<FieldingSelectionScreen>();
    catalogue.AddScreen<FieldingSetupScreen>();

    // The match
    catalogue.AddScreen<MatchLoadingScreen>();
    catalogue.AddScreen<QuickMatchScreen>();
    catalogue.AddScreen<PreMatchScreen>();
    catalogue.AddScreen<PostMatchHistoryScreen>();
    catalogue.AddScreen<PostMatchCoachReportScreen>();
    catalogue.AddScreen<ScoutReportScreen>();
    catalogue.AddScreen<MatchScreen>();

    // The developer's tools
    catalogue.AddScreen<DebugApperanceScreen>();

    // Dialogs go in through their own call and take no part in the built set, which is filled from
    // the screens alone.
    catalogue.AddDialog<UIConfirmDialogBox>();
    catalogue.AddDialog<UILoadingDialogBox>();
    // GameInterface shows this dialog by its class from the hooks it gives the finances button, as
    // it does UIInsufficientFundsDialogBox further down. Removing either one has to be matched
    // there.
    catalogue.AddDialog<UISmallInfoDialogBox>();
    catalogue.AddDialog<UIBlockDialogBox>();
    catalogue.AddDialog<UICheckNotificationsDialogBox>();
    catalogue.AddDialog<UISeasonResetInfoDialogBox>();
    catalogue.AddDialog<UICaptainScreenHelpDialogBox>();
    catalogue.AddDialog<UIFieldingScreenHelpDialogBox>();
    catalogue.AddDialog<UIFitnessScreenHelpDialogBox>();
    catalogue.AddDialog<UIGlossaryHelpDialogBox>();
    catalogue.AddDialog<UIMarketplaceScreenHelpDialogBox>();
    catalogue.AddDialog<UIPlayerOrderScreenHelpDialogBox>();
    catalogue.AddDialog<UIQuickMatchScreenHelpDialogBox>();
    catalogue.AddDialog<UISellPlayerScreenHelpDialogBox>();
    catalogue.AddDialog<UISquadScreenHelpDialogBox>();
    catalogue.AddDialog<UIStrategiesScreenHelpDialogBox>();
    catalogue.AddDialog<UITradeScreenHelpDialogBox>();
    catalogue.AddDialog<UITrainingScreenHelpDialogBox>();
    catalogue.AddDialog<UITrainingSelectPlayerDialogBox>();
    catalogue.AddDialog<UITrainingSelectSessionDialogBox>();
    catalogue.AddDialog<UITraitCollectionDialogBox>();
    catalogue.AddDialog<UISeasonEndStoreInfoDialogBox>();
    catalogue.AddDialog<UILinkAccountDialogBox>();
    catalogue.AddDialog<UIMaxedAdsDialogBox>();

    catalogue.AddDialog<UINetworkErrorDialogBox>();
    catalogue.AddDialog<UIPlayfabErrorDialogBox>();
    catalogue.AddDialog<UIGenericErrorDialogBox>();
    catalogue.AddDialog<UIUnhandledExceptionWarning>();
    catalogue.AddDialog<UIUpdateGameDialogBox>();

    catalogue.AddDialog<GDPRDialogBox>();
    catalogue.AddDialog<PersonalDataRequestDialogBox>();
    catalogue.AddDialog<LanguageSelectDialogBox>();
    catalogue.AddDialog<UIBackupSaveDialog>();
    catalogue.AddDialog<UIAppNotificationsDialog>();
    catalogue.AddDialog<UIPushNotificationsFriendsDialogBox>();
    catalogue.AddDialog<UIRateGameDialogBox>();

    // Dialogs of the title and club creation
    catalogue.AddDialog<NationallySelectDialogBox>();
    catalogue.AddDialog<UIPlayerProfileDialogBox>();
    catalogue.AddDialog<UITeamProfileDialogBox>();

    // Dialogs of home
    catalogue.AddDialog<UIDailyLoginRewardDialogBox>();
    catalogue.AddDialog<NotificationSliderDialogBox>();
    catalogue.AddDialog<UIMatchPreparationDialogBox>();
    catalogue.AddDialog<UIMissedRewardsDialogBox>();
    // The news articles also take their date text from this class, through its static DateText,
    // whether or not the dialog is open.
    catalogue.AddDialog<UINewsDialogBox>();
    catalogue.AddDialog<UIAssistantDialogBox>();
    catalogue.AddDialog<UIRewardsPerTierDialogBox>();
    catalogue.AddDialog<UIQuickMatchRewardsDialogBox>();
    catalogue.AddDialog<UITierRewardsDialogBox>();

    // Dialogs of leagues
    catalogue.AddDialog<UIJoinLeagueDialogBox>();
    catalogue.AddDialog<UILeagueInfoDialogBox>();

    // Dialogs of the store
    catalogue.AddDialog<UIInsufficientFundsDialogBox>();
    catalogue.AddDialog<UIPackUpsaleDialogBox>();
    catalogue.AddDialog<UIEventStoreDialogBox>();

    // Dialogs of tactics and the match
    catalogue.AddDialog<UIPostMatchResultDialog>();
    catalogue.AddDialog<UIMatchCompleteDialogBox>();

    catalogue.AddDialog<UIAppGraphicsSettingDialog>();
    catalogue.AddDialog<UIPlayerInfoDialogBox>();
    catalogue.AddDialog<UISellPlayerDialogBox>();

    // The developer's tools, which only a developer's game opens
    catalogue.AddDialog<UIMenuDialogBox>();
    // The dialogs are added unconditionally, so they are in the catalogue in any run; the window
    // check that follows covers only the behaviours.
    catalogue.AddDialog<UICardDatabaseDialogBox>();
    catalogue.AddDialog<UIFieldingLoadoutEditorDialogBox>();
    // The behaviours are registered with the window itself, so it has to exist before this
    // function is called for them to be available. Without a window the step is skipped and the
    // catalogue is still complete.
    if (scene::Window::exists())
        RegisterDeveloperBehaviours(scene::Window::instance());

    // The transfer market
    catalogue.AddScreen<MarketplaceScreen>();
    // Screens and dialogs may be mixed freely from here on, since the call used, not the position,
    // decides which kind a class is.
    catalogue.AddDialog<UIMarketComparePlayerDialogBox>();
    catalogue.AddScreen<TransferStatusScreen>();
    catalogue.AddDialog<UIQuicksellMultiDialogBox>();
    // The same rule holds as for the other rows: the text has to equal the kind named in the
    // layout.
    RegisterPlayerRowType<UIMarketplaceEntry>("UIMarketplaceEntry");
    // Trade challenges
    catalogue.AddScreen<Trade_ChallengeSelectScreen>();
    catalogue.AddDialog<UITradeChallengeUpsaleDialogBox>();
    catalogue.AddScreen<Trade_SelectPlayersScreen>();
    // The search filter's, which the trades share
    catalogue.AddDialog<UIMarketFilterRarityDialogBox>();
    catalogue.AddDialog<UIMarketFilterPriceDialogBox>();
    catalogue.AddDialog<UIMarketFilterRatingDialogBox>();
    catalogue.AddDialog<UIMarketFilterNameDialogBox>();
    catalogue.AddDialog<UIMarketFilterMultiNationalityDialogBox>();
    catalogue.AddDialog<UIMarketFilterNationalityDialogBox>();

    // This has to stay after the last AddScreen, because it copies the identifiers present at this
    // moment. MarketplaceScreen, added after most of the dialogs, is still included; a screen
    // added below the loop would be in screens but not in built. Only the key of each entry is
    // used.
    for (const auto& [screen, entry] : catalogue.screens)
        catalogue.built.insert(screen);
    return catalogue;
}

}
