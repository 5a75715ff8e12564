/*
 * Models new-game set-up, profile names, avatars, push messages, referrals and account migration
 * as plain records. Requests derive from RequestBase and carry ids, flags or text by value, while
 * replies carry small values, finance outcomes or save sections behind shared pointers that start
 * null. Migration spreads over several records: a check that names a source account, a choice that
 * names the account to copy, a forced move between two ids, and a status query keyed by the target
 * account.
 */
#pragma once

#include "contract/PushType.h"
#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/FinancesUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/GameStateUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/StoreUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/TeamUserData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Account, social and migration records of the contract that the game neither sends nor reads.

namespace contract
{

struct SetGameStateUserDataResult
{
    std::shared_ptr<model::GameStateUserData> gameStateUserData;

    RECORD(SetGameStateUserDataResult, gameStateUserData);
};

// Gathers eleven save sections in one reply, so a new game's state can arrive together. The
// pointers are independent: test the section you want rather than infer it from another being set.
struct NewGameUserDataSetupResult
{
    std::shared_ptr<model::TeamUserData> teamUserData;
    std::shared_ptr<model::CareerXPUserData> careerXPUserData;
    std::shared_ptr<model::PlayerUserData> playerUserData;
    std::shared_ptr<model::FinancesUserData> financesUserData;
    std::shared_ptr<model::GameStateUserData> gameStateUserData;
    std::shared_ptr<model::StoreUserData> storeUserData;
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;
    std::shared_ptr<model::FreeRewardUserData> freeRewardUserData;
    std::shared_ptr<model::TrainingUserData> trainingUserData;
    std::shared_ptr<model::PackUserData> packUserData;
    std::shared_ptr<model::SquadUserData> squadUserData;

    // Written by hand in the order of the fields; a twelfth section would need both a member and
    // an entry here.
    RECORD(NewGameUserDataSetupResult, teamUserData, careerXPUserData, playerUserData, financesUserData,
           gameStateUserData, storeUserData, teamCustomisationUserData, freeRewardUserData, trainingUserData,
           packUserData, squadUserData);
};

struct RequestUpdateTeamUserData : RequestBase
{
    // Here the save section travels in the request. The pointer is shared, so a later change to
    // the object through another holder shows in this record too.
    std::shared_ptr<model::TeamUserData> userData;

    DERIVED_RECORD(RequestUpdateTeamUserData, RequestBase, userData);
};

struct RequestResetTutorialPlayerData : RequestBase
{
    DERIVED_RECORD(RequestResetTutorialPlayerData, RequestBase);
};

struct RequestUserNameUpdate : RequestBase
{
    std::string playfabID;
    std::string firstName;
    std::string lastName;

    DERIVED_RECORD(RequestUserNameUpdate, RequestBase, playfabID, firstName, lastName);
};

// Returns an account id but not the names, so a caller that needs them must keep what it asked
// for.
struct UserNameUpdateResult
{
    std::string playfabID;

    RECORD(UserNameUpdateResult, playfabID);
};

struct RequestFBNames : RequestBase
{
    // A list despite the singular name, so one request can cover several photos.
    std::vector<std::string> photoURL;

    DERIVED_RECORD(RequestFBNames, RequestBase, photoURL);
};

// Unlike the plain replies nearby, this one derives from RequestBase, so it has that type's
// members too and its macro must name the base.
struct FBNamesResult : RequestBase
{
    // The photo URLs do not come back with the names, so pairing the two has to rest on their
    // position in the lists.
    std::vector<std::string> names;

    DERIVED_RECORD(FBNamesResult, RequestBase, names);
};

struct RequestFullAvatarURL : RequestBase
{
    std::string playfabID;
    std::string photoURL;

    DERIVED_RECORD(RequestFullAvatarURL, RequestBase, playfabID, photoURL);
};

struct FullAvatarURLResult
{
    // Repeats the id from the request, which lets a caller with several lookups under way tell
    // whose avatar arrived.
    std::string playfabID;
    std::string avatarURL;

    RECORD(FullAvatarURLResult, playfabID, avatarURL);
};

struct URLBadgeData
{
    int emblemID = 0;
    float overall01 = 0;

