// A career's folder damaged as a power cut, a full disk, a bad sector, a second copy of the game or a curious player
// would leave it. For each fault the game goes on with nothing lost, or says within ten seconds why the career cannot
// be played, without a change to the file and without founding a new club over it. Only damage offers a backup.

#include "backend/career/Backups.h"
#include "backend/store/Database.h"
#include "backend/store/Store.h"
#include "career/Verify.h"
#include "game/GameTest.h"
#include "game/economy/FinancesManager.h"
#include "model/cards/Cricketer.h"
#include "model/team/Team.h"

#include <fmt/ranges.h>

#include <csignal>
#include <ranges>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace testing;
using game::Screen;

namespace
{

namespace fs = std::filesystem;

/// Every file below a folder, by its relative name.
using Tree = std::map<std::string, std::string>;

Tree ReadTree(const Folder& folder)
{
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder.root()))
        if (entry.is_regular_file())
        {
            const std::string name = fs::relative(entry.path(), folder.root()).string();
            tree.emplace(name, *folder.Read(name));
        }
    return tree;
}

void WriteTree(const Folder& folder, const Tree& tree)
{
    for (const auto& entry : fs::directory_iterator(folder.root()))
        fs::remove_all(entry.path());
    for (const auto& [name, bytes] : tree)
        folder.Write(name, bytes);
}

/// The career file and its log, which a damaged career must leave as they were. An empty log is as good as none.
Tree CareerFiles(const Folder& folder)
{
    Tree files;
    for (const char* name : {"career.db", "career.db-wal"})
        if (const auto bytes = fs::is_regular_file(folder.PathOf(name)) ? folder.Read(name) : std::nullopt)
            if (name == std::string_view("career.db") || !bytes->empty())
                files.emplace(name, *bytes);
    return files;
}

/// What the player would miss.
struct Club
{
    std::string name;
    int money = 0;
    std::vector<std::string> cards;

    bool operator==(const Club&) const = default;
};

Club ClubOf(game::Game& game)
{
    Club club{game.team().name(), game.financesManager.money()};
    for (const auto& card : game.team().players())
        club.cards.push_back(card->uid);
    return club;
}

Json EveryNumber(const Json& json, double value)
{
    if (json.IsNumber())
        return value;
    Json changed = json;
    if (json.IsArray())
        for (Json& element : changed.AsArray())
            element = EveryNumber(element, value);
    if (json.IsObject())
        for (auto& [name, member] : changed.AsObject())
            member = EveryNumber(member, value);
    return changed;
}

Json OfAnotherType(const Json& json)
{
    if (json.IsString())
        return 7;
    if (json.IsNumber())
        return "seven";
    if (json.IsArray())
        return Json::Object{{"x", 1}};
    if (json.IsObject())
        return Json::Array{1};
    return "yes";
}

/// Each member of another type; within a list of records, the members of its first.
Json Mistyped(const Json& json)
{
    if (!json.IsObject())
        return OfAnotherType(json);
    Json changed = json;
    for (auto& [name, member] : changed.AsObject())
    {
        const bool isListOfRecords = member.IsArray() && !member.AsArray().empty() && member.AsArray()[0].IsObject();
        if (isListOfRecords)
            member.AsArray()[0] = Mistyped(member.AsArray()[0]);
        else
            member = OfAnotherType(member);
    }
    return changed;
}

/// What the player must see: the career going on, or the dialog with its reason.
using Seen = std::optional<contract::CareerFault>;
constexpr Seen kHome = std::nullopt;

struct Fault
{
    std::string name;
    std::function<void(const Folder&)> damage;
    /// Where only one answer is sound.
    std::optional<Seen> seen;
};

void EditEntry(const Folder& folder, const std::string& entry,
               const std::function<std::optional<std::string>(const std::string&)>& change)
{
    backend::Database database(folder.PathOf(backend::Store::kFileName).string());
    database.AllowWriting();
    const std::string text = database.Value("SELECT json FROM entries WHERE name = ?", {entry}).value();
    if (const auto changed = change(text))
        database.Run("UPDATE entries SET json = ? WHERE name = ?", {*changed, entry});
    else
        database.Run("DELETE FROM entries WHERE name = ?", {entry});
}

