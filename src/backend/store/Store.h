#pragma once

#include "backend/store/Database.h"
#include "foundation/util/Enum.h"
#include "platform/core/Files.h"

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

    /// Makes the file where there is none, and holds the folder against other copies of the game.
    explicit Store(const Folder& folder);

    struct ReadOnly
    {};
    /// Opens a career file only to read it: it takes no lock, and changes neither the file nor its log. Throws when
    /// the file is not a career or is damaged.
    Store(const std::filesystem::path& file, ReadOnly);

    [[nodiscard]] Transaction Begin() { return Transaction(mDatabase); }
    /// Reads the whole file, and throws when it is damaged.
    void CheckIntegrity();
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

    bool CheckVersionAndIsNew();
    void CreateSchema();

    /// None for a store that only reads.
    std::optional<FolderLock> mLock;
    Database mDatabase;
};

}
