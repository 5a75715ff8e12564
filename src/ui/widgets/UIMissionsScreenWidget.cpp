/*
 * Fills one mission row and answers its two buttons. `Setup` looks the mission up, works out the
 * progress and then the state, which takes its completion flag from the progress, and writes
 * labels, bar and containers from both. What it stores is read again by the claim and go-to
 * handlers when they are pressed, so a reused row acts on its latest mission. A mission with
 * criteria is measured against the game's context; one without is measured by counting the
 * completed objectives of a newcomer family.
 */
#include "ui/widgets/UIMissionsScreenWidget.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/career/MissionManager.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "model/criteria/CriteriaContext.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/save/MissionUserData.h"

#include <algorithm>

namespace ui
{

namespace
{

using model::MissionType;

/// Targets above it are written without the short fractions.
constexpr int kLongTarget = 10000;

game::Game& TheGame()
{
    return game::Game::instance();
}

// A type other than the starter's gets the challenger family with no further check, so the result
// means something only for an entry of one of these two families.
const model::MultiObjectiveMission& NewcomerFamily(const model::MissionUserData& missions, MissionType type)
{
    if (type == MissionType::Newcomer_Starter)
        return missions.starterMission;
    return missions.challengerMission;
}

std::string ProgressText(int current, int target)
{
    // The limit itself still goes to the fraction: a target of 10000 does, and 10001 is the first
    // that does not. The target alone decides, so both numbers are written in one style.
    if (target > kLongTarget)
        return FormatNumber(current, "#,##0.##") + "/" + FormatNumber(target, "#,##0.##");
    return GameUtility::LabelText::Fraction(current, target);
}

/// The screens that need a league to be of use.
bool NeedsLeague(game::Screen screen)
{
    return screen == game::Screen::PreMatchScreen || screen == game::Screen::QuickMatchScreen;
}

/// Where the go-to button leads; none when the row may not lead there, or the screen cannot be used now.
std::optional<game::Screen> Destination(const model::MissionDatabaseEntry& entry,
                                        const UIMissionsScreenWidget::ScreenFilter& canOpen)
{
    const auto screen = EnumFromName<game::Screen>(entry.navigation);
    // An empty filter must be caught before the call, because calling an empty `std::function`
    // throws.
    if (!screen || *screen == game::Screen::None || !canOpen || !canOpen(*screen))
        return std::nullopt;
    // The league is asked about only for a screen that has passed the filter and needs one.
    if (NeedsLeague(*screen) && !TheGame().leagueManager.CheckHasLeague())
        return std::nullopt;
    return screen;
}

}

UIMissionsScreenWidget::Progress UIMissionsScreenWidget::ProgressOf(const model::MissionDatabaseEntry& entry,
                                                                    const model::MissionUserData& missions)
{
    if (entry.criteria.empty())
    {
        // The completion flag keeps its default of false on this path, even at 3 of 3. For an
        // entry with branches `StateOf` ignores the flag and goes by the claims.
        const model::MultiObjectiveMission& family = NewcomerFamily(missions, entry.type);
        return {.current = static_cast<int>(family.completedIDs.size()),
                .target = static_cast<int>(family.missionIDs.size())};
    }
    const model::CriteriaContext context = TheGame().criteriaContext();
    Progress progress{.isComplete = model::EvaluateCriteria(entry.criteria, context)};
    // The whole criteria decide completion, but the figures come from the first statement alone. A
    // goal of two statements can therefore read 5/5 and still be incomplete.
    const model::LogicStatement* statement = model::ParsedCriteria(entry.criteria).firstStatement();
    const std::optional<int> target = statement ? statement->GetTarget() : std::nullopt;
    std::optional<int> current;
    if (statement)
        current = statement->GetValue(context).ToInteger();
    // This also covers criteria with no first statement, since nothing has filled `current` then.
    // The row reads 0/1 or 1/1.
    if (!current)
    {
        // A value that is no number tells only whether the goal is met.
        progress.current = progress.isComplete ? 1 : 0;
        progress.target = 1;
        return progress;
    }
    if (!target)
    {
        // There is a number but nothing to measure it against. `Setup` then skips the bar and its
        // labels, while `isComplete` is already set and still decides the state.
        progress.isKnown = false;
        return progress;
    }
    progress.current = *current;
    progress.target = *target;
    return progress;
}

// With branches, the main reward waits for the claims of all objectives, not for their completion.
// Of three objectives, two claimed give `Normal`, the third makes it `Collect`, and claiming the
// main entry makes it `Collected`.
UIMissionsScreenWidget::State UIMissionsScreenWidget::StateOf(const model::MissionDatabaseEntry& entry,
                                                              const model::MissionUserData& missions, bool isComplete)
{
    if (!entry.branches.empty())
    {
        const model::MultiObjectiveMission& family = NewcomerFamily(missions, entry.type);
        const bool objectivesClaimed =
            std::ranges::all_of(family.missionIDs, [&](int id) { return family.HasClaimed(id); });
        const bool mainClaimed = family.HasClaimed(entry.id);
        // `all_of` is true for an empty list, so without the second test a family with no
        // objectives would offer its reward at once.
        if (objectivesClaimed && !family.missionIDs.empty())
            return mainClaimed ? State::Collected : State::Collect;
        return State::Normal;
    }
    // The family may be null for a type, and such a mission stays `Normal` even when complete,
    // since there is no record of claims to consult.
    const model::MissionBase* family = missions.GetMission(entry.type);
    if (!isComplete || !family)
        return State::Normal;
    return family->HasClaimed(entry.id) ? State::Collected : State::Collect;
}

void UIMissionsScreenWidget::OnCreate()
{
    // Both handlers read the members at the moment of the press, so setting the row up again needs
    // no new binding.
    claimButton.OnClick(lifetime, [this] { OnClaim(); });
    navButton.OnClick(lifetime, [this] { OnNavigate(); });
}

void UIMissionsScreenWidget::Setup(int missionID, std::function<void()> onComplete, ScreenFilter canOpen)
{
    m_OnComplete = std::move(onComplete);
    mCanOpen = std::move(canOpen);
    mMissionID = missionID;
    // The row keeps a pointer into the database and not a copy, so the entry has to outlive the
    // row. The button handlers test it for null.
    mMissionEntry = model::Databases::instance().missionDatabase().GetMission(missionID);
    if (!mMissionEntry || !mMissionEntry->enabled)
        return;
    const model::MissionDatabaseEntry& entry = *mMissionEntry;
    const model::MissionUserData& missions = TheGame().missionManager.data();

    const Progress progress = ProgressOf(entry, missions);
    if (progress.isKnown)
        ShowProgress(progress);
    mState = StateOf(entry, missions, progress.isComplete);

    navButton.SetActive(Destination(entry, mCanOpen).has_value());
    claimButton.SetActive(mState == State::Collect);
    // The containers follow the order of `State`: the first is for `Normal`, the second for
    // `Collect`, the third for `Collected`. Changing the enum's order means changing the layouts
    // too.
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == static_cast<int>(mState));

