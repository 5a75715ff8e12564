#include "backend/career/Backups.h"

#include "backend/career/Account.h"
#include "backend/career/Career.h"
#include "backend/career/Soundness.h"
#include "backend/store/Database.h"
#include "backend/store/Store.h"
#include "backend/store/StoreError.h"
#include "foundation/util/Debug.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <ranges>

namespace backend
{
namespace
{

constexpr std::string_view kPrefix = "career-";
constexpr std::string_view kSuffix = ".db";
/// What goes with the career file, and is set aside with it.
constexpr std::string_view kCompanions[] = {"-wal", "-shm"};

std::string NameOf(std::chrono::year_month_day day)
{
    return fmt::format("{}{:04}-{:02}-{:02}{}", kPrefix, static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), kSuffix);
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

void Check(int status, const std::filesystem::path& copy)
{
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw StoreError(StoreError::Kind::Inaccessible, copy, sqlite3_errstr(status));
}

void Step(std::string_view name)
{
    if (Backups::betweenSteps)
        Backups::betweenSteps(name);
}

/// SQLite gives the logs that it makes beside a file the file's own mode, so a copy that is made the player's alone
/// before SQLite opens it keeps its logs private as well, for as long as they live.
void MakePrivateFile(const std::filesystem::path& path)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw FileError(fmt::format("Could not make {}: {}", path.string(), std::strerror(errno)));
    close(descriptor);
}

/// Copies page by page from the open career, and leaves the copy as a plain file with no log of its own.
void Copy(Database& career, const std::filesystem::path& copy)
{
    MakePrivateFile(copy);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const Connection destination(opened, sqlite3_close);
    Check(status, copy);

    sqlite3_backup* backup = sqlite3_backup_init(destination.get(), "main", career.connection(), "main");
    if (!backup)
        Check(sqlite3_errcode(destination.get()), copy);
    constexpr int kPagesPerStep = 8;
    while (sqlite3_backup_step(backup, kPagesPerStep) == SQLITE_OK)
        Step("copying");
    Check(sqlite3_backup_finish(backup), copy);
    Check(sqlite3_exec(destination.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), copy);
}

/// Writes the bytes to the file, and returns once they are on the disk.
void WriteSynced(const std::filesystem::path& path, std::string_view bytes)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    bool isWritten = descriptor >= 0;
    while (isWritten && !bytes.empty())
    {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        isWritten = written > 0;
        bytes.remove_prefix(isWritten ? static_cast<size_t>(written) : 0);
    }
    isWritten = isWritten && fsync(descriptor) == 0;
    const int code = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (!isWritten)
        throw FileError(fmt::format("Could not write {}: {}", path.string(), std::strerror(code)));
}

/// A rename is on the disk once the folder that holds the names is.
void SyncFolder(const std::filesystem::path& folder)
{
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0)
    {
        fsync(descriptor);
        close(descriptor);
    }
}

/// The free name under which the career file is kept: one that ends in ".damaged", and that none of what goes with the
/// file has beside it either.
std::string NameToKeep(const Folder& folder)
{
    const std::string career(Store::kFileName);
    const auto isFree = [&](const std::string& name) {
        return !folder.Exists(name) && std::ranges::none_of(kCompanions, [&](std::string_view companion) {
            return folder.Exists(career + std::string(companion)) && folder.Exists(name + std::string(companion));
        });
    };
    std::string name = career + ".damaged";
    for (int copy = 2; !isFree(name); ++copy)
        name = fmt::format("{}.{}.damaged", career, copy);
    return name;
}

void Rename(const Folder& folder, const std::string& from, const std::string& to)
{
    if (std::rename(folder.PathOf(from).c_str(), folder.PathOf(to).c_str()) != 0)
        throw FileError(fmt::format("Could not rename {} to {}: {}", from, to, std::strerror(errno)));
}

bool HoldsCareer(Store& store)
{
    return std::ranges::any_of(store.Accounts(), [&](const std::string& account) {
        return store.ReadEntry(account, CareerDays::kRecordName).has_value();
    });
}

}

Backups::Backups(const Folder& dataFolder) : mDataFolder(dataFolder), mFolder(dataFolder.PathOf(kFolderName)) {}

