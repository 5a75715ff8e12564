#include "ui/squad/SetCaptainScreen.h"

#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/SquadService.h"
#include "game/ports/DialogRequests.h"
#include "model/team/Team.h"
#include "ui/controls/PlayerSortUtility.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

namespace ui
{

// A category's lift

void UISetCaptainBoost::SetBoost(bool active, float amount)
{
    container.SetActive(active);
    boost.SetText(FormatNumber(amount, "0.00"));
}

// A starter's row

void UISetCaptainEntry::OnCreate()
{
    UIPlayerInfoEntry::OnCreate();
    confirmButton.OnValueChanged(lifetime, [this](bool isOn) {
        // Filling the row switches the captain's own toggle on, which is no new choice.
        if (isOn && !mIsFilling && mCallback && mPlayer)
            mCallback(mPlayer);
    });
}

void UISetCaptainEntry::Setup(const model::CricketerPtr& player, const model::CricketerPtr& captain, Choice onChoose)
{
    mIsFilling = true;
    // The card's details open with the portrait in the club's own kit.
    UIPlayerInfoEntry::Setup(player, [](const model::CricketerPtr& card) {
        if (Shell::exists())
            Shell::instance().ShowDialogRequest(game::PlayerInfo{card, model::KitMode::Count});
    });
    mCallback = std::move(onChoose);
    const auto& boosts = engine::DesignSimBalanceData::instance().player_captaincy_boosts_stats;
    const std::pair<model::StatCategory, const scene::Many<UISetCaptainBoost>*> categories[] = {
        {model::StatCategory::Batting, &battingStatBoost},
        {model::StatCategory::Bowling, &bowlingStatBoost},
        {model::StatCategory::Fielding, &fieldingStatBoost},
    };
    for (const auto& [category, views] : categories)
    {
        const float amount = player && captain ? player->GetCaptainStatBoost(captain.get(), category, boosts) : 0;
        for (UISetCaptainBoost* view : *views)
            if (view)
                view->SetBoost(amount > 0, amount);
    }
    const bool isChosen = player && captain && captain->uid == player->uid;
    confirmButton.SetIsOn(isChosen);
    // The star goes with the choice at once, though the club learns of it only when the screen is left.
    if (playerData && player)
        playerData->MarkCaptain(isChosen);
    // Named by its player, for the tutorials and scripts that pick one.
    if (player && !player->isUnknown())
        confirmButton.Set("tag", fmt::format("captain {}", player->visualData().initialNameAccessor()));
    mIsFilling = false;
}

void UISetCaptainEntry::Bind(const PlayerGridRow& row)
{
    auto* screen = dynamic_cast<SetCaptainScreen*>(UIManager::instance().GetScreen(game::Screen::SetCaptainScreen));
    if (!screen)
        return UIPlayerInfoEntry::Bind(row);
    Setup(row.player, screen->captain(), [screen](const model::CricketerPtr& player) { screen->SelectPlayer(player); });
}

// The screen

void SetCaptainScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
}

void SetCaptainScreen::OnEnter()
{
    const model::Team& team = game::Game::instance().team();
    mPlayers = team.startingEleven();
    PlayerSortUtility::SortPlayers(mPlayers, PlayerSortUtility::SortMode::OVR, false);
    mCaptain = team.GetCaptain();
    RebuildRows();
    UIScreen::OnEnter();
}

void SetCaptainScreen::SelectPlayer(const model::CricketerPtr& player)
{
    mCaptain = player;
    RebuildRows();
}

void SetCaptainScreen::RebuildRows()
{
    if (!playerGrid)
        return;
    playerGrid->HideAllEntries();
    for (const model::CricketerPtr& player : mPlayers)
    {
        PlayerGridRow& row = playerGrid->GetOrCreateItem(player->data().position);
        row.Setup(player);
        row.SetActive(true);
    }
    // The starters come best first already, and each position keeps that order.
    playerGrid->RefreshOrder(false);
    playerGrid->SetActive(ToIndex(model::Position::Count));
}

bool SetCaptainScreen::SyncingUserData(std::function<void()> action)
{
    const model::Team& team = game::Game::instance().team();
    if (!mCaptain || mCaptain->uid == team.GetCaptainID())
        return false;
    game::Game::instance().squadService.SelectCaptain(mCaptain->uid, [action] {
        if (action)
            action();
    });
    return true;
}

bool SetCaptainScreen::AllowScreenChange(std::function<void()> resume)
{
    // Only a real leave sends the captain: a question is answered without a request.
    if (!resume || !game::Game::isActive())
        return true;
    return !SyncingUserData(std::move(resume));
}

}
