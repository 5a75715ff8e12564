/*
 * Runs the two dialogs that lead up to a training session: one picks a card, the other a session
 * length. Opening the card picker fills its own lists from the squad, strips out cards that cannot
 * train and sorts the rest. The filter toggles then copy a selection into m_Current, and paging
 * draws slices of it. Each dialog hands its result to the callback given to Show. The session
 * picker hides itself after a choice, while the card picker stays open until its caller hides it.
 */
#include "ui/squad/training/TrainingPickers.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/TrainingManager.h"
#include "game/economy/AuctionManager.h"
#include "model/team/Team.h"
#include "model/team/TrainingEffect.h"
#include "ui/controls/Paging.h"
#include "ui/controls/PlayerSortUtility.h"
#include "ui/squad/training/TrainingScreen.h"

#include <cmath>

namespace ui
{
namespace
{

using model::AuctionState;
using model::Position;

constexpr int kPositionToggles = ToIndex(Position::Count);
constexpr int kMinimumPerRow = 5;

game::Game& TheGame()
{
    return game::Game::instance();
}

AuctionState MarketState(const model::Cricketer& card)
{
    return TheGame().auctionManager.GetItem(card.uid).state;
}

void RemoveUid(model::CricketerList& cards, std::string_view uid)
{
    std::erase_if(cards, [uid](const model::CricketerPtr& card) { return card->uid == uid; });
}

}

// The card picker

void UITrainingSelectPlayerDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    // A toggle's place in the list is cast straight to a Position, so there must be exactly one
    // for each; a wrong layout stops here instead of filtering by the wrong position.
    if (m_PositionToggles.size() != kPositionToggles)
        throw std::logic_error("SquadScreen positionToggles not setup correctly");
    for (int i = 0; i < kPositionToggles; ++i)
    {
        m_PositionToggles[i].SetIsOn(false);
        m_PositionToggles[i].OnValueChanged(lifetime, [this, i](bool isOn) { OnPositionToggled(i, isOn); });
    }
    m_Starting11Toggle.OnValueChanged(lifetime,
                                      [this](bool isOn) { OnPositionToggled(ToIndex(Position::Count), isOn); });
    m_LeftButton.OnClick(lifetime, [this] { ChangePage(false); });
    m_RightButton.OnClick(lifetime, [this] { ChangePage(true); });
}

// Takes a fresh snapshot of the squad at each opening. Filtering and paging work only on these
// lists, so a change in the squad or the training record shows at the next Show.
void UITrainingSelectPlayerDialogBox::Show(Choice callback)
{
    OnSelectPlayer = std::move(callback);
    const game::Game& game = TheGame();
    const model::SquadManager& squad = game.team().squadManager;

    m_StartingEleven = squad.starters();
    m_ReserveCricketers = squad.reservePlayers();
    // A card on the market, or sold, cannot train; one whose listing has run out can, once it is withdrawn.
    std::erase_if(m_ReserveCricketers, [](const model::CricketerPtr& card) {
        const AuctionState state = MarketState(*card);
        return state != AuctionState::Expired && state != AuctionState::Invalid;
    });
    // Nor can a card that is training or has a session to claim.
    for (const model::TrainingJob& job : game.trainingManager.data().trainingJobs)
    {
        RemoveUid(m_StartingEleven, job.playerID);
        RemoveUid(m_ReserveCricketers, job.playerID);
    }
    // The position filters read this joined list, so starters are found under their own position
    // too. The join comes after the training cards are removed and before the sort, which then
    // orders starters and reserves together.
    m_ReserveCricketers.insert(m_ReserveCricketers.end(), m_StartingEleven.begin(), m_StartingEleven.end());
    const auto unknown = [](const model::CricketerPtr& card) { return !card || card->isUnknown(); };
    std::erase_if(m_StartingEleven, unknown);
    std::erase_if(m_ReserveCricketers, unknown);
    PlayerSortUtility::SortPlayers(m_StartingEleven, PlayerSortUtility::SortMode::OVR, false);
    PlayerSortUtility::SortPlayers(m_ReserveCricketers, PlayerSortUtility::SortMode::OVR, false);

    // The filter of the last opening; a toggle that is already on changes nothing, so the list is built here.
    mIsSettingToggles = true;
    if (m_Position == Position::Count)
        m_Starting11Toggle.SetIsOn(true);
    else
        m_PositionToggles[ToIndex(m_Position)].SetIsOn(true);
    mIsSettingToggles = false;
    ShowHeaders();
    SetupReserves();
    UIDialogBox::Show();
}

void UITrainingSelectPlayerDialogBox::OnPositionToggled(int index, bool isOn)
{
    // Only the toggle that goes on carries the new filter. Ignoring the one that goes off keeps a
    // change of filter to a single rebuild.
    if (!isOn)
        return;
    // The starting eleven toggle passes Position::Count, which is no real position and stands for
    // the starters throughout this dialog.
    m_Position = static_cast<Position>(index);
    if (mIsSettingToggles)
        return;
    SetupReserves();
    ShowHeaders();
}

void UITrainingSelectPlayerDialogBox::ShowHeaders() const
{
    m_StartingHeader.SetActive(m_Position == Position::Count);
    m_ReservesHeader.SetActive(m_Position != Position::Count);
}

void UITrainingSelectPlayerDialogBox::SetupReserves()
{
    if (m_Position == Position::Count)
        m_Current = m_StartingEleven;
    else
    {
        m_Current.clear();
        for (const model::CricketerPtr& card : m_ReserveCricketers)
            if (card->data().position == m_Position)
                m_Current.push_back(card);
    }
    // LastPage and SetupPage both read this total, so it must be set before either runs.
    m_TotalPlayersForPosition = static_cast<int>(m_Current.size());
    // With 42 entries a page, 42 cards still fit on one page and the arrows appear from 43. The
    // starting eleven is never paged.
    const bool paging = m_Position != Position::Count && m_TotalPlayersForPosition >= RequiredReservesToUsePages();
    m_PageObject.SetActive(paging);
    m_CurrentPage = 0;
    m_LeftButton.SetInteractable(false);
    m_RightButton.SetInteractable(paging);
    SetupPage();
}

