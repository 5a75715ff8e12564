/*
 * Resolves the looks of a card: which row it wears, and whether that row shows its licensed or its
 * made-up names. A template leads to a row's id through `LooksOf`, and the id leads to the row
 * through `GetPlayerData`. The names are chosen on each call, so they follow the feature switch.
 */
#include "model/cards/PlayerVisualsDatabase.h"

#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/LoadDatabase.h"
#include "model/design/FeatureToggleDesignData.h"
#include "platform/core/Unicode.h"

namespace model
{

DEFINE_DATABASE(PlayerVisualsDatabase, playerVisualsDatabase, "Databases/PlayerVisualsDatabase");

bool PlayerVisualsDatabaseEntry::LicensedNamesEnabled()
{
    return FeatureToggleDesignData::instance()->IsFeatureActive(Features::UseCricketerLicensedNames);
}

std::string PlayerVisualsDatabaseEntry::GetFullName(bool licensed) const
{
    return licensed ? licensedFirstName + " " + licensedLastName : firstName + " " + lastName;
}

std::string PlayerVisualsDatabaseEntry::GetInitialWithLastName(bool licensed) const
{
    // The initial is taken by UTF-16 unit and not by byte, which keeps an accented first letter
    // whole.
    return Utf16Prefix(licensed ? licensedFirstName : firstName, 1) + ". " + (licensed ? licensedLastName : lastName);
}

const std::string& PlayerVisualsDatabaseEntry::firstNameAccessor() const
{
    // Each part is judged alone here, while the full name needs both licensed parts. A row with
    // just a licensed last name shows it through `lastNameAccessor`, but keeps the made-up full
    // name.
    return !licensedFirstName.empty() && LicensedNamesEnabled() ? licensedFirstName : firstName;
}

const std::string& PlayerVisualsDatabaseEntry::lastNameAccessor() const
{
    return !licensedLastName.empty() && LicensedNamesEnabled() ? licensedLastName : lastName;
}

const PlayerVisualsDatabaseEntry& PlayerVisualsDatabase::GetPlayerData(int id) const
{
    const auto* found =
        GetEntry(data, id, [](const PlayerVisualsDatabaseEntry& row, int wanted) { return row.id == wanted; });
    if (!found)
        throw std::out_of_range("Could not find player with ID: " + std::to_string(id));
    return *found;
}

std::vector<const PlayerVisualsDatabaseEntry*> PlayerVisualsDatabase::GetPlayerData(std::span<const int> ids) const
{
    // One unknown id makes the whole call throw.
    return Select(ids, [this](int id) { return &GetPlayerData(id); });
}

int PlayerVisualsDatabase::GetID(const PlayerDatabaseEntry& entry, int seed) const
{
    std::vector<int> candidates;
    for (const PlayerVisualsDatabaseEntry& row : data)
        if (row.visualsAvailable && row.dataID == entry.id)
            candidates.push_back(row.id);
    if (candidates.empty())
        throw std::out_of_range("No results found for footballer entry.");
    return GetRandomElement(candidates, seed);
}

int PlayerVisualsDatabase::LooksOf(const PlayerDatabaseEntry& entry) const
{
    // Zero counts as a named row. Seeding with the template's id gives all its cards the same
    // looks, as long as the candidates stay the same.
    return entry.visualID >= 0 ? entry.visualID : GetID(entry, entry.id);
}

std::vector<int> PlayerVisualsDatabase::GetPlayersByString(std::string_view text) const
{
    // An empty text is found in every name, so it returns all rows.
    const std::string wanted = ToLowerCase(text);
    std::vector<std::pair<std::string, int>> matches;
    for (const PlayerVisualsDatabaseEntry& row : data)
    {
        // A licensed name is found even while the made-up one is shown.
        std::string shownName = ToLowerCase(row.fullNameAccessor());
        if (shownName.find(wanted) != std::string::npos ||
            ToLowerCase(row.licensedFullNameAccessor()).find(wanted) != std::string::npos)
            matches.emplace_back(std::move(shownName), row.id);
    }
    // Pairs sort by name first and then by id, so rows that share a name keep a fixed order. The
    // names are in lower case here, so case does not affect it.
    std::ranges::sort(matches);
    return Select(matches, &std::pair<std::string, int>::second);
}

void PlayerVisualsDatabase::OnLoaded()
{
    // The countries are gathered once from the loaded rows; until then the set is empty.
    for (const PlayerVisualsDatabaseEntry& row : data)
        mCountriesWithPlayers.insert(row.country);
}

}