void Backups::KeepDay(Store& career, DateTime day)
{
    const std::chrono::year_month_day date = DateOf(day);
    if (mLastDay == date || !HoldsCareer(career))
        return;
    mLastDay = date;

    const std::string name = NameOf(date);
    if (!mFolder.Exists(name))
    {
        MakeFolders(mFolder.root());
        const std::string draft = fmt::format(".draft-{}-{}", getpid(), ToTicks(day));
        try
        {
            Copy(career.database(), mFolder.PathOf(draft));
            Verify(mFolder.PathOf(draft));
            Step("copied");
            std::filesystem::rename(mFolder.PathOf(draft), mFolder.PathOf(name));
        }
        catch (const std::exception& failure)
        {
            std::error_code ignored;
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                std::filesystem::remove(mFolder.PathOf(draft + suffix), ignored);
            throw StoreError(StoreError::Kind::Inaccessible, mFolder.PathOf(name), failure.what());
        }
    }

    const std::vector<std::string> copies = mFolder.List(kPrefix);
    for (const std::string& old : copies | std::views::reverse | std::views::drop(kDaysKept))
        mFolder.Remove(old);
    // A log that is damaged later can then cost no more than the day's writes.
    career.Checkpoint();
}

bool Backups::HoldAny() const
{
    return std::ranges::any_of(mFolder.List(kPrefix), [](const std::string& copy) { return copy.ends_with(kSuffix); });
}

std::optional<std::string> Backups::NewestSound() const
{
    for (const std::string& copy : mFolder.List(kPrefix) | std::views::reverse)
    {
        if (!copy.ends_with(kSuffix))
            continue;
        try
        {
            Verify(mFolder.PathOf(copy));
            return copy;
        }
        catch (const std::exception& failure)
        {
            Debug::LogFormat("The backup {} cannot be used: {}", copy, failure.what());
        }
    }
    return std::nullopt;
}

std::string Backups::DayOf(const std::string& copy)
{
    return copy.substr(kPrefix.size(), copy.size() - kPrefix.size() - kSuffix.size());
}

void Backups::Restore(const std::string& copy) const
{
    Verify(mFolder.PathOf(copy));
    const std::optional<std::string> bytes = mFolder.Read(copy);
    if (!bytes)
        throw FileError("The backup " + copy + " is gone");

    // Until the copy has taken the career file's place, the file that it is written to says that a restore is under
    // way, and the career is not played.
    WriteSynced(mDataFolder.PathOf(Store::kRestoringName), *bytes);
    Step("written");
    // The damaged file keeps its log under its own new name, so that it opens as it was, with the writes that only its
    // log holds. The log goes first, and is away before the copy takes the file's place, where it would be read as the
    // copy's own.
    const std::string career(Store::kFileName);
    const std::string kept = NameToKeep(mDataFolder);
    for (const std::string_view companion : kCompanions)
        if (const std::string name = career + std::string(companion); mDataFolder.Exists(name))
            Rename(mDataFolder, name, kept + std::string(companion));
    SyncFolder(mDataFolder.root());
    Step("log set aside");
    // A second name for the file keeps it whatever takes the first. Where the file system has none, the file is
    // renamed, and until the copy is in place there is no career file, which a start reports as damage all the same.
    if (mDataFolder.Exists(career) && link(mDataFolder.PathOf(career).c_str(), mDataFolder.PathOf(kept).c_str()) != 0)
        Rename(mDataFolder, career, kept);
    Step("kept aside");
    Rename(mDataFolder, std::string(Store::kRestoringName), career);
    SyncFolder(mDataFolder.root());
}

void Backups::Verify(const std::filesystem::path& copy)
{
    Store store(copy, Store::ReadOnly{});
    if (!HoldsCareer(store))
        throw StoreError(StoreError::Kind::Damaged, copy, "it holds no career");
    // A copy of a career that the game would refuse would only bring the damage back.
    for (const std::string& account : store.Accounts())
    {
        if (const auto lost = Career::LostRecords(store, account); !lost.empty())
            throw StoreError(StoreError::Kind::Damaged, copy, "a career has lost " + lost.front());
        Career::CheckReadable(store, account);
    }
    CheckSound(store);
}

}
