#pragma once
// Runs a piece of a test in a forked child and returns its exit code. Used for
// what must not touch the test process itself: resource limits, dropped
// privileges, being killed. The child leaves with _exit, so no test framework or
// sanitizer teardown runs twice.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace tunefall::test {

// The exit code of `body` in a child, or -1 when the child did not exit normally.
inline int runInChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Drops root to an unprivileged user so file permissions apply (root ignores
// them). Call only in a child. Returns false when that is impossible.
inline bool actAsUnprivilegedUser() {
    if (::geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace tunefall::test
