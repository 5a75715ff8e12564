/*
 * Checks how emblems and kits are looked up, drawn as rewards and pictured. Both databases are
 * read from the same rows, so differing results come from their own rules and not from the data.
 * Ownership comes from the club's customisation record, and pictures are tested on small colour
 * grids built in memory.
 */
#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "model/databases/club/EmblemColourSearch.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/save/TeamCustomisationUserData.h"

#include <gmock/gmock.h>

using namespace model;
using testing::ElementsAre;

namespace
{

// Level 2 has three rows so that one can be owned, one drawn and one kept out of the pool: ID 5
// lacks the pool flag and must never be offered as a reward.
constexpr const char* kRows = R"({"emptyEmblem": {"ID": -1}, "data": [
    {"ID": 1, "qualityLevel": 0, "isInRandomRewardPool": true},
    {"ID": 2, "qualityLevel": 1, "isInRandomRewardPool": true},
    {"ID": 3, "qualityLevel": 2, "isInRandomRewardPool": true},
    {"ID": 4, "qualityLevel": 2, "isInRandomRewardPool": true},
    {"ID": 5, "qualityLevel": 2},
    {"ID": 6, "qualityLevel": 3, "isInRandomRewardPool": true}]})";

template <class Rows>
std::vector<int> IdsOf(const Rows& rows)
{
    // The ID belongs to the common base, so one helper serves both kinds of row.
    return Select(rows, &Cosmetic::ID);
}

TEST(ClubLook, AnUnknownEmblemIsTheEmptyOneAndAnUnknownKitIsLeftOut)
{
    // The repeated 3 shows that order and duplicates survive the lookup.
    const int ids[] = {3, 999, 3};
    EXPECT_THAT(IdsOf(Deserialise<TeamEmblemDatabase>(kRows).GetEntries(ids)), ElementsAre(3, -1, 3));
    EXPECT_THAT(IdsOf(Deserialise<TeamKitDatabase>(kRows).GetEntries(ids)), ElementsAre(3, 3));
}

TEST(ClubLook, RewardsAreUnownedAndOfTheLevelAskedForOrElseALowerOne)
{
    const auto emblems = Deserialise<TeamEmblemDatabase>(kRows);
    const auto kits = Deserialise<TeamKitDatabase>(kRows);
    TeamCustomisationUserData club;
    club.unlockedEmblemIDs = {3};
    club.unlockedKitStyleIDs = {4};
    const std::vector<int> all = {1, 2, 3, 4, 5, 6};

    // 3 is missing because the club owns it, and 5 because it is not in the pool.
    EXPECT_THAT(IdsOf(emblems.GetLockedEntries(club)), ElementsAre(1, 2, 4, 6));
    EXPECT_THAT(IdsOf(kits.GetLockedEntries(club)), ElementsAre(1, 2, 3, 6));
    EXPECT_THAT(IdsOf(kits.GetLockedKitEntries(kits.GetEntries(all), club, {}, 2)), ElementsAre(3));

    const auto candidates = [&](const std::vector<int>& alreadyDrawn) {
        return IdsOf(emblems.GetLockedEmblemEntres(emblems.GetEntries(all), club, alreadyDrawn, 2));
    };
    // At level 2, 3 is owned and 5 is outside the pool, which leaves 4. Once 4 is drawn the search
    // drops to level 1 and finds 2. After that it gives up, although 1 at level 0 is still free.
    EXPECT_THAT(candidates({}), ElementsAre(4));
    EXPECT_THAT(candidates({4}), ElementsAre(2));
    EXPECT_THAT(candidates({4, 2}), ElementsAre());

    // This list ignores pool and ownership, so 5 is included.
    EXPECT_THAT(kits.GetIDsForQualityLevel(2), ElementsAre(3, 4, 5));
    EXPECT_EQ(kits.GetHighestQualityLevel(), 3);
    EXPECT_EQ(kits.GetHighestID(), 6);
}

TEST(ClubLook, AMissingCutFallsBackOneStep)
{
    TeamEmblemComponent emblem;
    emblem.componentSprite = "full";
    EXPECT_EQ(emblem.GetSprite(EmblemImageMode::Small), "full");
    EXPECT_EQ(emblem.GetSprite(EmblemImageMode::Cropped), "full");
    // The fallback is a single step: the navigation cut looks to the cropped sprite, which is
    // empty here, and does not go on to the full one.
    EXPECT_EQ(emblem.GetSprite(EmblemImageMode::CroppedNavigation), "");
    emblem.croppedComponentSprite = "cropped";
    EXPECT_EQ(emblem.GetSprite(EmblemImageMode::CroppedNavigation), "cropped");
    EXPECT_EQ(TeamKitDatabaseEntry().GetOverlaySprite(), kPlaceholderImage);
}

TEST(ClubLook, AnEmblemsColourIsThatOfItsRimNotOfItsFace)
{
    constexpr int kSide = 40;
    constexpr Color kRim{1, 0, 0}, kFace{0, 0, 1};
    std::vector<Color> pixels((kSide + 2) * (kSide + 2), kTransparent);
    // The grid refers to the pixels and does not copy them, so colours painted later are seen
    // through the same picture.
    const PixelGrid picture{kSide + 2, kSide + 2, pixels};
    // A picture with nothing painted on it has no colour to report and gives the transparent one.
    EXPECT_EQ(FindMostFrequentColor(picture), kTransparent);

    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (const double radius = std::hypot(x - kSide / 2, y - kSide / 2); radius < 18)
                pixels[y * kSide + x] = radius < 13 ? kFace : kRim;
    EXPECT_EQ(FindMostFrequentColor(picture), kRim);

    const std::vector<Color> solid(11 * 11, kRim);
    EXPECT_EQ(FindMostFrequentColor({11, 11, solid}), kTransparent) << "too small to probe";
}

}
