#pragma once

#include "foundation/json/Record.h"
#include "model/cards/Nationality.h"

#include <set>
#include <span>
#include <string>
#include <vector>

namespace model
{

struct PlayerDatabaseEntry;

/// Who a card shows: names, nationality and portrait.
struct PlayerVisualsDatabaseEntry
{
    int id = 0;
    /// The template that these looks are made for.
    int dataID = 0;
    /// Whether the row may be picked for a template that names no looks.
    bool visualsAvailable = false;
    /// A label for designers.
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string licensedFirstName;
    std::string licensedLastName;
    /// The portrait's image key; may be empty.
    std::string playfabImageKey;
    /// Chooses the shirt's colours.
    CountryCode countryCode = CountryCode::AF;
    Country country = Country::Afghanistan;

    RECORD(PlayerVisualsDatabaseEntry, id, dataID, visualsAvailable, name, firstName, lastName, licensedFirstName,
           licensedLastName, playfabImageKey, countryCode, country);

    static bool LicensedNamesEnabled();

    std::string GetFullName(bool licensed) const;
    /// "A. Surname".
    std::string GetInitialWithLastName(bool licensed) const;

    // The names to show: the licensed ones where they are enabled and present.
    std::string fullNameAccessor() const { return GetFullName(ShowsLicensedName()); }
    std::string initialNameAccessor() const { return GetInitialWithLastName(ShowsLicensedName()); }
    const std::string& firstNameAccessor() const;
    const std::string& lastNameAccessor() const;

    std::string fakeFullNameAccessor() const { return GetFullName(false); }
    /// Empty without both licensed names, whatever the feature switch says.
    std::string licensedFullNameAccessor() const { return HasLicensedName() ? GetFullName(true) : std::string(); }

private:
    bool HasLicensedName() const { return !licensedFirstName.empty() && !licensedLastName.empty(); }
    bool ShowsLicensedName() const { return HasLicensedName() && LicensedNamesEnabled(); }
};

struct PlayerVisualsDatabase
{
    std::vector<PlayerVisualsDatabaseEntry> data;

    RECORD(PlayerVisualsDatabase, data);

    /// Throws `std::out_of_range` when no row has the id.
    const PlayerVisualsDatabaseEntry& GetPlayerData(int id) const;
    std::vector<const PlayerVisualsDatabaseEntry*> GetPlayerData(std::span<const int> ids) const;

    /// A seeded pick among the looks made for a template. Throws `std::out_of_range` when there are none.
    int GetID(const PlayerDatabaseEntry& entry, int seed) const;
    /// The looks a card of the template wears: its own when it names them, else the pick seeded by its id.
    int LooksOf(const PlayerDatabaseEntry& entry) const;
    /// The ids of the rows whose name contains the text in any letter case, ordered by name.
    std::vector<int> GetPlayersByString(std::string_view text) const;

    const std::set<Country>& CountriesWithPlayers() const { return mCountriesWithPlayers; }

    void OnLoaded();

private:
    std::set<Country> mCountriesWithPlayers;
};

}
