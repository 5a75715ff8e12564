/*
 * Joins the store's own rows to the catalogue. Loading copies each matching product into its row,
 * and the lookups then read the rows alone. The tag search depends on those copies, so `OnLoaded`
 * has to run before it.
 */
#include "model/databases/store/StoreBundlesDatabase.h"

#include "foundation/util/Collections.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"
#include "model/databases/store/CatalogDatabase.h"

namespace model
{

DEFINE_DATABASE(StoreBundlesDatabase, storeBundlesDatabase, "Databases/StoreBundlesDatabase");

bool StoreBundleEntry::IsVisible(const CriteriaContext& context) const
{
    return requirementExpression.empty() || EvaluateCriteria(requirementExpression, context);
}

void StoreBundlesDatabase::OnLoaded()
{
    // A row whose product the catalogue lacks keeps a default `catalogItem`, so it can still be
    // found by id.
    for (StoreBundleEntry& bundle : data)
        if (const CatalogDatabaseEntry* product = Databases::instance().catalogDatabase().GetItem(bundle.itemID))
        {
            bundle.catalogItem = *product;
            bundle.storeBundleData = product->contents;
        }
}

const StoreBundleEntry* StoreBundlesDatabase::GetData(std::string_view itemID) const
{
    return FindRow(data, &StoreBundleEntry::itemID, itemID);
}

std::vector<const StoreBundleEntry*> StoreBundlesDatabase::GetStoreItemsWithTag(std::string_view tag) const
{
    // The pointers lead into `data` and last only as long as its rows stay in place.
    return RowsWhere(data, [tag](const auto& bundle) { return ContainsElement(bundle.catalogItem.Tags, tag); });
}

}
