/*
 * Appends single lines to a log file and reports each failure as an error with the system's
 * reason. An append opens the file, checks whether its last byte ends a line, writes the whole
 * text, flushes it and closes the file again. No descriptor is held between calls.
 */
#include "platform/AppendOnlyLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tunefall {

namespace {

engine::Error systemError(const std::filesystem::path& file, std::string_view what) {
    return engine::Error{std::string(what) + " " + file.string() + ": " + std::strerror(errno)};
}

// Closes the descriptor on every way out of append.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads the last byte by position. An empty file, or one that cannot be examined, counts as not
// torn.
bool endsInTornLine(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) return false;
    char last = '\n';
    return ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so one is supplied for systemError to report.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

AppendOnlyLineFile::AppendOnlyLineFile(std::filesystem::path file) : file_(std::move(file)) {}

engine::Status AppendOnlyLineFile::append(std::string_view line) const {
    if (line.find('\n') != std::string_view::npos) {
        return engine::Error{"refused a line with a line break for " + file_.string()};
    }
    // Read access is needed as well as write, since endsInTornLine reads from this descriptor.
    const Descriptor fd(::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (fd.get() < 0) return systemError(file_, "cannot open");

    std::string bytes;
    // Two extra bytes: a possible line break before the line and the one after it.
    bytes.reserve(line.size() + 2);
    if (endsInTornLine(fd.get())) bytes += '\n';
    bytes += line;
    bytes += '\n';
    if (!writeAll(fd.get(), bytes)) return systemError(file_, "cannot write");
    if (::fdatasync(fd.get()) != 0) return systemError(file_, "cannot flush");
    return engine::Status::success();
}

}  // namespace tunefall
