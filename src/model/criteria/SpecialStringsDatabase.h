#pragma once

#include "foundation/json/Record.h"
#include "model/criteria/CriteriaData.h"

#include <map>

namespace model
{

/// The placeholders that a localised text may use. Each one's name is the criteria path that fills it.
struct SpecialStringsDatabase
{
    std::vector<std::string> data;

    RECORD(SpecialStringsDatabase, data);

    /// Parses the paths. Throws `CriteriaError` for one that does not parse.
    void OnLoaded();
    /// Throws `CriteriaError` for a name that is not listed.
    const CriteriaData& GetEntry(std::string_view specialString) const;

private:
    std::map<std::string, CriteriaData, std::less<>> mPaths;
};

/// Has the placeholders of localised texts filled through that database, in the context that their text variables
/// name, or else in the game's (`gameTextContext`). Call it before the first text is shown.
void InstallPlaceholderResolver();

}
