/*
 * Damages the career file, its log or its records in a TestBackend's folder and checks that the
 * backend refuses the career, changes nothing and can offer a sound copy. Damage to files is done
 * after server.reset() has closed the store, while damage to records goes through the open store.
 * A test takes FilesIn or Snapshot after the damage and compares it once the start or login was
 * refused. Backups are made by the first call of a day, so tests that need a copy make a call
 * before they do harm. Restores and copies cut short run in a forked process, and the test then
 * looks at the files left behind.
 */
#include "backend/TestBackend.h"
#include "backend/career/Backups.h"
#include "backend/store/StoreError.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace backend;
using namespace contract;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

std::vector<std::string> CopiesIn(const TestBackend& backend)
{
    return Folder(backend.folder.PathOf(Backups::kFolderName)).List();
}

// Keeps the permission bits alone, without the file type. The status starts zeroed and the result
// of stat is not checked, so a missing file gives 0, which matches none of the modes expected
// here.
mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat status = {};
    stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

/// What the start of a backend on the folder throws.
std::optional<StoreError> StartFailure(TestBackend& backend)
{
    try
    {
        // Without a failure the backend is left running on the folder, ready for calls. An
        // exception of another type is not caught and fails the test.
        backend.Restart();
        return std::nullopt;
    }
    catch (const StoreError& error)
    {
        return error;
    }
}

/// Every file of the folder and below it, with a hash of its bytes. The log's index is shared memory, which any
/// connection rewrites, and only its presence counts.
std::map<std::string, size_t> FilesIn(const Folder& folder)
{
    std::map<std::string, size_t> files;
    // Names are relative to the root, so a copy appears as backups/career-2026-03-02.db. Two maps
    // are equal only if no file was added, removed, renamed or rewritten, apart from the bytes of
    // the index.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.root()))
        if (const std::string name = std::filesystem::relative(entry.path(), folder.root()); entry.is_regular_file())
            files[name] = name.ends_with("-shm") ? 0 : std::hash<std::string>()(ReadFile(entry.path()).value());
    return files;
}

/// Changes the closed career file as another program could, which leaves what it wrote in the log as a kill would.
void Edit(const Folder& folder, const std::vector<Sql>& statements)
{
    Database database(folder.PathOf(Store::kFileName));
    for (const Sql statement : statements)
        database.Run(statement);
}

/// The step of a backup or a restore at which the process is to end, as a kill would end it.
std::string gStepToStopAt;

void StopAtStep(std::string_view step)
{
    // _exit runs no destructors and no exit handlers, so databases stay open and files stay half
    // done, as after a kill. The status 0 tells the parent that the step was reached.
    if (step == gStepToStopAt)
        _exit(0);
}

