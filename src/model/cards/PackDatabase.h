#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/PackType.h"

#include <string>
#include <vector>

namespace model
{

/// The chance of a card whose overall lies in a band. All three values run from 0 to 1.
struct FloatRangeProbData
{
    float min = 0;
    float max = 0;
    float prob = 0;

    RECORD(FloatRangeProbData, min, max, prob);
};

/// A chance that applies to between `min` and `max` cards.
struct IntRangeProbData
{
    int min = 0;
    int max = 0;
    float prob = 0;

    RECORD(IntRangeProbData, min, max, prob);
};

/// The chance that a premium card is of a special edition.
struct VariantData
{
    Variant variant = Variant::Base;
    IntRangeProbData chanceData;

    RECORD(VariantData, variant, chanceData);
};

struct PackDropTable
{
    std::vector<FloatRangeProbData> ovrBands;

    RECORD(PackDropTable, ovrBands);
};

/// The table of a pack's best cards, of which it holds between `min` and `max`.
struct PremiumDropTable : PackDropTable
{
    int min = 0;
    int max = 0;
    std::vector<VariantData> variantData;

    DERIVED_RECORD(PremiumDropTable, PackDropTable, min, max, variantData);
};

struct PackDatabaseEntry
{
    std::string id;
    std::string nameID;
    PackType packType = PackType::Basic;
    int cardCount = 0;
    PackDropTable mainDropTable;
    /// For a pack earned by watching an advert.
    PackDropTable adDropTable;
    PremiumDropTable premiumDropTable;
    /// Player ids.
    std::vector<int> inclusions;
    std::vector<int> exclusions;
    PackTextDisplayType textDisplayType = PackTextDisplayType::Normal;
    /// The pack's cards cannot be sold.
    bool Unsellable = false;

    RECORD(PackDatabaseEntry, id, nameID, packType, cardCount, mainDropTable, adDropTable, premiumDropTable, inclusions,
           exclusions, textDisplayType, Unsellable);

    std::string GetName() const;
    /// The edition that the pack is sold for.
    Variant GetVariant() const;
};

/// Describes every pack. The backend draws the cards.
struct PackDatabase
{
    using PackDatabaseEntry = model::PackDatabaseEntry;
    using PackDropTable = model::PackDropTable;
    using AdDropTable = model::PackDropTable;
    using PremiumDropTable = model::PremiumDropTable;
    using FloatRangeProbData = model::FloatRangeProbData;
    using IntRangeProbData = model::IntRangeProbData;
    using VariantData = model::VariantData;

    /// Ends the key of a pack's unsellable form.
    static constexpr std::string_view kUnsellableSuffix = "_Unsellable";

    std::vector<PackDatabaseEntry> databaseEntries;

    RECORD(PackDatabase, databaseEntries);

    /// Null for an unknown key. A key with the suffix, or `forceUnsellable`, gives the pack's unsellable form.
    const PackDatabaseEntry* GetPack(std::string_view key, bool forceUnsellable = false) const;
    /// The first pack of the type, or null.
    const PackDatabaseEntry* GetPack(PackType packType) const;

    /// The pack's name and chances, a line each. Empty for a pack that does not exist.
    static std::string GetPackDropRateText(std::string_view packId);
    static std::string GetPackDropRateText(const PackDatabaseEntry* entry);

    void OnLoaded();

private:
    /// Each pack twice: under its own key, and under the key with the suffix.
    std::vector<PackDatabaseEntry> mUnsellableEntries;
};

}
