/*
 * These tests place a bench of trophy widgets from a layout, fill them from the honours in the
 * save and read back the labels and active flags of their named nodes. SetHonours writes the
 * save's league record, Setup or SetupLeagueTierTrophy then fills a widget, and the checks follow.
 * A widget is filled again after the record changes, so the order of those calls matters. Wait or
 * RunFrames stands between a change and whatever depends on drawn frames, such as a picture or a
 * tap.
 */
#include "game/Game.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/widgets/UITrophyEntry.h"

using model::Competition;
using ui::Trophy;
using ui::UITrophyEntry;

namespace
{

struct TrophyBench : scene::Behaviour
{
    using Behaviour::Behaviour;

    scene::One<UITrophyEntry> league{this, "league"};
    scene::One<UITrophyEntry> cup{this, "cup"};
    scene::One<UITrophyEntry> tier{this, "tier"};
    scene::One<Trophy> large{this, "large"};
};

class TrophyEntries : public UiTest
{
protected:
    /// The club's honours, in the league of that tier.
    void SetHonours(int leagueID, int championshipWins, int openWins)
    {
        // A new record replaces the save's old one, so honours from an earlier call in the same
        // test do not add up with these.
        auto league = std::make_shared<model::LeagueUserData>();
        league->careerLeagueData.emplace().leagueID = leagueID;
        league->championshipWins = championshipWins;
        league->openWins = openWins;
        game().save().leagueUserData = league;
    }

    /// The league tier whose piece the trophy shows, or -1.
    static int ShownPiece(const UITrophyEntry& entry)
    {
        // The pieces share one name, so the deep search serves only to reach their parent. The
        // walk then counts the children of that name alone: with some other node first and the
        // pieces after it, the first piece still has index 0.
        const scene::Node pieces = scene::Node(&entry, "trophy").FindDeep("CenterPieces").parent();
        int shown = -1, index = 0;
        for (const scene::Node& piece : pieces.children())
            if (piece.name() == "CenterPieces")
            {
                if (piece.activeSelf())
                    shown = index;
                ++index;
            }
        return shown;
    }
};

}

TEST_F(TrophyEntries, CountBothChampionshipsOnTheLeagueTrophyAndTheTierItStandsFor)
{
    const model::LeaguesDatabase& leagues = model::Databases::instance().leaguesDatabase();
    // The two counts differ, so the expected sum of 5 cannot be mistaken for either championship
    // alone (3 or 2).
    SetHonours(leagues.GetTopBasicLeague().ID, 3, 2);
    auto& bench = Place<TrophyBench>("TrophyBench");
    bench.league->Setup(Competition::CareerLeague, false);
    bench.cup->Setup(Competition::Cup, false);
    bench.tier->SetupLeagueTierTrophy(2);
    bench.large->ApplyTeamColour(&game().team());
    bench.large->SetCenterPeice(leagues.GetTopBasicLeague().ID);
    bench.large->SetText(game().team().name());
    Wait();
    Shoot("trophy-entries");

    const auto wins = [](const UITrophyEntry& entry) { return scene::Label(&entry, "winCount").text(); };
    const auto shows = [](const UITrophyEntry& entry, const char* name) {
        return scene::Node(&entry, name).activeSelf();
    };
    EXPECT_EQ(wins(*bench.league), "5");
    EXPECT_TRUE(shows(*bench.league, "winsContainer"));
    EXPECT_FALSE(shows(*bench.league, "noWinsContainer"));
    EXPECT_FALSE(shows(*bench.league, "nonLeagueContainers"));
    EXPECT_EQ(scene::Label(bench.league.get(), "leagueName").text(), "League titles");
    // The top tier has nothing above it to be promoted to, so its trophy is the one of the tier below.
    EXPECT_EQ(ShownPiece(*bench.league), leagues.GetPenultimateBasicLeague().ID);

    EXPECT_EQ(wins(*bench.cup), "0");
    EXPECT_TRUE(shows(*bench.cup, "noWinsContainer"));
    EXPECT_TRUE(shows(*bench.cup, "nonLeagueContainers"));
    EXPECT_EQ(ShownPiece(*bench.cup), -1);

    EXPECT_EQ(wins(*bench.tier), "0");
    EXPECT_TRUE(shows(*bench.tier, "noWinsContainer"));
    // The tier's ID comes back as the index of the active piece, so the pieces have to stand in
    // the layout in the order of the league IDs.
    EXPECT_EQ(ShownPiece(*bench.tier), 2);
    EXPECT_EQ(scene::Label(bench.tier.get(), "leagueName").text(), leagues.GetLeague(2)->GetName());

    // Each championship's own trophy counts its titles, and the cabinet's tier that the league trophy stands for
    // holds them all: a title won is never called not won.
    const struct
    {
        Competition competition;
        const char* wins;
    } championships[] = {{Competition::WorldChampionship, "3"}, {Competition::OpenChampionship, "2"}};
    for (const auto& c : championships)
    {
        // The cup widget showed no wins before, so this also covers the change of containers on a
        // reused widget.
        bench.cup->Setup(c.competition, false);
        EXPECT_EQ(wins(*bench.cup), c.wins) << static_cast<int>(c.competition);
        EXPECT_TRUE(shows(*bench.cup, "winsContainer")) << static_cast<int>(c.competition);
    }
    bench.tier->SetupLeagueTierTrophy(leagues.GetPenultimateBasicLeague().ID);
    EXPECT_EQ(wins(*bench.tier), "5");
    EXPECT_TRUE(shows(*bench.tier, "winsContainer"));
    // Filling tier 2 straight after a tier that showed 5 proves that the count does not linger.
    bench.tier->SetupLeagueTierTrophy(2);
    EXPECT_EQ(wins(*bench.tier), "0");

    // A tier that is not the top keeps its own trophy.
    SetHonours(1, 0, 0);
    bench.league->Setup(Competition::CareerLeague, false);
    EXPECT_EQ(ShownPiece(*bench.league), 1);
    EXPECT_EQ(wins(*bench.league), "0");
}

TEST_F(TrophyEntries, OpenTheCabinetOnTheirCompetition)
{
    SetHonours(0, 1, 0);
    auto& bench = Place<TrophyBench>("TrophyBench");
    bench.league->Setup(Competition::CareerLeague, false);
    Wait();
    Tap(scene::Node(bench.league.get(), "button"));
    run->RunFrames(5);
    // The pointer is asserted because the next line dereferences it.
    ASSERT_NE(manager->currentScreen(), nullptr);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::TrophyCabinetScreen);
}
