/*
 * Names the server functions that can be asked for and the urgency levels that a call can have.
 * The function names are shared with the server: the client picks a member, as the push code does
 * with SetFirebaseToken when it sends the device's token and language, and the member's name
 * identifies the function. Renaming a member therefore changes which function is requested, even
 * though the client still compiles. Spelling has to be kept exactly, including the mix of `Debug`
 * and `Debug_` prefixes and of `QuickMatch` and `Quickmatch`.
 */
#pragma once

#include "foundation/util/Enum.h"

namespace contract
{

/// The server functions. A member's name is what travels. Those that the game calls are in ServerFunctions.h.
ENUM(AzureFunction, SetClientVersion, SetInitialLeagueData, RequestSetupCareerLeague, OnLeagueEnd, GetGameStateUserData,
     UpdateGameStateUserData, GlobalTimeTick, OnNewDayLogin, OnMatchEnd, OnQuickMatchEnd, RequestSetupCareerCup,
     GetInitialSquad, RequestSwapPlayer, RequestReleasePlayers, RequestChangeFormation, RequestSelectCaptain,
     RequestNewGameUserDataSetup, GetFinancesUserData, ModifyFinances, RequestClaimCareerXPRewards,
     RequestSetPlayerOrder, RequestSetSquadPreferences, RequestSetFieldingSetup, RequestSetNewManagerName,
     RequestSetNewTeamName, RequestSetNewEmblemSelection, RequestUpdateClubDetails, RequestAddCareerXPDebug,
     GetPackUserData, RequestPurchasePack, RequestOpenPack, RequestInitialStoreData, DebugPurchase,
     RequestParsePurchases, DebugResetStorePurchases, DebugSkipLeagueMatch, DebugSkipToNextLeagueMatch,
     DebugSetDailyMatchLive, DebugSetDailyMatchInterval, DebugSkipOneDayOffline, ResolveLeagueMatches,
     RequestSetNewKitSelection, RequestPurchaseKit, DebugResetCompetitionStatus, RequestUnlockAllCustomisationItems,
     GetFreeRewardUserData, RequestDailyLoginReward, RequestRecoverFitness, RequestUpdateFitnessTimers,
     DebugRequestRecoverSquadTimers, DebugRequestUpdateFitness, DebugAddLoginDay, RevealMatchResults,
     GetTrainingUserData, RequestStartTraining, RequestRushTraining, RequestCompleteTraining, DebugCompleteTraining,
     ClearPlayerUserData, ResolveCupWinForPlayer, GetSignInFacebookBonus, SetFirebaseToken, SendPushNotification,
     CanMigrateAccountAcrossTitles, ProcessMigrationChoice, EditorForceMigration, EditorRetrieveMigrationStatus,
     CreateAllLeagues, GetLeagueUserData, GetLeagueTeamData, RequestSoftUpdateVersion, OnSeasonStart,
     DebugSimulateGeneratedMatches, GDPR_ExportAccount, GDPR_DeleteAccount, GDPR_RemoveDeletionRequest,
     UpdateLanguageTag, UpdatePrivacyVersion, Debug_OpenPack, RequestUpdateStoreBundlesData,
     RequestUpdateStoreUpsellData, Debug_ResetStoreUpsellData, UpdateCountryTag, DebugCycleDailyLoginCounter,
     ClaimMissionReward, ClaimWeeklyQuickMatchReward, DebugCompleteWeeklyObjective, DebugResetWeeklyObjective,
     GDPR_RequestAccountDeletion, GDPR_CancelAccountDeletionRequest, RequestPurchasePlayer, MarketplaceTick,
     RequestAuctionPlayer, RequestWithdrawAuction, RequestRelistAuction, RequestBidPlayer, RequestClaimAuctionReward,
     ResolveAuction, Debug_ExpireAuctionPlayer, Debug_SellAuctionPlayer, DebugAddPlayers, RequestUserTacticsUpdate,
     RequestNewTacticSlot, GetDailyAdReward, DebugAddPlayerVariants, OnQuickMatchAdWatch, GetFitnessUserData,
     DebugUpdateQuickmatchClaimTimer, DebugUpgradeWeeklyQuickmatchReward, RequestMatchPrepMarkCategoryCompleted,
     ActivateSeason, ActivateSeasonEnd, DebugAddSeasonalMission, DebugClaimEOSMissionReward, DebugResetSeasonalStats,
     UpdateSeasonStore, EndSeasonStore, RequestPurchaseSeasonItem, DebugAddRandomCricketerStats,
     DebugClearCricketerStats, ClaimPackAdPlayer, RequestQuickMatchOpponent, DebugRefreshMissions, OnStartQuickMatch,
     ClearQuickMatchData, SkipQuickmatchOpponent, GenerateTutorialPack, ResetLeaderboard, UpdateTutorialData,
     ResetTutorialData, ResetDailyAdReward, DebugResetDailyAdReward, RequestSearchPlayers, Debug_ClearAuctionData,
     DebugAddStat, Debug_RemoveInvalidPlayers, Debug_SetQuickMatchAdWatch, RequestUpdateChallengeProgress,
     RequestClaimTradeChallengeReward, RequestUpdateTradeChallengeUpsellData, Debug_ResetTradeChallengeUpsellData,
     Debug_ClearAllClaimedTradeChallenges, Debug_GrantAllDailyTradeChallenges, UpgradePackUserData,
     RefreshWeeklyQuickMatchRewardState, DebugRefreshWeeklyMissions, ClaimDailyAdPlayerReward, DebugResetAdRewardPlayer,
     UpdateLeaderboards, RequestRefreshChallenges, OnEventStoreStart, RequestPurchaseEventStoreItem,
     RequestWatchEventStoreAd, OnEventStoreEnd, Debug_StartEventStore);

// How soon a call is sent compared with others that are waiting. High stands outside the queues,
// so it neither waits for the other two levels nor is held back by the rate limit; it suits the
// few calls that cannot wait. Normal and Low differ in order: if a low call is waiting and a
// normal one joins it, the normal one goes first. A steady run of normal calls can therefore hold
// a low one back for as long as it lasts, so nothing urgent should depend on a low call.
enum class CallPriority
{
    /// Sent at once, past the queues and the rate limit.
    High,
    // Waits its turn and is subject to the rate limit, but goes ahead of any waiting low call.
    Normal,
    /// Sent when no normal call waits.
    Low,
};

}
