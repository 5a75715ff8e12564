/*
 * Turns a selection of ticked cards into rows and keeps a map of its own, m_PlayersToSell, as the
 * single record of what will be sold. Show rebuilds that map from the caller's selection, and
 * later ticks edit it through ToggleQuicksell. The title, the sum on the button and whether the
 * button can be pressed are worked out again from the map after either. HandleSellPlayers passes
 * the map's uids to the squad service, and the callback empties the map, refreshes the screen
 * beneath and closes the dialog.
 */
#include "ui/market/UIQuicksellMultiDialogBox.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/SquadService.h"
#include "game/economy/AuctionManager.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/market/TransferStatusScreen.h"

#include <algorithm>

namespace ui
{
namespace
{

constexpr TextId kTitle = MainText(1300);

}

void UIQuicksellMultiDialogBox::OnCreate()
{
    m_ConfirmButton.OnClick(lifetime, [this] { HandleSellPlayers(); });
}

void UIQuicksellMultiDialogBox::Show(const Selection& players)
{
    m_PlayerList.HideAllEntries();
    m_PlayerList.ResetFromNextIndex();
    m_ConfirmButton.SetInteractable(true);
    mSelling = false;

    // The map keeps the order of ticking, so it is copied to a vector to be sorted by value. The
    // sort is stable: cards worth 50, 80 and 50 become 80, 50, 50, with the 50 ticked first still
    // ahead.
    std::vector<std::pair<std::string, int>> sorted(players.begin(), players.end());
    std::ranges::stable_sort(sorted, std::greater<>(), &std::pair<std::string, int>::second);
    m_PlayersToSell.clear();

    const game::Game& game = game::Game::instance();
    for (const auto& [uid, value] : sorted)
    {
        model::CricketerPtr card;
        for (const model::CricketerPtr& reserve : game.team().squadManager.reservePlayers())
            if (reserve->uid == uid)
                card = reserve;
        // A card that has left the reserves, or stands in the market since it was ticked, is not sold.
        if (!card || game.auctionManager.GetItem(uid).state != model::AuctionState::Invalid)
            continue;
        UITransferStatusScreenEntry* row = m_PlayerList.GetOrCreateNextItem();
        if (!row)
            break;
        // Recorded only once a row exists, so the sum never includes a card that the player can't
        // see and untick.
        m_PlayersToSell[uid] = value;
        row->Setup(
            TransferSection::Sellable, card, std::nullopt, {}, {},
            [this](UITransferStatusScreenEntry& ticked, int worth) { OnQuicksellToggle(ticked, worth); }, true);
    }
    m_ConfirmButton.SetInteractable(!m_PlayersToSell.empty());
    UpdateTitleText();
    UIDialogBox::Show();
}

void UIQuicksellMultiDialogBox::OnQuicksellToggle(UITransferStatusScreenEntry& row, int value)
{
    // Untouched when the row has no card: the map did not change, so the button and the sums still
    // hold.
    if (!ToggleQuicksell(m_PlayersToSell, row, value))
        return;
    m_ConfirmButton.SetInteractable(!m_PlayersToSell.empty());
    UpdateTitleText();
}

void UIQuicksellMultiDialogBox::UpdateTitleText()
{
    // Two cards worth 120 and 80 give the title a count of 2 and a sum of 200; the button shows
    // the same sum.
    int sum = 0;
    for (const auto& [uid, value] : m_PlayersToSell)
        sum += value;
    m_TitleText.SetText(
        Localisation::Localise(kTitle, {.intValue1 = static_cast<int>(m_PlayersToSell.size()),
                                        .intValue2 = sum,
                                        .stringValue1 = GameUtility::GetCurrencyIcon(model::Currency::Money)}));
    m_ConfirmButtonText.SetText(GameUtility::GetAutoScaledCurrencyString(sum, GameUtility::CurrencyMode::Full,
                                                                         model::Currency::Money, true, false));
}

void UIQuicksellMultiDialogBox::HandleSellPlayers()
{
    // mSelling stays set until the callback runs, so a second press in between can't send the same
    // uids again.
    if (m_PlayersToSell.empty() || mSelling)
        return;
    try
    {
        std::vector<std::string> uids;
        for (const auto& [uid, value] : m_PlayersToSell)
            uids.push_back(uid);
        mSelling = true;
        UILoadingDialogBox::ShowDialog();
        // Taken by value before the request, so the event reports the number sent even if a tick
        // changes the map meanwhile.
        const int count = static_cast<int>(uids.size());
        game::Game::instance().squadService.ReleasePlayers(uids, lifetime.Guard([this, count] {
            if (services::Services::exists())
                services::Services::instance().analytics.firebase.SendCricketersQuicksellEvent(count);
            m_PlayersToSell.clear();
            mSelling = false;
            UILoadingDialogBox::HideDialog();
            UIManager::instance().RefreshCurrentScreen(true);
            Hide();
        }));
    }
    catch (const std::exception& error)
    {
        mSelling = false;
        DebugUtility::LogExceptionSilent(error);
    }
}

}
