#include "backend/store/Store.h"

#include "backend/Tuning.h"
#include "backend/store/StoreError.h"
#include "foundation/util/Collections.h"
#include "platform/core/Hashing.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace backend
{
namespace
{

constexpr std::string_view kLockFileName = "career.lock";

/// The last statement of `kSchema` stores it.
constexpr int kSchemaVersion = 1;

constexpr Sql kSchema[] = {
    "CREATE TABLE accounts (id TEXT NOT NULL PRIMARY KEY)",
    "CREATE TABLE credentials (kind TEXT NOT NULL, hash TEXT NOT NULL,"
    " account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, PRIMARY KEY (kind, hash))",
    "CREATE TABLE sessions (hash TEXT NOT NULL PRIMARY KEY,"
    " account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE)",
    "CREATE TABLE entries (account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, name TEXT NOT NULL,"
    " json TEXT NOT NULL, PRIMARY KEY (account, name))",
    "PRAGMA user_version = 1",
};

constexpr Sql kConnectionSettings[] = {
    "PRAGMA journal_mode = WAL",
    // A power cut may cost the last few calls, but never the file.
    "PRAGMA synchronous = NORMAL",
    "PRAGMA foreign_keys = ON",
    // A deleted account does not linger in the file's free pages.
    "PRAGMA secure_delete = ON",
};

/// These secrets are long and random, so a plain hash cannot be searched.
std::string HashOf(std::string_view secret)
{
    return ToHex(Sha256(secret));
}

StoreError ErrorOfSystem(int code, const Folder& folder)
{
    using enum StoreError::Kind;
    const auto kind = code == EWOULDBLOCK ? InUse : code == ENOSPC || code == EDQUOT ? DiskFull : Inaccessible;
    return {kind, folder.PathOf(Store::kFileName), kind == InUse ? "" : std::generic_category().message(code)};
}

/// SQLite makes a file of no bytes its own, but a career file is never empty: one that is has lost everything.
std::string CheckedPath(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 && !error)
        throw StoreError(StoreError::Kind::Damaged, path, "it is empty");
    return path;
}

/// The file and its log are the player's alone.
void KeepFilesPrivate(const std::string& path)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        KeepPrivate(path + suffix);
}

}

