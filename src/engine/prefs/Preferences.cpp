/*
 * Holds typed values in a map and mirrors them into one SQLite table. Setters and deletes change
 * the map and note the key's name; save() later looks up each noted key and writes its current
 * value, or deletes its row when the map no longer has it, so ten sets of one key cost one row
 * write. Opening checks, configures and reads the file before any member is filled in, so a failed
 * open leaves a store that works from memory. Closing runs in a fixed order: last save,
 * checkpointer, statements, connection.
 */
#include "engine/prefs/Preferences.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/WalCheckpointer.h"

namespace engine {
namespace {

// Stored in the `type` column; part of the file format, so never renumber.
enum StoredType : int { kStoredInt = 1, kStoredFloat = 2, kStoredString = 3 };

// `value` has no declared type so SQLite keeps what is bound (INTEGER, REAL, TEXT)
// without converting; a NaN float is stored as NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// Compares primary result codes, which is what SqliteConnection::lastErrorCode() returns. These
// two codes lead to the file being moved aside; other errors leave it where it is.
bool isCorruption(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

std::string quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

}  // namespace

struct Preferences::Statements {
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement removeAll;
};

// A corrupt file gets one second chance: once it is moved aside, open() finds nothing at the path
// and creates a new database. If that attempt fails as well, whatever the reason, the store stays
// in memory.
Preferences::Preferences(std::filesystem::path databaseFile, Access access)
    : file_(std::move(databaseFile)), access_(access) {
    if (access_ == Access::ReadOnly) {
        readOnce();
        return;
    }
    OpenAttempt attempt = open();
    if (attempt.outcome == OpenOutcome::Corrupt) {
        Result<std::filesystem::path> aside = moveCorruptFileAside();
        if (!aside) {
            Log::error("Preferences: " + quoted(file_) + " is not a readable database (" + attempt.problem +
                       ") and could not be moved aside (" + aside.error() + "); keeping preferences in memory only");
            return;
        }
        Log::error("Preferences: " + quoted(file_) + " is not a readable database (" + attempt.problem +
                   "); moved it to " + quoted(aside.value()) + " and starting with empty preferences");
        attempt = open();
    }
    if (attempt.outcome != OpenOutcome::Opened) {
        Log::error("Preferences: cannot open " + quoted(file_) + " (" + attempt.problem +
                   "); keeping preferences in memory only");
        return;
    }
    // Created last because it opens its own connection to the file, which by now exists, is in WAL
    // mode and has its table.
    checkpointer_ = std::make_unique<WalCheckpointer>(file_);
}

Preferences::~Preferences() {
    if (database_) {
        sqlite3_busy_timeout(database_->handle(), kPatientBusyTimeoutMs);  // the game is ending: wait
        save();
    }
    checkpointer_.reset();  // closing TRUNCATE checkpoint while the main connection is idle
    // Statements are finalized before their connection closes; sqlite3_close_v2 would otherwise
    // keep the connection alive until the last of them is gone.
    statements_.reset();
    database_.reset();
}

// Works on a local connection and moves it into the members only after the last step has
// succeeded. An early return therefore closes the connection and leaves values_, statements_ and
// database_ untouched, and the constructor may call this again.
Preferences::OpenAttempt Preferences::open() {
    auto opened = SqliteConnection::open(file_);
    if (!opened) return {OpenOutcome::Unavailable, opened.error()};
    SqliteConnection& db = opened.value();
    // Sorts a failure by the connection's last error, so it has to run before another call on `db`
    // replaces that error. A locked file comes out as Unavailable and is not moved; a file that is
    // no database comes out as Corrupt.
    const auto failed = [&db](std::string_view step) -> OpenAttempt {
        const int code = db.lastErrorCode();
        const OpenOutcome outcome = isCorruption(code) ? OpenOutcome::Corrupt : OpenOutcome::Unavailable;
        return {outcome, std::string(step) + (code == SQLITE_OK ? "" : ": " + db.lastErrorText())};
    };

    // The first statement reads the header: a file that is no database fails here.
    auto check = db.prepare("PRAGMA quick_check");
    if (!check || check.value().step() != SQLITE_ROW) return failed("checking");
    // Damage can also be reported as an ordinary result row with SQLite's description in it, so
    // the text has to be compared, not just the step code.
    if (std::string verdict = check.value().columnText(0); verdict != "ok") return {OpenOutcome::Corrupt, verdict};
    // Ends the check's read; SQLite refuses to switch to WAL while another statement on the
    // connection is still active.
    check.value().reset();

    // SQLite falls back to read-only access when the system denies writing, and the open still
    // succeeds. Without this test the trouble would first show up at a write.
    if (sqlite3_db_readonly(db.handle(), "main") == 1) return {OpenOutcome::Unavailable, "the file is read-only"};
    if (Status configured = configureForWriting(db); !configured) return failed(configured.error());
    std::unique_ptr<Statements> statements = prepareStatements(db);
    if (!statements) return failed("preparing statements");
    auto loaded = loadAll(db);
    if (!loaded) return failed("reading");

    values_ = std::move(loaded.value());
    sqlite3_busy_timeout(db.handle(), kBusyTimeoutMs);  // from now on saves happen during play
    // Moving the connection hands over the same sqlite3 handle, so the statements prepared on it
    // stay valid.
    database_ = std::make_unique<SqliteConnection>(std::move(db));
    statements_ = std::move(statements);
    return {OpenOutcome::Opened, {}};
}

// A log beside the file holds commits not yet in it: then SQLite must read
// it (and may add its index file beside it, as a writer would have left
// it). Without one the file is opened immutable, so nothing is created.
void Preferences::readOnce() {
    if (!Files::exists(file_)) return;
    std::error_code noLog;
    // A missing log sets the error code and an empty one gives size 0; both count as no log, and
    // the file is then opened immutable.
    const auto logSize = std::filesystem::file_size(file_.string() + "-wal", noLog);
    const bool hasLog = !noLog && logSize > 0;
    auto opened = SqliteConnection::openReadOnly(file_, !hasLog);
    Result<ValueMap> loaded = opened ? loadAll(opened.value()) : Result<ValueMap>(Error{opened.error()});
    if (!loaded) {
        Log::error("Preferences: cannot read " + quoted(file_) + " (" + loaded.error() + "); starting empty");
        return;
    }
    // Replaces the map only after a full read. The connection is local to this method and closes
    // on return, so database_ stays null and isPersistent() is false.
    values_ = std::move(loaded.value());
}

// Returns the step that failed; SQLite's own message follows in the caller.
Status Preferences::configureForWriting(SqliteConnection& db) {
    sqlite3_busy_timeout(db.handle(), kPatientBusyTimeoutMs);
    sqlite3_wal_autocheckpoint(db.handle(), 0);  // see the opening comment of Preferences.h
    auto journal = db.prepare("PRAGMA journal_mode=WAL");
    if (!journal || journal.value().step() != SQLITE_ROW) return Error{"switching to WAL"};
    if (journal.value().columnText(0) != "wal") return Error{"WAL mode is not available"};
    journal.value().reset();
    if (!db.exec("PRAGMA synchronous=NORMAL")) return Error{"setting synchronous"};
    if (!db.exec(kCreateTable)) return Error{"creating the table"};
    return Status::success();
}

// Needs the table to exist already, since SQLite resolves table and column names while preparing.
// The chain stops at the first failure, and the null result tells open() to report the
// connection's last error.
std::unique_ptr<Preferences::Statements> Preferences::prepareStatements(SqliteConnection& db) {
    auto statements = std::make_unique<Statements>();
    const auto prepare = [&db](SqliteStatement& into, const char* sql) {
        auto statement = db.prepare(sql);
        if (statement) into = std::move(statement.value());
        return statement.ok();
    };
    const bool prepared =
        prepare(statements->begin, "BEGIN IMMEDIATE") && prepare(statements->commit, "COMMIT") &&
        prepare(statements->rollback, "ROLLBACK") &&
        prepare(statements->upsert, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)") &&
        prepare(statements->remove, "DELETE FROM preferences WHERE key = ?1") &&
        prepare(statements->removeAll, "DELETE FROM preferences");
    return prepared ? std::move(statements) : nullptr;
}

Result<Preferences::ValueMap> Preferences::loadAll(SqliteConnection& db) const {
    auto select = db.prepare("SELECT key, type, value FROM preferences");
    if (!select) return Error{select.error()};
    SqliteStatement& rows = select.value();
    ValueMap values;
    int step;
    while ((step = rows.step()) == SQLITE_ROW) {
        std::string key = rows.columnText(0);
        switch (rows.columnInt(1)) {
            case kStoredInt: values.emplace(std::move(key), rows.columnInt(2)); break;
            case kStoredFloat:
                values.emplace(std::move(key), rows.columnType(2) == SQLITE_NULL
                                                   ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(rows.columnDouble(2)));
                break;
            case kStoredString: values.emplace(std::move(key), rows.columnText(2)); break;
            default:
                // The row stays in the table: it is left alone until this key is set or deleted,
                // or deleteAll() is saved.
                Log::warning("Preferences: skipping key '" + key + "' of unknown type in " + quoted(file_));
                break;
        }
    }
    // The loop also ends on an error. Returning the rows read so far would pass a partial map off
    // as the whole store, so they are dropped.
    if (step != SQLITE_DONE) return Error{db.lastErrorText()};
    return values;
}

// Picks a name that is not taken: if the base name exists it tries base-2, then base-3. An error
// after the first rename leaves the database moved but a companion behind; the constructor then
// stays in memory and does not open a new file beside the old log.
Result<std::filesystem::path> Preferences::moveCorruptFileAside() const {
    const std::string base = file_.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::filesystem::path aside = base;
    for (int n = 2; Files::exists(aside); ++n) aside = base + "-" + std::to_string(n);

    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) return Error{error.message()};
    // The log and journal belong to the moved file: a new database must never replay them.
    for (const char* companion : {"-wal", "-journal"}) {
        const std::filesystem::path from = file_.string() + companion;
        if (!Files::exists(from)) continue;
        // The companions take the new name plus their old suffix, which is where SQLite looks for
        // them if the moved file is opened.
        std::filesystem::rename(from, aside.string() + companion, error);
        if (error) return Error{"moving " + quoted(from) + ": " + error.message()};
    }
    // The -shm file is just an index that SQLite rebuilds from the log, so it is deleted and not
    // kept.
    if (Status removed = Files::remove(file_.string() + "-shm"); !removed) return Error{removed.error()};
    return aside;
}

void Preferences::setInt(std::string_view key, int value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }
void Preferences::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

// Ignores the type: a key can be present here while a getter for another type returns its
// fallback.
bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Marks the key even when the map lacks it. The DELETE that follows at the next save also reaches
// a row that loadAll() skipped for its unknown type.
void Preferences::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    markChanged(key);
}

