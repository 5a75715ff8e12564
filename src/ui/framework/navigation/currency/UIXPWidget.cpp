/*
 * Shows the career record of the running game. Setup follows the games and waits, if need be, for
 * the first XP update; SetupMetaData then draws the tier, the target, the points and the unclaimed
 * rewards in one go. OnValueChange redraws only the points and the bar, so it can also be called
 * step by step while XP icons land.
 */
#include "ui/framework/navigation/currency/UIXPWidget.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/save/CareerXPUserData.h"
#include "presentation/graphics/Art.h"

namespace ui
{

using GameUtility::LabelText::IntValue;

namespace
{

constexpr int kNoTarget = -1;

const model::CareerXPUserData& Road()
{
    return game::Game::instance().careerXPManager.careerXPUserData();
}

}

void UIXPWidget::Setup()
{
    // The first record of this game and of each one made later: a career begun again starts its road afresh.
    mFollowingGames.Renew();
    if (app::App::exists())
        app::App::instance().FollowGames(mFollowingGames, [this](game::Game& game) { ShowFirstRecord(game); });
    else if (game::Game::isActive())
        ShowFirstRecord(game::Game::instance());
}

void UIXPWidget::ShowFirstRecord(game::Game& game)
{
    mAwaitingRecord.Renew();
    if (game.careerXPManager.isReady())
        return SetupMetaData();
    // The handler ends its own connection, so later XP updates do not redraw the widget from here.
    game.careerXPManager.OnXPUpdate.Connect(mAwaitingRecord, [this] {
        mAwaitingRecord.Renew();
        SetupMetaData();
    });
}

void UIXPWidget::SetupMetaData()
{
    const model::CareerXPUserData& road = Road();
    const int target = road.GetTargetXP().value_or(kNoTarget);
    const State state = target == kNoTarget ? State::Complete : State::Incomplete;
    // The numeric value of the state goes into this call, so the order of the enumerators matters.
    m_StateObjects.SetActive(true, static_cast<int>(state));
    // At the top of the road the text below would read -1, so its label is hidden.
    targetPoints.SetActive(state == State::Incomplete);
    targetPoints.SetText(IntValue(target));
    OnValueChange(road.currentLevelXP);

    claimContainer.SetActive(road.GetUnclaimedRewardCount() != 0);
    claimAmount.SetText(IntValue(road.GetUnclaimedRewardCount()));

    if (const auto* level = model::Databases::instance().careerXPDatabase().GetEntry(road.tierID))
    {
        tierLabel.SetText(IntValue(level->tiers));
        tierImage.SetSprite(presentation::Art::Picture(level->icon));
    }
}

void UIXPWidget::OnValueChange(int newValue) const
{
    const int target = Road().GetTargetXP().value_or(kNoTarget);
    currentPoints.SetText(IntValue(newValue));
    // With no target, or a target of 0, the bar is full and nothing is divided. 150 points of 600
    // fill 0.25.
    progressBar.SetFillAmount(target >= 1 ? static_cast<float>(newValue) / target : 1);
}

}
