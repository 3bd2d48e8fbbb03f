#pragma once
// Owning handles for an SQLite connection and its prepared statements, so every
// exit path finalizes and closes. Each connection is used by one thread only.
// Values always travel as bound parameters, never inside SQL text.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/util/Result.h"

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

    void bind(int index, int value);
    void bind(int index, double value);
    void bind(int index, std::string_view value);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Runs to the end, then resets so the statement holds no lock afterwards.
    int run();
    void reset();

    int columnType(int column) const;
    int columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

class SqliteConnection {
public:
    // Opens read-write, creating the file if needed. Never creates folders.
    static Result<SqliteConnection> open(const std::filesystem::path& file);
    // Opens an existing file for reading only. `immutable`: SQLite neither
    // locks the file nor looks for (or creates) a log beside it.
    static Result<SqliteConnection> openReadOnly(const std::filesystem::path& file, bool immutable);

    Status exec(const char* sql);
    Result<SqliteStatement> prepare(const char* sql);

    // Primary result code of the last failed call (SQLITE_CORRUPT, SQLITE_NOTADB, ...).
    int lastErrorCode() const;
    std::string lastErrorText() const;
    sqlite3* handle() const { return connection_.get(); }

private:
    struct Close {
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };
    explicit SqliteConnection(sqlite3* connection) : connection_(connection) {}

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace engine
