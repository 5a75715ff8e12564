#pragma once

#include "backend/career/Wallet.h"
#include "model/save/FinancesUserData.h"

#include <optional>
#include <string>
#include <vector>

namespace career
{

/// One currency over a run.
struct LedgerLine
{
    model::Currency currency = model::Currency::Money;
    int start = 0;
    int64_t granted = 0;
    int64_t charged = 0;
    int end = 0;
};

/// What the stored wallet and books held at one moment.
struct WalletSnapshot
{
    backend::Balances balances;
    std::vector<model::Transaction> books;
};

/// Keeps its own account of a career's balances, from snapshots of the wallet taken after each step of a run. Each
/// step's change of a balance must be what the step granted less what it charged, and match the entries that it added
/// to the club's books; the counters never fall and no balance is negative. Energy that comes back with the hours is
/// the one grant that is not booked.
class Ledger
{
public:
    explicit Ledger(const WalletSnapshot& start);

    /// Adds a line to the problems for each rule that the step broke.
    void Step(const WalletSnapshot& now, const std::string& step, std::vector<std::string>& problems);

    /// Start plus what was granted less what was charged, against where each balance ended.
    std::vector<LedgerLine> Lines() const;
    /// Steps whose new entries in the books could not be found, and were not compared.
    int uncheckedSteps() const { return mUncheckedSteps; }

private:
    WalletSnapshot mStart;
    WalletSnapshot mLast;
    std::map<model::Currency, int64_t> mGranted, mCharged;
    int mUncheckedSteps = 0;
};

/// The entries that the later books add to the earlier, which hold only the newest: the fewest that fit. None when the
/// later books are not the earlier with entries added, or keep none of them.
std::optional<std::vector<model::Transaction>> AddedEntries(const std::vector<model::Transaction>& before,
                                                            const std::vector<model::Transaction>& after, size_t kept);

}