// Earlier marks are dropped because emptying the table covers them; later sets are marked anew.
// Set a, deleteAll(), set b saves as: delete all rows, then insert b.
void Preferences::deleteAll() {
    values_.clear();
    changedKeys_.clear();
    clearOnSave_ = true;
}

void Preferences::save() {
    // Reset on each attempt, whoever calls, so retryPendingSave() counts from the latest one.
    callsSinceAttempt_ = 0;
    if (!database_) {
        if (!warnedNotSaved_ && access_ == Access::ReadWrite) {
            Log::warning("Preferences: " + quoted(file_) + " is not open; changes are kept in memory only");
            warnedNotSaved_ = true;
        }
        return;
    }
    if (changedKeys_.empty() && !clearOnSave_) return;
    if (Status written = writeChanges(); !written) {
        if (!saveFailing_) {
            Log::error("Preferences: saving to " + quoted(file_) + " failed (" + written.error() +
                       "); the changes stay pending and are saved again shortly");
        }
        saveFailing_ = true;
        return;
    }
    if (saveFailing_) Log::info("Preferences: the pending changes are saved to " + quoted(file_));
    saveFailing_ = false;
    // The pending marks go only after a successful commit; clearing them earlier would lose the
    // changes of a failed save.
    changedKeys_.clear();
    clearOnSave_ = false;
    ++commits_;
    if (checkpointer_) checkpointer_->noteCommit();
}

