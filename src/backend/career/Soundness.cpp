/*
 * Looks through the stored records of every account for broken rules. BrokenRules makes an
 * AccountRules over the entries of each account in turn, and its checks add their lines to one
 * shared list. A check whose record is absent or unreadable passes over it in silence. CheckSound
 * runs the same search and turns a list that is not empty into a single exception.
 */
#include "backend/career/Soundness.h"

#include "backend/career/Account.h"
#include "backend/career/Wallet.h"
#include "backend/store/Store.h"
#include "backend/store/StoreError.h"
#include "foundation/json/Serialise.h"
#include "model/team/CricketerUserData.h"
#include "model/team/SquadUserData.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace backend
{

using namespace model;

namespace
{

using Entries = std::map<std::string, std::string>;

/// One account's rules, which collects what breaks them.
class AccountRules
{
public:
    AccountRules(const std::string& account, const Entries& entries, std::vector<std::string>& broken)
        : mAccount(account), mEntries(entries), mBroken(broken)
    {}

    void Check()
    {
        // The login stores it with the account's first records.
        if (!mEntries.empty() && !mEntries.contains(std::string(Account::kRecordName)))
            Broken("the account has lost its record, which counts the ids it has handed out");
        CheckWallet();
        CheckCards();
    }

private:
    template <class... Args>
    void Broken(fmt::format_string<Args...> format, Args&&... args)
    {
        mBroken.push_back(mAccount + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    /// A record that cannot be read is the login's to report, with the record's name.
    template <class T>
    std::optional<T> Read(const std::string& name = std::string(T::kRecordName))
    {
        const auto entry = mEntries.find(name);
        if (entry == mEntries.end())
            return std::nullopt;
        try
        {
            return Deserialise<T>(entry->second);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
    }

    void CheckWallet()
    {
        const auto balances = Read<Balances>();
        if (!balances)
            return;
        for (const auto& [currency, holding] : balances->holdings)
        {
            if (holding.balance < 0)
                Broken("{} is negative: {}", EnumName(currency), holding.balance);
            // Granted 500 and charged 120 must leave 380. The totals are 64-bit, so the difference
            // is taken in 64 bits as well.
            if (holding.balance != holding.granted - holding.charged)
                Broken("{} is {}, but {} was granted and {} charged", EnumName(currency), holding.balance,
                       holding.granted, holding.charged);
        }
    }

    void CheckCards()
    {
        const auto squad = Read<SquadUserData>();
        if (!squad)
            return;
        std::set<std::string> held;
        for (const CricketerUserData& entry : squad->players)
            for (const std::string& uid : entry.uids)
                if (!held.insert(uid).second)
                    Broken("card {} is in the squad twice", uid);

        // Every collection that is stored is read, whatever number the squad gives as the last.
        std::set<std::string> collected;
        // Without its last character, the key for number 0 becomes the prefix that the numbered
        // keys share. The map is sorted, so the keys with that prefix lie side by side, and the
        // loop can stop at the first that lacks it.
        std::string prefix = CricketerCollection::KeyOf(0);
        prefix.pop_back();
        for (auto entry = mEntries.lower_bound(prefix); entry != mEntries.end() && entry->first.starts_with(prefix);
             ++entry)
            if (const auto collection = Read<CricketerCollection>(entry->first))
                for (const CricketerUserData& card : collection->players)
                    for (const std::string& uid : card.uids)
                        if (!collected.insert(uid).second)
                            Broken("card {} is in the collections twice", uid);
        // With no card collected and no bucket above 0 there is nothing to compare the squad with.
        // If maxBucket is 1 and no collection holds a card, each card of the squad is reported as
        // missing.
        if (collected.empty() && squad->maxBucket <= 0)
            return;
        // The sets are compared both ways: a squad of A and B against collections of B and C
        // reports A as missing and C as collected only.
        for (const std::string& uid : held)
            if (!collected.contains(uid))
                Broken("card {} is missing from the collections", uid);
        for (const std::string& uid : collected)
            if (!held.contains(uid))
                Broken("card {} is collected but not in the squad", uid);
    }

    const std::string& mAccount;
    const Entries& mEntries;
    std::vector<std::string>& mBroken;
};

}

std::vector<std::string> BrokenRules(Store& store)
{
    std::vector<std::string> broken;
    // AccountRules keeps references to its arguments, so it is used up within the expression that
    // makes it. Kept for later, it could outlive the entries that were read for it.
    for (const std::string& account : store.Accounts())
        AccountRules(account, store.ReadEntries(account), broken).Check();
    return broken;
}

void CheckSound(Store& store)
{
    if (const std::vector<std::string> broken = BrokenRules(store); !broken.empty())
        throw StoreError(StoreError::Kind::Damaged, store.path(),
                         broken.size() == 1 ? broken.front()
                                            : fmt::format("{}, and {} more", broken.front(), broken.size() - 1));
}

}
