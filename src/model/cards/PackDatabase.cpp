/*
 * Finds packs by key or type and writes the text that lists their chances. OnLoaded fills a second
 * list with unsellable forms, which GetPack searches when the key or the caller asks for one, so
 * it must run before such a lookup. The pointers returned lead into these lists and hold only
 * while the lists stay unchanged.
 */
#include "model/cards/PackDatabase.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/Words.h"
#include "model/cards/CricketPlayerStats.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{
namespace
{

constexpr TextId kOverall = MainText(89);
constexpr TextId kChancesOfSeveralCards = MainText(1255);
constexpr TextId kChancesOfOneCard = MainText(3327);
constexpr TextId kUnsellable = MainText(1984);

/// A rating or a chance, from 0 to 1, as it is shown.
std::string Scaled(float value01)
{
    return FormatNumber(value01 * CricketPlayerStats::GetStatScale(), "0.##");
}

std::string ChanceLineEnd(float chance)
{
    // On a scale of 100, 0.004 shows as "<1%" and 0.125 as "12.5%". A chance of 0 also shows as
    // "<1%".
    return chance * CricketPlayerStats::GetStatScale() < 1 ? " = <1%\n" : " = " + Scaled(chance) + "%\n";
}

// Writes a line for each band, with a single rating where min equals max. `chanceOfTable` scales
// every chance: a band of 0.5 in a table used with a chance of 0.2 shows 10%.
std::string BandLines(const PackDropTable& table, float chanceOfTable = 1)
{
    std::string lines;
    for (const FloatRangeProbData& band : table.ovrBands)
    {
        lines += Localisation::Localise(kOverall) + ": " + Scaled(band.min);
        if (band.min < band.max)
            lines += "-" + Scaled(band.max);
        lines += ChanceLineEnd(band.prob * chanceOfTable);
    }
    return lines;
}

const PackDatabaseEntry* FindPack(const std::vector<PackDatabaseEntry>& packs, std::string_view key)
{
    return FindRow(packs, &PackDatabaseEntry::id, key);
}

}

DEFINE_DATABASE(PackDatabase, packDatabase, "Databases/PackDatabase");

std::string PackDatabaseEntry::GetName() const
{
    return Localisation::Localise(nameID);
}

Variant PackDatabaseEntry::GetVariant() const
{
    if (packType == PackType::PlayerPicks || packType == PackType::PlayerPicksMega)
        return Variant::PP;
    // Every other edition has a pack type of its own name.
    return EnumFromName<Variant>(EnumName(packType)).value_or(Variant::Base);
}

const PackDatabaseEntry* PackDatabase::GetPack(std::string_view key, bool forceUnsellable) const
{
    // Strips every suffix and puts one back, so a key that gained it twice still finds the pack.
    if (key.find(kUnsellableSuffix) != std::string_view::npos)
        return FindPack(mUnsellableEntries, ReplaceAll(key, kUnsellableSuffix, "").append(kUnsellableSuffix));
    // The forced form is found under the plain key, and its id has no suffix.
    return FindPack(forceUnsellable ? mUnsellableEntries : databaseEntries, key);
}

const PackDatabaseEntry* PackDatabase::GetPack(PackType packType) const
{
    return FindRow(databaseEntries, &PackDatabaseEntry::packType, packType);
}

std::string PackDatabase::GetPackDropRateText(std::string_view packId)
{
    return GetPackDropRateText(Databases::instance().packDatabase().GetPack(packId));
}

std::string PackDatabase::GetPackDropRateText(const PackDatabaseEntry* entry)
{
    if (!entry)
        return {};

    std::string text = entry->GetName();
    if (entry->Unsellable)
        text += " " + Localisation::Localise(kUnsellable);
    text += "\n" + Localisation::Localise(entry->cardCount >= 2 ? kChancesOfSeveralCards : kChancesOfOneCard) + "\n";

    const PremiumDropTable& premium = entry->premiumDropTable;
    if (premium.ovrBands.empty())
        return text + BandLines(entry->mainDropTable);

    // Merging lists the main bands too, and weights the premium ones by the first edition's
    // chance, or by 1 when there are no editions. Otherwise only the premium bands are listed,
    // unweighted.
    if (entry->textDisplayType == PackTextDisplayType::Merge)
        text += BandLines(entry->mainDropTable) +
                BandLines(premium, premium.variantData.empty() ? 1 : premium.variantData.front().chanceData.prob);
    else
        text += BandLines(premium);
    for (const VariantData& edition : premium.variantData)
        if (edition.variant != Variant::Base)
            text += Localisation::Localise(edition.variant) + ChanceLineEnd(edition.chanceData.prob);
    return text;
}

void PackDatabase::OnLoaded()
{
    // Each pack is taken by value, so the loaded entries keep their own flag and id. The first
    // push must come before the suffix is added, since it stores the form under the plain key.
    for (PackDatabaseEntry pack : databaseEntries)
    {
        pack.Unsellable = true;
        mUnsellableEntries.push_back(pack);
        pack.id += kUnsellableSuffix;
        mUnsellableEntries.push_back(std::move(pack));
    }
}

}
