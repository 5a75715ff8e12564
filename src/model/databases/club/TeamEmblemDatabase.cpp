/*
 * Looks up emblems, chooses the image for each cut and filters the emblems that a club may still
 * win. Ownership comes from the unlocked ids in the club's user data, while the filtering rules
 * are those of the shared cosmetic table.
 */
#include "model/databases/club/TeamEmblemDatabase.h"

#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"
#include "model/save/TeamCustomisationUserData.h"

namespace model
{

DEFINE_DATABASE(TeamEmblemDatabase, teamEmblemDatabase, "Databases/TeamEmblemDatabase");

const std::string& TeamEmblemComponent::GetSprite(EmblemImageMode mode) const
{
    switch (mode)
    {
    case EmblemImageMode::Original:
        return componentSprite;
    case EmblemImageMode::Small:
        return ImageOr(smallComponentSprite, componentSprite);
    case EmblemImageMode::Cropped:
        return ImageOr(croppedComponentSprite, componentSprite);
    case EmblemImageMode::CroppedNavigation:
        // Falls back one step only, to the cropped cut and not on to `componentSprite`.
        return ImageOr(croppedNavigationComponentSprite, croppedComponentSprite);
    }
    return kPlaceholderImage;
}

bool TeamEmblemDatabaseEntry::isEntryLocked(const TeamCustomisationUserData& userData) const
{
    return !IsAmong(userData.unlockedEmblemIDs);
}

const TeamEmblemDatabaseEntry& TeamEmblemDatabase::GetEntry(int id) const
{
    const auto* emblem = foundation::GetEntry(data, id, FindFunction);
    // Must return `emptyEmblem` itself, because `HasEntry` recognises an unknown id by that
    // object's address.
    return emblem ? *emblem : emptyEmblem;
}

TeamEmblemDatabase::Entries TeamEmblemDatabase::GetEntries(std::span<const int> ids) const
{
    // An unknown id yields a pointer to `emptyEmblem`, not null.
    return Select(ids, [this](int id) { return &GetEntry(id); });
}

TeamEmblemDatabase::Entries TeamEmblemDatabase::GetLockedEntries(const TeamCustomisationUserData& userData) const
{
    return LockedPoolEntries(userData.unlockedEmblemIDs);
}

TeamEmblemDatabase::Entries TeamEmblemDatabase::GetLockedEmblemEntres(const Entries& emblems,
                                                                      const TeamCustomisationUserData& userData,
                                                                      std::span<const int> uniqueIDs, int qualityLevel)
{
    // Works on a copy, so the caller's list is unchanged. For level 3, candidates of levels 1 and
    // 3 leave just the 3, while levels 1 and 2 are both kept.
    return RewardCandidates(emblems, userData.unlockedEmblemIDs, uniqueIDs, qualityLevel);
}

}
