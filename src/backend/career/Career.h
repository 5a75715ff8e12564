#pragma once

#include "backend/World.h"
#include "backend/career/Cards.h"
#include "backend/career/Condition.h"
#include "backend/career/Statistics.h"
#include "backend/career/Wallet.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Random.h"

#include <map>
#include <memory>

namespace model
{
class Team;
struct SaveData;
}

namespace backend
{

/// One player's records for the length of one call. A record is read from the store when it is first asked for, and
/// those that were edited are written back when the call ends. References to records last as long as the call.
///
/// Any `RECORD` type can be kept, under its own name. The client is shown only those that it knows.
class Career
{
public:
    Career(World& world, std::string accountID) : mWorld(world), mID(std::move(accountID)) {}
    Career(const Career&) = delete;

    /// The player's account.
    const std::string& id() const { return mID; }
    DateTime now() const { return mWorld.now; }
    World& world() const { return mWorld; }
    /// This very call has been carried out before, and its answer was lost. For a function that cannot tell that from
    /// the records, such as a purchase that may be repeated: change nothing, and answer with how things stand.
    bool isResend() const { return mWorld.isResend; }
    /// False from the first login until the new-game set-up, and after the records have been cleared.
    bool exists();
    /// Throws a `StoreError` when some of the records that every career has are there and others are not: such a
    /// career is damaged, and is never taken for one that has yet to begin.
    void CheckWhole();
    /// Reads every record of the save as its type, and throws a `StoreError` for one that cannot be read, or for a
    /// record that the others show was stored and that is gone.
    void CheckReadable();
    static void CheckReadable(Store& store, std::string_view account);
    /// The records that every career has and this account's lacks. Nothing for an account that has no career.
    static std::vector<std::string> LostRecords(Store& store, std::string_view account);

    /// A record that was never stored reads as its defaults.
    template <class T>
    const T& Read()
    {
        return *Share<T>();
    }

    template <class T>
    T& Edit()
    {
        SlotOf<T>().isEdited = true;
        return *Share<T>();
    }

    /// The record itself, for a result, so that it also shows what is edited afterwards. Do not edit through it.
    template <class T>
    std::shared_ptr<T> Share()
    {
        return std::static_pointer_cast<T>(SlotOf<T>().record);
    }

    template <class T>
    bool Has()
    {
        const Slot& slot = SlotOf<T>();
        return slot.stored || slot.isEdited;
    }

    /// Whether this call has asked to edit the record.
    template <class T>
    bool HasEdited() const
    {
        const auto slot = mSlots.find(T::kRecordName);
        return slot != mSlots.end() && slot->second.isEdited;
    }

    Wallet wallet() { return Wallet(*this, mWalletActivity); }
    Statistics stats() { return Statistics(*this); }
    Cards cards() { return Cards(*this); }
    Condition condition() { return Condition(*this); }

    /// Goes on from call to call, and follows from the account's id alone.
    Random& random();
    /// A GUID that this account has never been given.
    std::string NewUid();
    /// A number that this account has never been given. Throws a `StoreError` for a count that no call could have left.
    int64_t NextSerial();

    /// Shares every record of the save that the player has, to be read by the model's queries and criteria.
    std::shared_ptr<model::SaveData> Save();
    /// The club as the player sees it now, with fitness, focus and auctions. A match takes a copy.
    std::unique_ptr<model::Team> BuildTeam();
    /// The same club with other records, such as those that a match began with.
    std::unique_ptr<model::Team> BuildTeam(std::shared_ptr<model::SaveData> records);

    /// Forgets the career, and keeps the account. References to the career's records end here.
    void Erase();

    // The frame of a call, which is not a handler's business.

    /// Lets the rules see the records as the last call left them, and turns the day, the week and the month, where
    /// they have ended since then.
    void CatchUp();
    /// Lets the rules react to what has changed, and writes the edited records.
    void Finish();

private:
    /// A record's JSON form, with its type erased.
    struct Format
    {
        std::shared_ptr<void> (*read)(const Json&);
        Json (*write)(const void*);
    };

    struct Slot
    {
        Format format;
        std::optional<std::string> stored;
        std::shared_ptr<void> record;
        bool isEdited = false;
    };

    template <Record T>
    Slot& SlotOf()
    {
        return Load(T::kRecordName,
                    {[](const Json& json) -> std::shared_ptr<void> { return std::make_shared<T>(FromJson<T>(json)); },
                     [](const void* record) { return ToJson(*static_cast<const T*>(record)); }});
    }

    Slot& Load(std::string_view name, Format format);
    void WriteBack();

    World& mWorld;
    std::string mID;
    std::map<std::string_view, Slot> mSlots;
    std::optional<Random> mRandom;
    Wallet::Activity mWalletActivity;
};

}
