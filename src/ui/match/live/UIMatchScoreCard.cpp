#include "ui/match/live/UIMatchScoreCard.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "ui/widgets/MatchScoreText.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

constexpr TextId kFirstInnings = MainText(3115);
constexpr TextId kSecondInnings = MainText(3116);

bool IsInSecondInnings(const engine::SimData& match)
{
    return match.currentInningIndex() == 1;
}

/// Toggle i stands for team i of the match.
int ToggleOf(const engine::SimData& match, const engine::SimTeam& side)
{
    return match.teams()[0].get() == &side ? 0 : 1;
}

}

engine::SimData* UIMatchScoreCard::Match()
{
    return game::Game::isActive() ? game::Game::instance().currentMatch.get() : nullptr;
}

void UIMatchScoreCard::ReadLayoutOptions()
{
    if (node.Has("toggleContainersForSecondInning"))
        toggleContainersForSecondInning = node.GetBool("toggleContainersForSecondInning");
    if (node.Has("hideToggleFirstInning"))
        hideToggleFirstInning = node.GetBool("hideToggleFirstInning");
}

void UIMatchScoreCard::OnStart()
{
    node.SetActive(false);
    for (int i = 0; i < teamToggles.size(); ++i)
        teamToggles[i].OnValueChanged(lifetime, [this](bool value) {
            if (!mIsSettingToggles)
                OnTeamToggle(value);
        });
}

void UIMatchScoreCard::Open(Action onComplete)
{
    mOnComplete = std::move(onComplete);
    ReadLayoutOptions();
    node.SetActive(true);
    const engine::SimData* match = Match();
    if (!match || match->innings.empty())
        return;
    ShowSecondToggle(*match);
    for (int i = 0; i < teamNames.size(); ++i)
        teamNames[i].SetText(match->teams()[i == 0 ? 0 : 1]->name());
    RefreshToggles();
    UpdateData();
}

void UIMatchScoreCard::ShowSecondToggle(const engine::SimData& match)
{
    // The side batting second has nothing to show before its innings, where the layout asks so.
    const int secondToggle = ToggleOf(match, match.inningFirstHalf().battingTeam()) == 0 ? 1 : 0;
    if (secondToggle < teamToggles.size())
        teamToggles[secondToggle].SetActive(IsInSecondInnings(match) || !hideToggleFirstInning);
}

void UIMatchScoreCard::SetTogglesQuietly(int on)
{
    mIsSettingToggles = true;
    for (int i = 0; i < teamToggles.size(); ++i)
        teamToggles[i].SetIsOn(i == on);
    mIsSettingToggles = false;
}

void UIMatchScoreCard::RefreshToggles()
{
    const engine::SimData* match = Match();
    if (!match || match->innings.empty())
        return;
    const bool second = IsInSecondInnings(*match);
    SetTogglesQuietly(ToggleOf(*match, match->GetCurrentInning().battingTeam()));
    mInningID = second ? 1 : 0;
    mInningInPlay = match->currentInningIndex();
    if (toggleContainersForSecondInning)
        containersForSecondInning.SetActive(second);
}

void UIMatchScoreCard::OnTeamToggle(bool value)
{
    const engine::SimData* match = Match();
    if (!value || !match || match->innings.empty())
        return;
    const bool chosenIsFirstTeam = !teamToggles.empty() && teamToggles[0].isOn();
    const engine::SimTeam& chosen = *match->teams()[chosenIsFirstTeam ? 0 : 1];
    mInningID = &match->inningFirstHalf().battingTeam() != &chosen ? 1 : 0;
    UpdateData();
}

void UIMatchScoreCard::UpdateData()
{
    const engine::SimData* match = Match();
    if (!match || match->innings.empty())
        return;
    if (match->currentInningIndex() != mInningInPlay)
    {
        ShowSecondToggle(*match);
        RefreshToggles();
    }
    const bool hasSecond = match->innings.size() > 1;
    SetupInningData(mInningID == 1 && hasSecond ? match->inningSecondHalf() : match->inningFirstHalf());
}

void UIMatchScoreCard::SetupInningData(const engine::InningState& innings)
{
    const engine::SimData* match = Match();
    const int overs = match ? match->format.oversPerInning : 0;
    const bool isSecond = match && match->innings.size() > 1 && &match->inningSecondHalf() == &innings;
    const std::string header = Localisation::Localise(isSecond ? kSecondInnings : kFirstInnings, {.intValue1 = overs});
    headerLabels.SetText(header);

    const engine::SimTeam& batting = innings.battingTeam();
    const engine::SimTeam& bowling = innings.bowlingTeam();
    // Overs and balls of the legal balls, as the top bar writes them: 4.5 after four overs and five balls.
    const std::string done = innings.GetBallsPlayed(true) > 0 ? MatchScoreText::OversAndBalls(batting) : "0";
    overLabels.SetText(fmt::format("{0}\n{1}/{2}", header, done, overs));

    if (scoreCardTeam)
        scoreCardTeam->Setup(batting, match);

    for (int i = 0; i < batters.size(); ++i)
    {
        const bool has = i < static_cast<int>(batting.battersHistory.size());
        batters[i]->SetActive(has);
        if (!has)
            continue;
        const engine::SimPlayer* player = batting.battersHistory[i];
        const bool atCrease = player == batting.currentBatter() || player == batting.otherBatter();
        batters[i]->Setup(*player, atCrease);
    }

    // Each bowler once, in the order they first bowled.
    std::vector<const engine::SimPlayer*> spells;
    for (const engine::SimPlayer* player : bowling.bowlerHistory)
        if (player && std::ranges::find(spells, player) == spells.end())
            spells.push_back(player);
    for (int i = 0; i < bowlers.size(); ++i)
    {
        const bool has = i < static_cast<int>(spells.size());
        bowlers[i]->SetActive(has);
        if (has)
            bowlers[i]->Setup(*spells[i], spells[i] == bowling.currentBowler);
    }
}

void UIMatchScoreCard::Close()
{
    node.SetActive(false);
    if (mOnComplete)
        mOnComplete();
}

}
