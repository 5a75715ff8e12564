/*
 * Finds store products by id and writes their `contents` out as text, which `OnLoaded` must do
 * before `CustomData` is read.
 */
#include "model/databases/store/CatalogDatabase.h"

#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(CatalogDatabase, catalogDatabase, "Databases/CatalogDatabase");

void CatalogDatabase::OnLoaded()
{
    // Replaces whatever `CustomData` the row held.
    for (CatalogDatabaseEntry& item : data)
        item.CustomData = Serialise(item.contents);
}

const CatalogDatabaseEntry* CatalogDatabase::GetItem(std::string_view itemID) const
{
    return FindRow(data, &CatalogItem::ItemId, itemID);
}

}
