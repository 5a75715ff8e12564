/*
 * Plays simulated matches, saves them, loads them again and compares scorecards, so a save counts
 * as good when the loaded match ends like the one it came from. The fixture creates a match under
 * one fixed ID; preparing that match for its run writes the first file. Loading then goes by the
 * load type: the file alone, the file or else a new match, or a new match. The save manager keeps
 * state in memory, so tests replace it with a fresh one where the answer has to come from disk.
 * Later tests cover skipping, commentary and kit choice, partly through the same file.
 */
#include "engine/delivery/InningState.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/util/Color.h"
#include "game/match/MatchFixtures.h"
#include "game/match/SimCommentaryManager.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/TeamUserData.h"
#include "platform/core/Compression.h"

#include <fmt/format.h>

using namespace std::chrono_literals;
using namespace model;
using engine::SimData;

namespace game
{
namespace
{

// The magnitude is 2^53 + 1, the first whole number that a double cannot hold. An ID that went
// through floating point on its way to JSON and back would end in 992 and no longer match.
constexpr int64_t kMatchID = -9'007'199'254'740'993;
// The first hyphen belongs to the name and the second is the minus sign of the ID.
const std::string kFileName = "kvomatch--9007199254740993.dat";

// Matches made here share one ID and one pair of teams, so a later Create finds the file that an
// earlier Begin wrote.
class MatchSave : public MatchTest
{
protected:
    // Gives null when the load type allows no match, as SaveFileOnly does for a refused file.
    // Without a start time the match is set an hour after the game clock.
    SimDataPtr Create(MatchLoadType loadType = MatchLoadType::CreateOnly, std::optional<DateTime> startTime = {})
    {
        SimDataPtr created;
        // The callback writes to a local by reference, so this relies on the request finishing
        // before the call returns.
        matches().CreateSimDataAsync(
            {.matchData = {.id = kMatchID, .x = "Vipers", .y = game().team().playfabID, .r = 3},
             .startTime = startTime.value_or(game().now() + 1h),
             .loadType = loadType,
             .simulate = true,
             .opponent = std::make_shared<Team>(engine::MakeSide("Vipers", 55, 2))},
            [&](SimDataPtr match) { created = std::move(match); });
        return created;
    }

    // Preparing the match moves it into its first innings and writes its file, which several tests
    // read straight afterwards.
    SimDataPtr Begin()
    {
        SimDataPtr match = Create();
        matches().TryPrepareSimDataForRun(*match);
        return match;
    }

