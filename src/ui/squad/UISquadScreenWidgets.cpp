/*
 * Runs the squad screen's popups for swapping in a reserve and for choosing a formation. The
 * select bubble checks a card's auction listing before it passes a swap on to its owner's
 * callback. The swap chooser is filled by Setup and then started by Open, which may settle the
 * choice without showing anything. The formation popup builds its rows in OnStart, refreshes them
 * from the squad at each Show, and reports the choice only when it is hidden, so OnStart has to
 * come before Show.
 */
#include "ui/squad/UISquadScreenWidgets.h"

#include "foundation/text/NumberPattern.h"

#include "game/Game.h"
#include "game/economy/AuctionManager.h"
#include "model/design/DesignData.h"
#include "model/team/SquadUserData.h"
#include "presentation/graphics/UIColors.h"
#include "ui/framework/UIManager.h"
#include <fmt/format.h>

namespace ui
{

using model::AuctionState;

// The popup base

void UISquadScreenPopup::FadeSquadScreen(bool isFaded)
{
    // Without a squad screen there is nothing to fade, and the popup still opens and closes.
    const UIScreen* squad = UIManager::instance().GetScreen(game::Screen::SquadScreen);
    if (!squad)
        return;
    // The content is made transparent rather than deactivated, so it stays active behind the
    // popup. The background container does the reverse: it comes on with the fade and goes off
    // when the popup hides.
    scene::Node(squad, "mainCanvasGroup").SetAlpha(isFaded ? 0 : 1);
    scene::Node(squad, "backgroundContainer").SetActive(isFaded);
}

void UISquadScreenPopup::Show()
{
    FadeSquadScreen(true);
    UIScreenPopup::Show();
}

void UISquadScreenPopup::Hide()
{
    FadeSquadScreen(false);
    UIScreenPopup::Hide();
}

// The bubble of a picked reserve

void UISquadSelectCricketerWidget::OnCreate()
{
    cancelButton.OnClick(lifetime, [this] { Hide(); });
    profileButton.OnClick(lifetime, [this] {
        if (OnSelectProfile)
            OnSelectProfile();
    });
    swapButton.OnClick(lifetime, [this] { OnSwap(); });
}

void UISquadSelectCricketerWidget::OnStart(Action onProfile, Action onSwap)
{
    OnSelectProfile = std::move(onProfile);
    OnSelectSwap = std::move(onSwap);
    Hide();
}

void UISquadSelectCricketerWidget::SelectCricketer(model::CricketerPtr card)
{
    mPlayer = std::move(card);
    if (playerWidget)
        playerWidget->Setup(mPlayer);
    // A starter, or no card at all, gets no swap button.
    swapButton.SetActive(mPlayer && !mPlayer->IsStarter());
    const AuctionState state =
        mPlayer ? game::Game::instance().auctionManager.GetItem(mPlayer->uid).state : AuctionState::Invalid;
    // The two states that allow a press part ways in OnSwap: an expired listing is withdrawn
    // first, while Invalid goes straight to the swap callback.
    swapButton.SetInteractable(state == AuctionState::Expired || state == AuctionState::Invalid);
}

void UISquadSelectCricketerWidget::OnSwap()
{
    if (!mPlayer)
        return;
    game::AuctionManager& auctions = game::Game::instance().auctionManager;
    // Read again at the press, because the listing may have changed since SelectCricketer looked
    // at it.
    const model::AuctionUserData::Listing listing = auctions.GetItem(mPlayer->uid);
    if (listing.state != AuctionState::Expired || !listing.item)
    {
        if (OnSelectSwap)
            OnSelectSwap();
        return;
    }
    // A card whose listing has ended goes back to the squad before it can play.
    auctions.RequestWithdrawAuction(listing.item->id, lifetime.Guard([this](bool success) {
        // Runs when the withdrawal is answered, not during the press. On failure the swap callback
        // is not called. The guard ties the answer to this widget's lifetime, as the lambda holds
        // `this`.
        if (success && OnSelectSwap)
            OnSelectSwap();
    }));
}

// The starter to replace

void UISquadSwapCricketerWidget::Setup(const model::CricketerPtr& incoming, const model::CricketerList& candidates,
                                       UISquadCricketerWidget::OnSelect onSelect)
{
    if (swapInCricketer)
        swapInCricketer->Setup(incoming);
    // All slots are hidden first, so a shorter list does not leave cards of an earlier swap on
    // show.
    for (UISquadCricketerWidget* slot : cricketers)
        if (slot)
            slot->SetActive(false);
    // Holds the number of candidates, not of filled slots: 5 candidates for 4 slots fill 4, and
    // the count stays 5. Open relies on it, so Setup has to run first.
    mPlayerCount = static_cast<int>(candidates.size());
    for (int i = 0; i < mPlayerCount && i < cricketers.size(); ++i)
        if (UISquadCricketerWidget* slot = cricketers[i])
        {
            slot->Setup(candidates[i], onSelect);
            slot->SetActive(true);
        }
}

bool UISquadSwapCricketerWidget::Open()
{
    if (mPlayerCount == 1 && cricketers[0])
    {
        // Clicking the slot's own button sends a single candidate down the same path as a press by
        // the player, and the popup stays closed.
        scene::Button(cricketers[0]->node.FindDeep("selectButton")).Click();
        return false;
    }
    Show();
    return true;
}

// Formations

void UISquadScreenFormationEntry::OnCreate()
{
    // Turning off is ignored, so moving from one row to another reports just the new one.
    mToggle.OnValueChanged(lifetime, [this](bool isOn) {
        if (isOn && mOnSelect)
            mOnSelect(mIndex);
    });
}

void UISquadScreenFormationEntry::OnStart(const model::FormationData& formation)
{
    mFormation = formation;
    mIndex = formation.index;
    // Named by its formation, for the tutorials and scripts that pick one.
    mToggle.Set("tag", fmt::format("formation{}", mIndex));
    batterCount.SetText(std::to_string(formation.batterCount));
    bowlerCount.SetText(std::to_string(formation.bowlerCount));
    allrounderCount.SetText(std::to_string(formation.allrounderCount));
}

void UISquadScreenFormationEntry::Show(OnSelect onSelect, bool selected, int batters, int bowlers, int allRounders,
                                       const std::optional<model::FormationData>& best)
{
    mOnSelect = std::move(onSelect);
    // Each count has to reach what the formation asks for, and an equal count is enough. A
    // formation with 5 batters, 4 bowlers and 2 all-rounders is locked for a squad with 3 bowlers,
    // however many others it has.
    mIsLocked = batters < mFormation.batterCount || bowlers < mFormation.bowlerCount ||
                allRounders < mFormation.allrounderCount;
    mToggle.SetInteractable(!mIsLocked);
    lockedContainers.SetActive(mIsLocked);
    unlockedContainers.SetActive(!mIsLocked);
    mToggle.SetIsOn(selected);
    // A locked formation is not rated: the upgrade hint goes off and the rating labels keep their
    // earlier text.
    if (mIsLocked)
        return canUpgradeContainer.SetActive(false);

    const model::Team& team = game::Game::instance().team();
    const model::Team::Selection eleven = model::Team::AutoSelectFormation(mFormation, team.players());
    teamAverageOVR.SetText(FormatNumber(eleven.averageOVR, "0.0"));
    teamBattingOVR.SetText(FormatNumber(eleven.battingOVR, "0.0"));
    teamBowlingOVR.SetText(FormatNumber(eleven.bowlingOVR, "0.0"));
    const auto& squad = team.squadUserData();
    // The hint marks the best formation unless the squad already plays it: with best 2 and current
    // 1, row 2 alone shows it. Missing squad data counts as not playing it.
    canUpgradeContainer.SetActive(best && best->index == mIndex && (!squad || squad->formationID != mIndex));
    // The colour is looked up by the average divided by 100, so 74.5 goes in as 0.745.
    const presentation::ColorGradient& band =
        presentation::UIColors::instance().GetTeamOVRColor(eleven.averageOVR / 100).gradient;
    teamAverageOVRGradients.SetGradient(band.top(), band.bottom());
}

void UISquadScreenFormationPopup::OnStart()
{
    const std::vector<model::FormationData>& formations = model::DesignData::instance()->formations;
    formationGrid.Show(static_cast<int>(formations.size()),
                       [&](UISquadScreenFormationEntry& entry, int i) { entry.OnStart(formations[i]); });
}

void UISquadScreenFormationPopup::Show(OnSelect onSelect, const model::FormationData& current)
{
    mSelectAction = std::move(onSelect);
    // Starts as the current formation, so closing without a choice hands the same one back.
    mCurrentFormationID = current.index;
    const model::SquadManager& squad = game::Game::instance().team().squadManager;
    const model::SquadManager::PositionCounts available = squad.GetAvailablePlayerCount();
    const std::optional<model::FormationData> best = squad.GetBestFormation();
    const std::vector<model::FormationData>& formations = model::DesignData::instance()->formations;
    // Row i stands for formations[i] because OnStart built the grid from this same list. The
    // selected row is found by the formation's own index, which need not equal its place in the
    // list.
    for (int i = 0; i < std::ssize(formations) && i < formationGrid.itemCount(); ++i)
        if (UISquadScreenFormationEntry* entry = formationGrid.Get(i))
        {
            entry->Show([this](int index) { OnSelectFormation(index); }, formations[i].index == current.index,
                        available.batter, available.bowler, available.allRounder, best);
            entry->SetActive(true);
        }
    UISquadScreenPopup::Show();
}

// The base brings the squad screen back before the choice is reported. The action is taken out of
// its member before it is called, so a second Hide reports nothing, and a callback that calls Show
// again keeps the action it has just set.
void UISquadScreenFormationPopup::Hide()
{
    UISquadScreenPopup::Hide();
    // The squad screen sends the formation when it is another than the current one.
    if (const OnSelect select = std::exchange(mSelectAction, {}))
        select(mCurrentFormationID);
}

}
