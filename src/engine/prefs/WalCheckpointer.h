#pragma once
// Moves committed pages from an SQLite write-ahead log back into the database
// file on a thread of its own, through a connection of its own.
//
// Why: with SQLite's automatic checkpoint, the commit that crosses the threshold
// copies the whole log and syncs the file inside the committing call, which
// stalls the frame thread for tens of milliseconds. The writer turns that off
// and calls noteCommit() instead, which costs an atomic increment (and a wake-up
// every kCommitsPerCheckpoint commits). A PASSIVE checkpoint never waits for or
// blocks the writer; the TRUNCATE checkpoint at destruction leaves an empty log.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/prefs/SqliteConnection.h"

namespace engine {

class WalCheckpointer {
public:
    static constexpr std::uint64_t kCommitsPerCheckpoint = 64;
    static constexpr std::chrono::seconds kIdlePeriod{3};

    // The database must already be in WAL mode. Without a connection of its own
    // (logged) the checkpointer does nothing and SQLite checkpoints at close.
    explicit WalCheckpointer(const std::filesystem::path& databaseFile);
    ~WalCheckpointer();  // final TRUNCATE checkpoint, then joins
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Called by the writer after each commit; never blocks on a checkpoint.
    void noteCommit();

private:
    void loop();
    void checkpoint(int mode);

    std::filesystem::path file_;
    std::optional<SqliteConnection> connection_;
    std::atomic<std::uint64_t> commits_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts after everything it reads exists
};

}  // namespace engine
