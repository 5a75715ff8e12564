/*
 * Picks the coach's remarks after a match in two steps. `GetApplicableFeedback` collects the
 * remarks that fit, and `GetFeedbackElement` is then called on that list once for each remark
 * wanted, shrinking it every time.
 */
#include "model/databases/messages/MatchFeedbackDatabase.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

namespace
{

constexpr std::string_view kAlwaysApplicable = "Random";

}

DEFINE_DATABASE(MatchFeedbackDatabase, matchFeedbackDatabase, "Databases/MatchFeedbackDatabase");

bool MatchFeedbackDatabaseEntry::Evaluate(const CriteriaContext& context) const
{
    // The order matters: a disabled row is refused first, and "Random" is caught before it could
    // be evaluated as an expression.
    return enabled && (criteria.empty() || criteria == kAlwaysApplicable || EvaluateCriteria(criteria, context));
}

std::string MatchFeedbackDatabaseEntry::GetDescription() const
{
    return Localisation::Localise(descriptionID);
}

MatchFeedbackDatabase::Entries MatchFeedbackDatabase::GetApplicableFeedback(const CriteriaContext& context) const
{
    if (!context.simulation)
        return {};
    return RowsWhere(data, [&](const auto& row) { return row.Evaluate(context); });
}

const MatchFeedbackDatabaseEntry* MatchFeedbackDatabase::GetFeedbackElement(Entries& entries,
                                                                            std::span<const Quality> qualities,
                                                                            Random& random)
{
    for (const Priority priority : {Priority::One, Priority::Two, Priority::Three})
    {
        // If the only `One` remark is `Bad` and `Good` is asked for, the first pass finds nothing
        // and a `Good` remark of priority `Two` can be drawn.
        const Entries candidates = Where(entries, [&](const auto* entry) {
            return entry->priority == priority && ContainsElement(qualities, entry->quality);
        });
        if (candidates.empty())
            continue;

        const auto* picked = candidates[random.Next(static_cast<int>(candidates.size()))];
        // The search cannot fail, as `picked` came from `entries`. Only the list's pointer goes;
        // the row stays in the table, so `picked` remains valid.
        entries.erase(std::ranges::find(entries, picked->id, &MatchFeedbackDatabaseEntry::id));
        return picked;
    }
    return nullptr;
}

}
