/*
 * Shows the running season's mission series, the expected reset earnings and a countdown, or a
 * notice when no season is active. OnEnter looks the season up and fills the cards through
 * ShowSeries; a card's callback leads to ShowLadder, which lists the stages of that series in a
 * dialog on the same screen. The dialog's own active flag is the record of whether the ladder is
 * open, and OnBackButton relies on it.
 */
#include "ui/progression/season/SeasonEndScreen.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/MissionManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/design/GlobalDataBlocks.h"
#include "presentation/graphics/Art.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"

namespace ui
{

namespace
{

const model::EOSMissionDatabase& SeasonMissions()
{
    return model::Databases::instance().eosMissionDatabase();
}

}

// With 2 stages completed, indices 0 and 1 are Complete, 2 is Current and 3 onwards Incomplete.
// Once the count equals the number of stages, none is Current.
SeasonEndScreen::StageState SeasonEndScreen::GetState(int index, int completed)
{
    if (index < completed)
        return StageState::Complete;
    return index == completed ? StageState::Current : StageState::Incomplete;
}

void SeasonEndScreen::OnCreate()
{
    m_CloseRewardDialogButton.OnClick(lifetime, [this] { m_RewardDialogContainer.SetActive(false); });
    m_OpenHelpDialogButton.OnClick(lifetime, [this] { OnHelpButton(); });
    m_MissionList.HidePrefab();
    m_SubMissionList.HidePrefab();
}

void SeasonEndScreen::OnEnter()
{
    UIScreen::OnEnter();
    // A ladder left open on an earlier visit must not greet the player on this one.
    m_RewardDialogContainer.SetActive(false);
    const std::optional<model::SeasonData> season = model::SeasonGlobalData::instance()->GetActiveSeason();
    // Between seasons nothing counts towards a reset, so there is nothing to show but that.
    seasonContainer.SetActive(season.has_value());
    noSeasonContainer.SetActive(!season);
    // A countdown from an earlier visit would otherwise go on writing to the timer label.
    if (!season)
        return mCoroutine.Stop();
    ShowSeries();
    m_EstimatedSCRewardText.SetText(game::Game::instance().financesManager.GetSeasonResetEarningsText());
    StartCountdown(FromTicks(season->endTimeUTC));
}

void SeasonEndScreen::ShowSeries()
{
    const std::vector<const model::EOSMissionDatabaseEntry*> headers = SeasonMissions().GetHeaderMissions();
    m_MissionList.Show(static_cast<int>(headers.size()), [&](UISeasonEndMissionWidget& card, int index) {
        card.SetupByCurrentStage(*headers[index],
                                 [this](const model::EOSMissionDatabaseEntry& series) { ShowLadder(series); });
    });
}

void SeasonEndScreen::ShowLadder(const model::EOSMissionDatabaseEntry& series)
{
    const std::vector<const model::EOSMissionDatabaseEntry*> stages = SeasonMissions().GetSubMissions(series.type);
    // The count is read once for the whole ladder, so its rows agree on which stage is current.
    const int completed = game::Game::instance().missionManager.GetCompletedEOSMissionStages(series.type);
    m_SubMissionList.Show(static_cast<int>(stages.size()), [&](UISeasonEndRewardInfoWidget& row, int index) {
        row.Setup(*stages[index], GetState(index, completed), index);
    });
    m_RewardDialogContainer.SetActive(true);
    m_RewardDialogTitleText.SetText(series.GetTitle());
    m_RewardDialogMissonIcon.SetSprite(presentation::Art::Picture(series.icon));
}

void SeasonEndScreen::StartCountdown(DateTime end)
{
    // The old countdown is stopped before its handle is replaced, so that two never write to the
    // same label.
    mCoroutine.Stop();
    // The span is measured from the game's clock at this moment, not from the device's time.
    mCoroutine = GameUtility::AutoUpdateTimer(
        end - game::Game::instance().now(), {},
        [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); }, m_SeasonEndTimerText);
}

void SeasonEndScreen::OnHelpButton() const
{
    const std::optional<model::SeasonData> season = model::SeasonGlobalData::instance()->GetActiveSeason();
    // Between seasons the dialog is given iterations 0 and 1.
    const int iteration = season ? season->iteration : 0;
    UIManager::instance().dialogBoxManager.GetDialog<UISeasonResetInfoDialogBox>().ShowWithIterations(iteration,
                                                                                                      iteration + 1);
}

game::NavigationResult SeasonEndScreen::OnBackButton()
{
    // With the ladder open, back closes only the ladder; the next press goes to the base screen's
    // handling.
    if (!isLadderShown())
        return UIScreen::OnBackButton();
    m_RewardDialogContainer.SetActive(false);
    return game::NavigationResult::HandledByScreen;
}

}
