/*
 * Keeps typed values by key in memory and stores them as CSV. Construction loads the file, getters
 * and setters touch only the map, and a save rewrites the whole file if something changed. A
 * type's place in the variant is also its name's place in the table of kinds, which loading and
 * saving both rely on.
 */
#include "platform/core/Preferences.h"

#include "platform/core/Csv.h"
#include "platform/core/Log.h"

#include <charconv>

#include <fmt/format.h>

inline namespace platform
{

namespace
{

// A row is a key, a kind and a value. The last row shows that the file was not cut short.
constexpr const char* kKindNames[] = {"int", "float", "string"};
// It stands alone in its row, so an entry whose key is "end" can't be mistaken for it: entries
// have three fields.
constexpr std::string_view kLastRow = "end";

template <class Number>
Number ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Parsing stops at the first character that doesn't fit, so without the second test "12x"
    // would load as 12. Empty text and numbers out of range fail the first.
    if (error != std::errc{} || end != text.end())
        throw CsvError("A number is damaged");
    return number;
}

std::variant<int, float, std::string> ParseValue(const CsvRow& row)
{
    if (row.size() == 3 && row[1] == kKindNames[0])
        return ParseNumber<int>(row[2]);
    if (row.size() == 3 && row[1] == kKindNames[1])
        return ParseNumber<float>(row[2]);
    if (row.size() == 3 && row[1] == kKindNames[2])
        return row[2];
    throw CsvError("A row is damaged");
}

}

Preferences::Preferences(Folder folder) : mFolder(std::move(folder))
{
    try
    {
        Load();
    }
    catch (const std::runtime_error& error)
    {
        Logger::Write(LogType::Warning, fmt::format("The preferences are set aside: {}", error.what()));
        // Loading may have stored some rows before it met the damage, and those must not mix with
        // the defaults.
        mValues.clear();
        mFolder.SetAside(kFileName);
    }
}

void Preferences::Load()
{
    const auto text = mFolder.Read(kFileName);
    if (!text)
        return;
    std::vector<CsvRow> rows = ParseCsv(*text);
    if (rows.empty() || rows.back() != CsvRow{std::string(kLastRow)})
        throw CsvError("The file is cut short");
    rows.pop_back();
    for (const CsvRow& row : rows)
        mValues[row.at(0)] = ParseValue(row);
}

void Preferences::Save()
{
    if (!mHasChanges)
        return;
    std::string text;
    // The variant's index picks the kind's name. Floats are written in the shortest form that
    // reads back as the same number, so repeated saves don't shift them.
    for (const auto& [key, value] : mValues)
        text += FormatCsvRow(
            {key, kKindNames[value.index()], std::visit([](const auto& v) { return fmt::to_string(v); }, value)});
    // The destructor saves too, and an exception that left it would end the program.
    try
    {
        mFolder.Write(kFileName, text + FormatCsvRow({std::string(kLastRow)}));
        mHasChanges = false;
    }
    catch (const FileError& error)
    {
        Logger::Write(LogType::Warning, error.what());
    }
}

template <class Kind>
Kind Preferences::Get(std::string_view key, Kind fallback) const
{
    const auto entry = mValues.find(key);
    // Kinds are not converted: after an int 3 is stored, asking for a float gets null here and so
    // the fallback.
    const Kind* value = entry == mValues.end() ? nullptr : std::get_if<Kind>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value)
{
    // An existing key keeps its old value here, so the next line can compare old with new. Storing
    // 5 over 5 changes nothing, while 5.0f over 5 does, as the kinds differ.
    const auto [entry, isNew] = mValues.try_emplace(std::string(key), value);
    mHasChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key)
{
    mHasChanges |= mValues.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    // This must come before the clearing, or there would be nothing left to show a change.
    mHasChanges |= !mValues.empty();
    mValues.clear();
}

}
