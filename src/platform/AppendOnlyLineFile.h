#pragma once
// A text file that only ever grows by whole lines, for event logs.
//
// Invariant: bytes already in the file are never rewritten or truncated, and
// every line appended here starts on a line of its own. Each line goes to the
// end of the file in one write (O_APPEND) and is flushed to the disk before
// append returns. When the file ends in a torn line (a crash or a full disk
// in the middle of an earlier write), a line break is put first, so the torn
// line stays as it was and the new line is whole.
#include <filesystem>
#include <string_view>

#include "engine/util/Result.h"

namespace tunefall {

class AppendOnlyLineFile {
public:
    explicit AppendOnlyLineFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }

    // Appends `line` and a line break. The file is created when missing, its
    // folder is not. A line that holds a line break is refused.
    engine::Status append(std::string_view line) const;

private:
    std::filesystem::path file_;
};

}  // namespace tunefall
