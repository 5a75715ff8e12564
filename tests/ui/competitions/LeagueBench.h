/*
 * Gathers league widgets of one layout into a single behaviour, so that a test can place the
 * layout once and reach the widgets in it as typed members.
 */
#pragma once

#include "ui/competitions/CompetitionRows.h"
#include "ui/widgets/HomeCompetitionWidgets.h"
#include "ui/widgets/UICareerLeagueWidget.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UIFixtureEntry.h"
#include "ui/widgets/UILeagueData.h"

/// The league's widgets on one layout, as home and the fixtures place them.
struct LeagueBench : scene::Behaviour
{
    using Behaviour::Behaviour;

    // Each handle is tied to this behaviour and to a name, so a renamed node needs the same change
    // here.
    scene::One<ui::UICompetitionsData> badge{this, "badge"};
    scene::One<ui::UILeagueData> tierCard{this, "tierCard"};
    // Unlike the other handles this is a list: a test takes rows[0] and dereferences it.
    scene::Many<ui::UIFixtureEntry> rows{this, "rows"};
    scene::One<ui::UICareerLeagueWidget> season{this, "season"};
    scene::One<ui::UIMatchPrepWidget> preparation{this, "preparation"};
    scene::One<ui::UIQuickMatchRewardWidget> weeklyReward{this, "weeklyReward"};
    scene::One<ui::UICompetitionsRewardsEntry> prize{this, "prize"};
    scene::One<ui::UIMatchPrepBonusWidget> bonus{this, "bonus"};
    scene::One<ui::UILeagueQualificationEntry> qualification{this, "qualification"};
    scene::One<ui::UIMatchHistoryEntry> historyLine{this, "historyLine"};
    scene::One<ui::UIWinLossEntry> resultMark{this, "resultMark"};
};
