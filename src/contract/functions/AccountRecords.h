/*
 * Carries what a client reports about its version, tags, push token and career progress, and what
 * a login on a new day sends back. The requests derive from RequestBase and use DERIVED_RECORD,
 * which is given the base as well as the type's own members; NewDayLoginResult and
 * GDPR_DeletionUserData stand alone and use RECORD. Save records travel as shared pointers and
 * wallet changes as an optional FinanceModifyResult, so a part that is absent can be told from one
 * that holds zeros.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/save/ClientVersionUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/GameStateUserData.h"
#include "model/save/MarketplaceUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TutorialPlayerData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The client's version, the account's tags, the place in the career, and personal data.

namespace contract
{

struct RequestSetClientVersion : RequestBase
{
    /// Holds the full application version.
    std::shared_ptr<model::ClientVersionUserData> userData;
    std::string languageTag;
    bool debug = false;

    DERIVED_RECORD(RequestSetClientVersion, RequestBase, userData, languageTag, debug);
};

// Derives from RequestBase although it is a result, so it also carries the base's members, unlike
// NewDayLoginResult.
struct SetClientVersionResult : RequestBase
{
    /// The player has to start a new career.
    bool requiresGameReset = false;
    bool requiresGameRestart = false;
    bool isStaggingAccount = false;
    // Empty differs from a present result whose success is false: the first has no balances at
    // all, the second has balances that must not be applied.
    std::optional<FinanceModifyResult> financesResult;

    DERIVED_RECORD(SetClientVersionResult, RequestBase, requiresGameReset, requiresGameRestart, isStaggingAccount,
                   financesResult);
};

// Adds no member of its own, so the macro is given just the type and its base.
struct RequestSoftUpdateTag : RequestBase
{
    DERIVED_RECORD(RequestSoftUpdateTag, RequestBase);
};

struct RequestSetLanguageTag : RequestBase
{
    /// "Language_English"
    std::string languageTag;
    std::string systemLanguage;
    /// Two letters.
    std::string languageCode;

    DERIVED_RECORD(RequestSetLanguageTag, RequestBase, languageTag, systemLanguage, languageCode);
};

struct RequestSetCountryTag : RequestBase
{
    /// With the country's number: "Country_12".
    std::string countryTag;

    DERIVED_RECORD(RequestSetCountryTag, RequestBase, countryTag);
};

struct SetFirebaseTokenRequest : RequestBase
{
    std::string token;
    std::string languageCode;

    DERIVED_RECORD(SetFirebaseTokenRequest, RequestBase, token, languageCode);
};

struct RequestSetGameStateUserData : RequestBase
{
    /// The state to return to after a restart.
    model::GameStateType previousGameState{};
    // The braces value-initialise each step, so one that is never set holds a definite value
    // rather than an indeterminate one.
    model::EndSeasonStep currentEndSeasonState{};
    model::EndSeasonStep previousEndSeasonState{};
    model::NewGameStep currentNewGameState{};

    DERIVED_RECORD(RequestSetGameStateUserData, RequestBase, previousGameState, currentEndSeasonState,
                   previousEndSeasonState, currentNewGameState);
};

struct RequestNewGameUserDataSetup : RequestBase
{
    DERIVED_RECORD(RequestNewGameUserDataSetup, RequestBase);
};

// The parts are independent, and each starts null or empty. A reader has to check each one by
// itself before replacing the copy it holds.
struct NewDayLoginResult
{
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::MissionUserData> missionUserData;
    std::optional<FinanceModifyResult> financesResult;
    std::shared_ptr<model::PackUserData> packUserData;
    std::shared_ptr<model::FreeRewardUserData> freeRewardUserData;
    std::shared_ptr<model::MarketplaceUserData> marketplaceUserData;
    std::optional<TradeChallengeUpdateResponse> tradeChallengeUpdateResponse;

    RECORD(NewDayLoginResult, playerUserData, missionUserData, financesResult, packUserData, freeRewardUserData,
           marketplaceUserData, tradeChallengeUpdateResponse);
};

struct RequestUpdateTutorialPlayerData : RequestBase
{
    std::shared_ptr<model::TutorialPlayerData> data;

    DERIVED_RECORD(RequestUpdateTutorialPlayerData, RequestBase, data);
};

/// A pending request to delete the account.
struct GDPR_DeletionUserData
{
    int64_t deletionTimestamp = 0;

    RECORD(GDPR_DeletionUserData, deletionTimestamp);
};

}
