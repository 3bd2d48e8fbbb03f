#pragma once
// The player's progress and settings: a typed key-value store kept in one SQLite
// database file.
//
// Invariants and why:
// - Reads and writes touch an in-memory map only, so they cost nothing during a
//   song. save() writes every change since the previous save (sets, deletes,
//   deleteAll) in ONE transaction: the file holds either the state before a save
//   or the state after it. Once save() returns, the values survive the game being
//   killed at any moment (WAL, synchronous=NORMAL: commits need no disk flush; a
//   power cut may drop the last commits but never corrupts the file). Changes not
//   yet saved are lost at a crash; the destructor saves them on a clean exit.
// - The main connection NEVER checkpoints: SQLite's automatic checkpoint would
//   make about one commit in a thousand take 20-30 ms instead of ~75 us, a dropped
//   frame mid-song. A WalCheckpointer thread with its own connection runs PASSIVE
//   checkpoints after a batch of commits or a few idle seconds, and a TRUNCATE
//   checkpoint when the store closes.
// - Each key keeps the type it was last set with; reading it as another type
//   gives the fallback, never a conversion.
// - A file that is not a readable database is moved aside, never overwritten;
//   when no database can be opened at all the store keeps working in memory.
// - A save never holds the frame for more than a few milliseconds: when another
//   connection holds the database's write lock (another program; the game's
//   own data-folder lock keeps other game processes out), the save gives up at
//   once, keeps its changes pending and retryPendingSave() tries again later.
// - Read-only (a read-only folder, or another game process owns it): the values
//   are read once and the file is closed again; nothing is ever written and no
//   file is created beside it.
//
// Use from one thread (the game thread).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/util/Result.h"

namespace engine {

class SqliteConnection;
class SqliteStatement;
class WalCheckpointer;

class Preferences {
public:
    enum class Access { ReadWrite, ReadOnly };
    static constexpr int kBusyTimeoutMs = 3;             // a save's longest wait for the write lock
    static constexpr int kPatientBusyTimeoutMs = 2000;  // opening, and the last save when the game ends
    static constexpr int kRetryEveryCalls = 15;  // a quarter of a second at 60 frames a second

    explicit Preferences(std::filesystem::path databaseFile, Access access = Access::ReadWrite);
    ~Preferences();  // saves pending changes, checkpoints, closes
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void setInt(std::string_view key, int value);
    int getInt(std::string_view key, int fallback = 0) const;
    void setFloat(std::string_view key, float value);
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    void setString(std::string_view key, std::string_view value);
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes all changes since the last save in one transaction. On failure the
    // changes stay pending (logged) and the next save tries again.
    void save();
    // Saves again when changes are pending after a failed save, on every
    // kRetryEveryCalls-th call; nothing otherwise. The engine calls it every frame.
    void retryPendingSave();

    // Transactions written so far, so a caller can tell that changes which
    // belong together went to the file in one of them.
    std::uint64_t commits() const { return commits_; }

    // False when no database could be opened, or the store is read-only, and
    // values live in memory only.
    bool isPersistent() const { return database_ != nullptr; }
    bool isReadOnly() const { return access_ == Access::ReadOnly; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    using ValueMap = std::map<std::string, Value, std::less<>>;
    struct Statements;
    enum class OpenOutcome { Opened, Corrupt, Unavailable };
    struct OpenAttempt {
        OpenOutcome outcome;
        std::string problem;
    };

    OpenAttempt open();
    void readOnce();
    static Status configureForWriting(SqliteConnection& db);
    static std::unique_ptr<Statements> prepareStatements(SqliteConnection& db);
    Result<ValueMap> loadAll(SqliteConnection& db) const;
    Result<std::filesystem::path> moveCorruptFileAside() const;
    Status writeChanges();
    static void bindValue(SqliteStatement& upsert, const Value& value);
    void set(std::string_view key, Value value);
    void markChanged(std::string_view key);
    template <class T>
    const T* find(std::string_view key) const;

    std::filesystem::path file_;
    Access access_;
    ValueMap values_;
    std::set<std::string, std::less<>> changedKeys_;  // set or deleted since the last save
    bool clearOnSave_ = false;                        // deleteAll() since the last save
    std::uint64_t commits_ = 0;
    bool warnedNotSaved_ = false;
    bool saveFailing_ = false;  // the last save failed; said once until one succeeds
    int callsSinceAttempt_ = 0;

    std::unique_ptr<SqliteConnection> database_;
    std::unique_ptr<Statements> statements_;       // destroyed before database_
    std::unique_ptr<WalCheckpointer> checkpointer_;  // destroyed first
};

}  // namespace engine
