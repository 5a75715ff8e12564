#pragma once

#include "foundation/json/Record.h"

#include <memory>
#include <vector>

namespace model
{

/// The emblems, kits and other trimmings that a club owns, and those that it wears.
struct TeamCustomisationUserData
{
    int selectedEmblemID = -1;
    std::vector<int> unlockedEmblemIDs;
    std::vector<int> selectedChatMessages;
    std::vector<int> unlockedChatPacks;
    int selectedKitStyleID = -1;
    int selectedAwayKitStyleID = -1;
    std::vector<int> unlockedKitStyleIDs;
    std::vector<int> selectedCosmeticsIDs;
    std::vector<int> unlockedCosmeticsIDs;
    int selectedSponsorID = -1;

    RECORD(TeamCustomisationUserData, selectedEmblemID, unlockedEmblemIDs, selectedChatMessages, unlockedChatPacks,
           selectedKitStyleID, selectedAwayKitStyleID, unlockedKitStyleIDs, selectedCosmeticsIDs, unlockedCosmeticsIDs,
           selectedSponsorID);

    /// Creates an absent record, and replaces an emblem or kit that the game no longer has.
    static void Validate(std::shared_ptr<TeamCustomisationUserData>& record);
};

}
