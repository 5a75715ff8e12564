#pragma once

#include "foundation/json/Record.h"
#include "model/cards/Nationality.h"

#include <string>
#include <vector>

namespace model
{

/// The pools from which names are generated. One pool may serve many nationalities.
struct NamesDatabase
{
    struct NationalityNameEntry
    {
        Country country = Country::England;
        std::vector<std::string> maleFirstNames;
        std::vector<std::string> surnames;

        RECORD(NationalityNameEntry, country, maleFirstNames, surnames);
    };

    std::vector<NationalityNameEntry> nationalityNameEntries;

    RECORD(NamesDatabase, nationalityNameEntries);

    /// Logs an error and gives null when the country has no pool of its own.
    const NationalityNameEntry* FindNamesForCountry(Country country) const;
};

}
