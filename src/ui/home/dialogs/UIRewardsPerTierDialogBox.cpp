/*
 * Tabulates what a career tier pays, in one of three modes: by match result, by final league
 * place, or by weekly quick-match step. The dialog holds the chosen mode and the dropdown's tier,
 * and passes both to the list. The list's OnStart looks up the tier's data and its Show then draws
 * the rows, so OnStart must come first whenever the tier changes. Each row sets a heading and
 * sorts its rewards into currency views and tiles. Rows and tiles are reused between modes and
 * tiers, which is why each drawing begins by hiding the old ones.
 */
#include "ui/home/dialogs/UIRewardsPerTierDialogBox.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/CareerXPUserData.h"

namespace ui
{

namespace
{

using Localisation::Localise;
using model::RewardItemType;

constexpr TextId kTierName = MainText(1927);
constexpr TextId kDailyWin = MainText(3576);
constexpr TextId kDailyLoss = MainText(3577);
constexpr TextId kQuickWin = MainText(3578);
constexpr TextId kQuickLoss = MainText(3579);
constexpr TextId kOneWin = MainText(3124);
constexpr TextId kWins = MainText(3118);

// Decides where a row places a reward: these types go to the row's currency views, the others each
// get a tile.
bool IsCurrency(RewardItemType type)
{
    return type == RewardItemType::SC || type == RewardItemType::HC || type == RewardItemType::XP ||
           type == RewardItemType::EventStoreToken;
}

}

// One line

std::string UIRewardsPerTierEntry::GetPositionText(int placement)
{
    // The placement is the top place of a band, and places that share a heading are grouped: 3 and
    // 4 read alike, as do 6, 7 and 8. Place 9 stands for the pair 9 and 10 and is put together
    // from both numbers. Other places give an empty heading.
    switch (placement)
    {
    case 1:
        return Localise(MainText(1857));
    case 2:
        return Localise(MainText(1858));
    case 3:
    case 4:
        return Localise(MainText(1859));
    case 5:
        return Localise(MainText(1860));
    case 6:
    case 7:
    case 8:
        return Localise(MainText(1862));
    case 9:
        return GameUtility::FormatPosition(9) + " - " + GameUtility::FormatPosition(10);
    default:
        return {};
    }
}

void UIRewardsPerTierEntry::SetItem(TextId headerID, const std::vector<model::RewardItemData>& rewards)
{
    header.SetText(Localise(headerID));
    SetupRewards(rewards);
}

void UIRewardsPerTierEntry::SetItem(const model::WeeklyQuickMatchRewardEntry& step)
{
    // A step of 1 win has a text of its own, while a step of 3 wins uses the general text with 3
    // filled in.
    header.SetText(Localise(step.wins == 1 ? kOneWin : kWins, {.intValue1 = step.wins}));
    SetupRewards(step.rewards);
}

// The heading needs only the band's top place, because GetPositionText settles by itself how far
// each band reaches.
void UIRewardsPerTierEntry::SetItem(const model::LeagueRewardEntry& entry, int topPlacement, int)
{
    header.SetText(GetPositionText(topPlacement));
    SetupRewards(entry.items);
}

void UIRewardsPerTierEntry::SetupRewards(const std::vector<model::RewardItemData>& rewards)
{
    // The row may still show another tier's or mode's rewards, so everything is hidden before the
    // new ones are set.
    rewardList.HideAllEntries();
    for (UIRewardItem* view : currencyRewards)
        view->SetActive(false);
    currencyRewardContainer.SetActive(false);
    int currencies = 0;
    // Tiles are asked for by the reward's place in the whole list, currencies included, while
    // currency views are counted separately. For a pack, SC and a pack, tiles 0 and 2 and currency
    // view 0 are used.
    for (int p = 0; p < static_cast<int>(rewards.size()); ++p)
    {
        UIRewardItem* view = nullptr;
        if (IsCurrency(rewards[p].itemType))
        {
            view = currencyRewards[currencies++];
            currencyRewardContainer.SetActive(true);
        }
        else if (const scene::Node tile = rewardList.GetOrCreateItem(p))
        {
            // The tile is only a holder, and the view that draws the reward sits on its descendant
            // "tileReward".
            view = scene::Attach<UIRewardItem>(tile.FindDeep("tileReward"));
            tile.SetActive(true);
        }
        if (!view)
            continue;
        view->Setup(rewards[p]);
        view->SetActive(true);
    }
    // Done after the loop, so the currencies also come after tiles that were created in it.
    currencyRewardContainer.SetAsLastSibling();
}

// The table

std::vector<UIRewardsPerTierList::Band> UIRewardsPerTierList::Bands(
    const std::vector<model::LeagueRewardEntry>& rewards)
{
    // The map sorts by band ID, so this list remembers the order in which the bands first appear.
    // Entries of band 7 at place 3, band 2 at place 1 and band 7 at place 4 give band 7 with
    // places 3 to 4, then band 2 with place 1.
    std::vector<int> order;
    std::map<int, Band> bands;
    for (const model::LeagueRewardEntry& entry : rewards)
    {
        // An existing band is left untouched, so its pointer stays on the first entry. The pointer
        // leads into the given vector, which must outlive the returned bands.
        auto [band, isNew] = bands.try_emplace(entry.bandID, Band{&entry, entry.placement, entry.placement});
        if (isNew)
            order.push_back(entry.bandID);
        band->second.topPlacement = std::min(band->second.topPlacement, entry.placement);
        band->second.bottomPlacement = std::max(band->second.bottomPlacement, entry.placement);
    }
    std::vector<Band> ordered;
    for (const int id : order)
        ordered.push_back(bands.at(id));
    return ordered;
}

bool UIRewardsPerTierList::AreTokensEarned()
{
    const auto events = model::StoreEventDesignData::instance();
    // One reading of the clock serves both questions, so the store is found and judged at the same
    // moment.
    const DateTime now = game::Game::instance().now();
    const auto store = events ? events->GetActiveEventStore(now) : std::nullopt;
    return store && store->CanEarnTokens(now);
}

void UIRewardsPerTierList::OnStart(int index)
{
    mTierIndex = index;
    entryList.HidePrefab();
    careerXPEntry = model::Databases::instance().careerXPDatabase().GetEntry(index);
    // Cleared before the lookups, so that a tier without a ladder or league entry does not keep
    // the previous tier's.
    quickMatchReward = nullptr;
    leagueRewardEntry = nullptr;
    if (!careerXPEntry)
        return;
    if (const auto design = model::DesignData::instance())
        for (const model::WeeklyQuickMatchRewardTier& tier : design->weeklyQuickMatchRewards)
            if (tier.tiers == careerXPEntry->tiers)
            {
                quickMatchReward = &tier;
                break;
            }
    // The index only finds the career entry; the ladder and the league rewards are both found by
    // that entry's tier number.
    leagueRewardEntry = model::Databases::instance().leagueRewardsDatabase().GetEntry(careerXPEntry->tiers);
}

void UIRewardsPerTierList::Show(Mode mode)
{
    entryList.HideAllEntries();
    entryList.ResetFromNextIndex();
    // Gets the row at the index, reused or new, and makes it visible. The result may be null,
    // which is why callers test it.
    const auto show = [this](int index) {
        UIRewardsPerTierEntry* row = entryList.GetOrCreateItem(index);
        if (row)
            row->SetActive(true);
        return row;
    };
    switch (mode)
    {
    case Mode::MatchReward:
    {
        if (!careerXPEntry)
            return;
        const model::CareerXPDatabaseEntry& xp = *careerXPEntry;
        const auto design = model::DesignData::instance();
        // Tokens count only when the design data is there too, because their amounts are read from
        // it below.
        const bool tokens = AreTokensEarned() && design;
        using model::RewardItemData;
        std::vector<RewardItemData> quickWin = {{RewardItemType::SC, "", xp.quickMatchSCWin},
                                                {RewardItemType::XP, "", xp.quickMatchXPWin}};
        std::vector<RewardItemData> quickLoss = {{RewardItemType::SC, "", xp.quickMatchSCLoss},
                                                 {RewardItemType::XP, "", xp.quickMatchXPLoss}};
        if (tokens)
        {
            quickWin.push_back({RewardItemType::EventStoreToken, "", design->quickMatchEventTokenWin});
            quickLoss.push_back({RewardItemType::EventStoreToken, "", design->quickMatchEventTokenLoss});
        }
        // Built after the token rewards are added, since the initialiser copies both quick-match
        // lists as they stand.
        const std::pair<TextId, std::vector<RewardItemData>> rows[] = {
            {kDailyWin, {{RewardItemType::SC, "", xp.dailyMatchSCWin}, {RewardItemType::XP, "", xp.dailyMatchXPWin}}},
            {kDailyLoss,
             {{RewardItemType::SC, "", xp.dailyMatchSCLoss}, {RewardItemType::XP, "", xp.dailyMatchXPLoss}}},
            {kQuickWin, quickWin},
            {kQuickLoss, quickLoss},
        };
        for (int i = 0; i < 4; ++i)
            if (UIRewardsPerTierEntry* row = show(i))
                row->SetItem(rows[i].first, rows[i].second);
        return;
    }
    case Mode::LeagueReward:
        if (!leagueRewardEntry)
            return;
        // The band's ID serves as the row index, so a band's row is fixed by its ID rather than by
        // its position in the returned list.
        for (const Band& band : Bands(leagueRewardEntry->rewards))
            if (UIRewardsPerTierEntry* row = show(band.first->bandID))
                row->SetItem(*band.first, band.topPlacement, band.bottomPlacement);
        return;
    case Mode::WeeklyQuickmatchReward:
        if (!quickMatchReward)
            return;
        for (int i = 0; i < static_cast<int>(quickMatchReward->rewards.size()); ++i)
            if (UIRewardsPerTierEntry* row = show(i))
                row->SetItem(quickMatchReward->rewards[i]);
        return;
    default:
        return;
    }
}

// The dialog

int UIRewardsPerTierDialogBox::GetCurrentTierForDropdownIndex()
{
    // The tier ID doubles as the dropdown's index, which relies on the career database listing its
    // entries in ID order.
    return game::Game::instance().careerXPManager.careerXPUserData().tierID;
}

void UIRewardsPerTierDialogBox::OnStart()
{
    // A toggle's position is its mode, so the toggles must be arranged as the enum is: match,
    // league, weekly quick match.
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].OnValueChanged(lifetime, [this, i](bool isOn) { OnPositionToggle(static_cast<Mode>(i), isOn); });
    std::vector<std::string> names;
    std::vector<scene::Sprite> pictures;
    // Options are added in database order, so a chosen option's index can be passed on as the tier
    // entry's index.
    for (const model::CareerXPDatabaseEntry& entry : model::Databases::instance().careerXPDatabase().data)
    {
        names.push_back(Localise(kTierName, {.intValue1 = entry.tiers}));
        pictures.emplace_back(entry.icon);
    }
    tiersDropdown.SetOptions(names, pictures);
    tiersDropdown.OnValueChanged(lifetime, [this](int index) { OnSelectTiers(index); });
    UIDialogBox::OnStart();
}

