#include "ui/match/live/UIMatchScreenPanel.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/match/live/MatchResultText.h"
#include "ui/match/live/MatchScreen.h"

#include <fmt/format.h>

namespace ui
{
namespace
{

using engine::Outcome;

constexpr int kMindsetTexts[] = {9820, 9821, 9822};

}

// The base

void UIMatchScreenPanel::TogglePanel(bool value)
{
    mShown = value;
    node.SetAlpha(value ? 1.0f : 0.0f);
    node.SetBlocksInput(value);
    node.SetInteractable(value);
}

engine::SimData* UIMatchScreenPanel::Match()
{
    const MatchScreen* screen = MatchScreen::instance();
    return screen ? screen->match() : nullptr;
}

void UIMatchScreenPanel::QueueTutorialEvent(std::string_view name)
{
    if (!TutorialManager::exists())
        return;
    TutorialManager& tutorials = TutorialManager::instance();
    if (tutorials.IsAnyTutorialActive())
        tutorials.QueueTutorialEvent(name, true, true);
}

// Match

void UIMatchScreenMatchPanel::OnCreate()
{
    viewButton.OnClick(lifetime, [this] { OnViewButton(); });
}

void UIMatchScreenMatchPanel::OnViewButton()
{
    if (MatchScreen* screen = MatchScreen::instance())
        screen->ToggleCameraView();
    ShowViewButton();
}

void UIMatchScreenMatchPanel::ShowViewButton()
{
    const MatchScreen* screen = MatchScreen::instance();
    viewButtonLabel.SetTextFromID(screen && screen->is3DView() ? "KVO_C_Loc_9810" : "KVO_C_Loc_9811");
}

void UIMatchScreenMatchPanel::OnEnter()
{
    if (mLiveWidget)
        mLiveWidget->OnEnter();
    ShowViewButton();
    QueueTutorialEvent("Tutorial_MatchScreen_Tab_Match");
}

void UIMatchScreenMatchPanel::OnExit()
{
    if (mLiveWidget)
        mLiveWidget->OnExit();
}

void UIMatchScreenMatchPanel::OnUIRefreshUpdate()
{
    if (mLiveWidget)
        mLiveWidget->OnEnter();
}

// Scorecard

void UIMatchScreenScorecardPanel::OnStart()
{
    if (scoreCard)
        scoreCard->OnStart();
}

void UIMatchScreenScorecardPanel::OnEnter()
{
    if (scoreCard)
        scoreCard->Open();
    UpdateData();
    QueueTutorialEvent("Tutorial_MatchScreen_Tab_Scorecard");
}

void UIMatchScreenScorecardPanel::UpdateData()
{
    const engine::SimData* match = Match();
    const bool hasInnings = match && !match->innings.empty();
    emptyState.SetActive(!hasInnings);
    if (scoreCard && hasInnings)
        scoreCard->UpdateData();
    resultLabel.SetText(match && match->state() == engine::MatchState::Finished ? MatchResultText(*match)
                                                                                : std::string());
}

// Batting order

void UIPlayerTacticPicker::OnCreate()
{
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].OnValueChanged(lifetime, [this, i](bool isOn) {
            if (isOn && mOnValueChange)
                mOnValueChange(static_cast<model::Mindset>(i));
        });
}

void UIPlayerTacticPicker::Setup(model::MindsetType type, Listener onValueChange)
{
    header.SetText(Localisation::Localise(MainText(type == model::MindsetType::Batting ? 9832 : 9833)));
    mOnValueChange = std::move(onValueChange);
}

void UIPlayerTacticPicker::SetTactic(model::Mindset mindset)
{
    toggles[ToIndex(mindset)].SetIsOn(true);
}

void UISimBattingPlayerEntry::Setup(engine::SimPlayer& player, int order, bool active, Action onMentalityChange)
{
    mAction = std::move(onMentalityChange);
    mPlayer = &player;
    nameLabel.SetText(player.GetName(false));
    const engine::SimPlayerStatistics& figures = player.statistics;
    const bool hasBatted = std::ranges::find(player.team.battersHistory, &player) != player.team.battersHistory.end();
    figuresLabel.SetText(hasBatted ? fmt::format("{} ({})", figures.runs, figures.ballsFaced) : std::string());
    if (tacticPicker)
    {
        tacticPicker->Setup(model::MindsetType::Batting, [this](model::Mindset mindset) {
            if (mPlayer && mAction)
                mAction(*mPlayer, mindset);
        });
        tacticPicker->SetTactic(player.strategy.targetData.mentality);
    }
    orderLabel.SetText(std::to_string(order));
    activeContainer.SetActive(active);
    outContainer.SetActive(figures.wicketReason != Outcome::Count);
}

void UIMatchScreenBattingOrderPanel::OnEnter()
{
    UpdateData();
    QueueTutorialEvent("Tutorial_MatchScreen_Tab_BattingOrder");
}

