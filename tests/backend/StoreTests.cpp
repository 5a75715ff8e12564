/*
 * Tests how the store behaves when its file is damaged, locked, out of reach, cut off by a kill or
 * short of room, and how parsed copies of its entries stay true to the stored text. The common
 * pattern is to break something in a temporary folder, try to open the store or make a call, and
 * then check both the kind of the error and that the stored bytes are unchanged. Helpers stand in
 * for the surroundings: a file size limit acts as a full disk, and a forked child as another user
 * or a killed game.
 */
#include "backend/TestBackend.h"
#include "backend/store/ParsedEntries.h"
#include "backend/store/StoreError.h"
#include "foundation/json/Serialise.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/team/SquadUserData.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <csignal>

using namespace backend;
using namespace contract;
using testing::HasSubstr;
using testing::Not;

namespace
{

// Gives nothing when the store opens, and closes it again before returning, so the folder is free
// for the next try. An opening that succeeds may leave a new career file behind. Any failure must
// name the file in its message.
std::optional<StoreError::Kind> FailureToOpen(const Folder& folder)
{
    try
    {
        const Store store(folder);
        return std::nullopt;
    }
    catch (const StoreError& error)
    {
        EXPECT_THAT(error.what(), HasSubstr(folder.PathOf(Store::kFileName).string()));
        return error.kind;
    }
}

/// While it lives, no file of this process can grow.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &mFormerLimit);
        // Only the soft limit drops to 0. The hard one stays, because a process without privileges
        // could not raise it again afterwards.
        const rlimit none{0, mFormerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk()
    {
        // The limit is lifted before the signal handler is put back. In the other order, a write
        // in between could raise SIGXFSZ with its default action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &mFormerLimit);
        std::signal(SIGXFSZ, mFormerHandler);
    }

private:
    rlimit mFormerLimit{};
    // This initialiser runs before the constructor's body, so the signal is already ignored when
    // the limit falls, and a write then fails with an error that the store can report.
    void (*mFormerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Opens the folder in a process of its own, as the user, and gives the kind of the failure and the file that it names;
/// -1 when the file opened.
std::pair<int, std::string> OpenedBy(const Folder& folder, uid_t user)
{
    // Changing owners needs privileges and is skipped when the user stays the same. The iterator
    // does not visit the root folder itself, hence the separate lchown after the loop.
    if (user != geteuid())
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.root()))
            lchown(entry.path().c_str(), user, user);
        lchown(folder.root().c_str(), user, user);
    }
    int channel[2];
    if (pipe(channel) != 0)
        return {-2, ""};
    const pid_t child = fork();
    if (child == 0)
    {
        close(channel[0]);
        std::string answer = "-1 ";
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Setting the real, effective and saved ids together leaves no way back to the
        // former user.
        if (user == geteuid() || (setresgid(user, user, user) == 0 && setresuid(user, user, user) == 0))
        {
            try
            {
                const Store store(folder);
            }
            catch (const StoreError& error)
            {
                answer = std::to_string(static_cast<int>(error.kind)) + " " + error.file.string();
            }
        }
        else
            answer = "-3 ";
        // _exit ends the child without running the destructors and exit handlers that it shares
        // with the test process, so the parent's temporary folders survive.
        [[maybe_unused]] const ssize_t written = write(channel[1], answer.data(), answer.size());
        _exit(0);
    }
    // The parent must close its own writing end, or the read below would never see the end of the
    // pipe.
    close(channel[1]);
    std::string answer;
    char block[4096];
    for (ssize_t count; (count = read(channel[0], block, sizeof block)) > 0;)
        answer.append(block, static_cast<size_t>(count));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    // The answer is a number, a space and a path. Only the first space divides them, so paths may
    // contain more. A child that died without writing gives -2, and one that could not become the
    // user gives -3.
    const size_t space = answer.find(' ');
    if (space == answer.npos)
        return {-2, answer};
    return {std::stoi(answer.substr(0, space)), answer.substr(space + 1)};
}

/// Who plays the other user of a file, where the tests run as the system's administrator.
const uid_t kNobody = geteuid() == 0 ? 65534 : geteuid();

}

