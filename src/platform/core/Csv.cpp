/*
 * Turns CSV text into rows through libcsv's callbacks and writes rows back. While parsing, each
 * finished field joins the row being built in the sheet, and each row end moves that row to the
 * finished ones.
 */
#include "platform/core/Csv.h"

#include <memory>
#include <utility>

#include <csv.h>

inline namespace platform
{

namespace
{

struct Sheet
{
    std::vector<CsvRow> rows;
    CsvRow row;
};

void EndField(void* text, size_t length, void* sheet)
{
    static_cast<Sheet*>(sheet)->row.emplace_back(std::string_view(static_cast<const char*>(text), length));
}

void EndRow(int, void* state)
{
    Sheet& sheet = *static_cast<Sheet*>(state);
    sheet.rows.push_back(std::exchange(sheet.row, {}));
}

}

std::vector<CsvRow> ParseCsv(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
    // By default libcsv trims spaces and tabs around unquoted fields.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });

    Sheet sheet;
    // A short count means a stray quote; the closing call also ends a last row that has no line
    // end.
    if (csv_parse(&parser, text.data(), text.size(), EndField, EndRow, &sheet) != text.size() ||
        csv_fini(&parser, EndField, EndRow, &sheet) != 0)
        throw CsvError("Broken quoting in row " + std::to_string(sheet.rows.size() + 1));
    return std::move(sheet.rows);
}

std::string FormatCsvRow(const CsvRow& row)
{
    std::string line;
    for (const std::string& field : row)
    {
        // The first call only measures: a"b needs 6 characters, with two quotes around it and its
        // own doubled.
        std::string quoted(csv_write(nullptr, 0, field.data(), field.size()), '\0');
        csv_write(quoted.data(), quoted.size(), field.data(), field.size());
        line += (line.empty() ? "" : ",") + quoted;
    }
    return line + '\n';
}

}
