/*
 * Binds each server function of the table to its request, result, priority and event flag at
 * compile time. SERVER_FUNCTIONS applies the macro it is given to every row: this header uses it
 * to make the Signature specialisations, and ServerFunctions.cpp to instantiate Wire and to fill
 * the array behind CalledFunctions. A new row reaches all three together, provided that its name
 * is a member of AzureFunction and its records are declared in the included headers.
 * ParseFunctionName goes from text back to the enum; it searches AzureFunction and not the table,
 * so a match does not by itself show that the function has a row.
 */
#pragma once

#include "contract/AzureFunction.h"
#include "contract/RequestBase.h"
#include "contract/Signature.h"
#include "contract/functions/AccountRecords.h"
#include "contract/functions/ClubRecords.h"
#include "contract/functions/MarketRecords.h"
#include "contract/functions/MatchRecords.h"
#include "contract/functions/RewardRecords.h"
#include "contract/functions/SharedResults.h"
#include "contract/functions/SquadRecords.h"
#include "contract/functions/StoreRecords.h"
#include "model/save/AuctionUserData.h"
#include "model/save/ClientVersionUserData.h"
#include "model/save/FinancesUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/GameStateUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TradeChallengeUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"

#include <optional>
#include <span>

/// Every server function that the game calls: its name, its request, its result, its priority, and whether the
/// backend records the call in the player's event log.
// clang-format off
#define SERVER_FUNCTIONS(ROW) \
    ROW(SetClientVersion, RequestSetClientVersion, SetClientVersionResult, Normal, true) \
    ROW(SetInitialLeagueData, RequestSetInitialLeagueData, SetInitialLeagueDataResult, Normal, false) \
    ROW(RequestSetupCareerLeague, RequestSetupCareerLeague, SetupCareerLeagueResult, Normal, false) \
    ROW(OnLeagueEnd, RequestBase, OnLeagueEndResult, Normal, false) \
    ROW(GetGameStateUserData, RequestBase, model::GameStateUserData, Normal, true) \
    ROW(UpdateGameStateUserData, RequestSetGameStateUserData, Nothing, Normal, false) \
    ROW(OnNewDayLogin, RequestBase, NewDayLoginResult, Normal, true) \
    ROW(OnMatchEnd, RequestOnMatchEnd, OnMatchEndResult, Normal, false) \
    ROW(OnQuickMatchEnd, RequestOnMatchEnd, OnMatchEndResult, Normal, false) \
    ROW(RequestSwapPlayer, RequestSwapPlayer, SwapPlayerResult, Normal, false) \
    ROW(RequestReleasePlayers, RequestReleasePlayers, ReleasePlayersResult, Normal, true) \
    ROW(RequestChangeFormation, RequestChangeFormation, model::SquadUserData, Normal, true) \
    ROW(RequestSelectCaptain, RequestSelectCaptain, model::SquadUserData, Normal, true) \
    ROW(RequestNewGameUserDataSetup, RequestNewGameUserDataSetup, Nothing, Normal, true) \
    ROW(GetFinancesUserData, RequestBase, model::FinancesUserData, Normal, true) \
    ROW(RequestClaimCareerXPRewards, RequestClaimCareerXPRewards, ClaimCareerXPRewardsResult, Normal, true) \
    ROW(RequestSetPlayerOrder, RequestSetPlayerOrder, SwapPlayerResult, Normal, true) \
    ROW(RequestSetSquadPreferences, RequestSetSquadPreferences, Nothing, Normal, true) \
    ROW(RequestSetFieldingSetup, RequestSetFieldingSetup, ChangeSquadSetupResult, Normal, true) \
    ROW(RequestSetNewEmblemSelection, RequestSetNewEmblemSelection, SetNewEmblemSelectionResult, Normal, true) \
    ROW(RequestUpdateClubDetails, RequestUpdateClubDetails, UpdateClubDetailsResult, Normal, true) \
    ROW(GetPackUserData, RequestBase, model::PackUserData, Normal, true) \
    ROW(RequestPurchasePack, RequestPurchasePack, PurchasePackResult, Normal, true) \
    ROW(RequestOpenPack, RequestOpenPack, OpenPackResult, Normal, true) \
    ROW(RequestInitialStoreData, RequestInitialStoreData, InitialStoreDataResult, Normal, true) \
    ROW(RequestParsePurchases, RequestParsePurchases, ParsePurchaseResult, Normal, true) \
    ROW(ResolveLeagueMatches, RequestResolveLeagueMatches, OnMatchEndResult, Normal, true) \
    ROW(RequestSetNewKitSelection, RequestSetNewKitSelection, SetNewKitSelectionResult, Normal, true) \
    ROW(RequestPurchaseKit, RequestPurchaseKit, PurchaseKitResult, Normal, true) \
    ROW(GetFreeRewardUserData, RequestBase, model::FreeRewardUserData, Normal, true) \
    ROW(RequestDailyLoginReward, RequestDailyLoginReward, DailyLoginRewardResult, Normal, true) \
    ROW(RequestRecoverFitness, RequestRecoverFitness, RecoverFitnessResult, Normal, true) \
    ROW(RequestUpdateFitnessTimers, RequestBase, model::FitnessUserData, Normal, true) \
    ROW(RevealMatchResults, RequestRevealMatchResults, RevealMatchResultsResult, Normal, false) \
    ROW(GetTrainingUserData, RequestBase, model::TrainingUserData, Normal, true) \
    ROW(RequestStartTraining, RequestStartTraining, TrainingResult, Normal, true) \
    ROW(RequestRushTraining, TrainingRequest, TrainingResult, Normal, true) \
    ROW(RequestCompleteTraining, TrainingRequest, TrainingResult, Normal, true) \
    ROW(ClearPlayerUserData, RequestBase, Nothing, Normal, true) \
    ROW(SetFirebaseToken, SetFirebaseTokenRequest, Nothing, Normal, true) \
    ROW(RequestSoftUpdateVersion, RequestSoftUpdateTag, model::ClientVersionUserData, Normal, true) \
    ROW(GDPR_ExportAccount, RequestBase, Nothing, Normal, true) \
    ROW(GDPR_DeleteAccount, RequestBase, Nothing, Normal, true) \
    ROW(GDPR_RemoveDeletionRequest, RequestBase, Nothing, Normal, true) \
    ROW(UpdateLanguageTag, RequestSetLanguageTag, Nothing, Normal, true) \
    ROW(RequestUpdateStoreUpsellData, RequestUpdateStoreUpsellData, Nothing, Low, true) \
    ROW(UpdateCountryTag, RequestSetCountryTag, Nothing, Normal, true) \
    ROW(ClaimMissionReward, RequestMissionFunction, ClaimMissionRewardResult, Normal, true) \
    ROW(ClaimWeeklyQuickMatchReward, RequestBase, ClaimMissionRewardResult, Normal, true) \
    ROW(GDPR_RequestAccountDeletion, RequestBase, GDPR_DeletionUserData, Normal, true) \
    ROW(GDPR_CancelAccountDeletionRequest, RequestBase, GDPR_DeletionUserData, Normal, true) \
    ROW(RequestPurchasePlayer, RequestPurchasePlayer, PurchasePlayerResult, Normal, true) \
    ROW(MarketplaceTick, MarketplaceTickRequest, Nothing, Normal, true) \
    ROW(RequestAuctionPlayer, RequestAuctionPlayer, AuctionPlayerResult, Normal, true) \
    ROW(RequestWithdrawAuction, RequestAuctionAction, WithdrawAuctionPlayerResult, Normal, true) \
    ROW(RequestRelistAuction, RequestAuctionAction, RelistAuctionResult, Normal, true) \
    ROW(RequestBidPlayer, RequestBidPlayer, BidPlayerResult, Normal, true) \
    ROW(RequestClaimAuctionReward, RequestClaimAuctionReward, ClaimAuctionRewardResult, Normal, true) \
    ROW(ResolveAuction, RequestBase, model::AuctionUserData, Normal, true) \
    ROW(RequestUserTacticsUpdate, RequestUserTacticsUpdate, UserTacticsUpdateResult, Normal, false) \
    ROW(RequestNewTacticSlot, RequestNewTacticSlot, UserTacticsUpdateResult, Normal, false) \
    ROW(GetDailyAdReward, RequestDailyAdReward, UserStoreAdsUpdateResponse, Normal, false) \
    ROW(OnQuickMatchAdWatch, RequestBase, QuickMatchAdWatchResult, Normal, true) \
    ROW(GetFitnessUserData, RequestBase, model::FitnessUserData, Normal, true) \
    ROW(RequestMatchPrepMarkCategoryCompleted, RequestUserMatchPreparationUpdate, \
        UserMatchPrepUpdateResult, Normal, false) \
    ROW(ClaimPackAdPlayer, RequestBase, ClaimPackAdPlayerResponse, Normal, true) \
    ROW(RequestQuickMatchOpponent, RequestQuickMatchOpponent, QuickMatchOpponentResult, Normal, true) \
    ROW(OnStartQuickMatch, RequestQuickMatchStart, QuickMatchStartResult, High, false) \
    ROW(ClearQuickMatchData, RequestClearQuickMatchData, ClearQuickMatchDataResult, Normal, false) \
    ROW(SkipQuickmatchOpponent, RequestBase, model::PlayerUserData, Normal, true) \
    ROW(GenerateTutorialPack, RequestBase, OpenPackResult, Normal, true) \
    ROW(UpdateTutorialData, RequestUpdateTutorialPlayerData, Nothing, Low, true) \
    ROW(ResetDailyAdReward, RequestBase, model::FreeRewardUserData, Normal, false) \
    ROW(RequestSearchPlayers, RequestSearchPlayers, SearchPlayersResult, Normal, true) \
    ROW(RequestUpdateChallengeProgress, TradeChallengeUpdateRequest, TradeChallengeUpdateResponse, Normal, true) \
    ROW(RequestClaimTradeChallengeReward, TradeChallengeClaimRewardRequest, \
        TradeChallengeClaimRewardResponse, Normal, true) \
    ROW(RequestUpdateTradeChallengeUpsellData, RequestUpdateTradeChallengeUpsellData, Nothing, Low, true) \
    ROW(UpgradePackUserData, RequestBase, model::PackUserData, Normal, true) \
    ROW(RefreshWeeklyQuickMatchRewardState, RequestBase, model::MissionUserData, Normal, true) \
    ROW(ClaimDailyAdPlayerReward, RequestFreeRewardPlayer, FreeRewardPlayerResponse, Normal, false) \
    ROW(UpdateLeaderboards, RequestBase, Nothing, Normal, true) \
    ROW(RequestRefreshChallenges, RequestBase, model::TradeChallengeUserData, Normal, true) \
    ROW(OnEventStoreStart, RequestBase, EventStoreResult, Normal, true) \
    ROW(RequestPurchaseEventStoreItem, RequestPurchaseEventStoreItem, PurchaseEventStoreItemResult, Normal, true) \
    ROW(RequestWatchEventStoreAd, RequestBase, EventStoreResult, Normal, true) \
    ROW(OnEventStoreEnd, RequestBase, EventStoreResult, Normal, true)
