#pragma once

#include "client/calls/CallEnding.h"
#include "client/data/UserRecords.h"
#include "contract/calls/DataCalls.h"
#include "model/save/Currency.h"
#include "platform/core/Signal.h"

#include <deque>

namespace client
{

class Client;

/// Mirrors the player's records and balances as the backend holds them, and reads other players' records, one at a
/// time.
class UserDataManager
{
public:
    using RechargeTime = contract::VirtualCurrencyRechargeTime;
    using RechargeHandler = std::function<void(std::optional<RechargeTime>)>;

    /// One read of an account's entries.
    struct Read
    {
        contract::GetUserDataRequest request;
        std::function<void(const model::UserDataEntries&)> onResult;
        CallOptions options;
        /// The club that waits for it, when that is not the account that is read.
        std::string forClub;
    };

    explicit UserDataManager(Client& client) : mClient(client) {}

    /// The entries that a login or a load asks for.
    static const std::vector<std::string>& GetSaveDataKeys();

    /// The records, the balances and the recharge times are all in.
    bool isReady() const;
    /// Fetches the balances again when a recharge is due.
    void OnUpdate();

    // The player's records

    /// Made anew by each full delivery. Null before the first, and from a reset until the next.
    const std::shared_ptr<model::SaveData>& saveData() const { return mSaveData; }

    /// Takes a record that the backend returned, into the save and the cache. False for null, which changes nothing.
    template <class T>
    bool Store(std::shared_ptr<T> record)
    {
        if (!record)
            return false;
        if constexpr (!RecordBesideSave<T>)
            if (mSaveData)
                mSaveData->Field<T>() = record;
        SetData(std::move(record));
        return true;
    }

    /// The cached record, read from its delivered text on first use. Null when there is none.
    template <class T>
    std::shared_ptr<T> GetData()
    {
        return std::static_pointer_cast<T>(GetCached(T::kRecordName, ReadUntyped<T>));
    }

    /// Changes the cache alone.
    template <class T>
    void SetData(std::shared_ptr<T> record)
    {
        mUserData[std::string(T::kRecordName)] = std::move(record);
    }

    /// One record out of any account's entries. Null when it is missing or unreadable.
    template <class T>
    static std::shared_ptr<T> GetData(const model::UserDataEntries& entries)
    {
        return std::static_pointer_cast<T>(ReadEntry(entries, T::kRecordName, ReadUntyped<T>));
    }

    void ClearUserData();
    void ParseUserData(const model::UserDataEntries& records);
    /// Reads the records and the balances afresh. The completion runs once, when both are in: guard it.
    void LoadUserData(Action onComplete);
    /// Erases the career, and completes when the empty account has been loaded.
    void ResetPlayerUserData(Action onComplete);

    /// While a new career's records are loading, `OnInventoryRefreshed` is not raised.
    void SetNewGameStatus(bool isNewGame) { m_IsNewGame = isNewGame; }
    bool IsNewGame() const { return m_IsNewGame; }

    // Balances

    void ParseUserVirtualCurrency(std::map<std::string, int> balances);
    void ParseUserVirtualCurrencyRechargeTimes(std::map<std::string, RechargeTime> times);
    void RequestUserInventory(Action onComplete = {});
    int GetVirtualCurrency(model::Currency currency) const;
    /// By the currency's code. Nothing for one that does not recharge, and before the times have arrived.
    std::optional<RechargeTime> FindRechargeTime(const std::string& code) const;
    /// Answers at once when the times are known, and else when they arrive.
    void GetVirtualCurrencyRechargeTime(model::Currency currency, const Lifetime& owner, RechargeHandler handler);

    /// New balances have arrived while a game is active.
    Signal<> OnInventoryRefreshed;

    // Any account's entries

    /// Neither handler runs once the owner is gone.
    void GetUserData(const Lifetime& owner, Read read);
    /// Drops the waiting reads of other clubs, and has the team cache forget those clubs.
    void ClearRequestQueue();

private:
    using RecordReader = std::shared_ptr<void> (*)(std::string_view text);

    template <class T>
    static std::shared_ptr<void> ReadUntyped(std::string_view text)
    {
        return ReadUserRecord<T>(text);
    }

    std::shared_ptr<void> GetCached(std::string_view recordName, RecordReader read);
    static std::shared_ptr<void> ReadEntry(const model::UserDataEntries& entries, std::string_view recordName,
                                           RecordReader read);

    void RequestUserData();
    void OnUserInventoryResult(const contract::GetUserInventoryResult& result);
    void CompleteLoadIfReady();
    void ResetClientVersion(Action onComplete);
    void CheckUserDataRequestQueue();

    Client& mClient;
    model::UserDataEntries mUnParsedData;
    std::map<std::string, std::shared_ptr<void>> mUserData;
    std::shared_ptr<model::SaveData> mSaveData;
    std::map<std::string, int> mVirtualCurrency;
    std::map<std::string, RechargeTime> mVirtualCurrencyRechargeTimes;
    bool mUserDataReady = false;
    bool mUserVirtualCurrencyReady = false;
    bool mUserVirtualCurrencyRechargeTimesReady = false;
    bool m_IsNewGame = false;
    Signal<> mOnRechargeTimes;
    Signal<> mOnManagerReady;
    std::deque<Read> mWaitingReads;
    bool mIsReading = false;
    Lifetime mLifetime;
};

}