TEST(Store, AFileThatCannotBeUsedIsNamedAndLeftAsItIs)
{
    TestBackend backend;
    // The store is closed first, so that SQLite folds its log into the career file and the bytes
    // read are the whole database.
    backend.server.reset();
    const std::string good = *backend.folder.Read(Store::kFileName);
    // Overwrites bytes in place and keeps the length, so a case differs from the good file in
    // nothing but those bytes.
    const auto changed = [&](size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // SQLite's header keeps the user version in four bytes, highest first, ending at offset 63;
    // changing that one byte turns the version into 0 or 9.
    constexpr size_t kVersionByte = 63, kPage = 4096;

    using enum StoreError::Kind;
    const std::pair<std::string, StoreError::Kind> cases[] = {
        {std::string(), Damaged},
        // SQLite would take a file of a few bytes for a new database, and write over it.
        {"x", Damaged},
        {good.substr(0, 100), Damaged},
        {good.substr(0, kPage - 1), Damaged},
        {std::string(kPage, 'x'), Damaged},
        {good.substr(0, good.size() / 2), Damaged},
        {changed(good.size() - 2 * kPage, std::string(kPage, '\xff')), Damaged},
        {changed(kVersionByte, std::string(1, '\0')), Damaged},
        {changed(kVersionByte, "\x09"), Newer},
    };
    for (const auto& [bytes, kind] : cases)
    {
        const TemporaryFolder folder;
        folder.Write(Store::kFileName, bytes);
        EXPECT_EQ(FailureToOpen(folder), kind);
        // A refused file has to keep every byte, so that opening it never repairs, truncates or
        // replaces it.
        EXPECT_TRUE(folder.Read(Store::kFileName) == bytes);
    }
}

TEST(Store, ASecondCopyIsTurnedAwayUntilTheFirstHasGone)
{
    TestBackend backend;
    // Both stores live in this one process, so the lock must also hold between two openings by the
    // same process.
    EXPECT_EQ(FailureToOpen(backend.folder), StoreError::Kind::InUse);
    backend.server.reset();
    EXPECT_EQ(FailureToOpen(backend.folder), std::nullopt);
}

TEST(Store, AFileThatTheSystemKeepsFromTheGameIsNamedAndNeverTakenForDamage)
{
    // A folder under the file's name cannot be opened as a file by any user, the administrator
    // included.
    const auto makeFolder = [](const Folder& folder, const std::string& name) {
        std::filesystem::remove(folder.PathOf(name));
        std::filesystem::create_directory(folder.PathOf(name));
    };
    const auto makeMode = [](mode_t mode) {
        return [mode](const Folder& folder, const std::string& name) {
            std::filesystem::permissions(folder.PathOf(name), static_cast<std::filesystem::perms>(mode));
        };
    };
    const std::tuple<std::string, std::function<void(const Folder&, const std::string&)>, bool> cases[] = {
        {"career.db-shm", makeFolder, false},
        {"career.db-wal", makeFolder, false},
        {"career.lock", makeFolder, false},
        // The system's administrator may write whatever the mode says, so these are tried as another user.
        {"career.db", makeMode(0400), true},
        {"career.db", makeMode(0000), true},
        {"career.db-wal", makeMode(0400), true},
        {"career.db-shm", makeMode(0000), true},
    };
    for (const auto& [name, damage, isForAnotherUser] : cases)
    {
        SCOPED_TRACE(name);
        TestBackend backend;
        backend.Call<AzureFunction::RequestSoftUpdateVersion>();
        // As a kill leaves the folder: the file, its log and the log's index.
        const TemporaryFolder folder;
        // The copy is made while the server is still running, because a clean close by SQLite
        // would remove the log and its index.
        for (const std::string file : {"career.db", "career.db-wal", "career.db-shm", "career.lock"})
            folder.Write(file, *backend.folder.Read(file));
        backend.server.reset();
        damage(folder, name);
        // Listed after the damage, so the later comparison shows only what the attempt to open did
        // to the folder.
        const std::vector<std::string> files = folder.List();

        // When the tests do not run as the administrator, both choices are the present user, whom
        // the file modes already bind.
        const auto [kind, file] = OpenedBy(folder, isForAnotherUser ? kNobody : geteuid());
        EXPECT_EQ(kind, static_cast<int>(StoreError::Kind::Inaccessible));
        EXPECT_EQ(file, folder.PathOf(name).string());
        EXPECT_EQ(folder.List(), files) << "nothing is set aside";
    }
}

TEST(Store, OnAFullDiskACallFailsWholeAndWorksOnceThereIsRoom)
{
    TestBackend backend;
    const auto before = backend.Snapshot();
    const TemporaryFolder unusedFolder;
    std::string message;
    std::optional<StoreError::Kind> firstLaunch;
    try
    {
        // Leaving the block by an exception destroys this first, so the catch below already runs
        // with room on the disk.
        const FullDisk fullDisk;
        firstLaunch = FailureToOpen(unusedFolder);
        backend.Call<AzureFunction::RequestPurchaseKit>({{}, 3, true});
    }
    catch (const TestBackend::Failure& failure)
    {
        message = failure.what();
        // Trying again at once would not help against a full disk, so the code must not be one
        // that invites a retry.
        EXPECT_FALSE(ErrorCodeToRetry(failure.code));
    }
    EXPECT_EQ(firstLaunch, StoreError::Kind::DiskFull);
    EXPECT_THAT(message, HasSubstr("the disk is full"));
    EXPECT_EQ(backend.Snapshot(), before);

    // The same call succeeds on the same server without a restart, so the failed one left no
    // transaction or lock behind.
    EXPECT_TRUE(backend.Call<AzureFunction::RequestPurchaseKit>({{}, 3, true}).financesResult);
    EXPECT_EQ(FailureToOpen(unusedFolder), std::nullopt);
}

TEST(Store, AnUnreadableRecordIsReportedAndNotReplaced)
{
    TestBackend backend;
    // Writes straight to the store, past the career that would never produce such text.
    backend.server->store().WriteEntry(backend.playerID, "TeamCustomisationUserData", "{broken");
    const auto before = backend.Snapshot();

    EXPECT_EQ(backend.ErrorOf<AzureFunction::RequestPurchaseKit>({{}, 3, true}), BackendErrorCode::CareerDamaged);
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST(Store, AKilledProcessKeepsItsFinishedCallsAndLosesTheRest)
{
    TestBackend backend;
    const int start = backend.Balance(model::Currency::Money);
    // Closed before the fork, because an open SQLite connection must not be carried into a child
    // process.
    backend.server.reset();
    if (const pid_t child = fork(); child != 0)
        waitpid(child, nullptr, 0);
    else
    {
        backend.Restart();
        // This call finishes and is stored, so its 1 must survive the kill.
        backend.Give(model::Currency::Money, 1);
        backend.With([](Career& career) {
            career.wallet().Grant(model::Currency::Money, 1000);
            career.Finish();
            // Killed inside the action, after Finish but before WithCareer has returned: the 1000
            // must be lost, and the balance ends at start + 1.
            std::raise(SIGKILL);
        });
    }

    backend.Restart();
    EXPECT_EQ(backend.Balance(model::Currency::Money), start + 1);
}

TEST(Store, HoldsNoSecretInTheClearAndNothingOfADeletedAccount)
{
    TestBackend backend(TestBackend::Start::LoggedOut);
    // Closes the server, joins the bytes of all the files in the folder, log and index included,
    // and starts a new server on them.
    const auto storedBytes = [&] {
        backend.server.reset();
        std::string bytes;
        for (const std::string& name : backend.folder.List())
            bytes += *backend.folder.Read(name);
        backend.Restart();
        return bytes;
    };
    // The quote and the statement in the device name would upset any SQL that was put together by
    // pasting it in. The three secrets share the ending "-secret", so one search covers them.
    backend.LogIn("device-secret'; DROP TABLE accounts; --");
    backend.Call<ClientCall::LinkApple>({{}, "token-secret"});
    backend.Call<AzureFunction::SetFirebaseToken>({{}, "push-secret"});
    backend.Call<ClientCall::AddOrUpdateContactEmail>({"someone@example.org"});
    backend.Call<AzureFunction::GDPR_DeleteAccount>();

    // Deleting does not erase the address at once. Finding it here also proves that the search can
    // find stored text.
    EXPECT_THAT(storedBytes(), HasSubstr("someone@example.org"));
    EXPECT_THAT(storedBytes(), Not(HasSubstr("-secret")));
    EXPECT_THAT(storedBytes(), Not(HasSubstr(backend.sessionTicket)));

    backend.Call<AzureFunction::GDPR_ExportAccount>();
    backend.clock.Advance(std::chrono::days(60));
    // The address is expected to be gone once 60 days have passed and another login has been
    // handled.
    backend.LogIn("another device");
    EXPECT_THAT(storedBytes(), Not(HasSubstr("someone@example.org")));
}

TEST(ParsedEntries, GiveAValueOnlyForTheVeryTextThatItCameFrom)
{
    // Builds 2000 copies of a phrase, over 40,000 characters when written out, so that the text is
    // long enough to be kept.
    const auto longText = [](const std::string& word) {
        Json::Array words(2000, Json(word));
        return Json(std::move(words));
    };
    const Json squad = longText("a card of the squad");
    const std::string text = squad.Dump();

    ParsedEntries parsed;
    parsed.Keep("player", "SquadUserData", text, squad);
    ASSERT_NE(parsed.Find("player", "SquadUserData", text), nullptr);
    EXPECT_EQ(*parsed.Find("player", "SquadUserData", text), squad);
    EXPECT_EQ(parsed.Find("player", "SquadUserData", text + " "), nullptr);
    EXPECT_EQ(parsed.Find("other", "SquadUserData", text), nullptr);
    EXPECT_EQ(parsed.Find("player", "PackUserData", text), nullptr);

    parsed.Keep("player", "CareerDays", "{}", Json::Object{});
    EXPECT_EQ(parsed.Find("player", "CareerDays", "{}"), nullptr) << "a short text is parsed each time";

    // What would not read back as written is forgotten, as is the value of the text before it.
    for (const Json& lossy : {longText("a caf\xe9 of the squad"), Json(Json::Array{squad, std::nan("")})})
    {
        // Puts a good value back for each round, so there is something for the lossy write to
        // displace. The lone byte \xe9 is not valid UTF-8, and JSON has no way to write NaN.
        parsed.KeepWritten("player", "SquadUserData", text, squad);
        ASSERT_NE(parsed.Find("player", "SquadUserData", text), nullptr);
        parsed.KeepWritten("player", "SquadUserData", lossy.Dump(), lossy);
        EXPECT_EQ(parsed.Find("player", "SquadUserData", lossy.Dump()), nullptr);
        EXPECT_EQ(parsed.Find("player", "SquadUserData", text), nullptr);
    }
}

TEST(Store, ACareerReadsTheSquadAsStoredWhateverItReadOrWroteBefore)
{
    TestBackend backend;
    const auto& players = model::Databases::instance().playerDatabase().basePlayers;
    backend.With([&](Career& career) {
        // Goes round the list of base players again when it holds fewer than 300.
        for (size_t card = 0; card < 300; ++card)
            career.cards().Add(players[card % players.size()]);
    });
    const auto storedSquad = [&] { return backend.Snapshot().at("SquadUserData"); };
    const std::string squadText = storedSquad();
    ASSERT_GT(squadText.size(), 16u * 1024) << "long enough to be kept parsed";
    EXPECT_EQ(Serialise(backend.Read<model::SquadUserData>()), squadText);

    // A call whose writes are undone: the career file stays as it was, and so does what the next call reads.
    bool isUndone = false;
    try
    {
        const FullDisk fullDisk;
        // With reaches the career without going through Handle, so the failure arrives as a
        // StoreError and not as TestBackend::Failure.
        backend.With([&](Career& career) {
            for (size_t card = 0; card < 300; ++card)
                career.cards().Add(players[card % players.size()]);
        });
    }
    catch (const StoreError&)
    {
        isUndone = true;
    }
    ASSERT_TRUE(isUndone);
    EXPECT_EQ(storedSquad(), squadText);
    // A parsed squad kept from the undone call would show up here with 300 cards too many.
    EXPECT_EQ(Serialise(backend.Read<model::SquadUserData>()), squadText);

    // Another writer of the file.
    auto edited = Deserialise<model::SquadUserData>(squadText);
    edited.captainID = edited.players.back().uids.front();
    // This write bypasses the career, so a reader that trusted its parsed copy without comparing
    // the text would still give the former captain.
    backend.server->store().WriteEntry(backend.playerID, "SquadUserData", Serialise(edited));
    EXPECT_EQ(backend.Read<model::SquadUserData>().captainID, edited.captainID);
}
