/*
 * Loads the player's records, balances and recharge times, and reads the entries of any account.
 * LoadUserData lowers three ready flags and sends two requests, whose answers may come in either
 * order; each raises its flags, and the one that completes the set fires mOnManagerReady. Records
 * are kept as text and turned into objects by GetCached when first asked for. GetUserData puts
 * reads in a queue that sends one at a time, and the next starts after the handler of the last has
 * run.
 */
#include "client/data/UserDataManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/util/Debug.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <ranges>
#include <set>

using namespace model;

namespace client
{

const std::vector<std::string>& UserDataManager::GetSaveDataKeys()
{
    // Built once, at the first call: the names of the save data's entries, and the two tutorial
    // records, which are added by hand.
    static const std::vector<std::string> saveDataKeys = [] {
        std::vector<std::string> keys;
        for (const SaveData::Entry& entry : SaveData::Entries())
            keys.emplace_back(entry.name);
        keys.emplace_back(TutorialPlayerData::kRecordName);
        keys.emplace_back(TutorialPackUserData::kRecordName);
        return keys;
    }();
    return saveDataKeys;
}

bool UserDataManager::isReady() const
{
    return mUserDataReady && mUserVirtualCurrencyReady && mUserVirtualCurrencyRechargeTimesReady;
}

void UserDataManager::OnUpdate()
{
    // RequestUserInventory lowers this flag, so a recharge that has come due asks for the
    // inventory once and not in every frame until the answer.
    if (!mClient.time.isReady() || !mUserVirtualCurrencyRechargeTimesReady)
        return;

    const DateTime now = TimeManager::UTCNow();
    const auto isDue = [now](const auto& entry) { return entry.second.RechargeTime <= now; };
    if (std::ranges::any_of(mVirtualCurrencyRechargeTimes, isDue))
        RequestUserInventory();
}

// The player's records

std::shared_ptr<void> UserDataManager::GetCached(std::string_view recordName, RecordReader read)
{
    // An object that has been read once wins over the text, even over newer text, until mUserData
    // is cleared. This way callers share one object per record.
    const std::string key(recordName);
    if (const auto cached = mUserData.find(key); cached != mUserData.end())
        return cached->second;

    const auto text = mUnParsedData.find(key);
    if (text == mUnParsedData.end())
        return nullptr;
    try
    {
        return mUserData.emplace(key, read(text->second)).first->second;
    }
    catch (const JsonError&)
    {
        // Nothing is cached on failure. The caller gets null, as for a missing record, and the
        // next call tries the text again.
        Debug::LogErrorFormat("Failed to parse: {} Generating new UserData", key);
        return nullptr;
    }
}

// Works on the entries handed in and leaves the player's own cache alone. Null stands both for a
// missing entry and for an unreadable one, but the latter is logged with its text.
std::shared_ptr<void> UserDataManager::ReadEntry(const UserDataEntries& entries, std::string_view recordName,
                                                 RecordReader read)
{
    const auto entry = entries.find(std::string(recordName));
    if (entry == entries.end())
        return nullptr;
    try
    {
        return read(entry->second);
    }
    catch (const JsonError& error)
    {
        DebugUtility::LogExceptionSilent("Failed to parse: " + entry->first + ". data:" + entry->second, error);
        return nullptr;
    }
}

void UserDataManager::ClearUserData()
{
    // The recharge times themselves stay in their map, but with their flag down neither OnUpdate
    // nor GetVirtualCurrencyRechargeTime looks at them.
    mUserDataReady = mUserVirtualCurrencyReady = mUserVirtualCurrencyRechargeTimesReady = false;
    mUnParsedData.clear();
    mUserData.clear();
    mVirtualCurrency.clear();
}

void UserDataManager::ParseUserData(const UserDataEntries& records)
{
    // Merged key by key: a record that the answer does not carry keeps its earlier text, and the
    // save data is then parsed from the merged whole.
    for (const auto& [key, text] : records)
        mUnParsedData[key] = text;
    Debug::LogFormat("<color=cyan>mUnParsedData:{}</color>", fmt::join(std::views::keys(mUnParsedData), " ; "));

    mSaveData = std::make_shared<SaveData>();
    mSaveData->Parse(mUnParsedData);
    mUserDataReady = true;
    CompleteLoadIfReady();
}

void UserDataManager::LoadUserData(Action onComplete)
{
    // Clearing comes before both requests, as it lowers the flags that their answers raise. The
    // completion goes along with the inventory but waits for the records too.
    ClearUserData();
    RequestUserData();
    RequestUserInventory(std::move(onComplete));
}

void UserDataManager::RequestUserData()
{
    mUserDataReady = false;
    GetUserData(mLifetime, {.request = {.Keys = GetSaveDataKeys()},
                            .onResult = std::bind_front(&UserDataManager::ParseUserData, this)});
}

void UserDataManager::CompleteLoadIfReady()
{
    if (isReady())
        mOnManagerReady.RaiseAndClear();
}

void UserDataManager::ResetPlayerUserData(Action onComplete)
{
    // Collects the names of what is held, as text or as objects, while emptying both maps.
    std::set<std::string> heldKeys;
    for (const auto& [key, text] : std::exchange(mUnParsedData, {}))
        heldKeys.insert(key);
    for (const auto& [key, record] : std::exchange(mUserData, {}))
        heldKeys.insert(key);
    mSaveData.reset();

    // The client version is set apart, since it alone does not call for clearing. With the version
    // and another record held, the backend clears first, then the version is written and the data
    // loaded. With the version alone and the manager ready, the completion runs at once. With
    // nothing held, the version is written and the data loaded.
    const bool heldVersion = heldKeys.erase(std::string(ClientVersionUserData::kRecordName)) > 0;
    if (!heldKeys.empty())
    {
        Debug::LogWarning("AzureFunction.ClearPlayerUserData");
        Execute<AzureFunction::ClearPlayerUserData>({}, mLifetime,
                                                    [this, onComplete] { ResetClientVersion(onComplete); });
    }
    else if (!heldVersion || !isReady())
        ResetClientVersion(std::move(onComplete));
    else
        RunIfSet(onComplete);
}

void UserDataManager::ResetClientVersion(Action onComplete)
{
    // The load starts from the update's completion, so it comes after the new version has been
    // dealt with.
    mClient.clientVersionManager.UpdateClientVersion([this, onComplete] { LoadUserData(onComplete); });
    Debug::Log("<color=cyan>Previous data removed!</color>");
}

// Balances

void UserDataManager::ParseUserVirtualCurrency(std::map<std::string, int> balances)
{
    mVirtualCurrency = std::move(balances);
    mUserVirtualCurrencyReady = true;
}

void UserDataManager::ParseUserVirtualCurrencyRechargeTimes(std::map<std::string, RechargeTime> times)
{
    mVirtualCurrencyRechargeTimes = std::move(times);
    mUserVirtualCurrencyRechargeTimesReady = true;
    // The flag is already up here, so a listener that asks for another currency is answered at
    // once.
    mOnRechargeTimes.RaiseAndClear();
}

void UserDataManager::RequestUserInventory(Action onComplete)
{
    // Connected before the call is made. It fires when all three flags are up, so it may also wait
    // for the player's records.
    if (onComplete)
        mOnManagerReady.Connect(mLifetime, std::move(onComplete));
    mUserVirtualCurrencyReady = mUserVirtualCurrencyRechargeTimesReady = false;
    Call<ClientCall::GetUserInventory>({}, mLifetime, std::bind_front(&UserDataManager::OnUserInventoryResult, this));
}

void UserDataManager::OnUserInventoryResult(const contract::GetUserInventoryResult& result)
{
    ParseUserVirtualCurrency(result.VirtualCurrency);
    ParseUserVirtualCurrencyRechargeTimes(result.VirtualCurrencyRechargeTimes);
    // The refresh is announced during a running game that is not new, and before any load is
    // completed, so completions run after it.
    if (mClient.host.IsGameActive() && !m_IsNewGame)
        OnInventoryRefreshed();
    CompleteLoadIfReady();
}

int UserDataManager::GetVirtualCurrency(Currency currency) const
{
    const auto balance = mVirtualCurrency.find(GetCurrencyKey(currency));
    // A currency that the backend did not list counts as zero.
    return balance != mVirtualCurrency.end() ? balance->second : 0;
}

void UserDataManager::GetVirtualCurrencyRechargeTime(Currency currency, const Lifetime& owner, RechargeHandler handler)
{
    // Looks the time up when it runs, not when it is made, so a handler that had to wait gets the
    // newly arrived times. It receives none for a currency that does not recharge.
    const Action answer = [this, handler, code = GetCurrencyKey(currency)] { handler(FindRechargeTime(code)); };
    if (mUserVirtualCurrencyRechargeTimesReady)
        answer();
    else
        mOnRechargeTimes.Connect(owner, answer);
}

std::optional<UserDataManager::RechargeTime> UserDataManager::FindRechargeTime(const std::string& code) const
{
    const auto time = mVirtualCurrencyRechargeTimes.find(code);
    return time != mVirtualCurrencyRechargeTimes.end() ? std::optional(time->second) : std::nullopt;
}

// Any account's entries

void UserDataManager::GetUserData(const Lifetime& owner, Read read)
{
    // The guard goes inside the read, so a read whose owner has gone still passes through the
    // queue and just delivers to nobody.
    read.onResult = owner.Guard(std::move(read.onResult));
    ErrorHandler& onError = read.options.onError;
    onError = onError ? ErrorHandler(owner.Guard(onError)) : PlayfabUtilities::OnErrorCallback;
    // Without a club of its own, the read counts as being for the account it asks about.
    // ClearRequestQueue decides by this.
    if (read.forClub.empty())
        read.forClub = read.request.PlayFabId;

    mWaitingReads.push_back(std::move(read));
    CheckUserDataRequestQueue();
}

void UserDataManager::CheckUserDataRequestQueue()
{
    if (mIsReading || mWaitingReads.empty())
        return;

    Read read = std::move(mWaitingReads.front());
    mWaitingReads.pop_front();
    // Stays up while the handler runs, so a read requested inside a handler joins the queue and is
    // sent after it.
    mIsReading = true;

    // A handler that throws must not keep the others waiting.
    const auto finish = [this](const Action& handle) {
        RunAndLogExceptions(handle);
        mIsReading = false;
        CheckUserDataRequestQueue();
    };
    // An error must finish the read just as a result does; otherwise mIsReading would stay up and
    // the queue would stand still.
    read.options.onError = [finish, onError = read.options.onError](const contract::BackendError& error) {
        finish([&] { onError(error); });
    };
    const auto onResult = [finish, deliver = read.onResult](const contract::GetUserDataResult& result) {
        finish([&] { deliver(result.Data); });
    };
    // Bound to the manager's lifetime and not to the asker's: if the asker's end silenced this
    // outer handler, finish would not run and no later read would start.
    Call<ClientCall::GetUserReadOnlyData>(read.request, mLifetime, onResult, std::move(read.options));
}

void UserDataManager::ClearRequestQueue()
{
    // The player's own reads stay: the game cannot go on without them.
    for (Read& read : std::exchange(mWaitingReads, {}))
        if (read.forClub.empty() || read.forClub == mClient.playfabAccountManager.clientPlayfabID)
            mWaitingReads.push_back(std::move(read));
        else
            mClient.teamCacheManager.RemoveFromCache(read.forClub);
}

}
