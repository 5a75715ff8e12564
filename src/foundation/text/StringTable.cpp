/*
 * Loads localisation sheets into a two-level table, where the id "KVO_C_Loc_12" becomes the prefix
 * "KVO_C_Loc_" and the number 12. Each sheet adds to what is there, so a repeated id is caught
 * across sheets too. Lookup takes the two parts and never rebuilds the spelled id.
 */
#include "foundation/text/StringTable.h"

#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"
#include "foundation/util/Debug.h"
#include "platform/core/Csv.h"

#include <set>
#include <span>

inline namespace foundation
{
namespace
{

std::optional<size_t> LastColumnNamed(const CsvRow& header, std::string_view name)
{
    for (size_t column = header.size(); column-- > 0;)
        if (header[column] == name)
            return column;
    return std::nullopt;
}

// A row may be shorter than the header; its missing cells read as empty.
std::string Cell(const CsvRow& row, size_t column)
{
    return column < row.size() ? row[column] : "";
}

}

void StringTable::ReadSheet(std::string_view sheet, std::string_view column, std::string_view sheetName)
{
    const std::vector<CsvRow> rows = ParseCsv(sheet);
    const auto idColumn = rows.empty() ? std::nullopt : LastColumnNamed(rows[0], "ID");
    if (!idColumn)
    {
        Debug::LogErrorFormat("LOCALISATION: No ID column found in {}", sheetName);
        return;
    }

    // A sheet without this column is skipped silently, while one without ids is an error.
    const auto textColumn = LastColumnNamed(rows[0], column);
    if (!textColumn)
        return;
    for (const CsvRow& row : std::span(rows).subspan(1))
        if (const std::string id = Cell(row, *idColumn); !id.empty())
            Add(id, Cell(row, *textColumn), sheetName);
}

// The first text of an id wins, since try_emplace leaves an existing entry alone.
void StringTable::Add(const std::string& id, std::string text, std::string_view sheetName)
{
    // With no underscore rfind gives npos, and adding 1 wraps to 0, so the whole id is tried as
    // the number.
    const std::string digits = id.substr(id.rfind('_') + 1);
    const auto number = TryParseInt(digits);
    if (!number)
        Debug::LogError(id);
    else if (!mPrefixTable[ReplaceAll(id, digits, "")].try_emplace(*number, std::move(text)).second)
        Debug::LogErrorFormat("LOCALISATION: Duplicate string ID ({}) found in {}", id, sheetName);
}

// The pointer leads into the table and survives later additions, as neither kind of map moves its
// entries.
const std::string* StringTable::Find(TextId id) const
{
    const auto table = mPrefixTable.find(id.prefix);
    if (table == mPrefixTable.end())
        return nullptr;
    const auto entry = table->second.find(id.number);
    return entry != table->second.end() ? &entry->second : nullptr;
}

std::string StringTable::Characters() const
{
    std::set<std::string_view> seen;
    std::string characters;
    for (const auto& [prefix, table] : mPrefixTable)
        for (const auto& [number, text] : table)
            for (size_t at = 0; at < text.size();)
            {
                const auto lead = static_cast<unsigned char>(text[at]);
                // The lead byte tells the length: 0xe2 gives 3. At a cut-off end substr stops with
                // the text.
                const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
                const std::string_view character = std::string_view(text).substr(at, length);
                if (seen.insert(character).second)
                    characters += character;
                at += length;
            }
    return characters;
}

}
