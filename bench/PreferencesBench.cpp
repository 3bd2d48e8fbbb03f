// What a save costs on the frame thread, and the worst single save over a long
// run. The store checkpoints on its own thread, so its worst save should stay
// far below a frame; the raw-SQLite baseline with the automatic checkpoint shows
// the stall that design avoids.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Both long runs share this count, so each worst commit is picked from equally many samples. With
// 200 song keys, each key is written 100 times.
constexpr int kLongRunCommits = 20000;

// A scratch folder that lives as long as the object. The process id and a random number in its
// name keep instances and parallel runs out of each other's databases. Declare it before the store
// or connection that uses it: locals are destroyed in reverse order, and the folder must go last.
class BenchFolder {
public:
    BenchFolder() {
        path_ = fs::temp_directory_path() /
                ("tunefall-bench-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()));
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        // The error_code overload reports a filesystem error instead of throwing it; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path file() const { return path_ / "tunefall.db"; }

private:
    fs::path path_;
};

// Tracks the slowest of many timed calls, in microseconds.
struct WorstCase {
    double worstUs = 0;
    double totalUs = 0;
    int overOneMs = 0;
    int count = 0;

    template <class F>
    void time(F&& call) {
        const auto start = Clock::now();
        call();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        worstUs = std::max(worstUs, us);
        totalUs += us;
        overOneMs += us > 1000.0 ? 1 : 0;
        ++count;
    }
    void report(benchmark::State& state) const {
        state.counters["worst_commit_us"] = worstUs;
        // Needs at least one timed call, as 0 / 0 gives NaN here.
        state.counters["mean_commit_us"] = totalUs / count;
        state.counters["commits_over_1ms"] = overOneMs;
    }
};

void BM_PreferencesSetAndSave(benchmark::State& state) {
    BenchFolder folder;
    engine::Preferences prefs(folder.file());
    int i = 0;
    for (auto _ : state) {
        // The value differs on each pass, so a save never follows a write of the number already
        // set.
        prefs.setInt("score", ++i);
        prefs.save();
    }
}
BENCHMARK(BM_PreferencesSetAndSave)->Unit(benchmark::kMicrosecond);

void BM_PreferencesLongRunWorstCommit(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder;
        WorstCase commits;
        {
            engine::Preferences prefs(folder.file());
            for (int i = 0; i < kLongRunCommits; ++i) {
                prefs.setInt("score", i);
                prefs.setString("song" + std::to_string(i % 200), "played " + std::to_string(i));
                // Only the save is timed; the strings are built and both values set before the
                // clock starts.
                commits.time([&] { prefs.save(); });
            }
            std::error_code ignored;
            // Read while the store is still open, because SQLite normally deletes the -wal file
            // when the last connection closes.
            state.counters["wal_kib_at_end"] = static_cast<double>(fs::file_size(folder.file().string() + "-wal", ignored)) / 1024.0;
        }
        commits.report(state);
    }
}
// One iteration already holds the whole run of commits, and a further one would overwrite its
// counters.
BENCHMARK(BM_PreferencesLongRunWorstCommit)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same workload on one plain connection that leaves checkpoints to SQLite.
void BM_SqliteAutoCheckpointWorstCommit(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder;
        WorstCase commits;
        sqlite3* db = nullptr;
        sqlite3_open(folder.file().c_str(), &db);
        // With synchronous=NORMAL in WAL mode an ordinary commit does not wait for a disk sync.
        // The syncs come with the checkpoint, which SQLite runs inside the commit that pushes the
        // log past its threshold, so that commit pays for it all.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                         "CREATE TABLE p (key TEXT PRIMARY KEY, value) WITHOUT ROWID", nullptr, nullptr, nullptr);
        sqlite3_stmt* upsert = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO p VALUES (?1, ?2)", -1, &upsert, nullptr);
        for (int i = 0; i < kLongRunCommits; ++i) {
            const std::string key = "song" + std::to_string(i % 200);
            const std::string value = "played " + std::to_string(i);
            commits.time([&] {
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                sqlite3_bind_text(upsert, 1, "score", -1, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 2, i);
                sqlite3_step(upsert);
                // A stepped statement must be reset before new values can be bound to it, and both
                // upserts share this one.
                sqlite3_reset(upsert);
                sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(upsert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(upsert);
                sqlite3_reset(upsert);
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            });
        }
        // The statement goes first: sqlite3_close refuses a connection that still has one and
        // leaves it open.
        sqlite3_finalize(upsert);
        sqlite3_close(db);
        commits.report(state);
    }
}
BENCHMARK(BM_SqliteAutoCheckpointWorstCommit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