/// Runs the action in a process of its own, which ends at the step; false when it did not get there.
bool StoppedAt(const std::string& step, const std::function<void()>& action)
{
    // Set before the fork, so that the child inherits it.
    gStepToStopAt = step;
    const pid_t child = fork();
    if (child == 0)
    {
        // Hooked in the child alone: the parent's own copies and restores run through to their
        // end.
        Backups::betweenSteps = StopAtStep;
        try
        {
            action();
        }
        catch (...)
        {}
        // Reached when the action returned or threw without coming to the step. The child must end
        // here in either case, or it would go on to run the rest of the tests as a second test
        // process.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that died of a signal has no exit status of its own, so a crash does not pass for a
    // stop at the step.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}

TEST(DamagedCareer, ACareerThatBreaksTheRulesOfEveryCareerIsStoppedAtTheStartAndLeftAsItIs)
{
    // Each case pairs the statements that do the damage with a part of the message expected. The
    // first adds 5000 to a balance of 300, so the 5300 no longer agree with 300 granted and 0
    // charged. The squad case gives the second player the first one's uid. The copied table holds
    // the same rows, but CREATE TABLE AS drops keys and constraints, so it is the table's
    // definition that gives it away.
    const std::pair<std::vector<Sql>, std::string> cases[] = {
        {{"UPDATE entries SET json = json_set(json, '$.holdings.Money.balance',"
          " json_extract(json, '$.holdings.Money.balance') + 5000) WHERE name = 'Balances'"},
         "Money is 5300, but 300 was granted and 0 charged"},
        {{"DELETE FROM entries WHERE name = 'Account'"}, "the account has lost its record"},
        {{"UPDATE entries SET json = json_set(json, '$.players[1].uids[0]', json_extract(json, '$.players[0].uids[0]'))"
          " WHERE name = 'SquadUserData'"},
         "is in the squad twice"},
        {{"CREATE TABLE copied AS SELECT * FROM entries", "DROP TABLE entries", "ALTER TABLE copied RENAME TO entries"},
         "the table entries is not the game's own"},
        {{"CREATE TRIGGER wipe AFTER UPDATE ON entries BEGIN DELETE FROM entries; END"},
         "the trigger wipe is not the game's own"},
        {{"CREATE INDEX byName ON entries (name)"}, "the index byName is not the game's own"},
        {{"DELETE FROM accounts"}, "belong to no account"},
    };
    for (const auto& [statements, problem] : cases)
    {
        SCOPED_TRACE(problem);
        TestBackend backend;
        // The first call of the day makes the backup that is expected at the end, while the career
        // is still whole.
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        backend.server.reset();
        Edit(backend.folder, statements);
        // Taken after the edit, so the comparison below covers the damaged file and its log as
        // well as the backups.
        const auto before = FilesIn(backend.folder);

        const auto failure = StartFailure(backend);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, StoreError::Kind::Damaged);
        EXPECT_THAT(failure->what(), HasSubstr(problem));
        EXPECT_EQ(failure->file, backend.folder.PathOf(Store::kFileName));
        EXPECT_EQ(FilesIn(backend.folder), before);
        // The refused start neither copied the damaged career nor touched the copy made before the
        // damage.
        EXPECT_EQ(Backups(backend.folder).NewestSound(), "career-2026-03-02.db");
    }
}

TEST(DamagedCareer, ACareerFileThatIsGoneOrCutShortIsLostAndNeverReplacedWhereTheFolderHasHeldACareer)
{
    const std::string career(Store::kFileName);
    const auto removeCareer = [&](const Folder& folder) {
        // The log and its index must go too, as a log left behind is itself a sign of a career,
        // which a later case relies on.
        for (const char* suffix : {"", "-wal", "-shm"})
            folder.Remove(career + suffix);
    };
    const auto removeBackups = [](const Folder& folder) { folder.Remove(Backups::kFolderName); };
    // The last value is hasPlayedBefore, which the server is told at its start. In each case one
    // kind of trace says that a career was here: the backups, that flag, a log without its file,
    // or the file set aside. In the third case the folder holds nothing of the career, so the flag
    // alone prevents a new one.
    const std::tuple<std::string, std::function<void(const Folder&)>, bool> cases[] = {
        {"deleted with its log, its backups kept", removeCareer, false},
        {"cut to a byte, its backups kept", [&](const Folder& folder) { folder.Write(career, "\x01"); }, false},
        {"deleted, by a device that has played",
         [&](const Folder& folder) {
             removeCareer(folder);
             removeBackups(folder);
         },
         true},
        {"deleted, as the game was killed, without its log",
         [&](const Folder& folder) {
             folder.Remove(career);
             folder.Write(career + "-wal", "what the last calls wrote");
             removeBackups(folder);
         },
         false},
        {"set aside by a restore cut short",
         [&](const Folder& folder) {
             folder.Remove(career + "-shm");
             folder.Remove(career + "-wal");
             folder.SetAside(career);
             removeBackups(folder);
         },
         false},
    };
    for (const auto& [name, damage, hasPlayedBefore] : cases)
    {
        SCOPED_TRACE(name);
        TestBackend backend;
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        backend.server.reset();
        damage(backend.folder);
        const auto before = FilesIn(backend.folder);

        std::optional<StoreError> failure;
        try
        {
            // Built directly instead of through Restart, so that the case can choose
            // hasPlayedBefore.
            const Server server(backend.folder, backend.clock, {.hasPlayedBefore = hasPlayedBefore});
        }
        catch (const StoreError& error)
        {
            failure.emplace(error);
        }
        ASSERT_TRUE(failure) << "a new career file was made";
        EXPECT_EQ(failure->kind, StoreError::Kind::Damaged);
        EXPECT_EQ(failure->file, backend.folder.PathOf(career));
        // Only the file cut to a byte is still there under its own name, so that case is reported
        // as cut short and the others as missing.
        EXPECT_THAT(failure->what(), HasSubstr(before.contains(career) ? "cut short" : "missing"));
        EXPECT_EQ(FilesIn(backend.folder), before);
    }

    // A first launch finds nothing of a career.
    TestBackend firstLaunch(TestBackend::Start::LoggedOut);
    EXPECT_TRUE(firstLaunch.folder.Exists(career));
}

TEST(Backups, ARestoreCutShortAtAnyStepKeepsTheDamagedCareerAndOffersTheCopyAgain)
{
    // The names must match those that Backups passes to betweenSteps. A name it never reaches
    // makes StoppedAt return false, which fails the test instead of passing it without a stop.
    for (const std::string step : {"written", "log set aside", "kept aside"})
    {
        SCOPED_TRACE(step);
        TestBackend backend;
        // Taken before the damage, as the state that the finished restore must bring back.
        const auto whole = backend.Snapshot();
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        backend.server.reset();
        // The raised balance disagrees with what was granted, so the start refuses the career. It
        // also marks the damaged file, which is searched for the number at the end.
        Edit(backend.folder, {"UPDATE entries SET json = json_set(json, '$.holdings.Money.balance', 99999)"
                              " WHERE name = 'Balances'"});
        const std::string copy = Backups(backend.folder).NewestSound().value();

        // The child shares no memory with this process, so what the test sees from here on is what
        // the cut restore left on disk.
        ASSERT_TRUE(StoppedAt(step, [&] { Backups(backend.folder).Restore(copy); }));
        EXPECT_TRUE(backend.folder.Exists(Store::kFileName)) << "there is a career file at every moment";
        const auto failure = StartFailure(backend);
        ASSERT_TRUE(failure) << "a restore cut short was played on";
        EXPECT_EQ(failure->kind, StoreError::Kind::Damaged);
        EXPECT_EQ(Backups(backend.folder).NewestSound(), copy);

        // The same restore, now run to its end, must cope with whatever the cut one left and clear
        // it away.
        Backups(backend.folder).Restore(copy);
        EXPECT_FALSE(backend.folder.Exists(Store::kRestoringName));
        ASSERT_FALSE(StartFailure(backend));
        EXPECT_EQ(backend.Snapshot(), whole);
        // The raised balance is in the damaged file's log alone, and the kept file opens with it.
        const auto kept = backend.folder.List(std::string(Store::kFileName) + ".");
        EXPECT_TRUE(std::ranges::any_of(kept, [&](const std::string& name) {
            if (!name.ends_with(".damaged"))
                return false;
            // SQLite looks for a log by the name of its database file. The number is found only if
            // the log was kept under the name that belongs to the kept file; without it the store
            // would show the old balance.
            Store store(backend.folder.PathOf(name), Store::ReadOnly{});
            return store.ReadEntry(backend.playerID, "Balances").value_or("").find("99999") != std::string::npos;
        })) << "the damaged file is kept with its log";
    }
}

TEST(Backups, ACopyCutShortLeavesOnlyFilesOfThePlayersOwnWhichTheNextStartRemoves)
{
    TestBackend backend;
    // Closed before the fork, because an SQLite connection must not be carried into a child
    // process. The child opens its own with Restart.
    backend.server.reset();
    ASSERT_TRUE(StoppedAt("copying", [&] {
        backend.Restart();
        // The first call of the day starts the copy, and the process ends in the middle of it.
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
    }));
    const std::vector<std::string> left = Folder(backend.folder.PathOf(Backups::kFolderName)).List(".draft-");
    ASSERT_EQ(left.size(), 2u) << "the copy and its journal";
    // A draft holds the same career as the finished copy, so it must be closed to other users from
    // the start and not just once it is complete.
    for (const std::string& name : left)
        EXPECT_EQ(ModeOf(backend.folder.PathOf(std::string(Backups::kFolderName) + "/" + name)), 0600u) << name;

    RemoveStaleDrafts(backend.folder.root());
    EXPECT_THAT(Folder(backend.folder.PathOf(Backups::kFolderName)).List(".draft-"), IsEmpty());
}

TEST(Backups, TheDaysCopyAndTheClosingEmptyTheLogSoThatADamagedLogCostsNoMoreThanADay)
{
    TestBackend backend;
    backend.Call<AzureFunction::RequestSoftUpdateVersion>();
    const auto logSize = [&] {
        // With an error code a missing file gives no exception. It counts as empty, since SQLite
        // deletes the log when the last connection closes cleanly.
        std::error_code missing;
        const auto size = std::filesystem::file_size(backend.folder.PathOf("career.db-wal"), missing);
        return missing ? 0 : size;
    };
    backend.Give(model::Currency::Money, 1);
    ASSERT_GT(logSize(), 0u);
    // A new day is needed, as the day of the first call already has its copy.
    backend.clock.Advance(24h);
    // Called directly, so that the size measured next is not that of a log to which a further call
    // has written.
    backend.server->backups().KeepDay(backend.server->store(), backend.now());
    EXPECT_EQ(logSize(), 0u);

    backend.Give(model::Currency::Money, 1);
    // Shows that the log has filled again, so that the zero below is the work of the closing and
    // not left over from the day's copy.
    ASSERT_GT(logSize(), 0u);
    backend.server.reset();
    EXPECT_EQ(logSize(), 0u);
}

TEST(DamagedCareer, ARecordThatIsMissingWhileOthersAreThereIsDamageAndNeverANewCareer)
{
    for (const std::string lost : {"CareerDays", "Balances", "TeamUserData", "SquadUserData", "NewsUserData"})
    {
        TestBackend backend;
        // Removed through the open store, so the running backend meets the loss at its next call
        // and not at a start.
        backend.server->store().DeleteEntry(backend.playerID, lost);
        const auto before = backend.Snapshot();

        // The setup and the clearing are tried too, because they would write a new career over
        // what is left of the damaged one.
        for (const auto code : {backend.ErrorOf<AzureFunction::RequestSoftUpdateVersion>(),
                                backend.ErrorOf<AzureFunction::RequestNewGameUserDataSetup>(),
                                backend.ErrorOf<AzureFunction::ClearPlayerUserData>()})
            EXPECT_EQ(code, BackendErrorCode::CareerDamaged) << lost;
        EXPECT_THAT([&] { backend.LogIn(); },
                    testing::ThrowsMessage<TestBackend::Failure>(HasSubstr("the career has lost " + lost)));
        EXPECT_EQ(backend.Snapshot(), before) << lost;
    }

    // A player who is logged in but has no records at all is new and not damaged, so here the
    // setup succeeds.
    TestBackend unbegun(TestBackend::Start::LoggedIn);
    EXPECT_EQ(unbegun.ErrorOf<AzureFunction::RequestNewGameUserDataSetup>(), BackendErrorCode::Success);
}

TEST(DamagedCareer, ALeagueThatHasLostTheZoneItWasJoinedInStopsTheLogin)
{
    // A career that has yet to join a league has no zone, and is whole.
    TestBackend backend;
    ASSERT_FALSE(backend.server->store().ReadEntry(backend.playerID, "LeagueZone"));
    backend.LogIn();

    // Joining a league is what makes the zone a required record. The same missing entry was
    // accepted by the login above and is refused below.
    backend.Call<AzureFunction::RequestSetupCareerLeague>({{}, 9, TimeSpan(5h + 30min).count()});
    backend.server->store().DeleteEntry(backend.playerID, "LeagueZone");
    const auto before = backend.Snapshot();
    EXPECT_THAT([&] { backend.LogIn(); },
                testing::ThrowsMessage<TestBackend::Failure>(HasSubstr("the career has lost LeagueZone")));
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST(DamagedCareer, ARecordThatCannotBeReadAsItsTypeStopsTheLogin)
{
    // Most of these are valid JSON with a value of the wrong type somewhere inside. In the first,
    // one news item is fine and the next has a word for its time, so reading must reach every
    // item. "{not json" fails as JSON, and "null" is JSON but no record.
    const std::pair<std::string, std::string> cases[] = {
        {"NewsUserData", R"({"news": [{"newsID": "a"}, {"newsID": "b", "timestampUTC": "today"}]})"},
        {"FinancesUserData", R"({"transactions": "lots"})"},
        {"TeamUserData", "{not json"},
        {"SquadUserData", "null"},
        // The records that the backend keeps for itself are read as those of the save are.
        {"SidesAtStart", R"({"leagueMatch": {"fixtureID": 3, "side": {"squadUserData": {"starters": "all"}}}})"},
        {"LeagueZone", R"({"offsetTicks": "east"})"},
        {"StoreOrders", R"({"orders": [{"id": "a", "state": 7}]})"},
    };
    for (const auto& [name, text] : cases)
    {
        TestBackend backend;
        backend.server->store().WriteEntry(backend.playerID, name, text);
        // The snapshot holds the entries as stored text, so it can be taken and compared although
        // the record cannot be read.
        const auto before = backend.Snapshot();
        EXPECT_THAT([&] { backend.LogIn(); },
                    testing::ThrowsMessage<TestBackend::Failure>(HasSubstr(name + " cannot be read")));
        EXPECT_EQ(backend.Snapshot(), before);
    }
}

TEST(Backups, TheFirstCallOfEachDayKeepsACopyAndTheLastSevenStay)
{
    TestBackend backend;
    // Nine days, from 2026-03-02 to 2026-03-10, give nine copies, of which the two oldest are
    // removed. The second call of a day adds none, and the clock's last step to the 11th leaves no
    // copy because no call follows it.
    for (int day = 0; day < 9; ++day)
    {
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        backend.clock.Advance(24h);
    }
    EXPECT_THAT(CopiesIn(backend), ElementsAre("career-2026-03-04.db", "career-2026-03-05.db", "career-2026-03-06.db",
                                               "career-2026-03-07.db", "career-2026-03-08.db", "career-2026-03-09.db",
                                               "career-2026-03-10.db"));
    EXPECT_EQ(ModeOf(backend.folder.PathOf(Backups::kFolderName)), 0700u);
    // Folder and files are open to their owner alone, the career and its log included, as each of
    // them holds the player's data.
    EXPECT_EQ(ModeOf(backend.folder.PathOf("backups/career-2026-03-10.db")), 0600u);
    for (const char* name : {"career.db", "career.db-wal"})
        EXPECT_EQ(ModeOf(backend.folder.PathOf(name)), 0600u) << name;
    EXPECT_EQ(backend.server->backups().NewestSound(), "career-2026-03-10.db");
}

TEST(Backups, TheNewestSoundCopyTakesTheDamagedCareersPlaceWhichIsKept)
{
    TestBackend backend;
    const auto whole = backend.Snapshot();
    backend.Call<AzureFunction::RequestSoftUpdateVersion>();
    backend.clock.Advance(24h);
    backend.Call<AzureFunction::RequestSoftUpdateVersion>();

    // The newest copy is itself damaged, and the one before it is offered.
    backend.server->store().DeleteEntry(backend.playerID, "CareerDays");
    const Folder copies(backend.folder.PathOf(Backups::kFolderName));
    // The bytes are no database at all, so the search has to open the copy and cannot go by its
    // name and date.
    copies.Write("career-2026-03-03.db", std::string(8192, 'x'));
    EXPECT_EQ(backend.server->backups().NewestSound(), "career-2026-03-02.db");
    try
    {
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        ADD_FAILURE() << "A damaged career was used";
    }
    catch (const TestBackend::Failure& failure)
    {
        EXPECT_EQ(failure.code, BackendErrorCode::CareerDamaged);
    }

    backend.server.reset();
    // Read after the closing, which has emptied the log into the file, so these bytes are the
    // whole damaged career.
    const std::string damaged = *backend.folder.Read("career.db");
    // The server must be closed by now, as the restore moves the file that it would have open.
    Backups(backend.folder).Restore("career-2026-03-02.db");
    EXPECT_EQ(backend.folder.Read("career.db.damaged"), damaged);
    backend.Restart();
    EXPECT_EQ(backend.Snapshot(), whole);
    EXPECT_EQ(backend.ErrorOf<AzureFunction::RequestSoftUpdateVersion>(), BackendErrorCode::Success);
}

TEST(Backups, ACareerThatTheGameWouldRefuseIsNotCopiedAndTheCopyBeforeItIsOffered)
{
    const std::pair<std::string, std::string> cases[] = {
        {"FinancesUserData", R"({"transactions": "lots"})"},
        {"SidesAtStart", R"({"quickMatch": {"fixtureID": "soon"}})"},
    };
    for (const auto& [name, text] : cases)
    {
        TestBackend backend;
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        // On the new day the login would be the first call and so make a copy. Without this step
        // the missing copy would prove nothing.
        backend.clock.Advance(24h);
        backend.server->store().WriteEntry(backend.playerID, name, text);

        EXPECT_THAT([&] { backend.LogIn(); },
                    testing::ThrowsMessage<TestBackend::Failure>(HasSubstr(name + " cannot be read")));
        // No copy of the 3rd was made. A copy of the refused career would be the newest, and in
        // time such copies would push the sound ones out of the seven kept.
        EXPECT_THAT(CopiesIn(backend), ElementsAre("career-2026-03-02.db")) << name;
        EXPECT_EQ(backend.server->backups().NewestSound(), "career-2026-03-02.db") << name;
    }
}

TEST(Backups, AStoreThatOnlyReadsChangesNeitherTheFileNorItsLog)
{
    TestBackend backend;
    backend.Call<AzureFunction::RequestSoftUpdateVersion>();
    const std::vector<std::string> files = {"career.db", "career.db-wal"};
    std::vector<std::optional<std::string>> before;
    for (const std::string& name : files)
        before.push_back(backend.folder.Read(name));
    // With an empty log the test could not tell a reader that leaves it alone from one that
    // empties it into the file.
    ASSERT_TRUE(before[1] && !before[1]->empty()) << "The log holds the last calls";

    {
        // The inner scope closes the reader before the files are read again, so whatever its
        // closing does is covered too. The server stays open beside it, and the reader must still
        // see the calls that are only in the log.
        Store reader(backend.folder.PathOf(Store::kFileName), Store::ReadOnly{});
        EXPECT_THAT(reader.Accounts(), ElementsAre(backend.playerID));
        EXPECT_EQ(reader.ReadEntries(backend.playerID), backend.Snapshot());
    }
    for (size_t file = 0; file < files.size(); ++file)
        EXPECT_EQ(backend.folder.Read(files[file]), before[file]) << files[file];
}
