/*
 * Lists the missions of the chosen tab and builds the list again after a claim, a change of tab or
 * the end of the countdown. Turning a tab on sets mState and runs SetMissions, which picks the
 * mission type and fills either the plain list with its timer or the branched list with its main
 * mission. Refresh goes through the same toggle, so that state and list stay in step. Claims from
 * the rows and from the claim-all button end in OnComplete, which refreshes the screen and then
 * the notifications.
 */
#include "ui/progression/missions/MissionsScreen.h"

#include "foundation/text/Formatting.h"
#include "foundation/util/Collections.h"
#include "game/Game.h"
#include "game/career/MissionManager.h"
#include "game/career/NotificationsManager.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/save/MissionUserData.h"
#include "ui/controls/Timers.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

using model::MissionType;

game::Game& TheGame()
{
    return game::Game::instance();
}

/// When the day's or the week's missions are dealt again; none for the newcomer's.
std::optional<DateTime> GetRefreshTime(MissionType type)
{
    const auto times = model::TimeGlobalData::instance();
    if (type == MissionType::Daily)
        return FromTicks(times->dailyRefreshTimeUTC);
    if (type == MissionType::Weekly)
        return FromTicks(times->weeklyRefreshTimeUTC);
    return std::nullopt;
}

// Indexed by State, so the order must stay that of Daily, Weekly and Newcomer.
constexpr MissionType kTabTypes[] = {MissionType::Daily, MissionType::Weekly, MissionType::Newcomer_Starter};

}

MissionType MissionsScreen::TypeOf(State state, const model::MissionUserData& missions)
{
    switch (state)
    {
    case State::Daily:
        return MissionType::Daily;
    case State::Weekly:
        return MissionType::Weekly;
    default:
        // A starter mission that is completed but not claimed is still shown, so that its reward can be taken.
        return missions.starterMission.completed() && missions.starterMission.claimed()
                   ? MissionType::Newcomer_Challenger
                   : MissionType::Newcomer_Starter;
    }
}

std::vector<int> MissionsScreen::InShowingOrder(const std::vector<int>& ids, const std::vector<int>& claimable,
                                                const model::MissionBase& family)
{
    // Three passes keep the record's order inside each group: ids 1, 2, 3, 4 with 3 claimable and
    // 1 claimed come out as 3, 2, 4, 1. A claimable id is passed over by both later loops, even if
    // it also counts as claimed.
    std::vector<int> ordered = Where(ids, [&](int id) { return ContainsElement(claimable, id); });
    for (const int id : ids)
        if (!ContainsElement(claimable, id) && !family.HasClaimed(id))
            ordered.push_back(id);
    for (const int id : ids)
        if (!ContainsElement(claimable, id) && family.HasClaimed(id))
            ordered.push_back(id);
    return ordered;
}

void MissionsScreen::OnCreate()
{
    navigationOptions = {.showMissionWidget = false};
}

void MissionsScreen::OnStart()
{
    UIScreen::OnStart();
    // The position of a toggle is cast to State, so the toggles must stand in the order of the
    // enum. The smaller count keeps a surplus toggle from producing a state that does not exist.
    for (int i = 0; i < std::min(missionToggles.size(), static_cast<int>(State::Count)); ++i)
        missionToggles[i].OnValueChanged(lifetime, [this, i](bool isOn) {
            // A toggle going off needs no work, as the one going on builds the list.
            if (!isOn)
                return;
            mState = static_cast<State>(i);
            SetMissions();
        });
    m_NonBranchedMissionList.HidePrefab();
    m_BranchMissionList.HidePrefab();
    m_ClaimAllButton.OnClick(lifetime, [this] { OnClaimAllClicked(); });
}

void MissionsScreen::OnClaimAllClicked()
{
    // The type is the one that SetMissions last showed, so on the newcomer tab this claims starter
    // or challenger missions, whichever is on display.
    TheGame().missionManager.ClaimAllMissionsForType(m_MissionType, [this] { OnComplete(); });
}

void MissionsScreen::OnEnter()
{
    UIScreen::OnEnter();
    Refresh();
}

void MissionsScreen::Refresh()
{
    const int tab = static_cast<int>(mState);
    // A state without a toggle has no change to raise, so the list is built directly.
    if (tab >= missionToggles.size())
        return SetMissions();
    // The tab's own change of state builds the list.
    missionToggles[tab].SetIsOn(false);
    // The handler ignores the step to off, so the list is built once, by this step to on.
    missionToggles[tab].SetIsOn(true);
}

