#include "backend/career/Backups.h"

#include "backend/career/Account.h"
#include "backend/career/Career.h"
#include "backend/store/Database.h"
#include "backend/store/Store.h"
#include "backend/store/StoreError.h"
#include "foundation/util/Debug.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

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

/// Copies page by page from the open career, and leaves the copy as a plain file with no log of its own.
void Copy(Database& career, const std::filesystem::path& copy)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Connection destination(opened, sqlite3_close);
    Check(status, copy);

    sqlite3_backup* backup = sqlite3_backup_init(destination.get(), "main", career.connection(), "main");
    if (!backup)
        Check(sqlite3_errcode(destination.get()), copy);
    sqlite3_backup_step(backup, -1);
    Check(sqlite3_backup_finish(backup), copy);
    Check(sqlite3_exec(destination.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), copy);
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
            KeepPrivate(mFolder.PathOf(draft));
            Verify(mFolder.PathOf(draft));
            std::filesystem::rename(mFolder.PathOf(draft), mFolder.PathOf(name));
        }
        catch (const std::exception& failure)
        {
            std::error_code ignored;
            std::filesystem::remove(mFolder.PathOf(draft), ignored);
            throw StoreError(StoreError::Kind::Inaccessible, mFolder.PathOf(name), failure.what());
        }
    }

    const std::vector<std::string> copies = mFolder.List(kPrefix);
    for (const std::string& old : copies | std::views::reverse | std::views::drop(kDaysKept))
        mFolder.Remove(old);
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

    const std::string career(Store::kFileName);
    for (const std::string_view companion : kCompanions)
        if (const std::string name = career + std::string(companion); mDataFolder.Exists(name))
            mDataFolder.SetAside(name);
    if (mDataFolder.Exists(career))
        mDataFolder.SetAside(career);
    mDataFolder.Write(career, *bytes);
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
}

}
