#pragma once

#include "model/databases/store/CatalogItem.h"

namespace model
{

/// A product as it is written down: its custom data is a record, not text.
struct CatalogDatabaseEntry : CatalogItem
{
    StoreBundleCustomData contents;

    DERIVED_RECORD(CatalogDatabaseEntry, CatalogItem, contents);
};

/// Everything that the store sells, in the order in which it is shown. The backend serves it and charges by it.
struct CatalogDatabase
{
    std::vector<CatalogDatabaseEntry> data;

    RECORD(CatalogDatabase, data);

    /// Writes each row's `CustomData` from its `contents`.
    void OnLoaded();

    const CatalogDatabaseEntry* GetItem(std::string_view itemID) const;
};

}
