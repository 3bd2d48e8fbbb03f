// Kills a writer with SIGKILL at random moments and checks that every value it
// reported as saved is in the database afterwards, and that the file is sound.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/Preferences.h"
#include "support/ScratchFolder.h"
#include "support/SqliteIntegrity.h"

using engine::Preferences;
namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 10;
constexpr int kPollTimeoutMs = 30000;

std::string keyFor(int round, int index) { return "round" + std::to_string(round) + "/key" + std::to_string(index); }
int valueFor(int round, int index) { return round * 1000003 + index * 7; }

// Runs in the forked child: save, then report the index through the pipe, forever.
[[noreturn]] void writeUntilKilled(const fs::path& file, int round, int reportFd) {
    Preferences prefs(file);
    for (int index = 0;; ++index) {
        prefs.setInt(keyFor(round, index), valueFor(round, index));
        prefs.setInt("latest", valueFor(round, index));
        prefs.save();
        if (::write(reportFd, &index, sizeof index) != sizeof index) ::_exit(1);
    }
}

// Reads one report; false at end of stream or when the child went silent.
bool readReport(int fd, int& index) {
    pollfd waitFor{fd, POLLIN, 0};
    if (::poll(&waitFor, 1, kPollTimeoutMs) <= 0) return false;
    return ::read(fd, &index, sizeof index) == sizeof index;
}

}  // namespace

TEST(PreferencesCrash, EverySavedValueSurvivesSigkillAtRandomMoments) {
    tunefall::test::ScratchFolder folder("prefs-crash");
    const fs::path file = folder / "progress.db";
    std::mt19937 random(20240611);  // fixed: the kill moments still vary with timing
    std::map<std::string, int> saved;
    int lastRoundLastIndex = -1;

    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeUntilKilled(file, round, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        const int reportsBeforeKill = std::uniform_int_distribution(1, 400)(random);
        const auto extraDelay = std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random));
        int index = -1;
        int reports = 0;
        while (reports < reportsBeforeKill && readReport(pipeFds[0], index)) {
            saved[keyFor(round, index)] = valueFor(round, index);
            ++reports;
        }
        std::this_thread::sleep_for(extraDelay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (readReport(pipeFds[0], index)) saved[keyFor(round, index)] = valueFor(round, index);
        ::close(pipeFds[0]);

        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own in round "
                                                                         << round;
        ASSERT_EQ(reports, reportsBeforeKill) << "the writer went silent in round " << round;
        lastRoundLastIndex = index;
    }

    EXPECT_EQ(tunefall::test::integrityOf(file), "ok");
    Preferences reopened(file);
    int missing = 0;
    for (const auto& [key, value] : saved) {
        if (reopened.getInt(key, -1) != value) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << saved.size() << " saved values";
    // The last save may have committed just before the kill, without being reported.
    const int latest = reopened.getInt("latest", -1);
    const int lastRound = kRounds - 1;
    EXPECT_TRUE(latest == valueFor(lastRound, lastRoundLastIndex) || latest == valueFor(lastRound, lastRoundLastIndex + 1))
        << latest;
}
