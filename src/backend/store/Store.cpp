#include "backend/store/Store.h"

#include "backend/Tuning.h"
#include "backend/store/StoreError.h"
#include "foundation/util/Collections.h"
#include "platform/core/Hashing.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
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

/// Everything that the schema consists of, in an order that does not depend on how it was made.
constexpr Sql kSchemaObjects = "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name";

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

/// What goes with the career file. A folder that holds one of them has held a career.
constexpr std::string_view kCompanions[] = {"-wal", "-shm"};
constexpr std::string_view kSetAsideSuffix = ".damaged";

StoreError ErrorOfSystem(int code, const std::filesystem::path& file)
{
    using enum StoreError::Kind;
    const auto kind = code == EWOULDBLOCK ? InUse : code == ENOSPC || code == EDQUOT ? DiskFull : Inaccessible;
    return {kind, file, kind == InUse ? "" : std::generic_category().message(code)};
}

/// A file that SQLite would need to read and write, and could not: one that is not a file, or that the system keeps
/// from this process. SQLite's own failure would name neither the file nor the reason.
void CheckUsable(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    if (error)
        throw ErrorOfSystem(error.value(), path);
    if (status.type() != std::filesystem::file_type::regular)
        throw StoreError(StoreError::Kind::Inaccessible, path, "it is not a file");
    const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        throw ErrorOfSystem(errno, path);
    close(descriptor);
}

/// The size of the pages that the file's header gives, or nothing when the file does not begin as an SQLite file.
std::optional<uint32_t> PageSizeOf(const std::filesystem::path& path)
{
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    constexpr size_t kPageSizeAt = 16;
    char header[kMagic.size() + 2] = {};
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        throw ErrorOfSystem(errno, path);
    const ssize_t read = pread(descriptor, header, sizeof header, 0);
    close(descriptor);
    if (read != static_cast<ssize_t>(sizeof header) || std::string_view(header, kMagic.size()) != kMagic)
        return std::nullopt;
    const uint32_t size =
        static_cast<unsigned char>(header[kPageSizeAt]) << 8 | static_cast<unsigned char>(header[kPageSizeAt + 1]);
    // The largest size does not fit in two bytes, and is written as 1.
    return size == 1 ? 65536 : size;
}

/// SQLite takes a file of no bytes, or of a few, for a new database and writes over it, and one shorter than its first
/// page for a database that has lost the rest. A career file is always one page at least: any shorter has lost
/// everything.
void CheckNotCutShort(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw ErrorOfSystem(error.value(), path);
    if (size == 0)
        throw StoreError(StoreError::Kind::Damaged, path, "it is empty");
    constexpr uint32_t kSmallestPage = 512;
    if (size < kSmallestPage)
        throw StoreError(StoreError::Kind::Damaged, path, fmt::format("it is cut short to {} bytes", size));
    if (const auto page = PageSizeOf(path); page && size < *page)
        throw StoreError(StoreError::Kind::Damaged, path, fmt::format("it is cut short to {} bytes", size));
}

/// Whatever of a career the folder still holds when the career file itself is gone.
std::optional<std::string> TraceOfCareer(const Folder& folder)
{
    const std::string career(Store::kFileName);
    for (const std::string_view companion : kCompanions)
        if (const std::string name = career + std::string(companion); folder.Exists(name))
            return name;
    if (folder.Exists(Store::kRestoringName))
        return std::string(Store::kRestoringName);
    for (const std::string& name : folder.List(career))
        if (name.ends_with(kSetAsideSuffix))
            return name;
    return std::nullopt;
}

/// The career file's path, once the file and what goes with it are known to be usable: a store never makes a new file
/// in the place of a lost career.
std::string CheckedCareerFile(const Folder& folder, Store::Founding founding)
{
    const std::filesystem::path path = folder.PathOf(Store::kFileName);
    CheckUsable(path);
    for (const std::string_view companion : kCompanions)
        CheckUsable(folder.PathOf(std::string(Store::kFileName) + std::string(companion)));
    if (faccessat(AT_FDCWD, folder.root().c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw ErrorOfSystem(errno, folder.root());

    std::error_code error;
    if (!std::filesystem::exists(path, error))
    {
        if (const auto trace = TraceOfCareer(folder))
            throw StoreError(StoreError::Kind::Damaged, path, fmt::format("it is missing, and {} is left", *trace));
        if (founding == Store::Founding::Refused)
            throw StoreError(StoreError::Kind::Damaged, path, "it is missing from a folder that has held a career");
    }
    CheckNotCutShort(path);
    if (folder.Exists(Store::kRestoringName))
        throw StoreError(StoreError::Kind::Damaged, path, "a restore of a backup was cut short");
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
        throw ErrorOfSystem(errno, folder.root());
    }

    const std::filesystem::path lock = folder.PathOf(kLockFileName);
    mDescriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, S_IRUSR | S_IWUSR);
    if (mDescriptor < 0)
        throw ErrorOfSystem(errno, lock);
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0)
    {
        const int code = errno;
        close(mDescriptor);
        throw ErrorOfSystem(code, code == EWOULDBLOCK ? folder.PathOf(Store::kFileName) : lock);
    }
}