void Preferences::retryPendingSave() {
    // The counter moves only while a save is failing. Calls 1 to 14 after an attempt return here,
    // and the 15th saves.
    if (!saveFailing_ || ++callsSinceAttempt_ < kRetryEveryCalls) return;
    save();
}

Status Preferences::writeChanges() {
    Statements& s = *statements_;
    // BEGIN IMMEDIATE takes the write lock up front, so a busy database shows up here, before a
    // row is touched and with no transaction to roll back.
    if (s.begin.run() != SQLITE_DONE) return Error{database_->lastErrorText()};
    const auto abandon = [&] {
        // The message is copied first because the rollback replaces the connection's last error.
        Error error{database_->lastErrorText()};
        s.rollback.run();
        return error;
    };
    // Has to come before the loop, or it would delete the rows just written.
    if (clearOnSave_ && s.removeAll.run() != SQLITE_DONE) return abandon();
    for (const std::string& key : changedKeys_) {
        const auto it = values_.find(key);
        SqliteStatement& statement = it == values_.end() ? s.remove : s.upsert;
        statement.bind(1, key);
        if (it != values_.end()) bindValue(statement, it->second);
        if (statement.run() != SQLITE_DONE) return abandon();
    }
    // A failed commit can leave the transaction open; rolling it back lets the next save begin a
    // new one.
    if (s.commit.run() != SQLITE_DONE) return abandon();
    return Status::success();
}

// Fills parameters 2 and 3; the caller has bound the key as 1. Both must be bound for each row,
// since run() clears the bindings.
void Preferences::bindValue(SqliteStatement& upsert, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        upsert.bind(2, static_cast<int>(kStoredInt));
        upsert.bind(3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        upsert.bind(2, static_cast<int>(kStoredFloat));
        // Widening a float to double is exact, so the cast in loadAll() gives back the same float.
        upsert.bind(3, static_cast<double>(*real));  // NaN binds as NULL
    } else {
        upsert.bind(2, static_cast<int>(kStoredString));
        upsert.bind(3, std::string_view(std::get<std::string>(value)));
    }
}

void Preferences::set(std::string_view key, Value value) {
    // The map's transparent comparison looks up the string_view directly, so a std::string for the
    // key is built only when it is new.
    if (auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    markChanged(key);
}

void Preferences::markChanged(std::string_view key) {
    if (changedKeys_.find(key) == changedKeys_.end()) changedKeys_.emplace(key);
}

// Null means either that the key is missing or that it holds another type, and the getters treat
// both alike. After setInt("volume", 3), getFloat("volume", 0.5f) gives 0.5.
template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace engine
