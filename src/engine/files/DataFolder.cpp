/*
 * Claims a folder for this process and settles how it may be used. The constructor creates the
 * folder, takes the access mode from claim, and cleans up only when that mode is Writable; the
 * other modes log a warning and carry on. The open descriptor in lockFd_ is the claim itself, so
 * it must stay open as long as the object lives.
 */
#include "engine/files/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

bool canWrite(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0; }

// The preferences are written in place: a read-only store makes the folder read-only too.
bool preferencesWritable(const std::filesystem::path& folder) {
    const std::filesystem::path store = folder / DataFolder::kPreferencesFile;
    // A store that does not exist yet counts as writable, because it can still be created in the
    // folder.
    return !Files::exists(store) || canWrite(store);
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // Not fatal: if the folder is still missing, the write check in claim fails and the mode
    // becomes ReadOnly.
    if (error) Log::error("Cannot create the data folder " + quoted(folder_) + " :: " + error.message());
    access_ = claim();
    switch (access_) {
        case Access::Writable: {
            // Needs the lock: without it, this could delete a temporary file that another process
            // is about to rename into place.
            const int removed = Files::removeOrphanTemporaries(folder_);
            if (removed > 0) {
                Log::info("Removed " + std::to_string(removed) + " unfinished temporary files from " + quoted(folder_));
            }
            break;
        }
        case Access::ReadOnly:
            Log::warning("The data folder " + quoted(folder_) +
                         " is read-only: the player's progress is read, but changes will not be kept");
            break;
        case Access::InUse:
            Log::warning("Another Tunefall is using the data folder " + quoted(folder_) +
                         ": this one runs without saving (the player's progress is read, changes are not kept)");
            break;
    }
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing drops the lock
}

DataFolder::Access DataFolder::claim() {
    if (!canWrite(folder_) || !preferencesWritable(folder_)) return Access::ReadOnly;
    const std::filesystem::path lock = folder_ / kLockFile;
    // O_CLOEXEC keeps programs started by this process from inheriting the descriptor, since an
    // inherited copy would keep the lock alive.
    do lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (lockFd_ < 0 && errno == EINTR);
    if (lockFd_ < 0) return Access::ReadOnly;
    int locked;
    // LOCK_NB fails at once instead of waiting for the other holder to quit.
    do locked = ::flock(lockFd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) return Access::Writable;
    ::close(lockFd_);
    // Reset so the destructor does not close the number again, which may by then belong to another
    // file.
    lockFd_ = -1;
    return Access::InUse;
}

}  // namespace engine