Store::FolderLock::~FolderLock()
{
    close(mDescriptor);
}

Store::Scratch::Scratch()
{
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "zembrolt-read-XXXXXX").string();
    if (error || !mkdtemp(pattern.data()))
        throw ErrorOfSystem(error ? error.value() : errno, pattern);
    mPath = pattern;
}

Store::Scratch::~Scratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

/// A log that holds writes is read by SQLite only where it may write the log's index, so the file and its log are read
/// from a copy. A file without one is read where it is, as a file that does not change.
Database Store::OpenForReading(const std::filesystem::path& file, std::optional<Scratch>& scratch)
{
    CheckNotCutShort(file);
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    if (!std::filesystem::is_regular_file(log, error) || std::filesystem::file_size(log, error) == 0 || error)
        return Database(file, Database::Access::Unchanging);

    scratch.emplace();
    const std::filesystem::path copy = scratch->path() / Store::kFileName;
    std::filesystem::path copyLog = copy;
    copyLog += "-wal";
    for (const auto& [from, to] : {std::pair{file, copy}, {log, copyLog}})
    {
        std::filesystem::copy_file(from, to, error);
        if (error)
            throw ErrorOfSystem(error.value(), from);
    }
    // The copy is the store's own, and SQLite reads its log as it would the game's: by making the log's index.
    return Database(copy, Database::Access::ReadWrite, file);
}

Store::Store(const std::filesystem::path& file, ReadOnly) : mDatabase(OpenForReading(file, mScratch))
{
    if (CheckVersionAndIsNew())
        throw StoreError(StoreError::Kind::Damaged, path(), "it holds no career");
    CheckIntegrity();
}

Store::Store(const Folder& folder, Founding founding, const Check& check)
    : mLock(std::in_place, folder), mDatabase(CheckedCareerFile(folder, founding))
{
    KeepFilesPrivate(path());
    // SQLite makes a log and its index beside the file as it reads it. A start that fails takes those away again, so
    // that the folder is left as it was found.
    std::vector<std::string> made;
    for (const char* suffix : {"-wal", "-shm"})
        if (std::error_code missing; !std::filesystem::exists(path() + suffix, missing))
            made.push_back(path() + suffix);
    bool isNew = false;
    try
    {
        isNew = CheckVersionAndIsNew();
        if (isNew && founding == Founding::Refused)
            throw StoreError(StoreError::Kind::Damaged, path(), "it holds no career, in a folder that has held one");
        if (!isNew)
            CheckIntegrity();
        if (!isNew && check)
            check(*this);
        // SQLite opens a file, or a log's index, that it may not write for reading alone, and the first call would
        // fail. Taking the lock for writing writes nothing.
        if (sqlite3_db_readonly(mDatabase.connection(), "main") == 1)
            throw StoreError(StoreError::Kind::Inaccessible, path(), "it cannot be written");
        mDatabase.Run("BEGIN IMMEDIATE");
        mDatabase.Run("ROLLBACK");
        mDatabase.AllowWriting();
        mIsWritable = true;
        for (const Sql setting : kConnectionSettings)
            mDatabase.Run(setting);
        if (isNew)
            CreateSchema();
    }
    catch (const StoreError&)
    {
        std::error_code ignored;
        // Until writing is allowed, nothing has gone into the log.
        if (!mIsWritable)
            for (const std::string& file : made)
                std::filesystem::remove(file, ignored);
        // A file that was only just made, and that a full disk kept empty, must not pass for a damaged career later.
        if (isNew && std::filesystem::file_size(path(), ignored) == 0)
            std::filesystem::remove(path(), ignored);
        throw;
    }
}

Store::~Store()
{
    // The game is closing: what the log holds goes into the file, where a damaged log cannot take it.
    if (!mIsWritable)
        return;
    try
    {
        Checkpoint();
    }
    catch (const StoreError&)
    {
        // The log stays, and SQLite reads it at the next start.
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

    // Another program's trigger, index or table, or a table made anew without its key, would change what the game's
    // own statements do.
    static const std::vector<Database::Row> game = [] {
        Database model(":memory:");
        for (const Sql statement : kSchema)
            model.Run(statement);
        return model.Run(kSchemaObjects);
    }();
    const std::vector<Database::Row> stored = mDatabase.Run(kSchemaObjects);
    for (const Database::Row& object : stored)
        if (std::ranges::count(game, object) == 0)
            throw StoreError(StoreError::Kind::Damaged, path(),
                             fmt::format("the {} {} is not the game's own", object[0], object[1]));
    for (const Database::Row& object : game)
        if (std::ranges::count(stored, object) == 0)
            throw StoreError(StoreError::Kind::Damaged, path(),
                             fmt::format("the {} {} is missing", object[0], object[1]));

    if (const auto orphans = mDatabase.Run("PRAGMA foreign_key_check"); !orphans.empty())
        throw StoreError(StoreError::Kind::Damaged, path(),
                         fmt::format("{} rows of {} belong to no account", orphans.size(), orphans.front().front()));
}

void Store::Checkpoint()
{
    mDatabase.Run("PRAGMA wal_checkpoint(TRUNCATE)");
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
