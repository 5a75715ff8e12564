/*
 * Looks up kit styles in the loaded table and picks out those that a club has yet to unlock. The
 * user data's `unlockedKitStyleIDs` is the one record of ownership that the checks here use. Lists
 * hold pointers to rows, not copies.
 */
#include "model/databases/club/TeamKitDatabase.h"

#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"
#include "model/save/TeamCustomisationUserData.h"

namespace model
{

DEFINE_DATABASE(TeamKitDatabase, teamKitDatabase, "Databases/TeamKitDatabase");

const std::string& TeamKitDatabaseEntry::GetSingleImageSprite() const
{
    return ImageOr(singleImageSprite, kPlaceholderImage);
}

const std::string& TeamKitDatabaseEntry::GetBaseColourSprite() const
{
    return ImageOr(baseColourSprite, kPlaceholderImage);
}

const std::string& TeamKitDatabaseEntry::GetOverlaySprite() const
{
    return ImageOr(kitOverlaySprite, kPlaceholderImage);
}

bool TeamKitDatabaseEntry::isEntryLocked(const TeamCustomisationUserData& userData) const
{
    // Holds for this one style only; it says nothing of whether the kit could be drawn as a
    // reward.
    return !IsAmong(userData.unlockedKitStyleIDs);
}

const TeamKitDatabaseEntry* TeamKitDatabase::GetEntry(int id) const
{
    return foundation::GetEntry(data, id, FindFunction);
}

TeamKitDatabase::Entries TeamKitDatabase::GetEntries(std::span<const int> ids) const
{
    // The result follows the order of `ids`, not that of the table, and a repeated id repeats its
    // kit: 7, 3, 7 gives three pointers.
    Entries kits;
    for (const int id : ids)
        for (const TeamKitDatabaseEntry& kit : data)
            if (kit.ID == id)
                kits.push_back(&kit);
    return kits;
}

TeamKitDatabase::Entries TeamKitDatabase::GetLockedEntries(const TeamCustomisationUserData& userData) const
{
    return LockedPoolEntries(userData.unlockedKitStyleIDs);
}

TeamKitDatabase::Entries TeamKitDatabase::GetLockedKitEntries(const Entries& kits,
                                                              const TeamCustomisationUserData& userData,
                                                              std::span<const int> uniqueIDs, int qualityLevel)
{
    // Works on the caller's list alone, so it needs no table.
    return RewardCandidates(kits, userData.unlockedKitStyleIDs, uniqueIDs, qualityLevel);
}

}
