/*
 * Covers the club as a new career receives it and as the player may change it: the stored records,
 * each country's starting side, name, emblem and kits, and the place on the leaderboards. Requests
 * go through Call as a client sends them, while With opens the career on the server to inspect or
 * arrange it directly. A refused change to the club comes back as a result with its record missing
 * and not as an error, so the tests look for the empty member and compare snapshots.
 */
#include "backend/TestBackend.h"
#include "backend/career/Rewards.h"
#include "model/design/GameStartDesignData.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;

TEST(NewCareer, StoresEveryRecordThatTheClientNeedsAndASecondSetUpChangesNothing)
{
    TestBackend backend;
    const auto stored = backend.Snapshot();
    // The expected records come from SaveData's own list, so a newly added entry must be stored at
    // the setup or be named as an exception here.
    for (const SaveData::Entry& entry : SaveData::Entries())
        EXPECT_EQ(stored.contains(std::string(entry.name)),
                  entry.name != "CupUserData" && entry.name != "ClientVersionUserData")
            << entry.name;
    EXPECT_TRUE(stored.contains("LeagueTeamData"));

    SaveData save;
    save.Parse(stored);
    EXPECT_EQ(save.gameStateUserData->newGameCurrentState, NewGameStep::TutorialStages);
    EXPECT_EQ(save.leagueUserData->Progress(), LeagueProgress::LeagueStart);
    EXPECT_TRUE(save.tacticsUserData->IsValid());
    // The squad is spread over several collections, and the squad's record only names their keys.
    // A key without its record would leave a part of the squad that cannot be loaded.
    for (const std::string& key : save.squadUserData->GetCollectionKeys())
        EXPECT_TRUE(stored.contains(key)) << key;

    backend.Call<AzureFunction::RequestNewGameUserDataSetup>();
    // Equal snapshots show that the repeated setup did not draw or pay anything afresh.
    EXPECT_EQ(backend.Snapshot(), stored);
    EXPECT_TRUE(backend.log.Errors().empty());
}

TEST(NewCareer, EachCountryStartsWithItsOwnPlayersInALegalSide)
{
    for (const StartingTeamData& local : GameStartDesignData::instance()->localisedStartingTeamData)
    {
        // The country is given when the backend starts, so each one needs a backend and a career
        // of its own.
        TestBackend backend(TestBackend::Start::WithCareer, {.country = local.countryCode});
        backend.With([&](Career& career) {
            const auto team = career.BuildTeam();
            EXPECT_TRUE(team->squadManager.IsPlayerInStarters(team->GetCaptainID()));
            // The two lists run in parallel: the player at `swapIn[i]` takes the place of the one
            // at `swapOut[i]`, so both are read with the same index.
            for (size_t swap = 0; swap < local.swapIn.size(); ++swap)
                EXPECT_TRUE(team->squadManager.HasCricketer(local.swapIn[swap]) &&
                            !team->squadManager.HasCricketer(local.swapOut[swap]));
        });
    }
}

TEST(Club, TakesItsDetailsOnlyWhenAllOfThemAreAllowed)
{
    TestBackend backend;
    const auto before = backend.Snapshot();
    // Each request breaks a single rule and otherwise holds the values accepted below: markup in
    // the club's name, a name of one letter, the enumerator that ends the list of countries, and
    // emblem 72. A partly applied request would show in the snapshot.
    const RequestUpdateClubDetails refused[] = {
        {{}, "<b>Bold</b>", "Sam", Country::India, 3},
        {{}, "Harbour Heat", "S", Country::India, 3},
        {{}, "Harbour Heat", "Sam", Country::Count, 3},
        {{}, "Harbour Heat", "Sam", Country::India, 72},
    };
    for (const auto& request : refused)
        EXPECT_EQ(backend.Call<AzureFunction::RequestUpdateClubDetails>(request).teamUserData, nullptr);
    EXPECT_EQ(backend.Snapshot(), before);

    backend.Call<AzureFunction::RequestUpdateClubDetails>({{}, "Harbour Heat", "Sam", Country::India, 3});
    // The restart makes the checks read what was stored and not what the server held in memory.
    backend.Restart();
    const auto login = backend.LogIn("device", {.Profile = ProfileConstraints{.ShowDisplayName = true}});
    EXPECT_EQ(login.Payload.Profile->DisplayName, "Harbour Heat");
    EXPECT_EQ(backend.Read<TeamUserData>().GetNationality(), Country::India);
    EXPECT_EQ(backend.Read<TeamCustomisationUserData>().selectedEmblemID, 3);
}

