/*
 * Searches the player's own listings by card uid and finds when the next active one ends.
 */
#include "model/save/AuctionUserData.h"

namespace model
{

AuctionUserData::Listing AuctionUserData::GetItem(std::string_view cardUID) const
{
    // The pairs hold references, so the returned pointer leads into this object's own lists and
    // lasts only until they change. Active listings are searched first.
    const std::pair<const std::vector<AuctionUserDataItem>&, State> lists[] = {
        {listingPlayers, State::Active}, {expiredPlayers, State::Expired}, {soldPlayers, State::Sold}};

    for (const auto& [items, state] : lists)
        if (const auto found = std::ranges::find(items, cardUID, &AuctionUserDataItem::uid); found != items.end())
            return {&*found, state};
    return {};
}

DateTime AuctionUserData::GetEarliestEnd() const
{
    // Starting from the latest time lets any listing's end replace it.
    DateTime earliest = kLatestDateTime;
    for (const AuctionUserDataItem& item : listingPlayers)
        earliest = std::min(earliest, FromTicks(item.endTimeUTC));
    return earliest;
}

}
