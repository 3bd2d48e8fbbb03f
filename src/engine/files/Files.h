#pragma once
// Whole-file reads and writes for saves, settings and downloads.
//
// Invariant kept by writeAtomic: a file that exists on disk is always either its
// old content or its complete new content, never a mix or a truncated copy. The
// new bytes go to a temporary file beside the target, are flushed to the disk,
// and only then renamed over the target (rename is atomic within one folder);
// the folder itself is synced so the rename survives a power cut. Any failure
// before the rename removes the temporary file and leaves the target untouched.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Result.h"

namespace engine {

class Files {
public:
    static bool exists(const std::filesystem::path& file);

    // Errors name the path and the system's reason.
    static Result<std::string> readText(const std::filesystem::path& file);
    static Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file);

    // Replaces `file` with `bytes` as described above. The folder must already
    // exist: it is never created here.
    static Status writeAtomic(const std::filesystem::path& file, std::string_view bytes);
    static Status writeAtomic(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

    // Deleting a file that does not exist succeeds.
    static Status remove(const std::filesystem::path& file);
    // Removes the temporary files that writeAtomic calls left in `folder` and
    // its sub-folders when their process was killed before the rename; returns
    // how many. Only for a folder no other process is writing.
    static int removeOrphanTemporaries(const std::filesystem::path& folder);
    // The file that `name` names inside `folder`: the one check for every
    // path built from data (song lists, downloads, saves, resource names).
    // The name is relative to the folder; leading "/" are dropped, so "/a.png"
    // and "a.png" are the same file. An empty name, a ".." step, a backslash
    // or a NUL byte is refused with the reason, so no name reaches outside.
    static Result<std::filesystem::path> within(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace engine