TEST(Club, WearsOnlyWhatItOwnsAndPaysForAKitOnce)
{
    TestBackend backend;
    constexpr int kKitAt30 = 14, kKitAt25 = 12;
    EXPECT_FALSE(backend.Call<AzureFunction::RequestSetNewKitSelection>({{}, kKitAt30, -1}).teamCustomisationUserData);
    EXPECT_FALSE(backend.Call<AzureFunction::RequestSetNewEmblemSelection>({{}, 72}).teamCustomisationUserData);

    // The balance stays at 20 when the purchase is sent again. A second charge of 30 could not
    // even be met from it.
    for (int resend = 0; resend < 2; ++resend)
        EXPECT_EQ(
            backend.Call<AzureFunction::RequestPurchaseKit>({{}, kKitAt30, false}).financesResult->influenceAmount, 20);
    const auto before = backend.Snapshot();
    // The first kit costs 25 and only 20 is left; the second is refused as well, and neither
    // attempt may change a record.
    for (const int kitID : {kKitAt25, 9999})
        EXPECT_FALSE(backend.Call<AzureFunction::RequestPurchaseKit>({{}, kitID, true}).financesResult);
    EXPECT_EQ(backend.Snapshot(), before);

    // The -1 leaves the away kit as it is. That is still the kit bought above, which the purchase
    // put on as the away kit.
    const auto look = backend.Call<AzureFunction::RequestSetNewKitSelection>({{}, 99, -1}).teamCustomisationUserData;
    EXPECT_EQ(std::pair(look->selectedKitStyleID, look->selectedAwayKitStyleID), std::pair(99, kKitAt30));
}

TEST(Leaderboards, RankThePlayerAmongTheBotsByTheCurrentRecords)
{
    TestBackend backend;
    const auto ownRow = [&](const std::string& board) {
        // With a single row asked for around the player, that row must be the player's own.
        const auto rows =
            backend.Call<ClientCall::GetLeaderboardAroundPlayer>({board, backend.playerID, 1}).Leaderboard;
        EXPECT_TRUE(rows.size() == 1 && rows[0].PlayFabId == backend.playerID) << board;
        return rows.at(0);
    };
    const float overall = backend.With([](Career& career) { return career.BuildTeam()->GetOverall(); });
    // The board holds whole numbers, so the overall is multiplied by 10,000: a value of 61.25
    // would be stored as 612,500.
    EXPECT_NEAR(ownRow("OVR").StatValue / 10000.0, overall, 0.001);
    // Positions count from 0, so 300 rows rank ahead of a new career.
    EXPECT_EQ(ownRow("XP").Position, 300);

    backend.With([](Career& career) {
        GrantXP(career, 1'000'000);
        career.stats().Add(PlayerStatsEnum::QuickMatchWins, 7);
        career.Edit<LeagueUserData>().championshipWins = 2;
    });
    EXPECT_EQ(ownRow("CHAMPIONSHIP_WINS").StatValue, 2);
    EXPECT_EQ(ownRow("QUICKMATCH_WINS").StatValue, 7);
    backend.clock.Advance(std::chrono::weeks(1));
    // This board counts the current week only, so the seven wins are gone a week later although
    // the career still has them.
    EXPECT_EQ(ownRow("QUICKMATCH_WINS").StatValue, 0);

    const auto top = backend.Call<ClientCall::GetLeaderboard>({"XP", 0, 100, {.ShowTags = true}}).Leaderboard;
    ASSERT_EQ(top.size(), 100u);
    EXPECT_EQ(top.front().PlayFabId, backend.playerID);
    EXPECT_TRUE(std::ranges::is_sorted(top, std::greater(), &PlayerLeaderboardEntry::StatValue));
    // The hundredth row has position 99, and the tags asked for must reach the last row as well as
    // the first.
    EXPECT_TRUE(top.back().Position == 99 && top.back().Profile->Tags);
}
