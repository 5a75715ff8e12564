/*
 * Checks a wallet step by step against the counters of what was granted and charged, and against
 * the entries added to the books. Each step compares a new snapshot with the one before, writes
 * any broken rule to the caller's list, adds to the running totals and makes the new snapshot the
 * base for the next. The search for new entries works on the two books alone, and its failure
 * drops only the comparison with the books.
 */
#include "career/Ledger.h"

#include "backend/Tuning.h"

#include <fmt/format.h>

namespace career
{

using model::Currency;
using model::Transaction;

namespace
{

// These three fields decide whether two entries match, so equal transactions made at different
// times cannot be told apart.
bool Same(const Transaction& a, const Transaction& b)
{
    return a.category == b.category && a.currency == b.currency && a.amountChange == b.amountChange;
}

// Compares a stretch of the first books with the head of the second. The caller must make sure
// that both hold that many entries; a length of zero matches.
bool SameRun(const std::vector<Transaction>& a, size_t aFrom, const std::vector<Transaction>& b, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (!Same(a[aFrom + i], b[i]))
            return false;
    return true;
}

// A currency missing from the wallet reads as a default Holding, so one that first appears in a
// later snapshot can be compared like the others.
backend::Balances::Holding HoldingOf(const backend::Balances& balances, Currency currency)
{
    const auto found = balances.holdings.find(currency);
    return found != balances.holdings.end() ? found->second : backend::Balances::Holding{};
}

// Takes the currencies of both sides, once each, so that one that appears or vanishes is still
// checked. Sorting gives the reports a steady order.
std::vector<Currency> CurrenciesOf(const backend::Balances& a, const backend::Balances& b)
{
    std::vector<Currency> currencies;
    for (const auto* balances : {&a, &b})
        for (const auto& [currency, holding] : balances->holdings)
            if (std::ranges::find(currencies, currency) == currencies.end())
                currencies.push_back(currency);
    std::ranges::sort(currencies);
    return currencies;
}

}

std::optional<std::vector<Transaction>> AddedEntries(const std::vector<Transaction>& before,
                                                     const std::vector<Transaction>& after, size_t kept)
{
    // The books are `before`, then the new entries, less the oldest beyond `kept`. Steps are short, so of the counts
    // of new entries that fit, the smallest is taken.
    for (size_t added = 0; added <= after.size(); ++added)
    {
        // With 3 entries before, 2 added and 4 kept, the total is 5 and the oldest 1 is dropped,
        // so the later books must hold 3 - 1 + 2 = 4.
        const size_t total = before.size() + added;
        const size_t dropped = total > kept ? total - kept : 0;
        // Books that keep none of their former entries could follow from any of them.
        const bool keepsSome = dropped < before.size() || before.empty();
        // The size is compared before the entries, so the surviving part is known to fit in the
        // later books when SameRun reads it.
        if (keepsSome && before.size() - dropped + added == after.size() &&
            SameRun(before, dropped, after, before.size() - dropped))
            return std::vector<Transaction>(after.end() - static_cast<std::ptrdiff_t>(added), after.end());
    }
    // Not the same as an empty list, which means that the step booked nothing.
    return std::nullopt;
}

Ledger::Ledger(const WalletSnapshot& start) : mStart(start), mLast(start) {}

void Ledger::Step(const WalletSnapshot& now, const std::string& step, std::vector<std::string>& problems)
{
    const auto added = AddedEntries(mLast.books, now.books, backend::tuning::kTransactionsKept);
    if (!added)
        ++mUncheckedSteps;

    for (const Currency currency : CurrenciesOf(mLast.balances, now.balances))
    {
        const auto before = HoldingOf(mLast.balances, currency);
        const auto after = HoldingOf(now.balances, currency);
        // The counters run over the whole career, so the difference between two snapshots is what
        // this step did.
        const int64_t granted = after.granted - before.granted, charged = after.charged - before.charged;
        const std::string name = EnumName(currency);
        if (after.balance < 0)
            problems.push_back(fmt::format("{}: {} is negative, at {}", step, name, after.balance));
        if (granted < 0 || charged < 0)
            problems.push_back(fmt::format("{}: what was granted or charged of {} fell", step, name));
        // From 100 to 130 with 50 granted and 20 charged is in order, as both sides come to 30.
        if (after.balance - before.balance != granted - charged)
            problems.push_back(fmt::format("{}: {} went from {} to {}, but {} was granted and {} charged", step, name,
                                           before.balance, after.balance, granted, charged));
        if (added && currency != Currency::Energy)
        {
            int64_t booked = 0;
            for (const Transaction& entry : *added)
                if (entry.currency == currency)
                    booked += entry.amountChange;
            if (booked != granted - charged)
                problems.push_back(
                    fmt::format("{}: {} changed by {}, but the books say {}", step, name, granted - charged, booked));
        }
        // A counter that fell has been reported above and must not lower the totals of the run.
        mGranted[currency] += std::max<int64_t>(granted, 0);
        mCharged[currency] += std::max<int64_t>(charged, 0);
    }
    // The base moves on even after a problem, so one wrong step is reported once and not again at
    // each later step.
    mLast = now;
}

std::vector<LedgerLine> Ledger::Lines() const
{
    std::vector<LedgerLine> lines;
    for (const Currency currency : CurrenciesOf(mStart.balances, mLast.balances))
    {
        // Looked up with find, because operator[] would insert and this method is const. A
        // currency without a total counts as zero.
        const auto granted = mGranted.find(currency), charged = mCharged.find(currency);
        lines.push_back({currency, HoldingOf(mStart.balances, currency).balance,
                         granted != mGranted.end() ? granted->second : 0,
                         charged != mCharged.end() ? charged->second : 0, HoldingOf(mLast.balances, currency).balance});
    }
    return lines;
}

}
