/*
 * Covers the initial squad, contract extensions, id changes, mid-season picks, team strategy,
 * names and cosmetics. Picks take two stages: a set-up reply lists candidate ids, with seeds for
 * transfers, then an apply request names the chosen one and its reply has room for league and
 * squad data. Pointers in replies start null and finance outcomes start empty, so a reader checks
 * them before use.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/Nationality.h"
#include "model/competitions/LeagueUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/CricketerUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/TeamUserData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Squad and club records of the contract that the game neither sends nor reads.

namespace contract
{

struct RequestGetInitialSquad : RequestBase
{
    DERIVED_RECORD(RequestGetInitialSquad, RequestBase);
};

struct GetInitialSquadResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::shared_ptr<model::TeamUserData> teamUserData;

    RECORD(GetInitialSquadResult, squadUserData, teamUserData);
};

struct RequestSetInitialSquad : RequestBase
{
    // The elements are CricketerUserData, whatever the member's name says. Whole records are held
    // by value, so move the list in when the source is no longer needed.
    std::vector<model::CricketerUserData> footballers;

    DERIVED_RECORD(RequestSetInitialSquad, RequestBase, footballers);
};

struct SetInitialSquadResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;

    RECORD(SetInitialSquadResult, squadUserData);
};

struct RequestContractExtension : RequestBase
{
    int playerID = 0;
    // A plain int, so the compiler cannot catch a choice that does not exist.
    int option = 0;

    DERIVED_RECORD(RequestContractExtension, RequestBase, playerID, option);
};

struct ContractExtensionResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;
    std::optional<FinanceModifyResult> financesResult;

    RECORD(ContractExtensionResult, squadUserData, financesResult);
};

// Ids are strings here, while the contract and pick requests use ints, so code that joins them has
// to convert.
struct SwapPlayerData
{
    std::string swapInPlayerID;
    std::string swapOutPlayerID;

    RECORD(SwapPlayerData, swapInPlayerID, swapOutPlayerID);
};

struct RequestUpdateIDs : RequestBase
{
    // Read by position, the lists pair old ids with new: {7, 9} and {107, 109} map 7 to 107 and 9
    // to 109. That reading needs equal lengths, which the record does not check.
    std::vector<int> ids;
    std::vector<int> newIds;

    DERIVED_RECORD(RequestUpdateIDs, RequestBase, ids, newIds);
};

struct UpdateIDsResult
{
    std::shared_ptr<model::SquadUserData> squadUserData;

    RECORD(UpdateIDsResult, squadUserData);
};

// Keeps a seed beside the id. RequestApplyMidSeasonTransferPick has room for both, so a pick can
// send back the pair it was offered.
struct EndSeasonTransferFootballerData
{
    int footballerID = 0;
    int seed = 0;

    RECORD(EndSeasonTransferFootballerData, footballerID, seed);
};

struct SetupMidSeasonFootballersResult
{
    // False by default, which is also what a reply nobody filled in shows. Transfer candidates
    // come with seeds and training candidates as bare ids, hence two lists of different types.
    bool isTransferPick = false;
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::vector<EndSeasonTransferFootballerData> transferFootballerIDs;
    std::vector<int> trainingFootballerIDs;

    RECORD(SetupMidSeasonFootballersResult, isTransferPick, leagueUserData, transferFootballerIDs,
           trainingFootballerIDs);
};

struct RequestApplyMidSeasonTrainingPick : RequestBase
{
    int selectedID = 0;
    // Supplied by the sender, not derived from selectedID, so the two have to be set to match.
    int amountToAdd = 0;
    // Lets the same request serve a pick outside mid-season, despite the type's name.
    bool isMidSeason = false;

    DERIVED_RECORD(RequestApplyMidSeasonTrainingPick, RequestBase, selectedID, amountToAdd, isMidSeason);
};

struct ApplyMidSeasonTrainingPickResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::shared_ptr<model::SquadUserData> squadUserData;

    RECORD(ApplyMidSeasonTrainingPickResult, leagueUserData, squadUserData);
};

// Swaps the training pick's amount for a seed and places the flag before it, so set members by
// name rather than copy the order of the other request.
struct RequestApplyMidSeasonTransferPick : RequestBase
{
    int selectedID = 0;
    bool isMidSeason = false;
    int seed = 0;

    DERIVED_RECORD(RequestApplyMidSeasonTransferPick, RequestBase, selectedID, isMidSeason, seed);
};

struct ApplyMidSeasonTransferPickResult
{
    std::shared_ptr<model::LeagueUserData> leagueUserData;
    std::shared_ptr<model::SquadUserData> squadUserData;

    RECORD(ApplyMidSeasonTransferPickResult, leagueUserData, squadUserData);
};

struct RequestSetTeamStrategy : RequestBase
{
    int captainID = 0;
    // Three values of one enum type, so mixing up batting, fielding and bowling compiles. Those
    // left unset hold the zero value, which does not mean "unchanged".
    model::Mindset battingStrategy{};
    model::Mindset fieldingStrategy{};
    model::Mindset bowlingStrategy{};

    DERIVED_RECORD(RequestSetTeamStrategy, RequestBase, captainID, battingStrategy, fieldingStrategy, bowlingStrategy);
};

struct RequestSetNewTeamName : RequestBase
{
    std::string newTeamName;
    // Travels with every rename. Left unset it is the zero value of the enum, so a caller changing
    // just the name has to fill in the current country.
    model::Country newNationality{};
    bool tutorialChange = false;

    DERIVED_RECORD(RequestSetNewTeamName, RequestBase, newTeamName, newNationality, tutorialChange);
};

struct SetNewTeamNameResult
{
    std::shared_ptr<model::TeamUserData> teamUserData;
    // Optional, so a rename that involves no money can leave it empty.
    std::optional<FinanceModifyResult> financeResult;

    RECORD(SetNewTeamNameResult, teamUserData, financeResult);
};

// As with the team name, the country goes along with the new names; both name parts are strings,
// so swapping them compiles.
struct RequestSetNewManagerName : RequestBase
{
    std::string newManagerFirstName;
    std::string newManagerSecondName;
    model::Country newCountry{};

    DERIVED_RECORD(RequestSetNewManagerName, RequestBase, newManagerFirstName, newManagerSecondName, newCountry);
};

struct SetNewManagerNameResult
{
    std::shared_ptr<model::TeamUserData> teamUserData;
    std::optional<FinanceModifyResult> financeResult;

    RECORD(SetNewManagerNameResult, teamUserData, financeResult);
};

struct RequestUnlockAllCustomisationItems : RequestBase
{
    std::vector<int> IconIDsToUnlock;

    DERIVED_RECORD(RequestUnlockAllCustomisationItems, RequestBase, IconIDsToUnlock);
};

// Returns the whole customisation section rather than a list of unlocked ids, so finding what is
// new means comparing it with the earlier data.
struct UnlockAllCustomisationItemsResult
{
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;

    RECORD(UnlockAllCustomisationItemsResult, teamCustomisationUserData);
};

struct RequestSelectCosmetics : RequestBase
{
    // Bare numbers with no kind attached, so an id has to identify the cosmetic by itself.
    std::vector<int> cosmeticsIDs;

    DERIVED_RECORD(RequestSelectCosmetics, RequestBase, cosmeticsIDs);
};

}