std::vector<Fault> FaultsOfRecords(const std::vector<std::string>& entries)
{
    std::vector<Fault> faults;
    const auto add = [&](const std::string& entry, const std::string& how,
                         std::function<std::optional<std::string>(const std::string&)> change) {
        faults.push_back(
            {entry + " " + how, [entry, change](const Folder& folder) { EditEntry(folder, entry, change); }});
    };
    for (const std::string& entry : entries)
    {
        add(entry, "deleted", [](const std::string&) { return std::nullopt; });
        add(entry, "rubbish", [](const std::string&) { return "\x01 not a record {"; });
        add(entry, "truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); });
        add(entry, "mistyped", [](const std::string& text) { return Mistyped(Json::Parse(text)).Dump(); });
        add(entry, "null", [](const std::string&) { return "null"; });
        for (const double extreme : {1e308, -1e308})
            add(entry, fmt::format("numbers {}", extreme),
                [extreme](const std::string& text) { return EveryNumber(Json::Parse(text), extreme).Dump(); });
    }
    return faults;
}

/// Sets or clears the flag that keeps even the system's administrator from changing a file, where the file system has
/// it and the process may set it. Says whether the file now has the flag as asked.
bool MakeImmutable(const fs::path& path, bool isImmutable)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (isDone && ((flags & FS_IMMUTABLE_FL) != 0) != isImmutable)
    {
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return isDone;
}

/// The career file and its log as a player finds them who may read them and not write them.
void MakeUnwritable(const Folder& folder, bool isUnwritable)
{
    for (const std::string name : {"career.db", "career.db-wal"})
    {
        const fs::path path = folder.PathOf(name);
        if (!fs::exists(path))
            continue;
        // The system's administrator writes what a mode forbids, and only the flag keeps him from it.
        if (isUnwritable && geteuid() == 0)
        {
            ASSERT_TRUE(MakeImmutable(path, true)) << "The file system cannot keep the administrator from " << name;
        }
        else if (!isUnwritable)
        {
            MakeImmutable(path, false);
        }
        chmod(path.c_str(), isUnwritable ? S_IRUSR : S_IRUSR | S_IWUSR);
    }
}

/// Runs statements on the career file as a tool would, with no checks of its references.
void RunOnFile(const Folder& folder, std::initializer_list<backend::Sql> statements)
{
    backend::Database database(folder.PathOf(backend::Store::kFileName).string());
    database.AllowWriting();
    for (const backend::Sql statement : statements)
        database.Run(statement);
}

/// Restores the newest backup in a process of its own, which ends as a kill would after the named step.
void KillRestoreAfter(const Folder& folder, const std::string& step)
{
    static std::string stepToStopAt;
    stepToStopAt = step;
    const pid_t child = fork();
    if (child == 0)
    {
        backend::Backups::betweenSteps = [](std::string_view reached) {
            if (reached == stepToStopAt)
                _exit(0);
        };
        try
        {
            const backend::Backups backups(folder);
            backups.Restore(backups.NewestSound().value());
        }
        catch (...)
        {}
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The restore did not reach " << step;
}

/// The lock of a second copy of the game, which holds the folder until it is let go of.
class SecondCopy
{
public:
    static void Hold(const Folder& folder)
    {
        const int descriptor = open(folder.PathOf("career.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0);
        held().push_back(descriptor);
    }

    static void LetGo()
    {
        for (const int descriptor : held())
            close(descriptor);
        held().clear();
    }

private:
    static std::vector<int>& held()
    {
        static std::vector<int> descriptors;
        return descriptors;
    }
};

/// Puts a folder in the place of a file of the folder.
void MakeFolderOf(const Folder& folder, const std::string& name)
{
    folder.Remove(name);
    fs::create_directories(folder.PathOf(name));
}

void Truncate(const Folder& folder, const std::string& name, double share)
{
    const std::string bytes = folder.Read(name).value();
    folder.Write(name, bytes.substr(0, static_cast<size_t>(static_cast<double>(bytes.size()) * share)));
}

/// A disk that has room for no more than a few bytes of any file, as a full one or a quota leaves the game. Until it is
/// lifted, a write past that size fails.
void FillDisk(bool isFull)
{
    constexpr rlim_t kRoom = 4096;
    signal(SIGXFSZ, isFull ? SIG_IGN : SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = isFull ? kRoom : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

std::vector<Fault> FaultsOfFiles()
{
    using enum contract::CareerFault;
    const std::string career(backend::Store::kFileName);
    return {
        {"nothing", [](const Folder&) {}, kHome},
        {"the file emptied",
         [=](const Folder& folder) {
             folder.Write(career, "");
             folder.Remove(career + "-wal");
         },
         Damaged},
        {"the file truncated", [=](const Folder& folder) { Truncate(folder, career, 0.5); }, Damaged},
        // The backup of the morning knows the device by the id that it has lost since.
        {"the file truncated and the device id gone",
         [=](const Folder& folder) {
             Truncate(folder, career, 0.5);
             folder.Remove("device/device-id.json");
         },
         Damaged},
        {"the file missing beside its backups",
         [=](const Folder& folder) {
             for (const char* suffix : {"", "-wal", "-shm"})
                 folder.Remove(career + suffix);
         },
         Damaged},
        {"the file cut to a byte",
         [=](const Folder& folder) {
             folder.Write(career, "S");
             folder.Remove(career + "-wal");
         },
         Damaged},
        {"a restore killed between its steps",
         [=](const Folder& folder) {
             Truncate(folder, career, 0.5);
             KillRestoreAfter(folder, "kept aside");
         },
         Damaged},
        {"a balance raised",
         [](const Folder& folder) {
             EditEntry(folder, "Balances", [](const std::string& text) {
                 const Json balances = Json::Parse(text);
                 Json money = balances["holdings"]["Money"];
                 money.Set("balance", money["balance"].AsInteger() + 5000);
                 Json holdings = balances["holdings"];
                 holdings.Set("Money", money);
                 Json raised = balances;
                 raised.Set("holdings", holdings);
                 return std::optional(raised.Dump());
             });
         },
         Damaged},
        {"the records' table without its key",
         [](const Folder& folder) {
             RunOnFile(folder, {"CREATE TABLE loose AS SELECT * FROM entries", "DROP TABLE entries",
                                "ALTER TABLE loose RENAME TO entries"});
         },
         Damaged},
        {"a foreign trigger",
         [](const Folder& folder) {
             RunOnFile(folder, {"CREATE TRIGGER wipe AFTER INSERT ON entries BEGIN DELETE FROM entries; END"});
         },
         Damaged},
        {"the log a folder", [=](const Folder& folder) { MakeFolderOf(folder, career + "-wal"); }, Inaccessible},
        {"the log truncated", [=](const Folder& folder) { Truncate(folder, career + "-wal", 0.5); }},
        {"the log's index a folder", [=](const Folder& folder) { MakeFolderOf(folder, career + "-shm"); },
         Inaccessible},
        {"the lock a folder", [](const Folder& folder) { MakeFolderOf(folder, "career.lock"); }, Inaccessible},
        {"the file read-only", [](const Folder& folder) { MakeUnwritable(folder, true); }, Inaccessible},
        {"locked by a second copy", [](const Folder& folder) { SecondCopy::Hold(folder); }, InUse},
        {"the disk full", [](const Folder&) { FillDisk(true); }, DiskFull},
        {"saved by a newer version", [](const Folder& folder) { RunOnFile(folder, {"PRAGMA user_version = 2"}); },
         Newer},
        {"the credentials emptied", [](const Folder& folder) { RunOnFile(folder, {"DELETE FROM credentials"}); },
         kHome},
        {"the accounts emptied", [](const Folder& folder) { RunOnFile(folder, {"DELETE FROM accounts"}); }, Damaged},
        {"the device id damaged", [](const Folder& folder) { folder.Write("device/device-id.json", "{\"trunc"); },
         kHome},
        {"the device id gone", [](const Folder& folder) { folder.Remove("device/device-id.json"); }, kHome},
        {"the device id a folder", [](const Folder& folder) { MakeFolderOf(folder, "device/device-id.json"); },
         Inaccessible},
    };
}

class DataFolderFaults : public LaunchTest
{
protected:
    static headless::LaunchOptions Options()
    {
        headless::LaunchOptions options;
        options.backend.startsOnUnusableFile = true;
        return options;
    }

    /// A career a day old, as a kill leaves it: the file, its log and the day's backup.
    void SetUp() override
    {
        Launch(Options()).PlayToHomeScreen();
        clock.Advance(25h);
        Launch(Options()).PlayToHomeScreen();
        club = ClubOf(game());
        run->Settle();
        pristine = ReadTree(folder);
        ASSERT_TRUE(pristine.contains("career.db-wal"));
        ASSERT_TRUE(std::ranges::any_of(pristine, [](const auto& file) { return file.first.starts_with("backups/"); }));

        backend::Database database(folder.PathOf(backend::Store::kFileName).string());
        for (const auto& row : database.Run("SELECT name FROM entries"))
            entries.push_back(row.front());
        Exit();
    }

    void TearDown() override
    {
        Exit();
        SecondCopy::LetGo();
        MakeUnwritable(folder, false);
        FillDisk(false);
        LaunchTest::TearDown();
    }

    /// Launches on the damaged folder, and judges what the player sees.
    void Judge(const Fault& fault)
    {
        SCOPED_TRACE(fault.name);
        Exit();
        SecondCopy::LetGo();
        MakeUnwritable(folder, false);
        FillDisk(false);
        WriteTree(folder, pristine);
        fault.damage(folder);
        const Tree damaged = CareerFiles(folder);
        calls.clear();

        Launch(Options());
        const bool isAnswered = run->RunUntil(
            [&] { return ui().damagedCareer || (ui().currentScreen() == Screen::HomeScreen && app().game()); }, 10s);
        ASSERT_TRUE(isAnswered) << "The start stalled on " << EnumName(ui().currentScreen()) << "\n"
                                << fmt::format("{}", fmt::join(LastLines(), "\n"));
        EXPECT_THAT(calls, Not(Contains(AnyOf("RequestNewGameUserDataSetup", "ClearPlayerUserData"))));
        const Seen seen = ui().damagedCareer ? Seen(ui().damagedCareer->fault) : kHome;
        if (fault.seen)
        {
            EXPECT_EQ(seen, *fault.seen) << "Shown: " << (seen ? EnumName(*seen) : "home") << "\n"
                                         << fmt::format("{}", fmt::join(LastLines(), "\n"));
        }

        if (!ui().damagedCareer)
        {
            run->Settle();
            EXPECT_EQ(ClubOf(game()), club) << "The career went on with something lost";
            return Exit();
        }
        if (seen != contract::CareerFault::Damaged)
            return JudgeSound(damaged);

        ++damagedCount;
        const std::string backupDay = ui().damagedCareer->backupDay;
        ASSERT_THAT(backupDay, Not(IsEmpty())) << "The day's backup was not offered\n"
                                               << fmt::format("{}", fmt::join(LastLines(), "\n"));
        Exit();
        EXPECT_TRUE(CareerFiles(folder) == damaged) << "The damaged career was written to";

        Launch(Options());
        ASSERT_TRUE(run->RunUntil([&] { return ui().damagedCareer.has_value(); }, 10s));
        // A file that only the flag keeps from being written cannot be set aside either, as the player's own could.
        MakeUnwritable(folder, false);
        FillDisk(false);
        ui().damagedCareer->onRestore();
        ui().damagedCareer.reset();
        ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == Screen::HomeScreen && app().game(); }, 60s));
        run->Settle();
        EXPECT_EQ(ClubOf(game()), club);
        Exit();
        EXPECT_THAT(career::Verify(folder.root()), IsEmpty());
    }

    /// A sound file that the game cannot use now is offered no backup, and a restore asked for all the same leaves it
    /// where it is, as it was.
    void JudgeSound(const Tree& files)
    {
        EXPECT_THAT(ui().damagedCareer->backupDay, IsEmpty());
        if (ui().damagedCareer->fault == contract::CareerFault::Inaccessible)
        {
            EXPECT_THAT(ui().damagedCareer->file, Not(IsEmpty()));
        }
        std::optional<contract::BackendAnswer> answer;
        run->backend.Send({.operation = std::string(contract::kRestoreBackup), .body = "{}"},
                          [&](contract::BackendAnswer given) { answer = std::move(given); });
        ASSERT_TRUE(run->RunUntil([&] { return answer.has_value(); }, 10s));
        EXPECT_TRUE(std::holds_alternative<contract::BackendError>(*answer)) << "A sound career was restored over";
        const std::string file = ui().damagedCareer->file;
        Exit();
        // A career's file that the backend refused is left as it was; one that it opened may have had its log taken in.
        if (fs::path(file).filename().string().starts_with("career"))
        {
            EXPECT_TRUE(CareerFiles(folder) == files) << "The sound career was written to";
        }
        EXPECT_FALSE(folder.Exists("career.db.damaged")) << "The sound career was set aside";
    }

    std::vector<std::string> LastLines()
    {
        std::vector<std::string> lines = log.Texts(LogType::Warning);
        for (const std::string& line : log.Texts(LogType::Log) | std::views::reverse | std::views::take(12))
            lines.push_back(line);
        return lines;
    }

    Club club;
    Tree pristine;
    std::vector<std::string> entries;
    int damagedCount = 0;
};

}

TEST_F(DataFolderFaults, EveryDamagedFileGoesOnWithNothingLostOrIsShownAndKept)
{
    for (const Fault& fault : FaultsOfFiles())
        Judge(fault);
    EXPECT_GT(damagedCount, 0);
}

TEST_F(DataFolderFaults, EveryDamagedRecordGoesOnWithNothingLostOrIsShownAndKept)
{
    ASSERT_GT(entries.size(), 20u);
    for (const Fault& fault : FaultsOfRecords(entries))
        Judge(fault);
    EXPECT_GT(damagedCount, 0);
}

TEST_F(DataFolderFaults, ACareerLostWithItsBackupsOnADeviceThatHasPlayedIsDamageAndNeverANewClub)
{
    for (const char* name : {"career.db", "career.db-wal", "career.db-shm", "backups"})
        folder.Remove(name);
    ASSERT_TRUE(folder.Exists("device/device-id.json"));
    calls.clear();

    Launch(Options());
    ASSERT_TRUE(run->RunUntil([&] { return ui().damagedCareer.has_value(); }, 10s))
        << "The start went on to " << EnumName(ui().currentScreen());
    EXPECT_EQ(ui().damagedCareer->fault, contract::CareerFault::Damaged);
    EXPECT_THAT(ui().damagedCareer->backupDay, IsEmpty());
    EXPECT_THAT(calls, Not(Contains(AnyOf("RequestNewGameUserDataSetup", "ClearPlayerUserData"))));
    const fs::path shown = fs::path(ui().damagedCareer->file).parent_path();
    Exit();
    EXPECT_FALSE(folder.Exists("career.db"));

    // The way to a new career that the dialog gives: everything moved out of the folder that it shows.
    ASSERT_EQ(shown, folder.root());
    for (const auto& entry : fs::directory_iterator(shown))
        fs::remove_all(entry.path());
    Launch(Options()).EnterGame();
    EXPECT_EQ(ui().currentScreen(), Screen::CreateTeamScreen);
}

TEST_F(DataFolderFaults, EveryCallOfAStartThatFailsInAnyWayEndsItAtHomeOnTheTitleOrInADialogThatSaysSo)
{
    // A new day's start makes every call that a start makes.
    clock.Advance(24h);
    calls.clear();
    Launch(Options());
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == Screen::HomeScreen && app().game(); }, 10s));
    run->Settle();
    Exit();
    std::vector<std::string> names;
    for (const std::string& name : calls)
        if (std::ranges::count(names, name) == 0)
            names.push_back(name);
    ASSERT_THAT(names, AllOf(Contains("LoginWithCustomID"), Contains("OnNewDayLogin"), Contains("SetClientVersion")));

    using enum contract::BackendErrorCode;
    using backend::Fault;
    const std::pair<std::string, Fault> ways[] = {
        {"refused", Fault::Fail(InvalidRequest)},
        {"with the store failing", Fault::Fail(StorageFailure)},
        {"with the career damaged", Fault::Fail(CareerDamaged)},
        {"with the career out of reach", Fault::Fail(CareerUnusable)},
        {"with the connection lost for good", Fault::Fail(ConnectionError)},
        {"garbled", {.rewrite = [](std::string answer) { return answer.substr(0, answer.size() / 2); }}},
    };
    // Home, the title's ways to log in, or a dialog that says what happened: the career's, the network's or an error's.
    const auto isEnded = [&] {
        return (ui().currentScreen() == Screen::HomeScreen && app().game()) ||
               (ui().currentScreen() == Screen::TitleScreen && ui().titleMode == game::TitleMode::LoggedOut) ||
               ui().damagedCareer || ui().networkError || !ui().errors.empty();
    };
    for (const std::string& name : names)
        for (const auto& [how, fault] : ways)
        {
            SCOPED_TRACE(name + " " + how);
            WriteTree(folder, pristine);
            calls.clear();
            faults = [&](const std::string& call) { return call == name ? fault : Fault(); };
            Launch(Options());
            EXPECT_TRUE(run->RunUntil(isEnded, 10s))
                << "The start stalled on " << EnumName(ui().currentScreen()) << "\n"
                << fmt::format("{}", fmt::join(LastLines(), "\n"));
            EXPECT_THAT(calls, Not(Contains(AnyOf("RequestNewGameUserDataSetup", "ClearPlayerUserData"))));
            faults = {};
            ForgetErrors();
            Exit();
        }
}

