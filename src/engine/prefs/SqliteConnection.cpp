/*
 * Wraps the SQLite C calls behind two owning types. A connection prepares statements; a statement
 * is bound, stepped and read, then reset before its next use. Failures come back as Result or
 * Status with SQLite's message, while step() and run() hand back the raw result code for the
 * caller to compare.
 */
#include "engine/prefs/SqliteConnection.h"

#include <cctype>

namespace engine {

void SqliteStatement::bind(int index, int value) { sqlite3_bind_int(statement_.get(), index, value); }

void SqliteStatement::bind(int index, double value) { sqlite3_bind_double(statement_.get(), index, value); }

void SqliteStatement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before the
    // step. The length is passed along, so no terminating zero is needed.
    sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::step() { return sqlite3_step(statement_.get()); }

int SqliteStatement::run() {
    int result;
    do result = step();
    while (result == SQLITE_ROW);
    reset();
    // The code comes from the last step, taken before the reset, so SQLITE_DONE means success.
    return result;
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_.get());
    // sqlite3_reset keeps bound values. Clearing them means a parameter forgotten next time is
    // NULL, not the previous row's value.
    sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(statement_.get(), column); }

int SqliteStatement::columnInt(int column) const { return sqlite3_column_int(statement_.get(), column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // Asked for after the text, because fetching the text may convert the value and change its
    // size. Using the size keeps embedded zeros.
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

Result<SqliteConnection> SqliteConnection::open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw);  // closes even a half-open handle
    if (result != SQLITE_OK) {
        // SQLite leaves the handle null when it cannot allocate one; the message then comes from
        // the result code.
        return Error{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result)};
    }
    sqlite3_extended_result_codes(raw, 0);
    return connection;
}

Result<SqliteConnection> SqliteConnection::openReadOnly(const std::filesystem::path& file, bool immutable) {
    // A URI, for the immutable flag; its path is percent-encoded.
    std::string uri = "file:";
    // Unsigned, because std::isalnum is undefined for negative values and the shift below needs 0
    // to 255. A '?' (0x3F) becomes %3F; left as it is, it would end the path and start the URI's
    // parameters.
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqliteConnection connection(raw);
    if (result != SQLITE_OK) {
        return Error{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result)};
    }
    sqlite3_extended_result_codes(raw, 0);
    return connection;
}

Status SqliteConnection::exec(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) return Error{lastErrorText()};
    return Status::success();
}

Result<SqliteStatement> SqliteConnection::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        return Error{lastErrorText()};
    }
    return SqliteStatement(statement);
}

// The low byte is the primary code: an extended 267 (SQLITE_CORRUPT_VTAB) becomes 11,
// SQLITE_CORRUPT.
int SqliteConnection::lastErrorCode() const { return sqlite3_errcode(connection_.get()) & 0xff; }

std::string SqliteConnection::lastErrorText() const { return sqlite3_errmsg(connection_.get()); }

}  // namespace engine
