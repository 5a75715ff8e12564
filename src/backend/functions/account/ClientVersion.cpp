/*
 * Records the game version that a player runs and pays a reward for an update that was accepted.
 * AcceptSoftUpdate only sets a flag in the version record; the payment waits until
 * SetClientVersion is called with a higher version. PayForSoftUpdate then clears the flag and
 * grants the reward, unless the version left behind has already been paid for.
 */
#include "backend/functions/Family.h"
#include "backend/functions/account/Accounts.h"
#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"
#include "model/design/FreeRewardDesignData.h"
#include "platform/core/Version.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

/// Pays for an update that the player accepted in the recorded version, once for each version left behind.
std::optional<FinanceModifyResult> PayForSoftUpdate(Career& career, ClientVersionUserData& record)
{
    // The dots are dropped to make a number: "1.4.2" becomes 142, which is the mark kept among the
    // rewards already paid.
    const std::optional<int> leftBehind = TryParseInt(ReplaceAll(record.version, ".", ""));
    // The flag is cleared before the tests, so one acceptance serves for one update even when
    // nothing is paid.
    const bool wasAccepted = std::exchange(record.hasRequestedSoftUpdate, false);
    if (!wasAccepted || !leftBehind || record.HasClaimedVersionUpdateRewards(*leftBehind) || !career.exists())
        return std::nullopt;

    const auto reward = FreeRewardDesignData::instance()->softUpdateReward;
    record.softUpdateVersionRewards.push_back(*leftBehind);
    career.wallet().Grant(reward.currencyType, reward.amount);
    return career.wallet().Result();
}

SetClientVersionResult SetClientVersion(Career& career, const RequestSetClientVersion& request)
{
    Require(request.userData && ParseVersion(request.userData->version), "The request names no version");
    if (!request.languageTag.empty())
        SetLanguageTag(career, request.languageTag);

    SetClientVersionResult result;
    result.requiresGameReset = !career.exists();
    // An older game leaves the record as it is, and so is sent to update at every start.
    if (ParseVersion(request.userData->version) > ParseVersion(career.Read<ClientVersionUserData>().version))
    {
        ClientVersionUserData& record = career.Edit<ClientVersionUserData>();
        // Payment must come before the new version is stored, because it reads the version left
        // behind from the record.
        result.financesResult = PayForSoftUpdate(career, record);
        record.version = request.userData->version;
    }
    return result;
}

ClientVersionUserData AcceptSoftUpdate(Career& career)
{
    ClientVersionUserData& record = career.Edit<ClientVersionUserData>();
    record.hasRequestedSoftUpdate = true;
    return record;
}

}

void RegisterClientVersion(Handlers& handlers)
{
    handlers.Add<AzureFunction::SetClientVersion>(SetClientVersion, Needs::Login);
    handlers.Add<AzureFunction::RequestSoftUpdateVersion>(AcceptSoftUpdate, Needs::Login);
}

}
