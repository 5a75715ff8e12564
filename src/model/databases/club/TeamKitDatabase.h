#pragma once

#include "foundation/util/Color.h"
#include "foundation/util/Enum.h"
#include "model/databases/club/Cosmetic.h"

namespace model
{

struct TeamCustomisationUserData;

/// How a kit is come by.
ENUM(KitCategory, CareerRoad, Bundle, Rotational, PreReg, VIP, Event, Count);

/// The colouring of a mark on a kit.
struct TeamKitComponent
{
    Color componentColour = {1, 1, 1, 1};
    bool useComponentGradient = false;
    /// Evenly spaced stops.
    std::vector<Color> componentGradient;

    RECORD(TeamKitComponent, componentColour, useComponentGradient, componentGradient);
};

struct TeamKitDatabaseEntry : Cosmetic
{
    KitCategory category = KitCategory::CareerRoad;
    /// One finished picture, not a tinted base under an overlay.
    bool isSingleImageKit = false;
    /// A new club may take its colours from this kit.
    bool isComponentKit = false;
    bool showCommonElements = false;
    /// Image keys.
    std::string singleImageSprite, baseColourSprite, kitOverlaySprite;
    Color primaryColour = {}, secondaryColour = {}, tertiaryColour = {};
    TeamKitComponent manufacturerComponent;
    /// The wicket-keeper's colours, with the first and the second kit.
    Color primaryGKColours = {}, secondaryGKColours = {};

    DERIVED_RECORD(TeamKitDatabaseEntry, Cosmetic, category, isSingleImageKit, isComponentKit, showCommonElements,
                   singleImageSprite, baseColourSprite, kitOverlaySprite, primaryColour, secondaryColour,
                   tertiaryColour, manufacturerComponent, primaryGKColours, secondaryGKColours);

    /// Image keys; `kPlaceholderImage` for a picture that the kit lacks.
    const std::string& GetSingleImageSprite() const;
    const std::string& GetBaseColourSprite() const;
    const std::string& GetOverlaySprite() const;

    bool isEntryLocked(const TeamCustomisationUserData& userData) const;
};

/// The kit styles that a club can wear.
struct TeamKitDatabase : CosmeticTable<TeamKitDatabaseEntry>
{
    using KitCategory = model::KitCategory;
    using TeamKitComponent = model::TeamKitComponent;
    using TeamKitDatabaseEntry = model::TeamKitDatabaseEntry;

    RECORD(TeamKitDatabase, data);

    /// Null for an unknown id.
    const TeamKitDatabaseEntry* GetEntry(int id) const;
    /// Unknown ids are left out.
    Entries GetEntries(std::span<const int> ids) const;
    /// The kits of the random reward pool that the club does not own.
    Entries GetLockedEntries(const TeamCustomisationUserData& userData) const;
    /// Those of `kits` that could be a reward of the quality level or, if there is none, of a lower one.
    static Entries GetLockedKitEntries(const Entries& kits, const TeamCustomisationUserData& userData,
                                       std::span<const int> uniqueIDs, int qualityLevel);
};

}