int UITrainingSelectPlayerDialogBox::LastPage() const
{
    // The last page's index, counted from zero. With 42 a page, 84 cards give 83 / 42 = 1, so two
    // pages, and 85 give 84 / 42 = 2, so three. An empty list still has page 0.
    return m_TotalPlayersForPosition > 0 ? (m_TotalPlayersForPosition - 1) / m_EntriesPerPage : 0;
}

void UITrainingSelectPlayerDialogBox::SetupPage()
{
    // The old page is hidden first because it may have held more cards than the new one; the loop
    // turns back on only the entries it fills.
    m_PlayerGrid.HideAllEntries();
    m_PlayerGrid.ResetFromNextIndex();
    const int first = m_CurrentPage * m_EntriesPerPage;
    // The last page may be short: for 85 cards, page 2 starts at 84 and gets 85 - 84 = 1 entry.
    // The lower bound keeps an empty list at zero.
    const int count = std::clamp(m_TotalPlayersForPosition - first, 0, m_EntriesPerPage);
    for (int i = 0; i < count; ++i)
    {
        const model::CricketerPtr& card = m_Current[first + i];
        UISquadCricketerWidget* entry = m_PlayerGrid.GetOrCreateNextItem();
        if (!entry)
            break;
        entry->Setup(card, [this](const model::CricketerPtr& chosen) { SelectPlayer(chosen); });
        entry->node.Set("tag", "pick " + card->visualData().initialNameAccessor());
        // A card whose focus is full can be seen, and does nothing when pressed.
        scene::Node(entry, "positionCanvasGroups").SetAlpha(card->focus() >= model::kMaxFocus ? 0.45f : 1.0f);
        entry->SetActive(true);
    }
    m_EmptyContainer.SetActive(m_TotalPlayersForPosition == 0);
    m_PageNumberText.SetText(GameUtility::LabelText::Fraction(m_CurrentPage + 1, LastPage() + 1));
}

void UITrainingSelectPlayerDialogBox::ChangePage(bool forward)
{
    const int last = LastPage();
    // SetupPage leaves the arrows alone, so they are set below from the page that was reached.
    m_CurrentPage = StepPage(m_CurrentPage, forward, last);
    SetupPage();
    SetPageArrows(m_LeftButton, m_RightButton, m_CurrentPage, last);
}

void UITrainingSelectPlayerDialogBox::SelectPlayer(const model::CricketerPtr& card)
{
    // The same focus test that dims the entry in SetupPage. The entry keeps its press handler, so
    // the refusal has to happen here.
    if (!card || card->focus() >= model::kMaxFocus)
        return;
    const model::AuctionUserData::Listing listing = TheGame().auctionManager.GetItem(card->uid);
    if (listing.state == AuctionState::Expired && listing.item)
    {
        // The listing that ran out is taken back first; its failure shows its own message.
        TheGame().auctionManager.RequestWithdrawAuction(listing.item->id, lifetime.Guard([this, card](bool success) {
            if (success)
                Choose(card);
        }));
        // The choice now waits for the withdrawal to succeed; going on would choose the card while
        // it is still listed.
        return;
    }
    Choose(card);
}

void UITrainingSelectPlayerDialogBox::Choose(const model::CricketerPtr& card)
{
    m_ToggleGroup.Set("allowSwitchOff", false);
    if (OnSelectPlayer)
        OnSelectPlayer(card->uid);
}

// A row of n cells has n - 1 gaps, so one extra spacing is added to the room and each cell is
// counted with its own. With width 1000, paddings of 20, spacing 10 and entries 150 wide, 970 /
// 160 gives 6. With no entry to measure, the result is the minimum of 5.
int UITrainingSelectPlayerDialogBox::GetElementsPerRow() const
{
    // The cells of the grid are its entries, all of one size.
    const float spacing = m_GridLayout.GetFloat("spacing");
    const float room = m_GridLayout.GetFloat("width") - m_GridLayout.GetFloat("leftPadding") -
                       m_GridLayout.GetFloat("rightPadding") + spacing;
    const std::vector<scene::Node>& entries = m_PlayerGrid.getItems();
    const float cell = spacing + (entries.empty() ? 0 : entries.front().GetFloat("width"));
    const int fits = cell > spacing ? static_cast<int>(std::floor(room / cell)) : 0;
    return std::max(fits, kMinimumPerRow);
}

// The session picker

void UITrainingSelectSessionDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    // An entry's place in the layout becomes its TrainingLength, so the entries must stand in the
    // order of that enum. This runs before Show, which needs the session that Setup stores.
    for (int i = 0; i < sessions.size(); ++i)
        if (UITrainingScreenSessionEntry* entry = sessions[i])
            entry->Setup(static_cast<model::TrainingLength>(i));
}

void UITrainingSelectSessionDialogBox::Show(const model::CricketerPtr& card, Choice callback)
{
    mPlayer = card;
    if (playerData && mPlayer)
        playerData->Setup(mPlayer, model::KitMode::Count);
    // The choice runs first; the picker then goes.
    const Choice chosen = [this, callback = std::move(callback)](model::TrainingLength length) {
        if (callback)
            callback(length);
        Hide();
    };
    for (UITrainingScreenSessionEntry* entry : sessions)
        if (entry)
            entry->Show(mPlayer, chosen);
    UIDialogBox::Show();
}

}