// clang-format on

namespace contract
{

// Makes one row into a full specialisation of Signature, from which RequestOf and ResultOf take
// the records. The OnStartQuickMatch row gives RequestQuickMatchStart as Request,
// QuickMatchStartResult as Result, CallPriority::High as kPriority and false as
// kInPlaystreamEvent. The fourth column must therefore be the bare name of a CallPriority member,
// and the fifth a compile-time bool. Some rows hold one name twice, as RequestOpenPack does: the
// first column is read behind AzureFunction:: and the second is looked up as a type, so the two do
// not clash.
#define DECLARE_SIGNATURE(Function, RequestRecord, ResultRecord, Priority, IsEvent)                                    \
    template <>                                                                                                        \
    struct Signature<AzureFunction::Function>                                                                          \
    {                                                                                                                  \
        using Request = RequestRecord;                                                                                 \
        using Result = ResultRecord;                                                                                   \
        static constexpr CallPriority kPriority = CallPriority::Priority;                                              \
        static constexpr bool kInPlaystreamEvent = IsEvent;                                                            \
    };
SERVER_FUNCTIONS(DECLARE_SIGNATURE)
#undef DECLARE_SIGNATURE

/// The functions of the table, in its order.
std::span<const AzureFunction> CalledFunctions();

/// The function that a name stands for, with or without a version's postfix: "GDPR_ExportAccount_2025.5.0".
std::optional<AzureFunction> ParseFunctionName(std::string_view name);

}