TEST_F(DataFolderFaults, ASignInWithTheGamesServiceFindsTheCareerWhoseCredentialsWereLostAndNeverFoundsASecond)
{
    Launch(Options());
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == Screen::HomeScreen && app().game(); }, 10s));
    run->device.system.facts.platform = "android";
    client::PlayfabAccountManager* account = &app().client.playfabAccountManager;
    account->AttemptLinkOrOfferLogin(client::AccountType::Google, {});
    ASSERT_TRUE(run->RunUntil([&] { return account->IsAccountTypeLinked(client::AccountType::Google); }, 30s));
    // The player logs out, and so comes to the title's ways in at the next start.
    account->OnLogout();
    Exit();
    RunOnFile(folder, {"DELETE FROM credentials"});
    calls.clear();

    Launch(Options());
    ASSERT_TRUE(run->RunUntil(
        [&] {
            return run->runner.app() && app().appStateManager.bootState.playfabBootState() ==
                                            app::AppBootState::PlayfabBootState::WaitForPlayerLogin;
        },
        10s));
    run->device.system.facts.platform = "android";
    app().client.playfabAccountManager.RecoverAccount(client::AccountType::Google, {});
    ASSERT_TRUE(run->RunUntil([&] { return ui().currentScreen() == Screen::HomeScreen && app().game(); }, 10s))
        << fmt::format("{}", fmt::join(LastLines(), "\n"));
    EXPECT_THAT(calls, Contains("LoginWithGooglePlayGamesServices"));
    EXPECT_THAT(calls, Not(Contains(AnyOf("RequestNewGameUserDataSetup", "ClearPlayerUserData"))));
    run->Settle();
    EXPECT_EQ(ClubOf(game()), club);
}
