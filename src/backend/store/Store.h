#pragma once

#include "backend/store/Database.h"
#include "foundation/util/Enum.h"
#include "platform/core/Files.h"

#include <functional>
#include <map>

namespace backend
{

ENUM(CredentialKind, CustomID, Apple, GooglePlayGames);

/// Something that logs a player in.
struct Credential
{
    CredentialKind kind;
    std::string_view secret;
};

/// The career file: the accounts, what logs in to them, and each one's records as JSON. Credentials and session
/// tickets are kept only as hashes. Every failure is a `StoreError`.
class Store
{
public:
    static constexpr std::string_view kFileName = "career.db";
    /// Where a restored backup is written before it takes the career file's place in one step. While it is there, a
    /// restore was cut short.
    static constexpr std::string_view kRestoringName = "career.db.restoring";

    /// Whether a folder without a career file may have a new one made.
    enum class Founding
    {
        Allowed,
        /// The folder is known to have held a career, by its backups or by a device that has logged in, so a career
        /// file that is missing, empty or cut short has been lost.
        Refused,
    };

    /// Checks what the file holds, and throws `StoreError` when it is not sound.
    using Check = std::function<void(Store&)>;

    /// Makes the file where there is none and `founding` allows it, and holds the folder against other copies of the
    /// game. A career file that is missing while what goes with it is left (its log, a damaged file set aside, a
    /// restore under way) has been lost, whatever `founding` says. Checks the whole file first, and then runs `check`,
    /// before anything can write to the file or its log.
    explicit Store(const Folder& folder, Founding founding = Founding::Allowed, const Check& check = {});
    ~Store();
    Store(const Store&) = delete;

    struct ReadOnly
    {};
    /// Opens a career file only to read it: it takes no lock, and changes neither the file nor its log, nor makes a
    /// file beside it. Throws when the file is not a career or is damaged.
    Store(const std::filesystem::path& file, ReadOnly);

    [[nodiscard]] Transaction Begin() { return Transaction(mDatabase); }
    /// Reads the whole file, and throws when it is damaged: when a page is, when its tables, their keys and indexes are
    /// not exactly the game's own, or when a row belongs to no account.
    void CheckIntegrity();
    /// Moves what the log holds into the file and empties the log, so that a log damaged later costs only what is
    /// written after. Throws `StoreError`.
    void Checkpoint();
    const std::string& path() const { return mDatabase.path(); }
    /// For copying the file as it stands.
    Database& database() { return mDatabase; }

    /// Oldest first.
    std::vector<std::string> Accounts();
    bool HasAccount(std::string_view account);
    void AddAccount(std::string_view account);
    /// With its credentials, sessions and records.
    void DeleteAccount(std::string_view account);

    std::optional<std::string> AccountOf(const Credential& credential);
    /// Takes the credential from any account that has it.
    void Link(const Credential& credential, std::string_view account);
    bool IsLinked(CredentialKind kind, std::string_view account);

    /// The account's oldest sessions end to make room.
    void AddSession(std::string_view ticket, std::string_view account);
    std::optional<std::string> AccountOfSession(std::string_view ticket);

    std::optional<std::string> ReadEntry(std::string_view account, std::string_view name);
    std::map<std::string, std::string> ReadEntries(std::string_view account);
    /// The names of the account's entries, without their texts.
    std::vector<std::string> EntryNames(std::string_view account);
    void WriteEntry(std::string_view account, std::string_view name, std::string_view json);
    void DeleteEntry(std::string_view account, std::string_view name);

private:
    /// The system lets go of it when the process ends, however that happens.
    class FolderLock
    {
    public:
        explicit FolderLock(const Folder& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int mDescriptor;
    };

    /// A private folder of the system's for copies that are read, removed with all it holds.
    class Scratch
    {
    public:
        Scratch();
        Scratch(const Scratch&) = delete;
        ~Scratch();

        const std::filesystem::path& path() const { return mPath; }

    private:
        std::filesystem::path mPath;
    };

    /// Opens the file to read it without changing anything beside it.
    static Database OpenForReading(const std::filesystem::path& file, std::optional<Scratch>& scratch);
    bool CheckVersionAndIsNew();
    void CreateSchema();

    /// None for a store that only reads.
    std::optional<FolderLock> mLock;
    /// Where a store that only reads has copied a file whose log holds writes, so that reading the log changes nothing
    /// beside the file.
    std::optional<Scratch> mScratch;
    Database mDatabase;
    bool mIsWritable = false;
};

}
