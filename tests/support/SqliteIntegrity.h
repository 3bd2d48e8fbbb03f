#pragma once
// Asks SQLite itself whether a database file is sound, on a connection of the
// test's own (no engine code involved).
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace tunefall::test {

// "ok", or SQLite's first complaint.
inline std::string integrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string verdict;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

}  // namespace tunefall::test
