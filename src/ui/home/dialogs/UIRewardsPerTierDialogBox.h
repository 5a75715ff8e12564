#pragma once

#include "game/ports/DialogRequests.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeagueRewardsDatabase.h"
#include "model/design/DesignDataRows.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIRewardItem.h"

namespace ui
{

/// One line of the table: its heading, its currencies and its other rewards, the currencies last.
class UIRewardsPerTierEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void SetItem(TextId header, const std::vector<model::RewardItemData>& rewards);
    void SetItem(const model::WeeklyQuickMatchRewardEntry& step);
    void SetItem(const model::LeagueRewardEntry& entry, int topPlacement, int bottomPlacement);
    void SetupRewards(const std::vector<model::RewardItemData>& rewards);

    /// The heading of a band of final places, by its first.
    static std::string GetPositionText(int placement);

private:
    scene::Label header{this, "header"};
    scene::Many<UIRewardItem> currencyRewards{this, "currencyRewards"};
    scene::Node currencyRewardContainer{this, "currencyRewardContainer"};
    /// Tiles, each of which holds its reward's view.
    GridList<scene::Node> rewardList{this, "rewardList"};
};

/// The table of one career tier.
class UIRewardsPerTierList : public scene::Behaviour
{
public:
    NESTED_ENUM(Mode, MatchReward, LeagueReward, WeeklyQuickmatchReward, Count);
    using Behaviour::Behaviour;

    /// Selects the tier of the dropdown's index.
    void OnStart(int index);
    void Show(Mode mode);

    /// The bands of a league's rewards, each with its first and last place, in the order of the bands' first entries.
    struct Band
    {
        const model::LeagueRewardEntry* first = nullptr;
        int topPlacement = 0;
        int bottomPlacement = 0;
    };
    static std::vector<Band> Bands(const std::vector<model::LeagueRewardEntry>& rewards);
    /// Whether an event store pays tokens for quick matches now.
    static bool AreTokensEarned();

private:
    GridList<UIRewardsPerTierEntry> entryList{this, "entryList"};
    int mTierIndex = 0;
    const model::CareerXPDatabaseEntry* careerXPEntry = nullptr;
    const model::WeeklyQuickMatchRewardTier* quickMatchReward = nullptr;
    const model::LeagueRewardsDatabaseEntry* leagueRewardEntry = nullptr;
};

/// What each career tier pays: for a match by result, at the league's end by final place, or on the way to the week's
/// quick-match rewards. It opens on the player's own tier.
class UIRewardsPerTierDialogBox : public UIDialogBox
{
public:
    using Mode = UIRewardsPerTierList::Mode;
    using Requests = std::tuple<game::LeagueRewardsPerTier>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::LeagueRewardsPerTier&) { ShowLeagueReward(); }

    void OnStart() override;
    void Show() override;

    void ShowMatchReward() { mMode = Mode::MatchReward, Show(); }
    void ShowLeagueReward() { mMode = Mode::LeagueReward, Show(); }
    void ShowWeeklyQuickmatchReward() { mMode = Mode::WeeklyQuickmatchReward, Show(); }
    void OnSelectTiers(int index);
    void OnPositionToggle(Mode mode, bool isOn);
    static int GetCurrentTierForDropdownIndex();

    Mode mMode = Mode::MatchReward;

private:
    scene::Many<scene::Toggle> toggles{this, "toggles"};
    scene::One<UIRewardsPerTierList> tierList{this, "tierList"};
    scene::Dropdown tiersDropdown{this, "tiersDropdown"};
    scene::Many<scene::Node> currentTierContainers{this, "currentTierContainers"};
    int mShownIndex = -1;
};

}
