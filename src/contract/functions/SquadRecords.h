/*
 * Carries changes to the line-up, captain, tactics, training, fitness and match preparation, and
 * the records that come back. Line-up requests put swaps and the batting and bowling orders in one
 * message, so that a move and the orders that follow from it arrive together. Results return save
 * records, null until set, for the client to take over. The training, fitness and release results
 * can also bring a FinanceModifyResult with the new balances.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/cards/CricketVocabulary.h"
#include "model/databases/MatchPrepCategory.h"
#include "model/save/MatchPreparationUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TrainingLength.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FieldingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/PlayerSwap.h"
#include "model/team/Playstyle.h"
#include "model/team/SquadUserData.h"
#include "model/team/TacticsUserData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The side, its tactics, training and fitness. A `playerID` and an order's entries are card uids.

namespace contract
{

struct RequestReleasePlayers : RequestBase
{
    std::vector<std::string> playerIDs;

    DERIVED_RECORD(RequestReleasePlayers, RequestBase, playerIDs);
};

using PlayerSwap = model::PlayerSwap;

// The orders list card uids, so a swap that takes a card out of the side can leave its uid behind
// in them. Sending the orders with the swaps lets all three change as one.
struct RequestSwapPlayer : RequestBase
{
    std::vector<PlayerSwap> swaps;
    std::vector<std::string> battingOrder;
    std::vector<std::string> bowlingOrder;

    DERIVED_RECORD(RequestSwapPlayer, RequestBase, swaps, battingOrder, bowlingOrder);
};

// Has the same three lists as RequestSwapPlayer beside the formation's index, so the formation and
// the line-up that suits it change in one step.
struct RequestChangeFormation : RequestBase
{
    int formationIndex = 0;
    std::vector<PlayerSwap> swaps;
    std::vector<std::string> battingOrder;
    std::vector<std::string> bowlingOrder;

    DERIVED_RECORD(RequestChangeFormation, RequestBase, formationIndex, swaps, battingOrder, bowlingOrder);
};

struct RequestSetPlayerOrder : RequestBase
{
    std::vector<std::string> battingOrder;
    std::vector<std::string> bowlingOrder;
    // The same PlayerSwap type as in the other line-up requests, though the member is called
    // fieldingSwaps here rather than swaps.
    std::vector<PlayerSwap> fieldingSwaps;

    DERIVED_RECORD(RequestSetPlayerOrder, RequestBase, battingOrder, bowlingOrder, fieldingSwaps);
};

// Has no success flag, because a null squadUserData is the refusal. A reply that accepts the swaps
// must therefore set it, even if only the missions are of interest.
struct SwapPlayerResult
{
    /// Left out to refuse the swaps.
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;

    RECORD(SwapPlayerResult, squadUserData, missionUserData);
};

struct RequestSelectCaptain : RequestBase
{
    std::string playerID;

    DERIVED_RECORD(RequestSelectCaptain, RequestBase, playerID);
};

struct RequestSetSquadPreferences : RequestBase
{
    // Held by value and sent whole, so a caller that changes one preference has to start from the
    // present ones, or the rest go out at their defaults.
    model::SquadUserPreferences preferences;

    DERIVED_RECORD(RequestSetSquadPreferences, RequestBase, preferences);
};

struct RequestSetFieldingSetup : RequestBase
{
    model::Playstyle playstyle{};
    int index = 0;
    std::vector<model::FieldingUserData> order;

    DERIVED_RECORD(RequestSetFieldingSetup, RequestBase, playstyle, index, order);
};

// Has the same two members as SwapPlayerResult but is a separate type, so a change to one does not
// reach the other.
struct ChangeSquadSetupResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;

    RECORD(ChangeSquadSetupResult, squadUserData, missionUserData);
};

struct RequestUserTacticsUpdate : RequestBase
{
    /// Null asks the backend to create the first record.
    std::shared_ptr<model::TacticsUserData> tacticsUserData;

    DERIVED_RECORD(RequestUserTacticsUpdate, RequestBase, tacticsUserData);
};

struct RequestNewTacticSlot : RequestBase
{
    model::PlayerOrder cricketerPlayerOrder{};
    std::string tacticName;

    DERIVED_RECORD(RequestNewTacticSlot, RequestBase, cricketerPlayerOrder, tacticName);
};

struct UserTacticsUpdateResult
{
    std::shared_ptr<model::TacticsUserData> tacticsUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;

    RECORD(UserTacticsUpdateResult, tacticsUserData, missionUserData);
};

struct RequestStartTraining : RequestBase
{
    // A request whose slot was never set looks the same as one for slot 0, so set it explicitly.
    int slotIndex = 0;
    std::string playerID;
    model::TrainingLength length{};

    DERIVED_RECORD(RequestStartTraining, RequestBase, slotIndex, playerID, length);
};

/// Rushes or completes a player's training.
struct TrainingRequest : RequestBase
{
    std::string playerID;
    /// The rush is paid for with an advert.
    bool watchAd = false;

    DERIVED_RECORD(TrainingRequest, RequestBase, playerID, watchAd);
};

// A player or mission record can come both here and inside financeModifyResult, so the order in
// which they are applied decides which copy stays. The parts start absent and need a check each.
struct TrainingResult
{
    std::shared_ptr<model::TrainingUserData> trainingUserData;
    std::shared_ptr<model::FitnessUserData> fitnessUserData;
    std::optional<FinanceModifyResult> financeModifyResult;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::MatchPreparationUserData> matchPreparationUserData;

    RECORD(TrainingResult, trainingUserData, fitnessUserData, financeModifyResult, playerUserData, missionUserData,
           matchPreparationUserData);
};

struct RequestRecoverFitness : RequestBase
{
    std::string playerID;
    // Opt-in: a request built without touching it does not claim that an advert was watched.
    bool watchAd = false;

    DERIVED_RECORD(RequestRecoverFitness, RequestBase, playerID, watchAd);
};

// Has no mission record of its own, but financesResult can bring one, and it can bring a second
// player record too.
struct RecoverFitnessResult
{
    std::shared_ptr<model::FitnessUserData> fitnessUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::optional<FinanceModifyResult> financesResult;

    RECORD(RecoverFitnessResult, fitnessUserData, playerUserData, financesResult);
};

// The default matchIndex of 0 does not mean that there is no match, so a caller without a next
// career match has to set -1 itself.
struct RequestUserMatchPreparationUpdate : RequestBase
{
    std::vector<model::MatchPrepCategory> categories;
    /// The round of the next career match; -1 without one.
    int matchIndex = 0;

    DERIVED_RECORD(RequestUserMatchPreparationUpdate, RequestBase, categories, matchIndex);
};

// The record is called matchPrepUserData here but matchPreparationUserData in TrainingResult,
// though both have the same type.
struct UserMatchPrepUpdateResult
{
    std::shared_ptr<model::MatchPreparationUserData> matchPrepUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;

    RECORD(UserMatchPrepUpdateResult, matchPrepUserData, missionUserData, playerUserData);
};

}