    RECORD(URLBadgeData, emblemID, overall01);
};

struct RequestSendPushNotification : RequestBase
{
    // Value-initialised to zero, so an unset type still looks like a real value; set it
    // explicitly.
    PushType type{};
    std::string header;
    std::string description;
    std::string targetPlayfabID;
    // JSON kept as ready-made text: the structure has to be built before it is assigned and parsed
    // after it is read.
    std::string contentJson;

    DERIVED_RECORD(RequestSendPushNotification, RequestBase, type, header, description, targetPlayfabID, contentJson);
};

struct RequestFacebookSignInBonus : RequestBase
{
    DERIVED_RECORD(RequestFacebookSignInBonus, RequestBase);
};

struct FacebookSignInBonusResult
{
    // An empty optional means no finance outcome is attached, which differs from an outcome that
    // changes nothing.
    std::optional<FinanceModifyResult> financeResult;

    RECORD(FacebookSignInBonusResult, financeResult);
};

struct RequestReferPlayer : RequestBase
{
    std::string referrerId;

    DERIVED_RECORD(RequestReferPlayer, RequestBase, referrerId);
};

struct ReferPlayerResult
{
    std::shared_ptr<model::FreeRewardUserData> freeRewardUserData;

    RECORD(ReferPlayerResult, freeRewardUserData);
};

struct RequestClaimReferReward : RequestBase
{
    // Zero is the default, so an index nobody set cannot be told from a deliberate 0.
    int slotIndex = 0;

    DERIVED_RECORD(RequestClaimReferReward, RequestBase, slotIndex);
};

// Derives from RequestBase like FBNamesResult. The two save sections and the finance outcome can
// be set independently, so one claim can return several kinds of reward.
struct ClaimReferRewardResult : RequestBase
{
    std::shared_ptr<model::FreeRewardUserData> freeRewardUserData;
    std::shared_ptr<model::PackUserData> packUserData;
    std::optional<FinanceModifyResult> financeResult;

    DERIVED_RECORD(ClaimReferRewardResult, RequestBase, freeRewardUserData, packUserData, financeResult);
};

struct ResetReferStatusResult
{
    std::shared_ptr<model::FreeRewardUserData> freeRewardUserData;

    RECORD(ResetReferStatusResult, freeRewardUserData);
};

struct RequestSendAnalyticsSessionEnd : RequestBase
{
    // Near 86400, a full day, neighbouring float values are 1/128 s apart, so fractions of a
    // second survive in long sessions.
    float sessionLengthInSeconds = 0;

    DERIVED_RECORD(RequestSendAnalyticsSessionEnd, RequestBase, sessionLengthInSeconds);
};

struct RequestCanMigrateAccount : RequestBase
{
    std::string customId;

    DERIVED_RECORD(RequestCanMigrateAccount, RequestBase, customId);
};

struct CanMigrateAccountResult
{
    // False by default, so a reply that was not filled in reads as a refusal.
    bool canMigrate = false;
    std::string sourcePlayfabID;

    RECORD(CanMigrateAccountResult, canMigrate, sourcePlayfabID);
};

struct RequestProcessMigrationChoice : RequestBase
{
    // Migration has to be chosen by setting this to true. The record does not link it to
    // playfabIdToCopy, which may hold an id while this is false.
    bool shouldMigrate = false;
    std::string playfabIdToCopy;

    DERIVED_RECORD(RequestProcessMigrationChoice, RequestBase, shouldMigrate, playfabIdToCopy);
};

struct MigrationChoiceProcessedResult
{
    bool shouldRestart = false;

    RECORD(MigrationChoiceProcessedResult, shouldRestart);
};

struct RequestForceMigration : RequestBase
{
    // Source comes before target, as in RetrieveMigrationStatusResult. Both are strings, so
    // swapping them compiles and names the opposite direction.
    std::string sourceAccountID;
    std::string targetAccountID;

    DERIVED_RECORD(RequestForceMigration, RequestBase, sourceAccountID, targetAccountID);
};

struct RequestRetrieveMigrationStatus : RequestBase
{
    // The query names just the target; the reply adds the source, which gives the caller the full
    // pair.
    std::string targetAccountID;

    DERIVED_RECORD(RequestRetrieveMigrationStatus, RequestBase, targetAccountID);
};

struct RetrieveMigrationStatusResult
{
    bool migrationCompleted = false;
    std::string sourceAccountID;
    std::string targetAccountID;

    RECORD(RetrieveMigrationStatusResult, migrationCompleted, sourceAccountID, targetAccountID);
};

}
