/*
 * Takes a boot through its version check: it looks this build up in the backend's table, then
 * either stops at an update dialog or reports the version to the backend. The answer arrives in
 * OnResult, which runs CompareWithStoredVersion, the one step that sets Ready. A declined update
 * offer starts the check again. Changes to the wallet wait in the process until
 * TakeFinancesResults hands them over.
 */
#include "client/account/ClientVersionManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "model/design/TitleDataCatalogue.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "services/Services.h"

using namespace model;

namespace client
{

namespace
{

constexpr std::string_view REMIND_ME_LASTTIMEASKED = "LastSoftUpdateAskTime";
constexpr std::chrono::hours REMIND_ME_HOURSBETWEENREQUESTS{24};

}

void ClientVersionManager::ValidateClientVersion()
{
    mState = State::ValidateClientVersion;
    mRequiresNewGame = false;

    const std::string version = PlayfabUtilities::GetVersion();
    const auto table = mClient.titleDataManager.GetData<VersionData>();
    if (!table || !table->data.contains(version))
        throw std::runtime_error("Could not find version data for: " + version + "\n" +
                                 (table ? TitleDataCatalogue::Write(VersionData::kBlock, *table) : "null"));
    // Must be set before the version is reported, as azureFunctionPostfix() takes the ending of
    // the server function's name from it.
    versionData = table->data.at(version);

    // A forced update goes before an optional one. An optional one that was offered within the
    // last 24 hours does not hold the boot.
    if (versionData->forceUpdateAndroid)
        ForceUpdate();
    else if (versionData->softUpdateAndroid && ShouldShowSoftUpdateDialog())
        ShowSoftUpdateDialog();
    else
        UpdateClientVersion([this] { CompareWithStoredVersion(); });
}

void ClientVersionManager::ForceUpdate()
{
    // Also takes back the Ready that CompareWithStoredVersion has just set, so isReady() is false
    // while the dialog is up.
    mState = State::Failed;
    mClient.dialogs.Show(Dialogs::ForceUpdate{});
}

bool ClientVersionManager::ShouldShowSoftUpdateDialog()
{
    const Platform& platform = Platform::instance();
    // With nothing stored, or text that is not a number, the time reads as tick 0, so the offer is
    // shown.
    const std::string ticks = platform.preferences.GetString(REMIND_ME_LASTTIMEASKED, "0");
    const DateTime lastAsked = FromTicks(std::strtoll(ticks.c_str(), nullptr, 10));
    return platform.clock.UtcNow() - lastAsked > REMIND_ME_HOURSBETWEENREQUESTS;
}

void ClientVersionManager::ShowSoftUpdateDialog()
{
    mState = State::Failed;
    Platform& platform = Platform::instance();
    // Stored before the dialog opens, because declining runs ValidateClientVersion again: the
    // fresh time makes that second pass go on to report the version instead of repeating the
    // offer.
    platform.preferences.SetString(REMIND_ME_LASTTIMEASKED, std::to_string(ToTicks(platform.clock.UtcNow())));
    mClient.dialogs.Show(Dialogs::SoftUpdateOffer{
        .onDeclined = mLifetime.Guard([this] { ValidateClientVersion(); }),
        .onAccepted = mLifetime.Guard([this](bool success) { OnSoftUpdateSetTagResponse(success); }),
    });
}

void ClientVersionManager::OnSoftUpdateSetTagResponse(bool success)
{
    if (success)
        mClient.host.OpenAppStore(true);
    else
        ValidateClientVersion();
}

void ClientVersionManager::UpdateClientVersion(Action onComplete)
{
    // Holds isReady() at false until the answer is in, whatever the state says.
    mUpdatingVersion = true;

    contract::RequestSetClientVersion request;
    request.userData = std::make_shared<ClientVersionUserData>();
    request.userData->version = PlayfabUtilities::GetVersion();
    request.languageTag = "Language_" + EnumName(Localisation::currentLanguage());
    // The save keeps the record as it was at login, to be compared with this version.
    mClient.userDataManager.SetData(request.userData);

    Execute<AzureFunction::SetClientVersion>(
        request, mLifetime,
        [this, onComplete](const contract::SetClientVersionResult& result) { OnResult(result, onComplete); });
}

void ClientVersionManager::OnResult(const contract::SetClientVersionResult& result, const Action& onComplete)
{
    // These fields are set before `onComplete` runs, since CompareWithStoredVersion reads
    // mRequiresNewGame, and isReady() needs mUpdatingVersion to be false.
    mClient.process.isStaggingAccount = result.isStaggingAccount;
    mRequiresNewGame = result.requiresGameReset;
    mUpdatingVersion = false;
    // Kept on the process, so that a reload, such as the one this same answer may ask for below,
    // does not lose the change.
    if (result.financesResult)
        mClient.process.waitingFinancesResults.push_back(
            std::make_shared<contract::FinanceModifyResult>(*result.financesResult));
    RunIfSet(onComplete);

    // Comes last, when the comparison has run and the wallet change is queued.
    if (result.requiresGameRestart)
    {
        Debug::LogWarning("Client version triggered reload.");
        mClient.host.ReloadGame(true);
    }
}

void ClientVersionManager::CompareWithStoredVersion()
{
    mState = State::Ready;
    const auto& save = mClient.userDataManager.saveData();
    // A missing save, a missing record and an empty version all give "", which ends the comparison
    // with the state left at Ready.
    const std::string stored = save && save->versionData ? save->versionData->version : "";
    // The record may be merely damaged, so only the backend's word starts a new career.
    if (stored.empty())
        return Debug::Log(mRequiresNewGame ? "Cannot find ClientVersionData. Request New Game"
                                           : "Cannot find ClientVersionData.");

    const std::string running = PlayfabUtilities::GetVersion();
    if (stored != running)
        mClient.services.analytics.tarnwick.SendAnalyticsEvent(services::AnalyticsEvent::VersionChange);
    // Compared in parsed form, because as text "1.10.0" sorts before "1.9.0". A save from a later
    // version than this build stops the boot, while one from an earlier version goes on.
    if (ParseVersion(stored) > ParseVersion(running))
        ForceUpdate();
}

std::vector<std::shared_ptr<const contract::FinanceModifyResult>> ClientVersionManager::TakeFinancesResults()
{
    // Empties the queue in the same step, so each result is handed over once.
    return std::exchange(mClient.process.waitingFinancesResults, {});
}

std::string ClientVersionManager::azureFunctionPostfix() const
{
    // An empty postfix is one too: such a version calls the functions by their bare names.
    if (versionData && versionData->azureFunctionPostfix)
        return *versionData->azureFunctionPostfix;
    // Until the backend's entry is known, or when it names no postfix, the built-in table of a
    // default VersionData decides. Its at() throws for a version it lacks.
    return VersionData().data.at(PlayfabUtilities::GetVersion()).azureFunctionPostfix.value_or("");
}

int ClientVersionManager::GetVersionInt()
{
    std::string digits = PlayfabUtilities::GetVersion();
    // Dropping the dots loses the order: "1.10.0" gives 1100, but "2.0.0" gives 200.
    std::erase(digits, '.');
    return std::stoi(digits);
}

ClientVersionManager::Branch ClientVersionManager::GetClientBranch()
{
    const std::string titleId = PlayfabUtilities::GetPlayfabTitleId();
    if (titleId == PlayfabUtilities::kDevelopmentTitleId)
        return Branch::Development;
    if (titleId == PlayfabUtilities::kProductionTitleId)
        return Branch::Production;
    throw std::runtime_error("Title ID is not valid. No branch found.");
}

}