void UIRewardsPerTierDialogBox::Show()
{
    // Kept aside because a toggle's handler may overwrite mMode while the dialog is being opened;
    // it is put back after the base Show.
    const Mode mode = mMode;
    const int current = GetCurrentTierForDropdownIndex();
    if (tiersDropdown.value() != current)
        tiersDropdown.SetValue(current);
    // Covers the case where the dropdown already stood on the player's tier and its value was not
    // set. On the first opening mShownIndex is -1, so the tier is loaded even if the dropdown
    // starts on it.
    if (mShownIndex != current)
        OnSelectTiers(current);
    UIDialogBox::Show();
    mMode = mode;
    // Switching the toggle on draws the table through OnPositionToggle. A toggle that is already
    // on has no change to report, so the table is drawn directly.
    if (scene::Toggle toggle = toggles[static_cast<int>(mMode)]; !toggle.isOn())
        toggle.SetIsOn(true);
    else if (tierList)
        tierList->Show(mMode);
}

void UIRewardsPerTierDialogBox::OnSelectTiers(int index)
{
    mShownIndex = index;
    if (tierList)
    {
        tierList->OnStart(index);
        tierList->Show(mMode);
    }
    const bool isOwn = index == GetCurrentTierForDropdownIndex();
    for (const scene::Node& marker : currentTierContainers)
        marker.SetActive(isOwn);
}

void UIRewardsPerTierDialogBox::OnPositionToggle(Mode mode, bool isOn)
{
    // The toggle being switched off reports as well, and acting on it would bring back the mode
    // just left.
    if (!isOn)
        return;
    mMode = mode;
    if (tierList)
        tierList->Show(mode);
}

}
