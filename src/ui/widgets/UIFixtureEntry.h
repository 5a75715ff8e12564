#pragma once

#include "model/competitions/LeagueStandings.h"
#include "model/competitions/MatchData.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UITeamData.h"

#include <optional>
#include <span>

namespace ui
{

/// One fixture or result of the career league. The viewer's club stands on the left, so a player who plays away
/// reads his own score first; any other fixture stands home on the left.
class UIFixtureEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// `Count` for a league match.
    using PlayoffProgress = model::PlayoffProgress;

    /// An empty viewer is the local player. Without standings no positions are shown.
    void Setup(const model::MatchData* match, std::span<const model::LeagueStandingsEntry> standings,
               const std::string& viewerAccountID = {}, PlayoffProgress progress = PlayoffProgress::Count);

    /// ":18.4": overs as a scorer writes them, after the row's colon.
    static std::string FormatOvers(float overs) { return FormatFigure(overs, ":0.#"); }
    /// ":7.25", after the row's colon.
    static std::string FormatRunRate(float runRate) { return FormatFigure(runRate, ":0.##"); }
    /// "7.25": the bracket's run rates stand without the colon.
    static std::string FormatPlayoffRunRate(float runRate) { return FormatFigure(runRate, "0.##"); }
    /// "02/03" for the second of March, in the device's time; empty for no date.
    static std::string ShortDateText(DateTime utc);

private:
    void OnCreate() override;
    /// The pre-match view of the row's fixture.
    void OnCompareButton() const;
    static std::string FormatFigure(float value, std::string_view pattern);
    void SetupResult(const model::MatchData& match, bool viewerIsHome);
    void SetupTeams(const std::string& left, const std::string& right);
    void SetupRound(const model::MatchData& match, PlayoffProgress progress);
    void SetupStandings(std::span<const model::LeagueStandingsEntry> standings, const std::string& left,
                        const std::string& right);
    void SetupFigures(const model::MatchHistory& history, bool leftIsHome);

    scene::Node fixtureContainer{this, "fixtureContainer"};
    scene::Node resultContainer{this, "resultContainer"};
    scene::Node playerBackingContainer{this, "playerBackingContainer"};
    scene::Many<UITeamData> teamData{this, "teamData"};
    scene::Many<UITeamData> m_AwayTeamData{this, "m_AwayTeamData"};
    scene::Many<scene::Node> unknownTeamData{this, "unknownTeamData"};
    scene::Node disableUnkownHomeContainers{this, "disableUnkownHomeContainers"};
    scene::Node disableUnkownAwayContainers{this, "disableUnkownAwayContainers"};
    scene::Many<scene::Label> standingsLabel{this, "standingsLabel"};
    scene::Many<scene::Image> standingsBacking{this, "standingsBacking"};
    scene::Many<scene::Label> oversLabel{this, "oversLabel"};
    scene::Many<scene::Label> resultsLabel{this, "resultsLabel"};
    scene::Many<scene::Label> rrLabel{this, "rrLabel"};
    scene::Label winnerLabel{this, "winnerLabel"};
    scene::Label resultStatementLabel{this, "resultStatementLabel"};
    scene::Node m_WinContainers{this, "m_WinContainers"};
    scene::Node m_DrawContainers{this, "m_DrawContainers"};
    scene::Node m_LossContainers{this, "m_LossContainers"};
    scene::Label dateLabel{this, "dateLabel"};
    scene::Label roundLabel{this, "roundLabel"};
    scene::Label roundOutOfLabel{this, "roundOutOfLabel"};
    scene::Button compareButton{this, "compareButton"};

    std::optional<model::MatchData> mData;
    /// The winner's name that a late answer brings belongs to this fixture only.
    Lifetime mWinnerLookup;
};

}
