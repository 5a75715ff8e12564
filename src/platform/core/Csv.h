#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline namespace platform
{

class CsvError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

using CsvRow = std::vector<std::string>;

/// Reads comma-separated values with double-quote quoting. Blanks in a field are kept; empty lines and a byte-order
/// mark are passed over. Throws `CsvError` on a stray or unclosed quote.
std::vector<CsvRow> ParseCsv(std::string_view text);

/// One row with every field quoted, and its line end.
std::string FormatCsvRow(const CsvRow& row);

}