    /// As if the game were started again with this file.
    void Plant(const std::string& bytes)
    {
        // The bytes go in first and the manager is replaced second, so that nothing remembered
        // from an earlier file can answer for the new one.
        folder.Write(kFileName, bytes);
        matches().saveFileManager = {};
    }
};

TEST_F(MatchSave, AMatchSavedWithOrdersResumesAtItsBallAndReachesTheSameResult)
{
    // Played without orders, this is the yardstick that shows whether the orders below change
    // anything.
    const SimDataPtr untouched = Create();
    untouched->CompleteMatch();

    const SimDataPtr played = Begin();
    AttackFrom(*played, 2);
    matches().TrySaveMatch(*played);
    // Position and scorecard are taken before CompleteMatch, which moves the same object on to its
    // end.
    const engine::BallPosition savedAt = played->currentPosition();
    const std::string scorecardWhenSaved = ScorecardOf(*played);
    played->CompleteMatch();
    // If the orders made no difference, the comparisons below would pass even with the orders lost
    // from the file.
    ASSERT_NE(ScorecardOf(*played), ScorecardOf(*untouched));

    const SimDataPtr resumed = Create(MatchLoadType::Any);
    EXPECT_EQ(resumed->currentPosition(), savedAt);
    EXPECT_EQ(ScorecardOf(*resumed), scorecardWhenSaved);
    resumed->CompleteMatch();
    EXPECT_EQ(ScorecardOf(*resumed), ScorecardOf(*played));

    // The replay starts over from the loaded match, so it reaches the same scorecard only if the
    // orders given before the save came back from the file too.
    const SimDataPtr replay = MatchManager::CreateReplay(*resumed, resumed->matchData);
    replay->CompleteMatch();
    EXPECT_EQ(ScorecardOf(*replay), ScorecardOf(*played));

    // A finished match must load as finished, not start again from its first ball.
    matches().TrySaveMatch(*resumed);
    EXPECT_EQ(Create(MatchLoadType::Any)->state(), engine::MatchState::Finished);
}

TEST_F(MatchSave, ALiveMatchWatchedAheadOfTheClockGoesOnByTheClockAfterARestart)
{
    const SimDataPtr watched = Begin();
    const DateTime start = watched->startTime;
    // Watched at a ball a second, far quicker than the ten seconds that the clock gives a ball.
    for (int ball = 0; ball < 40; ++ball)
    {
        // Each pass settles one ball by hand between two updates: it is marked as shown, its
        // calculation data is cleared and its outcome applied. Forty passes take 40 seconds, in
        // which the clock would give 4 balls, so the match ends up far ahead.
        watched->OnUpdate();
        engine::BallState& shown = *watched->GetCurrentBall();
        shown.MarkVisualsShown(game().now());
        shown.ClearCalculationsData();
        shown.ApplyOutcome();
        watched->OnUpdate();
        clock.Advance(1s);
    }
    matches().TrySaveMatch(*watched);
    const engine::BallPosition savedAt = watched->currentPosition();

    clock.Advance(30s);
    // The first start time is passed on because the default would move the match to an hour after
    // the present clock.
    const SimDataPtr resumed = Create(MatchLoadType::Any, start);
    ASSERT_EQ(resumed->currentPosition(), savedAt);
    PlayWithCommentary(*resumed, game().now());
    // The match has to move past the saved ball, yet may be at most one ball of ten seconds ahead
    // of the clock.
    EXPECT_GT(resumed->currentPosition(), savedAt);
    EXPECT_LE(resumed->GetTime(), game().now() + 10s);
}

TEST_F(MatchSave, AClubRenamedDuringItsMatchIsShownUnderTheNewNameThereAndInTheFileAndPlaysOnTheSame)
{
    const SimDataPtr played = Begin();
    AttackFrom(*played, 2);
    matches().TrySaveMatch(*played);
    // Loaded before the renaming, this copy is the yardstick for the result under the old name.
    const SimDataPtr untouched = Create(MatchLoadType::SaveFileOnly);
    // The renaming has to reach the running match, so the game must know it as its current one.
    game().currentMatch = played;

    // The record is copied and the copy applied, so the change goes through Apply and not through
    // an edit of the shared record.
    auto renamed = std::make_shared<TeamUserData>(*game().team().teamUserData());
    renamed->name = "Oak Hill Rovers";
    game().Apply(renamed);
    ASSERT_EQ(game().team().name(), "Oak Hill Rovers");

    // The running match, and the one read again from the file saved before the new name.
    const SimDataPtr resumed = Create(MatchLoadType::SaveFileOnly);
    ASSERT_NE(resumed, nullptr);
    for (const SimData* match : {played.get(), resumed.get()})
    {
        // FindPlayerTeam can give null, and the next lines dereference it. A team that was looked
        // up by its old name would fail here.
        ASSERT_NE(match->FindPlayerTeam(), nullptr);
        EXPECT_EQ(match->FindPlayerTeam()->name(), "Oak Hill Rovers");
        EXPECT_EQ(match->GetOpponentTeam(*match->FindPlayerTeam()).name(), "Vipers");
    }

    // The three matches stand at the same ball with the same orders, so any difference in the
    // scorecards would come from the name.
    for (const SimDataPtr& match : {played, resumed, untouched})
        match->CompleteMatch();
    EXPECT_EQ(ScorecardOf(*resumed), ScorecardOf(*untouched));
    EXPECT_EQ(ScorecardOf(*played), ScorecardOf(*untouched));
    // Lets go of the match that the test itself made current.
    game().currentMatch.reset();
}

TEST_F(MatchSave, TheFileIsAHeaderBehindItsLengthAndThenGzippedJson)
{
    // Half a second makes the fraction visible, so the two date styles in the header can be told
    // apart: .5Z in one, .5000000Z in the other.
    clock.SetUtcNow(std::chrono::floor<std::chrono::seconds>(clock.UtcNow()) + 500ms);
    Begin();
    const std::string bytes = folder.Read(kFileName).value();

    // The length is stored seven bits to a byte, lowest first, and the top bit says that another
    // byte follows. This header is longer than 127 bytes, so two are needed. A length of 300 would
    // be AC 02: 0x2C is 44, and 2 << 7 adds 256.
    ASSERT_TRUE(bytes[0] & 0x80);
    const size_t length = (bytes[0] & 0x7F) + (bytes[1] << 7);
    const std::string header = bytes.substr(2, length);
    const std::string body = bytes.substr(2 + length);
    // The pattern must match the whole header, so field order counts as well. The data_size field
    // is the size of the compressed body, not of the JSON inside it.
    EXPECT_THAT(header,
                testing::MatchesRegex(
                    R"(\{"dateTime":"2026-03-02T12:[0-9:]+\.5Z","dataFormat":"Binary","header_version":2,)"
                    R"("data_format":2,"match_id":-9007199254740993,"season":-?[0-9]+,"game_version":"[0-9.]+",)"
                    R"("game_mode":0,"header_extra_data":"","json_format":false,"data_size":)" +
                    std::to_string(body.size()) + R"(,"date":"2026-03-02T12:[0-9:]+\.5000000Z"\})"));
    // No ball has been played yet, so the position that closes the JSON is zero throughout.
    EXPECT_THAT(Gunzip(body), testing::AllOf(testing::StartsWith(R"({"simData":{"matchData":)"),
                                             testing::EndsWith(R"("inningIndex":0,"overIndex":0,"ballIndex":0})")));
}

TEST_F(MatchSave, ADamagedOrForeignFileIsRefusedAndTheMatchIsCreatedAnew)
{
    Begin();
    const std::string good = folder.Read(kFileName).value();
    // Decodes the good file, changes one thing and encodes it again. The result is well formed, so
    // a refusal comes from the changed value and not from broken framing.
    const auto changed = [&](const std::function<void(SimSaveFile&)>& change) {
        SimSaveFile file = SimSaveFile::Decode(good).value();
        change(file);
        return file.Encode(game().now());
    };
    std::string flipped = good;
    // Flips the lowest bit of a byte inside the compressed body. Gzip ends with a checksum and a
    // length, which is how such damage can be noticed.
    flipped[good.size() - 100] ^= 1;

    // The first six cases break the bytes, the others the contents. Twenty FF bytes have the
    // continuation bit set throughout, so the length never ends. In the null header, 04 is a
    // correct length and the four letters are valid JSON, but they hold no object.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"endless length", std::string(20, '\xFF')},
        {"cut in the header", good.substr(0, 40)},
        {"cut in the body", good.substr(0, good.size() - 1)},
        {"one bit wrong", flipped},
        {"null header", "\x04null"},
        {"other version", changed([](SimSaveFile& file) { file.header.game_version = "0.0.1"; })},
        {"other season", changed([](SimSaveFile& file) { ++file.header.season; })},
        {"other mode", changed([](SimSaveFile& file) { file.header.game_mode = 2; })},
        {"other match", changed([](SimSaveFile& file) { file.data.simData->matchData.id = 1; })},
        {"other career", changed([](SimSaveFile& file) { file.data.simData->matchData.y = "Somebody"; })},
        {"one team", changed([](SimSaveFile& file) { file.data.teams.pop_back(); })},
        {"no players", changed([](SimSaveFile& file) { file.data.teams[1] = Team(); })},
        {"no format",
         changed([](SimSaveFile& file) { file.data.simData->matchFormatType = engine::MatchFormatType::Count; })},
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        Plant(bytes);
        // With the file alone there is no match to give, while Any falls back to a new one that
        // has not begun. Neither path may log an error.
        EXPECT_EQ(Create(MatchLoadType::SaveFileOnly), nullptr);
        EXPECT_EQ(Create(MatchLoadType::Any)->state(), engine::MatchState::None);
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }
    // The control case: an unchanged file that went through the same decoding and encoding is
    // accepted, so the refusals above are due to their changes.
    Plant(changed([](SimSaveFile&) {}));
    EXPECT_NE(Create(MatchLoadType::SaveFileOnly), nullptr);
}

TEST_F(MatchSave, SavesAreTenSecondsApartUnlessForcedAndRenewTheHeader)
{
    SimSaveFileManager& files = matches().saveFileManager;
    const SimDataPtr match = Begin();
    const DateTime first = files.TryReadHeader(kMatchID)->dateTime();

    // Begin made the first save, so nine seconds later an unforced save is refused and the header
    // keeps its old time.
    run->RunFor(9s);
    EXPECT_FALSE(files.SaveSimData(*match, false));
    EXPECT_EQ(files.TryReadHeader(kMatchID)->dateTime(), first);
    EXPECT_TRUE(files.SaveSimData(*match, true));
    EXPECT_EQ(files.TryReadHeader(kMatchID)->dateTime(), clock.UtcNow());

    // The forced save starts the wait again. Eighteen seconds have passed since the first save but
    // nine since the forced one, so this is refused; two more make eleven and it goes through.
    run->RunFor(9s);
    EXPECT_FALSE(files.SaveSimData(*match, false));
    run->RunFor(2s);
    EXPECT_TRUE(files.SaveSimData(*match, false));
}

TEST_F(MatchSave, AMatchThatCannotBeSavedIsPlayedAllTheSame)
{
    // Writing a file below this path turns the save's own name into a folder, so the save cannot
    // be written.
    folder.Write(kFileName + "/in-the-way", "");
    const SimDataPtr match = Begin();
    EXPECT_EQ(match->state(), engine::MatchState::InningFirstHalf);
    EXPECT_TRUE(log.Contains("Error saving file "));
    // A failed save must not start the wait, or the next attempt would be put off for nothing.
    EXPECT_FALSE(matches().saveFileManager.IsMatchInSaveCooldown(kMatchID));
}

TEST_F(MatchSave, ASkipStopsWhereItWasAskedToAndChangesNothingOfTheResult)
{
    const SimDataPtr match = Begin();
    // The clone is played to its end without a skip and gives the scorecard that the skipped match
    // must reach.
    const SimDataPtr played = match->Clone();
    played->CompleteMatch();
    ui().ChangeScreen(Screen::MatchScreen);

    // Runs one skip to its end and returns the seconds it took in real time. By the time the
    // callback fires, the loading dialog must be gone and the skipping flag cleared.
    const auto skip = [&](SkipMatchMode mode, bool showLoadingDialog) {
        EXPECT_TRUE(MatchManager::CanSkipMatch(*match, mode));
        const TimeSpan start = clock.RealTime();
        bool isDone = false;
        matches().SkipMatch_Start(match, mode, showLoadingDialog, {}, [&] { isDone = true; });
        EXPECT_EQ(ui().isLoadingShown, showLoadingDialog);
        EXPECT_TRUE(run->RunUntil([&] { return isDone; }));
        EXPECT_FALSE(ui().isLoadingShown || matches().isSkippingMatch());
        return TotalSeconds(clock.RealTime() - start);
    };

    EXPECT_NEAR(skip(SkipMatchMode::Midway, false), 1, 0.05);
    // Innings count from zero, so this is the first ball of the second innings. Midway is now
    // behind the match and can't be asked for again.
    EXPECT_EQ(match->currentPosition(), (engine::BallPosition{1, 0, 0}));
    EXPECT_FALSE(MatchManager::CanSkipMatch(*match, SkipMatchMode::Midway));

    EXPECT_NEAR(skip(SkipMatchMode::Full, true), 1.5, 0.05);
    EXPECT_EQ(ScorecardOf(*match), ScorecardOf(*played));
    EXPECT_FALSE(MatchManager::CanSkipMatch(*match, SkipMatchMode::Full));
    // One pause and one resume for each of the two skips.
    EXPECT_EQ(ui().Count("PauseMatchForSkip"), 2);
    EXPECT_EQ(ui().Count("ResumeMatchAfterSkip"), 2);
}

TEST_F(MatchSave, ASkipTellsEachInningsThatItEndsAsItEndedNamingTheSideThatBatted)
{
    MatchCommentaryDatabase lines;
    // The one line of each end names the side that batted and its figures.
    lines.data = {
        {.ID = 1, .grouptype = CommentaryGroupType::InningEnd, .descriptionID = "KVO_Commentary_223"},
        {.ID = 2, .grouptype = CommentaryGroupType::MatchEnd, .descriptionID = "KVO_Commentary_221"},
    };
    // The entries must be in place before OnLoaded runs. With one line for each kind of ending
    // there is nothing to choose between, so the text can be compared whole.
    lines.OnLoaded();
    const SimDataPtr match = Begin();
    match->commentary = std::make_unique<SimCommentaryManager>(*match, lines);
    const auto skip = [&](SkipMatchMode mode) {
        bool isDone = false;
        matches().SkipMatch_Start(match, mode, false, {}, [&] { isDone = true; });
        EXPECT_TRUE(run->RunUntil([&] { return isDone; }));
        const std::optional<SimCommentaryEntry>& said = SimCommentaryManager::Of(*match).currentCommentary();
        // The fallback word makes a missing comment show up as a readable mismatch.
        return said ? said->localisedText : "nothing";
    };

    const std::string atTheBreak = skip(SkipMatchMode::Midway);
    const engine::SimTeam& first = match->innings.at(0)->battingTeam();
    const engine::SimPlayer& top = *first.GetTopBatter();
    // The expected sentence quotes this figure, so the test insists on a real top score.
    ASSERT_GT(top.statistics.runs, 0);
    EXPECT_EQ(atTheBreak, fmt::format("{} close on {}, and {} top-scored with {}.", first.team.name(), first.runs,
                                      top.surname(), top.statistics.runs));

    const std::string atTheEnd = skip(SkipMatchMode::Full);
    // The sides have changed over, so the closing line must name the other team and not repeat the
    // first.
    const engine::SimTeam& second = match->innings.at(1)->battingTeam();
    EXPECT_EQ(atTheEnd, fmt::format("That's the innings. {} finish on {} for {}.", second.team.name(), second.runs,
                                    second.wickets));
}

TEST_F(MatchSave, AnOrderThatASkipGivesIsInTheFileWhenTheSkipEnds)
{
    const SimDataPtr match = Begin();
    const SimDataPtr untouched = match->Clone();
    // Asked for while a ball was on show, so it is given at the skip's first ball.
    for (engine::SimPlayer* player : match->GetPlayerTeam().players)
        player->strategy.targetData.mentality = Mindset::Aggressive;
    bool isDone = false;
    matches().SkipMatch_Start(match, SkipMatchMode::Midway, false, {}, [&] { isDone = true; });
    ASSERT_TRUE(run->RunUntil([&] { return isDone; }));
    // Changing the players' mentality directly gives no order by itself; the skip turns the
    // changes of the whole side into one.
    ASSERT_EQ(match->orders.orders.size(), 1u);

    // Killed at half time.
    matches().saveFileManager = {};
    // With a fresh manager and SaveFileOnly, the order can come from nowhere but the file.
    const SimDataPtr resumed = Create(MatchLoadType::SaveFileOnly);
    ASSERT_TRUE(resumed);
    resumed->CompleteMatch();
    match->CompleteMatch();
    untouched->CompleteMatch();
    // Shows that the order mattered, without which the equality below would prove little.
    ASSERT_NE(ScorecardOf(*match), ScorecardOf(*untouched));
    EXPECT_EQ(ScorecardOf(*resumed), ScorecardOf(*match));
}

TEST_F(MatchSave, TheVisitorsChangeKitOnlyWhenTheirSecondStandsFurtherFromTheHosts)
{
    const std::vector<TeamKitDatabaseEntry>& kits = Databases::instance().teamKitDatabase().data;
    const TeamKitDatabaseEntry& hosts = kits.front();
    // Measures from the hosts' primary colour to the first or second colour of a kit.
    const auto distance = [&](const TeamKitDatabaseEntry& kit, bool second) {
        return GameUtility::GetColorDistance(hosts.primaryColour, Team::GetTeamColor(kit, second));
    };
    const auto keeps =
        std::ranges::find_if(kits, [&](const auto& kit) { return distance(kit, false) >= distance(kit, true); });
    ASSERT_NE(keeps, kits.end());

    // Visitors in the hosts' own kit are at distance zero with their first colour, so they change.
    // The other pair keeps its first.
    for (const auto& [visitors, changes] : {std::pair{&hosts, true}, std::pair{&*keeps, false}})
    {
        const SimDataPtr match = Create();
        Team& home = match->teams()[0]->team;
        Team& away = match->teams()[1]->team;
        ASSERT_TRUE(home.teamCustomisationUserData() && away.teamCustomisationUserData());
        // The hosts' kit is read from one field and the visitors' from another. Both must be set
        // before the match is prepared, which is when the choice is made and saved.
        home.teamCustomisationUserData()->selectedKitStyleID = hosts.ID;
        away.teamCustomisationUserData()->selectedAwayKitStyleID = visitors->ID;
        matches().TryPrepareSimDataForRun(*match);
        EXPECT_FALSE(home.useSecondaryKit);
        EXPECT_EQ(away.useSecondaryKit, changes) << visitors->ID;

        matches().saveFileManager = {};
        const SimDataPtr resumed = Create(MatchLoadType::SaveFileOnly);
        ASSERT_NE(resumed, nullptr);
        EXPECT_EQ(resumed->teams()[1]->team.useSecondaryKit, changes) << visitors->ID;
        // Removes the file so that the second pair does not start with the first pair's save.
        matches().saveFileManager.TryRemoveSaveFile(kMatchID);
    }
}
}
}
