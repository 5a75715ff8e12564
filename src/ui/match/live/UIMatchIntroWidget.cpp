/*
 * Fills the toss screen from the match and shows it; the button's press sets a flag that can be
 * polled until the player goes on.
 */
#include "ui/match/live/UIMatchIntroWidget.h"

#include "engine/delivery/CoinTossState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"

namespace ui
{

void UIMatchIntroWidget::OnCreate()
{
    continueButton.OnClick(lifetime, [this] { OnContinueButton(); });
}

void UIMatchIntroWidget::Show(const engine::SimData& match)
{
    // A press leaves the flag set, so without this a second showing would count as passed at once.
    mIsReady = false;
    homeName.SetText(match.teams()[0]->name());
    awayName.SetText(match.teams()[1]->name());
    const engine::CoinTossState& toss = match.coinToss();
    const engine::SimTeam& winner = toss.GetWinningTossTeam();
    if (teamData)
        teamData->Setup(winner.team);
    batStatusLabel.SetText(Localisation::LocaliseForLabel(
        toss.tossWinnerWantsBatting ? "KVO_C_Loc_150" : "KVO_C_Loc_151", {.stringValue1 = winner.name()}));
    node.SetActive(true);
}

void UIMatchIntroWidget::Hide()
{
    node.SetActive(false);
}

}
