/*
 * Runs two dialogs about trade challenges: an upsell for a timed event and a popup with the
 * branches of one challenge. The upsell keeps a copy of its event while it is open, and its button
 * changes to the select screen, passes on the event's id to scroll to and then hides the dialog.
 * Hiding it lets the current screen go on with its start-up dialogs. The popup is filled once per
 * showing, guarded by m_IsSetUp, which is cleared when it is disabled or exited.
 */
#include "ui/trade/TradeDialogs.h"

#include "game/Game.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/databases/Databases.h"
#include "ui/framework/UIManager.h"
#include "ui/trade/Trade_ChallengeSelectScreen.h"

namespace ui
{

// The upsell

void UITradeChallengeUpsaleDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    m_GoToButton.OnClick(lifetime, [this] { OnGoToPTCClicked(); });
}

void UITradeChallengeUpsaleDialogBox::Show(const model::TradeChallengeEvent& event)
{
    UIDialogBox::Show();
    m_EventData = event;
    // OnGoToPTCClicked locks the group, so a dialog shown again has to be unlocked here.
    m_CanvasGroup.SetInteractable(true);
    // The event is marked as seen before the enabled test, so one whose upsell is switched off is
    // marked too.
    game::Game::instance().tradeChallengeManager.OnUpsellSeen(event.GetUniqueID());
    if (m_Reward)
        m_Reward->SetActive(false);
    const model::TradeChallengeUpsell& upsell = event.upsell;
    // An event whose upsell is switched off has nothing to advertise.
    if (!upsell.enabled)
    {
        // Hide, rather than a plain return, keeps the chain of start-up dialogs moving.
        Hide();
        return;
    }
    if (upsell.itemIDs && !upsell.itemIDs->empty() && m_Reward)
        // The events name a pack by its bare id, as the challenges' rewards do.
        if (const std::optional<model::RewardItemData> reward = model::ParseChallengeReward(upsell.itemIDs->front()))
        {
            m_Reward->Setup(*reward);
            m_Reward->SetActive(true);
        }
    // All card views are hidden first. A view beyond the featured list, or one whose card cannot
    // be created, then stays hidden instead of showing a card of an earlier event.
    for (UIPlayerData* card : m_Cricketers)
        if (card)
            card->SetActive(false);
    const std::vector<model::CricketerWrapper> featured =
        upsell.playerVariants.value_or(std::vector<model::CricketerWrapper>());
    // There are as many featured cards as the layout has views; any more are left out.
    for (int index = 0; index < std::ssize(featured) && index < m_Cricketers.size(); ++index)
    {
        const model::CricketerWrapper& wanted = featured[index];
        if (const model::CricketerPtr card =
                model::Cricketer::Create(wanted.id, wanted.playerVariant, wanted.unsellable))
        {
            m_Cricketers[index]->Setup(card, model::KitMode::Count);
            m_Cricketers[index]->SetActive(true);
        }
    }
    m_TitleText.SetText(upsell.GetTitle());
}

void UITradeChallengeUpsaleDialogBox::Hide()
{
    // With the event gone, a late tap on the go-to button returns at once.
    m_EventData.reset();
    UIDialogBox::Hide();
    if (UIManager::exists())
        if (UIScreen* screen = UIManager::instance().currentScreen())
            screen->ContinueStartUpDialogs();
}

void UITradeChallengeUpsaleDialogBox::OnGoToPTCClicked()
{
    if (!m_EventData || !UIManager::exists())
        return;
    UIManager& manager = UIManager::instance();
    // A change already under way would drop this one, and the dialog would be left locked.
    if (manager.isChangingScreen())
        return;
    // Input stays locked while the screen changes, so a second tap cannot ask for another change.
    m_CanvasGroup.SetInteractable(false);
    manager.ChangeScreen(
        game::Screen::Trade_ChallengeSelectScreen, true,
        [](UIScreen& screen) {
            if (auto* select = dynamic_cast<Trade_ChallengeSelectScreen*>(&screen))
                select->SuppressToggleUpdate();
        },
        lifetime.Guard([this, eventID = m_EventData->eventID](UIScreen& screen) {
            // The id was captured by value, so it does not rely on m_EventData, which Hide resets.
            if (auto* select = dynamic_cast<Trade_ChallengeSelectScreen*>(&screen))
                select->SetScrollTarget(eventID);
            Hide();
        }));
}

// The branch popup

void UITrade_ChallengeSelectDialogBox::Setup(int challengeId)
{
    // The cast gives null for an unknown id as well as for a challenge without branches, and the
    // popup is then not shown.
    m_ChallengeData = dynamic_cast<const model::BranchedTradeChallengeEntry*>(
        model::Databases::instance().tradeChallengeDatabase().GetTradeChallenge(challengeId));
    if (!m_ChallengeData)
        return;
    m_HeaderText.SetText(m_ChallengeData->GetTitle());
    Refresh();
}

void UITrade_ChallengeSelectDialogBox::Refresh()
{
    if (m_IsSetUp || !m_ChallengeData)
        return;
    if (m_MainChallenge)
        m_MainChallenge->Setup(m_ChallengeData);
    if (m_SubChallengeList)
    {
        // The list owns the entries and this vector only points at them. It is emptied before the
        // refill so that OnExit does not go through entries of the previous challenge.
        m_SubChallenges.clear();
        m_SubChallengeList.HideAllEntries();
        std::vector<const model::BranchedTradeChallengeEntry*> branches =
            game::Game::instance().tradeChallengeManager.GetSubBranchEntries(m_ChallengeData->id);
        UnclaimedFirst(branches);
        m_SubChallengeList.ResetFromNextIndex();
        for (const model::BranchedTradeChallengeEntry* branch : branches)
            if (UITradeChallengeFullEntry* entry = m_SubChallengeList.GetOrCreateNextItem())
            {
                entry->Setup(branch);
                entry->SetActive(true);
                m_SubChallenges.push_back(entry);
            }
    }
    Show();
    m_IsSetUp = true;
}

void UITrade_ChallengeSelectDialogBox::OnDisable()
{
    UIScreenPopup::OnDisable();
    ShowScreenIfApplicable();
    m_IsSetUp = false;
}

void UITrade_ChallengeSelectDialogBox::OnExit()
{
    if (m_MainChallenge)
        m_MainChallenge->OnExit();
    for (UITradeChallengeFullEntry* entry : m_SubChallenges)
        entry->OnExit();
    // Clearing the flag lets the next Refresh rebuild the entries, which also restarts the
    // countdowns stopped here.
    m_IsSetUp = false;
}

}