Store::FolderLock::FolderLock(const Folder& folder)
{
    try
    {
        MakeFolders(folder.root());
    }
    catch (const FileError&)
    {
        throw ErrorOfSystem(errno, folder);
    }

    mDescriptor = open(folder.PathOf(kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (mDescriptor < 0)
        throw ErrorOfSystem(errno, folder);
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0)
    {
        const int code = errno;
        close(mDescriptor);
        throw ErrorOfSystem(code, folder);
    }
}

Store::FolderLock::~FolderLock()
{
    close(mDescriptor);
}

Store::Store(const std::filesystem::path& file, ReadOnly) : mDatabase(CheckedPath(file), Database::Access::ReadOnly)
{
    if (CheckVersionAndIsNew())
        throw StoreError(StoreError::Kind::Damaged, path(), "it holds no career");
    CheckIntegrity();
}

Store::Store(const Folder& folder) : mLock(std::in_place, folder), mDatabase(CheckedPath(folder.PathOf(kFileName)))
{
    KeepFilesPrivate(path());
    const bool isNew = CheckVersionAndIsNew();
    try
    {
        CheckIntegrity();
        // SQLite opens a file, or a log's index, that it may not write for reading alone, and the first call would
        // fail. Taking the lock for writing writes nothing.
        if (sqlite3_db_readonly(mDatabase.connection(), "main") == 1)
            throw StoreError(StoreError::Kind::Inaccessible, path(), "it cannot be written");
        mDatabase.Run("BEGIN IMMEDIATE");
        mDatabase.Run("ROLLBACK");
        mDatabase.AllowWriting();
        for (const Sql setting : kConnectionSettings)
            mDatabase.Run(setting);
        if (isNew)
            CreateSchema();
    }
    catch (const StoreError&)
    {
        // A file that was only just made, and that a full disk kept empty, must not pass for a damaged career later.
        std::error_code ignored;
        if (isNew && std::filesystem::file_size(path(), ignored) == 0)
            std::filesystem::remove(path(), ignored);
        throw;
    }
}

bool Store::CheckVersionAndIsNew()
{
    const int version = std::stoi(mDatabase.Value("PRAGMA user_version").value());
    if (version > kSchemaVersion)
        throw StoreError(StoreError::Kind::Newer, path());
    if (version < kSchemaVersion && mDatabase.Value("SELECT name FROM sqlite_schema"))
        throw StoreError(StoreError::Kind::Damaged, path(), "it holds something other than a career");
    return version < kSchemaVersion;
}

void Store::CheckIntegrity()
{
    if (const auto verdict = mDatabase.Value("PRAGMA integrity_check(1)"); verdict != "ok")
        throw StoreError(StoreError::Kind::Damaged, path(), verdict.value_or(""));
}

void Store::CreateSchema()
{
    Transaction transaction = Begin();
    for (const Sql statement : kSchema)
        mDatabase.Run(statement);
    transaction.Commit();
}

std::vector<std::string> Store::Accounts()
{
    return Select(mDatabase.Run("SELECT id FROM accounts ORDER BY rowid"), [](const auto& row) { return row.front(); });
}

bool Store::HasAccount(std::string_view account)
{
    return mDatabase.Value("SELECT 1 FROM accounts WHERE id = ?", {account}).has_value();
}

void Store::AddAccount(std::string_view account)
{
    mDatabase.Run("INSERT INTO accounts VALUES (?)", {account});
}

void Store::DeleteAccount(std::string_view account)
{
    mDatabase.Run("DELETE FROM accounts WHERE id = ?", {account});
}

std::optional<std::string> Store::AccountOf(const Credential& credential)
{
    return mDatabase.Value("SELECT account FROM credentials WHERE kind = ? AND hash = ?",
                           {EnumName(credential.kind), HashOf(credential.secret)});
}

void Store::Link(const Credential& credential, std::string_view account)
{
    mDatabase.Run("REPLACE INTO credentials VALUES (?, ?, ?)",
                  {EnumName(credential.kind), HashOf(credential.secret), account});
}

bool Store::IsLinked(CredentialKind kind, std::string_view account)
{
    return mDatabase.Value("SELECT 1 FROM credentials WHERE kind = ? AND account = ?", {EnumName(kind), account})
        .has_value();
}

void Store::AddSession(std::string_view ticket, std::string_view account)
{
    mDatabase.Run("INSERT INTO sessions VALUES (?, ?)", {HashOf(ticket), account});
    mDatabase.Run("DELETE FROM sessions WHERE account = ?1 AND rowid NOT IN"
                  " (SELECT rowid FROM sessions WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)",
                  {account, std::to_string(tuning::kSessionsPerAccount)});
}

std::optional<std::string> Store::AccountOfSession(std::string_view ticket)
{
    return mDatabase.Value("SELECT account FROM sessions WHERE hash = ?", {HashOf(ticket)});
}

std::optional<std::string> Store::ReadEntry(std::string_view account, std::string_view name)
{
    return mDatabase.Value("SELECT json FROM entries WHERE account = ? AND name = ?", {account, name});
}

std::map<std::string, std::string> Store::ReadEntries(std::string_view account)
{
    std::map<std::string, std::string> entries;
    for (Database::Row& row : mDatabase.Run("SELECT name, json FROM entries WHERE account = ?", {account}))
        entries.emplace(std::move(row[0]), std::move(row[1]));
    return entries;
}

std::vector<std::string> Store::EntryNames(std::string_view account)
{
    return Select(mDatabase.Run("SELECT name FROM entries WHERE account = ?", {account}),
                  [](const auto& row) { return row.front(); });
}

void Store::WriteEntry(std::string_view account, std::string_view name, std::string_view json)
{
    mDatabase.Run("INSERT INTO entries VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
                  {account, name, json});
}

void Store::DeleteEntry(std::string_view account, std::string_view name)
{
    mDatabase.Run("DELETE FROM entries WHERE account = ? AND name = ?", {account, name});
}

}