void UIMatchScreenBattingOrderPanel::UpdateData()
{
    engine::SimData* match = Match();
    engine::SimTeam* side = match ? match->FindPlayerTeam() : nullptr;
    if (!side)
        return;
    const engine::BallState* ball = match->innings.empty() ? nullptr : match->GetCurrentBall();
    const engine::SimPlayer* striker = ball ? ball->GetBatter() : nullptr;
    const engine::SimPlayer* nonStriker = ball ? ball->GetNonStrikerBatter() : nullptr;
    // The side's players are in its club's batting order.
    for (int i = 0; i < entries.size(); ++i)
    {
        UISimBattingPlayerEntry* entry = entries[i];
        const bool has = i < static_cast<int>(side->players.size());
        entry->node.SetActive(has);
        if (!has)
            continue;
        engine::SimPlayer& player = *side->players[i];
        const bool active = side->IsBatting() && (&player == striker || &player == nonStriker);
        entry->Setup(player, i + 1, active, &OnMentalityChange);
    }
}

void UIMatchScreenBattingOrderPanel::OnMentalityChange(engine::SimPlayer& player, model::Mindset mindset)
{
    player.strategy.targetData.mentality = mindset;
}

// Tactics

void UIMatchScreenTacticsPanel::OnEnter()
{
    UpdateData();
    QueueTutorialEvent(order() == model::PlayerOrder::Batting ? "Tutorial_MatchScreen_Tab_BattingTactics"
                                                              : "Tutorial_MatchScreen_Tab_BowlingTactics");
    QueueTutorialEvent("Tutorial_MatchScreen_Tab_AnyTactics");
}

void UIMatchScreenTacticsPanel::UpdateData()
{
    engine::SimData* match = Match();
    engine::SimTeam* side = match ? match->FindPlayerTeam() : nullptr;
    if (!side || tacticWidgets.empty())
        return;
    const model::PlayerOrderTacticDataContainer* data =
        side->strategy.targetData.tactics.GetTacticsDataByContext(order());
    if (!data || data->selectedSaveSlotIndex < 0 ||
        data->selectedSaveSlotIndex >= static_cast<int>(data->tacticSaveSlots.size()))
        return;
    const model::TacticSaveSlot& slot = data->tacticSaveSlots[data->selectedSaveSlotIndex];
    std::vector<std::string> icons(ToIndex(model::TacticsEnum::Count));
    for (const model::TacticDatabaseEntry& row : model::Databases::instance().tacticsDatabase().data)
        if (ToIndex(row.tacticName) >= 0 && ToIndex(row.tacticName) < static_cast<int>(icons.size()))
            icons[ToIndex(row.tacticName)] = row.icon;
    for (int i = 0; i < tacticWidgets.size(); ++i)
    {
        UITacticWidget* widget = tacticWidgets[i];
        const bool has = i < static_cast<int>(slot.tacticItems.size());
        widget->node.SetActive(has);
        if (!has)
            continue;
        const model::Tactic& tactic = slot.tacticItems[i];
        const bool hasIcon = tactic.tacticEnum >= 0 && tactic.tacticEnum < static_cast<int>(icons.size());
        widget->Setup(
            tactic, [this](model::TacticsEnum type, int option) { OnDataChanged(type, option); },
            hasIcon ? icons[tactic.tacticEnum] : std::string());
    }
}

void UIMatchScreenTacticsPanel::OnDataChanged(model::TacticsEnum tactic, int option) const
{
    engine::SimData* match = Match();
    engine::SimTeam* side = match ? match->FindPlayerTeam() : nullptr;
    if (!side)
        return;
    model::PlayerOrderTacticDataContainer* data = side->strategy.targetData.tactics.GetTacticsDataByContext(order());
    if (!data || data->selectedSaveSlotIndex < 0 ||
        data->selectedSaveSlotIndex >= static_cast<int>(data->tacticSaveSlots.size()))
        return;
    for (model::Tactic& item : data->tacticSaveSlots[data->selectedSaveSlotIndex].tacticItems)
        if (item.tacticEnum == ToIndex(tactic))
        {
            item.selectedTacticIndex = option;
            return;
        }
}

// Fielding

void UIMatchScreenFieldingPanel::OnEnter()
{
    if (!mStarted && mFieldingWidget)
    {
        mFieldingWidget->OnStart();
        mFieldingWidget->EnableAutoOrderButton(false);
        mFieldingWidget->EnableEvents(false);
        mStarted = true;
    }
    EnterFielding();
    QueueTutorialEvent("Tutorial_MatchScreen_Tab_Fielding");
}

void UIMatchScreenFieldingPanel::EnterFielding()
{
    const MatchScreen* screen = MatchScreen::instance();
    if (!mFieldingWidget || !screen || !screen->match())
        return;
    const engine::SimData& match = *screen->match();
    const bool powerplay = !match.innings.empty() && match.GetCurrentInning().IsPowerPlayActive();
    mPlaystyle = powerplay ? model::Playstyle::Powerplay : model::Playstyle::Guardplay;
    mFieldingWidget->OnEnter(mPlaystyle, game::Game::instance().currentMatch);
}

void UIMatchScreenFieldingPanel::OnExit()
{
    if (mFieldingWidget && mStarted)
        mFieldingWidget->OnExit();
}

void UIMatchScreenFieldingPanel::OnUIRefreshUpdate()
{
    // The field changes over at the end of the powerplay.
    const engine::SimData* match = Match();
    const bool powerplay = match && !match->innings.empty() && match->GetCurrentInning().IsPowerPlayActive();
    if ((powerplay ? model::Playstyle::Powerplay : model::Playstyle::Guardplay) != mPlaystyle)
        EnterFielding();
}

}
