#pragma once

#include "model/databases/club/Cosmetic.h"
#include "model/databases/club/ShirtColours.h"

namespace model
{

struct TeamCustomisationUserData;

/// Which cut of an emblem to show.
ENUM(EmblemImageMode, Original, Small, Cropped, CroppedNavigation);

/// Where a portrait takes its shirt colours from. `Count` keeps the mode that the portrait has.
ENUM(KitMode, TeamEmblemColours, NationalColours, RandomTeamEmblemColours, Count);

/// The look of an emblem, and the shirts that go with it.
struct TeamEmblemComponent
{
    /// Image keys. Only `componentSprite` is needed.
    std::string smallComponentSprite, componentSprite, croppedComponentSprite, croppedNavigationComponentSprite;
    /// The club's colour.
    Color componentColour = {0, 0, 0, 0};
    ShirtColours shirtColours;
    ShirtColours awayColours;

    RECORD(TeamEmblemComponent, smallComponentSprite, componentSprite, croppedComponentSprite,
           croppedNavigationComponentSprite, componentColour, shirtColours, awayColours);

    /// The image key of a cut. The navigation cut may be empty.
    const std::string& GetSprite(EmblemImageMode mode) const;
};

struct TeamEmblemDatabaseEntry : Cosmetic
{
    TeamEmblemComponent data;

    DERIVED_RECORD(TeamEmblemDatabaseEntry, Cosmetic, data);

    bool isEntryLocked(const TeamCustomisationUserData& userData) const;
};

/// The emblems that a club can wear.
struct TeamEmblemDatabase : CosmeticTable<TeamEmblemDatabaseEntry>
{
    using ImageMode = EmblemImageMode;
    using KitMode = model::KitMode;
    using TeamEmblemComponent = model::TeamEmblemComponent;
    using TeamEmblemDatabaseEntry = model::TeamEmblemDatabaseEntry;

    /// For an emblem whose own shirt is transparent.
    ShirtColours defaultShirtColours;
    TeamEmblemDatabaseEntry emptyEmblem;

    RECORD(TeamEmblemDatabase, defaultShirtColours, emptyEmblem, data);

    /// `emptyEmblem` for an unknown id.
    const TeamEmblemDatabaseEntry& GetEntry(int id) const;
    bool HasEntry(int id) const { return &GetEntry(id) != &emptyEmblem; }
    Entries GetEntries(std::span<const int> ids) const;
    /// The emblems of the random reward pool that the club does not own.
    Entries GetLockedEntries(const TeamCustomisationUserData& userData) const;
    /// Those of `emblems` that could be a reward of the quality level or, if there is none, of a lower one.
    static Entries GetLockedEmblemEntres(const Entries& emblems, const TeamCustomisationUserData& userData,
                                         std::span<const int> uniqueIDs, int qualityLevel);
    const ShirtColours& GetDefaultShirtColours() const { return defaultShirtColours; }
};

}
