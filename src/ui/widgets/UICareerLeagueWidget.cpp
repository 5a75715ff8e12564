/*
 * Shows where a club stands in the career league. The overload for a team takes the league from
 * the running game, and the other finds the club's row in freshly built standings and derives the
 * labels and the result pips from it. When the game, the league data, the tier or the row is
 * lacking, the set-up returns before it writes a label, so the widget keeps what it showed.
 */
#include "ui/widgets/UICareerLeagueWidget.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/team/Team.h"

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kMatchesPlayedFixture = FrontendText(10001456);
constexpr TextId kMatchesPlayed = FrontendText(10001438);

}

std::vector<model::MatchResult> UICareerLeagueWidget::Pips(std::span<const model::MatchResult> results, int count)
{
    // This also keeps a negative count away from the resize below, where it would turn into a huge
    // size.
    if (count < 1)
        return {};
    // Seven results with a count of 5 start at index 2 and keep the last five. Three results start
    // at 0, and the resize adds two empty pips.
    const int first = std::max(0, static_cast<int>(results.size()) - count);
    std::vector<model::MatchResult> pips(results.begin() + first, results.end());
    pips.resize(count, model::MatchResult::Count);
    return pips;
}

void UICareerLeagueWidget::Setup(const model::Team& team)
{
    if (game::Game::isActive())
        if (const model::LeagueUserData* league = game::Game::instance().leagueManager.leagueUserData())
            Setup(*league, team.playfabID);
}

void UICareerLeagueWidget::Setup(const model::LeagueUserData& leagueUserData, const std::string& accountID)
{
    const std::string account =
        !accountID.empty() ? accountID : (app::App::exists() ? app::App::instance().GetPlayerID() : std::string());
    const model::CareerLeagueData* career =
        leagueUserData.careerLeagueData ? &*leagueUserData.careerLeagueData : nullptr;
    const model::LeagueDatabaseEntry* tier =
        career ? model::Databases::instance().leaguesDatabase().GetLeague(career->leagueID) : nullptr;
    // The tier is null whenever the career data is, so testing it first is what makes the second
    // test valid on a null career.
    if (!tier || !career->leagueData)
        return;
    // The row used below is a reference into this local list, which must therefore last until the
    // pips are shown.
    const std::vector<model::LeagueStandingsEntry> standings = career->leagueData->BuildStandingsData(account);
    // The club's last entry, should the table hold it twice.
    const auto last =
        std::ranges::find(standings.rbegin(), standings.rend(), account, &model::LeagueStandingsEntry::playfabID);
    if (last == standings.rend())
        return;
    const model::LeagueStandingsEntry& entry = *last;
    // The distance to the reverse end is the row's index plus one. A row at index 2 gives 3 - 1 =
    // 2, and the label is given place 3.
    const int position = static_cast<int>(standings.rend() - last) - 1;

    // Eight teams play 7 matches each in a single round and 14 over two legs.
    const int perTeam = (tier->teamCount - 1) * (tier->leagueFormat == model::LeagueFormat::TwoLegs ? 2 : 1);
    const StringVariableParser played{.intValue1 = entry.matchesPlayed, .intValue2 = perTeam};
    matchesPlayedFixtureLabel.SetText(Localise(kMatchesPlayedFixture, played));
    matchesPlayedLabel.SetText(Localise(kMatchesPlayed, played));
    positionLabel.SetText(GameUtility::FormatPosition(position + 1));

    // The layout decides how many pips there are; one that gives no count shows none.
    const int count = node.Has("scoreResultEntryCount") ? node.GetInt("scoreResultEntryCount") : 0;
    const std::vector<model::MatchResult> pips = Pips(entry.resultsList, count);
    scoreResultGrid.Show(static_cast<int>(pips.size()),
                         [&](scene::Node& pip, int index) { pip.Set("result", ToIndex(pips[index])); });
}

}
