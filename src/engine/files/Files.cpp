/*
 * Reads, replaces, removes and tidies files through POSIX calls, reporting failures as text with
 * the path and the system's reason. Both read functions share readWhole. A write fills a temporary
 * file beside the target, flushes it, closes it, renames it over the target and then syncs the
 * folder, so readers find either the old content or the new. The cleanup recognises leftovers by
 * the name pattern that temporarySibling builds, so isTemporaryName must change together with it.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string systemReason(int error) { return std::error_code(error, std::generic_category()).message(); }

// Takes the error number as an argument so callers can save errno before their own cleanup changes
// it. A step gives text like "cannot write 'a.txt' while flushing: " followed by the reason.
Error failure(std::string_view action, const std::filesystem::path& file, int error, std::string_view step = {}) {
    std::string text = std::string(action) + " '" + file.string() + "'";
    if (!step.empty()) text += " while " + std::string(step);
    return Error{text + ": " + systemReason(error)};
}

// Closes the descriptor when it goes out of scope, whatever path is taken.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports the result: close can be the first to report a failed write.
    int close() {
        const int result = ::close(fd_);
        // Forgotten even when close fails, so the destructor cannot close a number that may have
        // been reused.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

int openForReading(const std::filesystem::path& file) {
    int fd;
    // A signal can interrupt open before it finishes; EINTR means try again, not that the file is
    // unreadable.
    do fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

template <class Container>
Result<Container> readWhole(const std::filesystem::path& file) {
    FileDescriptor fd(openForReading(file));
    if (!fd.valid()) return failure("cannot read", file, errno);

    Container content;
    struct stat info {};
    // The size is only a hint to avoid regrowing. The loop below reads until the end, so a file
    // that grows meanwhile or reports size 0 is still read in full.
    if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));

    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) return content;
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure("cannot read", file, errno);
        }
        content.insert(content.end(), buffer, buffer + got);
    }
}

bool writeAll(int fd, std::string_view bytes) {
    // One write may take only part of the data: if 60 of 100 bytes go out, the next round sends
    // the other 40.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent, which cannot be opened for syncing, so the current
    // folder is named explicitly.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A hidden sibling of the target, unique to this process and call:
// ".<name>.tmp-<process>-<counter>".
std::filesystem::path temporarySibling(const std::filesystem::path& file) {
    // Atomic, so threads writing at the same moment get different names; the process id separates
    // processes.
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + file.filename().string() + std::string(kTemporaryMark) +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // Staying in the target's folder keeps the later rename within one file system, where it can
    // replace the target in one step.
    return folderOf(file) / name;
}

bool isTemporaryName(const std::string& name) {
    // Searches from the end because the target's own name may contain the mark. In
    // ".save.tmp-120-3" the mark is at 5 and the suffix "120-3" is two numbers, so it matches;
    // ".save.tmp-120" lacks the second number and does not.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string::npos || mark < 2) return false;
    const std::string_view suffix = std::string_view(name).substr(mark + kTemporaryMark.size());
    const std::size_t dash = suffix.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(suffix.substr(0, dash)) && digits(suffix.substr(dash + 1));
}

// Creates the temporary file; retries on the rare name left over by a crashed run.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temp) {
    constexpr int kAttempts = 16;
    int fd = -1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp = temporarySibling(file);
        // O_EXCL refuses an existing file instead of overwriting it, and each retry draws a new
        // counter value. After the last attempt the result is -1, with errno still set for the
        // caller.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || (errno != EEXIST && errno != EINTR)) break;
    }
    return fd;
}

Status syncFolder(const std::filesystem::path& folder) {
    // A rename is a change to the folder, so the folder itself must be synced for it to last
    // through a power cut.
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) return failure("cannot sync folder", folder, errno);
    return Status::success();
}

}  // namespace

bool Files::exists(const std::filesystem::path& file) {
    std::error_code ignored;
    // An error, such as a parent folder that may not be searched, also gives false.
    return std::filesystem::exists(file, ignored);
}

Result<std::string> Files::readText(const std::filesystem::path& file) { return readWhole<std::string>(file); }

Result<std::vector<std::uint8_t>> Files::readBytes(const std::filesystem::path& file) {
    return readWhole<std::vector<std::uint8_t>>(file);
}

Status Files::writeAtomic(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp;
    FileDescriptor fd(createTemporary(file, temp));
    if (!fd.valid()) return failure("cannot write", file, errno);

    const auto abandon = [&](std::string_view step) -> Status {
        // Saved first, because close and unlink can overwrite errno.
        const int error = errno;
        // After a failed close the descriptor is already marked invalid and must not be closed
        // again.
        if (fd.valid()) fd.close();
        ::unlink(temp.c_str());
        return failure("cannot write", file, error, step);
    };
    if (!writeAll(fd.get(), bytes)) return abandon("writing");
    // Flushed before the rename; otherwise a power cut could leave the target's name on content
    // that never reached the disk.
    if (::fsync(fd.get()) != 0) return abandon("flushing");
    if (fd.close() != 0) return abandon("closing");
    if (::rename(temp.c_str(), file.c_str()) != 0) return abandon("renaming over it");

    // The new content is in place from here on; a failed folder sync only means
    // the rename might not survive a power cut, so say so rather than "not written".
    if (Status synced = syncFolder(folderOf(file)); !synced) {
        return Error{"wrote '" + file.string() + "' but " + synced.error()};
    }
    return Status::success();
}

Status Files::writeAtomic(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    return writeAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Status Files::remove(const std::filesystem::path& file) {
    // A file that is already gone counts as removed.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return failure("cannot remove", file, errno);
    return Status::success();
}

int Files::removeOrphanTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entries(folder, error), end;
    // The error-code forms do not throw: an unreadable folder or a failed step ends the walk, and
    // the count so far is returned.
    for (; !error && entries != end; entries.increment(error)) {
        if (!entries->is_regular_file(error) || !isTemporaryName(entries->path().filename().string())) continue;
        if (remove(entries->path())) ++removed;
    }
    return removed;
}

// Joins a name to a folder after checking it. Leading slashes are dropped first, because joining
// an absolute path would replace the folder: "/maps/a.txt" becomes "<folder>/maps/a.txt".
Result<std::filesystem::path> Files::within(const std::filesystem::path& folder, std::string_view name) {
    const auto refuse = [name](const char* why) {
        return Error{"File name refused (" + std::string(why) + ") :: " + std::string(name)};
    };
    if (name.find('\0') != std::string_view::npos) return refuse("a NUL byte");
    if (name.find('\\') != std::string_view::npos) return refuse("a backslash");
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (name.empty()) return refuse("empty");
    const std::filesystem::path relative{std::string(name)};
    // Compares whole parts, so "a..b" passes, while "a/../b" is refused even though it would end
    // up inside the folder.
    for (const auto& part : relative) {
        if (part == "..") return refuse("it would leave its folder");
    }
    // Catches names such as "." or "./", which are not empty but reduce to the folder.
    if (const std::filesystem::path normal = relative.lexically_normal(); normal.empty() || normal == ".") {
        return refuse("it names the folder itself");
    }
    return folder / relative;
}

}  // namespace engine
