/*
 * Wraps one SQLite connection and turns its failures into StoreError. The constructor opens the
 * file with closing kept from writing to it, until AllowWriting lifts that. Run prepares, binds
 * and steps a statement and returns its rows as text; Value builds on it. Their status codes go
 * through Check and KindOf, while RollBack ignores its own so that it can serve destructors.
 */
#include "backend/store/Database.h"

#include "backend/store/StoreError.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>

namespace backend
{
namespace
{

StoreError::Kind KindOf(int status)
{
    using enum StoreError::Kind;
    // A quota or a limit on file sizes shows as a failed write.
    if (status == SQLITE_IOERR_WRITE || status == SQLITE_IOERR_SHMSIZE)
        return DiskFull;

    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, plain SQLITE_IOERR, which ends as Inaccessible. The write failures must
    // therefore be compared before the mask.
    constexpr int kPrimaryCode = 0xff;
    switch (status & kPrimaryCode)
    {
    case SQLITE_FULL:
        return DiskFull;
    case SQLITE_BUSY:
        return InUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    // The statements are constants, so one that does not compile means a missing table.
    case SQLITE_ERROR:
        return Damaged;
    default:
        return Inaccessible;
    }
}

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
    {
        // The text is fetched before its length, since fetching may convert the value. A NULL has
        // no text and reads as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

/// SQLite's name for the file read as one that does not change, with every character that could end the path escaped.
std::string UnchangingUri(std::string_view path)
{
    // For example, "/a b?.db" becomes "file:/a%20b%3F.db?immutable=1".
    std::string uri = "file:";
    for (const char c : path)
    {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/-._~").find(c) != std::string_view::npos)
            uri += c;
        else
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return uri + "?immutable=1";
}

}

Database::Database(std::string path, Access access, std::string shownAs)
    : mPath(std::move(path)), mShownAs(shownAs.empty() ? mPath : std::move(shownAs)),
      mConnection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int flags =
        (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
        (access == Access::Unchanging ? SQLITE_OPEN_URI : 0) | SQLITE_OPEN_EXRESCODE;
    const std::string name = access == Access::Unchanging ? UnchangingUri(mPath) : mPath;
    const int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before Check
    // can throw.
    mConnection.reset(connection);
    Check(status);
    Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::AllowWriting()
{
    Check(sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

std::vector<Database::Row> Database::Run(Sql sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(mConnection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    // Positions count from 1. An empty view may hold a null pointer, which SQLite would bind as
    // NULL, hence the "". SQLITE_STATIC makes no copy, so the caller's values must last until the
    // statement is finalized.
    for (const std::string_view value : parameters)
        Check(sqlite3_bind_text64(statement, ++position, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));

    std::vector<Row> rows;
    for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;)
    {
        if (status != SQLITE_ROW)
            Check(status);
        rows.push_back(ReadRow(statement));
    }
    return rows;
}

std::optional<std::string> Database::Value(Sql sql, Parameters parameters)
{
    std::vector<Row> rows = Run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front().front()));
}

void Database::RollBack() noexcept
{
    // Autocommit is on outside a transaction, so after a Commit, or once SQLite has rolled back by
    // itself, this does nothing.
    if (!sqlite3_get_autocommit(mConnection.get()))
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Check(int status) const
{
    if (status != SQLITE_OK)
        throw StoreError(KindOf(status), mShownAs, sqlite3_errstr(status));
}

}
