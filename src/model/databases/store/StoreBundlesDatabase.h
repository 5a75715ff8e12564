#pragma once

#include "model/databases/store/CatalogItem.h"

namespace model
{

struct CriteriaContext;

/// How the store presents one product of the catalogue.
struct StoreBundleEntry
{
    std::string itemID;
    std::string nameID, descriptionID;
    /// Empty for a product that is always shown.
    std::string requirementExpression;

    RECORD(StoreBundleEntry, itemID, nameID, descriptionID, requirementExpression);

    /// These two are copied from the catalogue when the table is loaded, so that they cannot drift from it.
    StoreBundleCustomData storeBundleData;

    CatalogItem catalogItem;

    bool IsVisible(const CriteriaContext& context) const;
};

/// The names of the store's products, and when each is on offer. A product without a row is never shown.
struct StoreBundlesDatabase
{
    std::vector<StoreBundleEntry> data;

    RECORD(StoreBundlesDatabase, data);

    void OnLoaded();

    const StoreBundleEntry* GetData(std::string_view itemID) const;
    std::vector<const StoreBundleEntry*> GetStoreItemsWithTag(std::string_view tag) const;
};

}
