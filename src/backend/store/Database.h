#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace backend
{

/// A statement's text. It has to be a constant, so values can reach a statement only as bound parameters.
struct Sql
{
    consteval Sql(const char* statement) : text(statement) {}

    const char* text;
};

/// A connection to an SQLite file, for one thread at a time. Every failure is a `StoreError`.
class Database
{
public:
    using Parameters = std::initializer_list<std::string_view>;
    using Row = std::vector<std::string>;

    enum class Access
    {
        ReadWrite,
        /// Neither the file nor its log is ever written, however the connection ends.
        ReadOnly,
        /// Read as a file that nothing changes while it is open: no lock is taken, no log is read, and not a file is
        /// made or written beside it.
        Unchanging,
    };

    /// Until `AllowWriting`, not even closing the connection writes to the file. Failures name the file as `shownAs`,
    /// where it is given.
    explicit Database(std::string path, Access access = Access::ReadWrite, std::string shownAs = {});

    void AllowWriting();

    std::vector<Row> Run(Sql sql, Parameters parameters = {});
    /// The first column of the first row.
    std::optional<std::string> Value(Sql sql, Parameters parameters = {});
    /// Undoes the open transaction, unless a failure has already done so.
    void RollBack() noexcept;

    /// As failures name it.
    const std::string& path() const { return mShownAs; }
    /// For SQLite's own functions, such as its online backup.
    sqlite3* connection() const { return mConnection.get(); }

private:
    void Check(int status) const;

    std::string mPath;
    std::string mShownAs;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

/// Everything between its making and `Commit` happens, or none of it.
class Transaction
{
public:
    explicit Transaction(Database& database) : mDatabase(database) { database.Run("BEGIN"); }
    Transaction(const Transaction&) = delete;
    ~Transaction() { mDatabase.RollBack(); }

    void Commit() { mDatabase.Run("COMMIT"); }

private:
    Database& mDatabase;
};

}