void MissionsScreen::SetMissions()
{
    // Both lists are emptied because the new tab may use the other one, and only one of them is
    // filled below.
    m_NonBranchedMissionList.HideAllEntries();
    m_BranchMissionList.HideAllEntries();
    const game::MissionManager& manager = TheGame().missionManager;
    const model::MissionUserData& missions = manager.data();
    // A challenger mission that is completed but not claimed keeps the newcomer tab, so that its
    // reward stays within reach.
    if (missions.challengerMission.completed() && missions.challengerMission.claimed() &&
        missionToggles.size() > static_cast<int>(State::Newcomer))
        missionToggles[static_cast<int>(State::Newcomer)].SetActive(false);

    m_MissionType = TypeOf(mState, missions);
    // Despite the name, this gives the ids of the missions ready to be claimed, not a number.
    const std::vector<int> claimable = manager.GetCompleteMissionCount(m_MissionType);
    const bool isBranched = game::MissionManager::IsBranchedMission(m_MissionType);
    m_BranchMissionContainer.SetActive(isBranched);
    m_NonBranchMissionContainer.SetActive(!isBranched);
    m_ScrollRect.ResetToTop();

    if (isBranched)
    {
        // The cast gives both arms of the choice one type, the base that SetBranchedMissions
        // takes.
        const auto& family = m_MissionType == MissionType::Newcomer_Starter
                                 ? static_cast<const model::MultiObjectiveMission&>(missions.starterMission)
                                 : missions.challengerMission;
        SetBranchedMissions(family, claimable);
        // A countdown begun on the daily or weekly tab would otherwise run on behind this one and
        // set off its refresh.
        mCoroutine.Stop();
        timerContainer.SetActive(false);
    }
    else
    {
        const auto& family = m_MissionType == MissionType::Daily ? missions.dailyMission : missions.weeklyMission;
        SetNonBranchedMissions(InShowingOrder(family.activeMissionIDs, claimable, family));
        RefreshTimer(m_MissionType);
    }
    // A single claimable mission can be taken from its own row, so the button appears from two
    // upwards.
    m_ClaimAllButton.SetActive(claimable.size() >= 2);
    ShowBadges();
}

void MissionsScreen::SetNonBranchedMissions(const std::vector<int>& ids)
{
    m_NonBranchedMissionList.Show(static_cast<int>(ids.size()), [&](UIMissionsScreenWidget& row, int index) {
        row.Setup(
            ids[index], [this] { OnComplete(); }, IsScreenBuilt);
    });
    emptyContainer.SetActive(ids.empty());
}

void MissionsScreen::SetBranchedMissions(const model::MultiObjectiveMission& mission, const std::vector<int>& claimable)
{
    // No mission means an id of 0 together with an empty list; either one being filled is enough
    // to show the main entry.
    const bool hasMission = mission.missionID != 0 || !mission.missionIDs.empty();
    if (m_BranchMissionMain)
    {
        m_BranchMissionMain->SetActive(hasMission);
        if (hasMission)
            m_BranchMissionMain->Setup(
                mission.missionID, [this] { OnComplete(); }, IsScreenBuilt);
    }
    const std::vector<int> ids = InShowingOrder(mission.missionIDs, claimable, mission);
    m_BranchMissionList.Show(static_cast<int>(ids.size()), [&](UIMissionsScreenWidget& row, int index) {
        row.Setup(
            ids[index], [this] { OnComplete(); }, IsScreenBuilt);
    });
    emptyContainer.SetActive(!hasMission);
}

void MissionsScreen::RefreshTimer(MissionType type)
{
    // The former countdown is stopped before another is stored, so that two do not write to the
    // same label.
    mCoroutine.Stop();
    const std::optional<DateTime> refresh = GetRefreshTime(type);
    if (!refresh)
        return timerContainer.SetActive(false);
    timerContainer.SetActive(true);
    // The time left is worked out once, from the game's clock: a refresh due at 18:00 and seen at
    // 16:30 starts the countdown at an hour and a half.
    mCoroutine = GameUtility::AutoUpdateTimer(
        *refresh - TheGame().now(), lifetime.Guard([this] { OnTimerReachedZero(); }),
        [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); }, timer);
}

// The day's or the week's missions have turned: the new ones are fetched and shown, rather than the countdown
// standing at zero over missions that can no longer be played.
void MissionsScreen::OnTimerReachedZero()
{
    // The answer may come after the user has moved on, so the list is built again only while this
    // screen is the current one.
    TheGame().missionManager.RefreshMissions(lifetime.Guard([this] {
        if (UIManager::instance().currentScreen() == this)
            Refresh();
    }));
}

void MissionsScreen::ShowBadges() const
{
    const game::MissionManager& manager = TheGame().missionManager;
    const model::MissionUserData& missions = manager.data();
    for (int i = 0; i < std::min(m_Notifications.size(), static_cast<int>(State::Count)); ++i)
    {
        // The table names only the starter for the newcomer tab; without TypeOf the badge would
        // not count the challenger missions that the tab goes on to.
        const MissionType type =
            i == static_cast<int>(State::Newcomer) ? TypeOf(State::Newcomer, missions) : kTabTypes[i];
        const size_t count = manager.GetCompleteMissionCount(type).size();
        m_Notifications[i].SetActive(count > 0);
        m_Notifications[i].SetText(std::to_string(count));
    }
}

void MissionsScreen::OnComplete()
{
    Refresh();
    game::NotificationsManager& notifications = TheGame().notificationsManager;
    notifications.CheckClaimableMissionNotifications();
    notifications.CheckStoreNotifications();
    // Refresh has drawn the badges before the two checks ran, so they are drawn again after them.
    ShowBadges();
    notifications.RefreshNotifications();
}

}