    if (m_Reward)
        m_Reward->Setup(entry.reward);
    // The texts receive the full target as their first number, so one wording can serve goals of
    // different sizes.
    const StringVariableParser target{.intValue1 = progress.target};
    title.SetText(Localisation::Localise(std::string_view(entry.title), target));
    description.SetText(Localisation::Localise(std::string_view(entry.description), target));
    SetActive(true);
}

void UIMissionsScreenWidget::ShowProgress(const Progress& progress) const
{
    // Shown against its target, a count stops at it: eight missions done of three reads 3/3.
    const int current = progress.target > 0 ? std::min(progress.current, progress.target) : progress.current;
    currentProgress.SetText(GameUtility::LabelText::IntValue(current));
    targetProgress.SetText(GameUtility::LabelText::IntValue(progress.target));
    // The cast comes before the division, so 3 of 8 gives 0.375 and not 0. A target of 0 leaves
    // the bar empty instead of dividing by it.
    barSlider.SetNormalizedValue(progress.target > 0 ? static_cast<float>(current) / progress.target : 0);
    barText.SetText(ProgressText(current, progress.target));
}

void UIMissionsScreenWidget::OnClaim() const
{
    if (!mMissionEntry)
        return;
    const model::RewardItemData reward = mMissionEntry->reward;
    // The reward and the action are captured by value and the row itself is not captured, so the
    // callback does not depend on the row still existing or still showing this mission.
    const auto onClaimed = [reward, onComplete = m_OnComplete] {
        game::Screens& screens = TheGame().screens;
        if (reward.itemType == model::RewardItemType::Pack)
        {
            // The request naming the pack is handed over as the change's `beforeChange` step, not
            // sent here, which ties it to the screen that reveals the pack.
            const auto queueReveal = [&screens, reward] {
                screens.Send(game::PackReveal{.packID = reward.itemID, .count = 1});
            };
            screens.ChangeScreen(game::Screen::PackRevealScreen, {.addToBackStack = true, .beforeChange = queueReveal});
        }
        else if (onComplete)
            onComplete();
    };
    TheGame().missionManager.ClaimMissionReward(mMissionID, mMissionEntry->type, onClaimed);
}

void UIMissionsScreenWidget::OnNavigate() const
{
    if (!mMissionEntry)
        return;
    // The destination is worked out again at the press, because the league or the filter's answer
    // may have changed since `Setup` decided whether to show the button.
    const std::optional<game::Screen> screen = Destination(*mMissionEntry, mCanOpen);
    if (!screen)
        return;
    game::Screens& screens = TheGame().screens;
    // What the option means depends on the screen: the name of a player order, or a page of the
    // home screen. The other screens ignore it.
    const std::string& option = mMissionEntry->navigationOption;
    if (*screen == game::Screen::PlayerOrderScreen)
    {
        // The order that the mission is about.
        const auto order = EnumFromName<model::PlayerOrder>(option);
        // An option that names no order opens the batting tab.
        screens.Open(game::PlayerOrderTab{order.value_or(model::PlayerOrder::Batting)}, {.addToBackStack = true});
    }
    else if (*screen == game::Screen::HomeScreen && !option.empty())
        // Home opens on the page where the mission is played.
        screens.Open(game::HomePage{option}, {.addToBackStack = true});
    else
        screens.ChangeScreen(*screen, {.addToBackStack = true});
}

}
