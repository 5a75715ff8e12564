/*
 * Groups the packs that the pack manager lists as available into counted rewards, shows them
 * afresh each time the dialog opens, and on closing lets the home screen go on to its next dialog.
 */
#include "ui/home/dialogs/UIMissedRewardsDialogBox.h"

#include "game/Game.h"
#include "game/economy/PackManager.h"
#include "model/save/PackUserData.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeScreen.h"

namespace ui
{

// Packs with the IDs 7, 3, 7 become two groups: 7 with an amount of 2, then 3 with an amount of 1.
std::vector<model::RewardItemData> UIMissedRewardsDialogBox::GroupPacks(const std::vector<model::UserPackEntry>& packs)
{
    std::vector<model::RewardItemData> groups;
    for (const model::UserPackEntry& pack : packs)
    {
        const auto same = std::ranges::find(groups, pack.packID, &model::RewardItemData::itemID);
        if (same != groups.end())
            ++same->amount;
        else
            groups.push_back({.itemType = model::RewardItemType::Pack, .itemID = pack.packID, .amount = 1});
    }
    return groups;
}

void UIMissedRewardsDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    mConfirmButton.OnClick(lifetime, [this] {
        game::Game::instance().screens.Open(game::StoreSection{game::StoreMode::Inventory}, {.addToBackStack = true});
        Hide();
    });
}

void UIMissedRewardsDialogBox::Show()
{
    const std::vector<model::RewardItemData> groups =
        GroupPacks(game::Game::instance().packManager.GetAvailablePacks());
    mGridList.Show(static_cast<int>(groups.size()), [&](UIRewardItem& item, int index) { item.Setup(groups[index]); });
    // The button leads to the store, so it is hidden where that screen is not built.
    mConfirmButton.SetActive(IsScreenBuilt(game::Screen::StoreScreen));
    UIDialogBox::Show();
}

void UIMissedRewardsDialogBox::Hide()
{
    UIDialogBox::Hide();
    // On another screen the cast gives null and no further dialog is triggered.
    if (auto* home = dynamic_cast<HomeScreen*>(UIManager::instance().currentScreen()))
        home->TryTriggerNextDialogBox();
}

}
