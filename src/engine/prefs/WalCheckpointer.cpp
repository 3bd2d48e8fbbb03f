/*
 * Runs checkpoints on a background thread with its own connection. noteCommit() counts commits and
 * wakes the thread after each full batch; the idle timeout picks up smaller remainders.
 * Destruction sets the stop flag and waits while the thread does a final TRUNCATE checkpoint and
 * closes the connection.
 */
#include "engine/prefs/WalCheckpointer.h"

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr int kBusyTimeoutMs = 5000;  // only the closing TRUNCATE checkpoint ever waits
}

WalCheckpointer::WalCheckpointer(const std::filesystem::path& databaseFile) : file_(databaseFile) {
    auto opened = SqliteConnection::open(file_);
    if (!opened) {
        Log::error("Preferences: no checkpoint connection to '" + file_.string() + "': " + opened.error());
        return;
    }
    connection_.emplace(std::move(opened.value()));
    sqlite3_busy_timeout(connection_->handle(), kBusyTimeoutMs);
    // A connection attaches to the log on its first read; checkpointing before that does nothing.
    if (Status attached = connection_->exec("SELECT count(*) FROM sqlite_master"); !attached) {
        Log::error("Preferences: no checkpoint connection to '" + file_.string() + "': " + attached.error());
        connection_.reset();
        return;
    }
    // Started last, once the connection is ready. After a failed set-up no thread exists, which
    // the destructor recognises by joinable().
    thread_ = std::thread([this] { loop(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::noteCommit() {
    if (++commits_ % kCommitsPerCheckpoint != 0) return;
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::loop() {
    std::uint64_t checkpointedAt = 0;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, kIdlePeriod, [this] { return stopping_ || requested_; });
        requested_ = false;
        // Read before the checkpoint, so a commit that lands while it runs still differs from
        // checkpointedAt and gets another round.
        const std::uint64_t commits = commits_.load();
        if (stopping_ || commits == checkpointedAt) continue;
        // The lock is released during the disk work; otherwise noteCommit() could block the saving
        // thread until the checkpoint ends.
        lock.unlock();
        checkpoint(SQLITE_CHECKPOINT_PASSIVE);
        checkpointedAt = commits;
        lock.lock();
    }
    lock.unlock();
    checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
    connection_.reset();
}

void WalCheckpointer::checkpoint(int mode) {
    const int result = sqlite3_wal_checkpoint_v2(connection_->handle(), "main", mode, nullptr, nullptr);
    // Busy: another checkpoint was running; the next round catches up.
    if (result != SQLITE_OK && result != SQLITE_BUSY) {
        Log::warning("Preferences: checkpoint of '" + file_.string() + "' failed: " + connection_->lastErrorText());
    }
}

}  // namespace engine
