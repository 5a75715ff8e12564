#pragma once

#include "foundation/json/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace backend
{

/// Remembers what the largest entries of the store parse to, so that a call need not parse again the text that the
/// call before it read or wrote: a squad of thousands of cards takes longer to parse than the rest of a call. A value
/// is given only for the very text that it came from, so an entry that has changed since, or a write that its
/// transaction undid, is parsed anew. For one thread at a time.
class ParsedEntries
{
public:
    /// What the text parses to; null when that is not known. It lasts until the next `Keep`.
    const Json* Find(std::string_view account, std::string_view name, std::string_view text) const;
    /// `json` is what `text` parses to.
    void Keep(std::string_view account, std::string_view name, std::string_view text, Json json);
    /// `text` is what `json` was written as. It is kept only where reading the text gives the same value back.
    void KeepWritten(std::string_view account, std::string_view name, std::string_view text, Json json);

private:
    void Forget(std::string_view account, std::string_view name);

    struct Entry
    {
        std::string account;
        std::string name;
        std::string text;
        Json json;
    };

    /// The most recently kept last.
    std::vector<Entry> mEntries;
};

}
