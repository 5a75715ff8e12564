#pragma once

#include "foundation/text/TextId.h"

#include <map>
#include <unordered_map>

inline namespace foundation
{

/// One language's texts, by table prefix and entry number.
class StringTable
{
public:
    /// Adds one column of a sheet: comma-separated values with a header, and the ids in a column named "ID".
    /// A row with a bad or repeated id is logged as an error and left out. Throws when the sheet is no CSV.
    void ReadSheet(std::string_view sheet, std::string_view column, std::string_view sheetName);

    bool HasTable(std::string_view prefix) const { return mPrefixTable.contains(prefix); }
    /// Null for a missing entry.
    const std::string* Find(TextId id) const;
    /// Every character that a text of the table has, once each, in UTF-8.
    std::string Characters() const;

private:
    void Add(const std::string& id, std::string text, std::string_view sheetName);

    std::map<std::string, std::unordered_map<int, std::string>, std::less<>> mPrefixTable;
};

}
