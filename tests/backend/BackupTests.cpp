#include "backend/TestBackend.h"
#include "backend/career/Backups.h"
#include "backend/store/StoreError.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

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

mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat status = {};
    stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

}

TEST(DamagedCareer, ARecordThatIsMissingWhileOthersAreThereIsDamageAndNeverANewCareer)
{
    for (const std::string lost : {"CareerDays", "Balances", "TeamUserData", "SquadUserData", "NewsUserData"})
    {
        TestBackend backend;
        backend.server->store().DeleteEntry(backend.playerID, lost);
        const auto before = backend.Snapshot();

        for (const auto code : {backend.ErrorOf<AzureFunction::RequestSoftUpdateVersion>(),
                                backend.ErrorOf<AzureFunction::RequestNewGameUserDataSetup>(),
                                backend.ErrorOf<AzureFunction::ClearPlayerUserData>()})
            EXPECT_EQ(code, BackendErrorCode::CareerDamaged) << lost;
        EXPECT_THAT([&] { backend.LogIn(); },
                    testing::ThrowsMessage<TestBackend::Failure>(HasSubstr("the career has lost " + lost)));
        EXPECT_EQ(backend.Snapshot(), before) << lost;
    }

    TestBackend unbegun(TestBackend::Start::LoggedIn);
    EXPECT_EQ(unbegun.ErrorOf<AzureFunction::RequestNewGameUserDataSetup>(), BackendErrorCode::Success);
}

TEST(DamagedCareer, ALeagueThatHasLostTheZoneItWasJoinedInStopsTheLogin)
{
    // A career that has yet to join a league has no zone, and is whole.
    TestBackend backend;
    ASSERT_FALSE(backend.server->store().ReadEntry(backend.playerID, "LeagueZone"));
    backend.LogIn();

    backend.Call<AzureFunction::RequestSetupCareerLeague>({{}, 9, TimeSpan(5h + 30min).count()});
    backend.server->store().DeleteEntry(backend.playerID, "LeagueZone");
    const auto before = backend.Snapshot();
    EXPECT_THAT([&] { backend.LogIn(); },
                testing::ThrowsMessage<TestBackend::Failure>(HasSubstr("the career has lost LeagueZone")));
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST(DamagedCareer, ARecordThatCannotBeReadAsItsTypeStopsTheLogin)
{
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
        const auto before = backend.Snapshot();
        EXPECT_THAT([&] { backend.LogIn(); },
                    testing::ThrowsMessage<TestBackend::Failure>(HasSubstr(name + " cannot be read")));
        EXPECT_EQ(backend.Snapshot(), before);
    }
}

TEST(Backups, TheFirstCallOfEachDayKeepsACopyAndTheLastSevenStay)
{
    TestBackend backend;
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
    const std::string damaged = *backend.folder.Read("career.db");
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
        backend.clock.Advance(24h);
        backend.server->store().WriteEntry(backend.playerID, name, text);

        EXPECT_THAT([&] { backend.LogIn(); },
                    testing::ThrowsMessage<TestBackend::Failure>(HasSubstr(name + " cannot be read")));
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
    ASSERT_TRUE(before[1] && !before[1]->empty()) << "The log holds the last calls";

    {
        Store reader(backend.folder.PathOf(Store::kFileName), Store::ReadOnly{});
        EXPECT_THAT(reader.Accounts(), ElementsAre(backend.playerID));
        EXPECT_EQ(reader.ReadEntries(backend.playerID), backend.Snapshot());
    }
    for (size_t file = 0; file < files.size(); ++file)
        EXPECT_EQ(backend.folder.Read(files[file]), before[file]) << files[file];
}
