/*
 * Fills one leaderboard row from a table entry, and completes it from the team cache where the
 * entry falls short. Setup writes the place, value, marks and flag directly, while the emblem, and
 * the name when the entry has none, come through RequestTeam. Each Setup takes a new request
 * number that those callbacks carry, so an answer for the row's earlier club is dropped. The row
 * keeps the club's id and name for OpenProfile to use when it is tapped.
 */
#include "ui/widgets/UILeaderBoardEntry.h"

#include "client/Client.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIFlags.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

void ShowOnly(const scene::Many<scene::Node>& marks, bool isShown)
{
    for (const scene::Node& mark : marks)
        mark.SetActive(isShown);
}

void Write(const scene::Many<scene::Label>& labels, const std::string& text, scene::Tint colour)
{
    for (const scene::Label& label : labels)
    {
        label.SetText(text);
        label.SetColor(colour);
    }
}

}

// Position counts from 0, so the leader's 0 is shown as "1". A value below 1 gives "-", whatever
// the position.
std::string UILeaderBoardEntry::PositionText(const game::LeaderboardTableEntry& entry)
{
    return entry.StatValue >= 1 ? std::to_string(entry.Position + 1) : "-";
}

std::string UILeaderBoardEntry::ValueText(const game::LeaderboardTableEntry& entry, game::LeaderboardType type)
{
    // The rating arrives as a whole number, 10000 times its size: 875000 is shown as "87.5". The
    // cast comes before the division, as dividing whole numbers would lose the decimal.
    if (type == game::LeaderboardType::OVR)
        return FormatNumber(static_cast<double>(entry.StatValue) / 10000, "0.0");
    return std::to_string(entry.StatValue);
}

void UILeaderBoardEntry::Setup(const game::LeaderboardTableEntry* entry, game::LeaderboardType type)
{
    // Taken before the null check, so hiding the row also makes answers still on their way out of
    // date.
    const int request = BeginRequest();
    SetActive(entry != nullptr);
    if (!entry)
        return;
    // The containers are picked by the board type's numeric value, so their order in the scene
    // must follow the enum.
    for (int i = 0; i < leaderboardTypeContainers.size(); ++i)
        leaderboardTypeContainers[i].SetActive(i == static_cast<int>(type));

    // A club with no value yet can still have position 0, 1 or 2, and must not get a medal for it.
    const bool ranked = entry->StatValue >= 1;
    ShowOnly(firstPlaceContainers, ranked && entry->Position == 0);
    ShowOnly(secondPlaceContainers, ranked && entry->Position == 1);
    ShowOnly(thirdPlaceContainers, ranked && entry->Position == 2);
    ShowOnly(vipContainers, entry->isVIP());
    ShowOnly(preregContainers, entry->isPreReg());

    game::Game& game = game::Game::instance();
    const client::PlayfabAccountManager& account = client::Client::instance().playfabAccountManager;
    const bool isOwn = entry->PlayFabId == account.clientPlayfabID;
    // The club's own row shows the flag that the club chose, which may be a nation within a country. Every other row
    // shows the country of its profile, as the club's profile does; one without a country shows the British flag.
    const scene::Sprite chosen =
        presentation::Art::Flag(isOwn && account.playerProfile ? account.playerProfile.get() : entry->Profile.get());
    flag.SetSprite(chosen.empty() ? presentation::UIFlags::GetFlag(model::CountryCode::GB) : chosen);
    const scene::Tint colour = node.GetColor(isOwn ? "playerColor" : "opponentColor");
    // Set before the team request, the card's callback and ShowEmblem, all of which read it.
    mPlayfabID = entry->PlayFabId;
    Write(positionLabels, PositionText(*entry), colour);
    Write(valueLabels, ValueText(*entry, type), colour);
    for (const scene::Label& label : nameLabels)
        label.SetColor(colour);
    // The player's own row takes the name from the running game, not the table entry. Other rows
    // use the entry's name and ask the team cache only when that is empty.
    if (isOwn)
        ShowTeam(game.team().name());
    else if (!entry->DisplayName.empty())
        ShowTeam(entry->DisplayName);
    else
        client::Client::instance().teamCacheManager.RequestTeam(
            mPlayfabID, lifetime, [this, request](const client::TeamPtr& team) {
                if (IsCurrentRequest(request) && team && team->IsValid())
                    ShowTeam(team->name());
            });
    if (teamData)
    {
        // The callback reads the id and name at the time of the tap, so a name that arrives late
        // is still passed on.
        teamData->Setup(mPlayfabID, true, [this] { OpenProfile(); });
        teamData->node.Find("containersForPlayerTeam").SetActive(isOwn);
    }
    ShowEmblem(request);
}

void UILeaderBoardEntry::OpenProfile() const
{
    game::Dialogs& dialogs = game::Game::instance().dialogs;
    // The choice of dialog rests on the id alone, compared again at each tap.
    if (mPlayfabID == client::Client::instance().playfabAccountManager.clientPlayfabID)
        dialogs.Show(game::OwnProfile{mPlayfabID, mTeamName});
    else
        dialogs.Show(game::ClubProfile{mPlayfabID, mTeamName});
}

void UILeaderBoardEntry::ShowTeam(const std::string& name)
{
    mTeamName = name;
    for (const scene::Label& label : nameLabels)
        label.SetText(name);
}

// Runs after mPlayfabID is set, with the number from the same Setup. The entry's emblem is not
// read; it comes from the team's customisation data.
void UILeaderBoardEntry::ShowEmblem(int request)
{
    client::Client::instance().teamCacheManager.RequestTeam(
        mPlayfabID, lifetime, [this, request](const client::TeamPtr& team) {
            if (!IsCurrentRequest(request))
                return;
            const bool known = team && team->IsValid() && team->teamCustomisationUserData();
            for (const scene::Image& image : icon)
            {
                // A team that is missing, not valid or without customisation data hides the icons,
                // so a reused row does not keep the last club's emblem.
                image.SetActive(known);
                if (known)
                    image.SetSprite(presentation::Art::Emblem(team->teamCustomisationUserData()->selectedEmblemID));
            }
        });
}

}
