#pragma once
// The player's data folder, used by one game process at a time.
//
// Why: two processes on one folder each keep their own copy of the player's
// preferences and save it over the other's, silently losing updates. So the
// first process holds an exclusive lock on "<folder>/tunefall.lock" for as long
// as it runs (flock: the system drops it when the process ends in any way,
// kill -9 included, so a crash never leaves the folder locked). A process that
// cannot have the lock, or cannot write the folder, runs read-only: it reads
// the player's progress and keeps nothing (one log line says so).
//
// Only the holder of the lock tidies the folder: temporary files of atomic
// writes that a killed process never renamed are removed when it is claimed.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    enum class Access {
        Writable,
        ReadOnly,  // the folder (or the preferences in it) cannot be written
        InUse,     // another game process holds it
    };

    // Creates the folder when missing, then claims it.
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();  // releases the lock
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    Access access() const { return access_; }
    bool writable() const { return access_ == Access::Writable; }

    static constexpr const char* kLockFile = "tunefall.lock";
    static constexpr const char* kPreferencesFile = "preferences.sqlite";

private:
    Access claim();

    std::filesystem::path folder_;
    int lockFd_ = -1;
    Access access_ = Access::ReadOnly;
};

}  // namespace engine
