#pragma once

#include "game/ports/ScreenRequests.h"
#include "model/competitions/MatchData.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIFixtureEntry.h"
#include "ui/widgets/UITeamData.h"

#include <algorithm>

#include <optional>

namespace model
{
struct LeagueStandingsEntry;
}

namespace ui
{

/// One figure of both clubs, the player's first, with a marker on the side that is better. Equal figures mark neither.
class UICompareEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void SetCompare(const std::string& home, const std::string& away, bool isHomeBetter) const;
    void SetCompare(int home, int away, bool largerIsBetter) const;
    void SetCompare(float home, float away, bool largerIsBetter) const;
    void SetCompareWithPercent(int home, int away, bool largerIsBetter) const;

private:
    /// -1 marks neither.
    void Mark(int better) const;

    scene::Many<scene::Label> values{this, "values"};
    scene::Many<scene::Node> containers{this, "containers"};
};

/// One past result: a mark for a loss, a draw and a win, one of them shown.
class UIMatchResultEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// By `MatchResult`.
    void Show(int result) const { stateContainers.SetActive(true, result); }

    /// Hides every mark.
    void Hide() const { stateContainers.SetActive(false); }

private:
    scene::Node stateContainers{this, "stateContainers"};
};

/// The latest results of both clubs side by side, the player's first.
class UICompareMatchResultEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// The results that both rows can show.
    int Count() const { return std::min(homeResult.size(), awayResult.size()); }

    scene::Many<UIMatchResultEntry> homeResult{this, "homeResult"};
    scene::Many<UIMatchResultEntry> awayResult{this, "awayResult"};
};

/// The player's club beside an opponent before a match: kick-off, league figures with a mark on the better side,
/// fielding cohesion and the latest results. Looking at the next league opponent here is the scouting step of the
/// match preparation.
class PreMatchScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;
    using CompareEntry = UICompareEntry;
    using MatchResultEntry = UIMatchResultEntry;
    using CompareMatchResultEntry = UICompareMatchResultEntry;

    enum class Mode
    {
        DailyMatch,
        QuickMatch,
        TeamCompare,
    };

    using Requests = std::tuple<game::TeamComparison, game::FixtureComparison>;

    /// Set just before the screen opens.
    void SetMode(Mode mode, std::optional<model::MatchData> fixture);
    void OnRequest(const game::TeamComparison& request) { SetMode(Mode::TeamCompare, request.fixture); }
    void OnRequest(const game::FixtureComparison& request) { SetMode(Mode::DailyMatch, request.fixture); }
    void OnEnter() override;
    void OnExit() override;

    Mode mode() const { return mMode; }

private:
    void ShowEmpty(bool isEmpty) const;
    void SetKickOff(bool inPlayoffs) const;
    /// The play-offs that the club's place leads to, in that bracket's colour; white outside the play-offs.
    void ShowPlayoffState(bool inPlayoffs) const;
    void SetCompares(int ownPosition, int opponentPosition, const model::LeagueStandingsEntry& ownEntry,
                     const model::LeagueStandingsEntry& opponentEntry) const;
    void SetFieldingCompares(const std::string& ownId, const std::string& opponentId);
    /// The club's fixtures before the next one, newest first: the play-off fixtures it has played, then the league
    /// rounds back from the last.
    void SetMatchHistory(const std::string& teamID, const scene::Many<UIFixtureEntry>& rows,
                         const scene::Many<UIMatchResultEntry>& resultPips) const;

    scene::Many<scene::Node> modeContainers{this, "modeContainers"};
    scene::Node leagueContainers{this, "leagueContainers"};
    scene::Node playoffContainers{this, "playoffContainers"};
    scene::Node emptyContainers{this, "emptyContainers"};
    scene::Node contentContainers{this, "contentContainers"};
    scene::Label playoffProgressLabel{this, "playoffProgressLabel"};
    scene::Label playoffStateLabel{this, "playoffStateLabel"};
    scene::Many<scene::Image> playoffBacking{this, "playoffBacking"};
    scene::Many<scene::Node> championshipContainers{this, "championshipContainers"};
    scene::Many<scene::Node> openContainers{this, "openContainers"};
    scene::One<UITeamData> homeTeamData{this, "homeTeamData"};
    scene::One<UITeamData> awayTeamData{this, "awayTeamData"};
    /// The fixture compared: its round and both clubs' places in the table.
    scene::One<UIFixtureEntry> fixtureEntry{this, "fixtureEntry"};
    scene::Label startDate{this, "startDate"};
    scene::Label startTime{this, "startTime"};
    scene::One<UICompareEntry> standing{this, "standing"};
    scene::One<UICompareEntry> points{this, "points"};
    scene::One<UICompareEntry> wins{this, "wins"};
    scene::One<UICompareEntry> losses{this, "losses"};
    scene::One<UICompareEntry> nrr{this, "nrr"};
    scene::One<UICompareEntry> wicketsTaken{this, "wicketsTaken"};
    scene::One<UICompareEntry> fieldingNormalplay{this, "fieldingNormalplay"};
    scene::One<UICompareEntry> fieldingPowerplay{this, "fieldingPowerplay"};
    /// A row of result pips for each club, newest first, each pip with a mark for a loss, a draw and a win.
    scene::One<UICompareMatchResultEntry> matchHistory{this, "matchHistory"};
    scene::Many<UIFixtureEntry> homePreviousFixtures{this, "homePreviousFixtures"};
    scene::Many<UIFixtureEntry> awayPreviousFixtures{this, "awayPreviousFixtures"};

    std::optional<model::MatchData> matchData;
    Mode mMode = Mode::DailyMatch;
};

}
