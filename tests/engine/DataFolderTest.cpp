/*
 * Tests who may write a data folder and what happens to its files when a process is killed, shares
 * the folder or lacks permission. Real child processes are used, since the claim on a folder has
 * to hold between processes and end with its owner. Pipes tell the parent when a child has reached
 * a certain point, and exit codes carry the child's verdict back, because a gtest failure inside a
 * fork would not reach the parent.
 */
#include "engine/files/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/files/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/Prefs.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::LogCapture;
using tunefall::test::ScratchFolder;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;
using tunefall::test::fileNamesIn;
namespace fs = std::filesystem;

namespace {

TestEngineOptions onFolder(const fs::path& folder) {
    TestEngineOptions options;
    options.dataDir = folder;
    return options;
}

// A child that boots the game on `folder`, tells the parent through `ready`,
// waits for its word on `go`, then adds one to "plays" `rounds` times, saving
// after each. Exit 0 when it could write the folder, 10 when it ran without
// saving (and said so), 1 on anything else.
pid_t startCounter(const fs::path& folder, int rounds, int ready, int go) {
    // Flushed before the fork, or text still in the stdio buffers would be copied into the child
    // and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // The block below ends the engine and the log capture before _exit, which runs no destructors.
    // It also keeps the child from returning into the parent's test run.
    int code = 1;
    {
        // Declared before the engine so that a warning given while booting is caught too.
        LogCapture log;
        TestEngine test(onFolder(folder));
        char word = 'r';
        // The byte on ready says that booting, and with it the claim on the folder, is over. The
        // read on go then blocks until the parent has both children waiting.
        if (::write(ready, &word, 1) == 1 && ::read(go, &word, 1) == 1) {
            for (int i = 0; i < rounds; ++i) {
                Prefs::setInt("plays", Prefs::getInt("plays") + 1);
                Prefs::save();
            }
            const bool toldSo = log.count(LogLevel::Warning, {"this one runs without saving"}) == 1;
            code = Application::canWriteDataFolder() ? 0 : (toldSo ? 10 : 1);
        }
    }
    ::_exit(code);
}

int exitCodeOf(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no exit status can equal, so a crash is not
    // mistaken for one of the codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DataFolder, ASecondGameProcessOnTheFolderRunsWithoutSavingSoNoUpdateIsLost) {
    ScratchFolder folder("two-processes");
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    constexpr int kRounds = 2000;
    char word = 0;
    const pid_t first = startCounter(folder.path(), kRounds, ready[1], go[0]);
    // Waiting for the first child before forking the second settles which of them owns the folder.
    ASSERT_EQ(::read(ready[0], &word, 1), 1);
    const pid_t second = startCounter(folder.path(), kRounds, ready[1], go[0]);
    ASSERT_EQ(::read(ready[0], &word, 1), 1);
    // Both children read from the same pipe and take one byte each, so two bytes release both.
    ASSERT_EQ(::write(go[1], "gg", 2), 2);  // both count at the same time
    EXPECT_EQ(exitCodeOf(first), 0) << "the first process owns the folder";
    EXPECT_EQ(exitCodeOf(second), 10) << "the second runs without saving and says so";
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
    // Read afresh from the file. The count must be exactly the first child's 2000: fewer would
    // mean lost updates, more that the second process saved as well.
    EXPECT_EQ(Preferences(folder / DataFolder::kPreferencesFile).getInt("plays"), kRounds);
}

TEST(DataFolder, TheFolderIsFreeAgainOnceItsOwnerIsKilled) {
    ScratchFolder folder("killed-owner");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t owner = ::fork();
    if (owner == 0) {
        // The child holds its claim while it sleeps in pause. SIGKILL lets no destructor run, so
        // freeing the folder can't depend on the owner tidying up.
        DataFolder claimed(folder.path());
        char word = claimed.writable() ? 'w' : 'r';
        (void)::write(ready[1], &word, 1);
        ::pause();
        ::_exit(0);
    }
    char word = 0;
    ASSERT_EQ(::read(ready[0], &word, 1), 1);
    ASSERT_EQ(word, 'w');
    EXPECT_EQ(DataFolder(folder.path()).access(), DataFolder::Access::InUse);
    ::kill(owner, SIGKILL);
    ::waitpid(owner, nullptr, 0);
    // waitpid has returned by now, so the owner is really gone when the folder is claimed again.
    EXPECT_TRUE(DataFolder(folder.path()).writable());
    ::close(ready[0]);
    ::close(ready[1]);
}

// A writer killed between creating its temporary file and renaming it leaves
// the temporary behind; whoever claims the folder next removes it.
TEST(DataFolder, TemporariesOfWritesKilledMidWayAreRemovedWhenTheFolderIsClaimed) {
    ScratchFolder folder("orphans");
    fs::create_directories(folder / "MusicData");
    const fs::path target = folder / "MusicData" / "song.json";
    // 4 MiB makes each write take longer, which widens the gap between creating the temporary and
    // renaming it.
    const std::string big(4 << 20, 'x');
    ASSERT_TRUE(Files::writeAtomic(target, "old"));
    std::set<std::string> orphans;
    // Whether the kill lands inside a write is a matter of timing, so the attempt is repeated up
    // to 200 times until a temporary is left behind.
    for (int attempt = 0; attempt < 200 && orphans.empty(); ++attempt) {
        std::fflush(nullptr);
        const pid_t writer = ::fork();
        if (writer == 0) {
            // The child never leaves this loop; the parent's SIGKILL ends it.
            for (;;) (void)Files::writeAtomic(target, big);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (orphans.empty() && std::chrono::steady_clock::now() < deadline) {
            for (const std::string& name : fileNamesIn(folder / "MusicData")) {
                if (name != "song.json") orphans.insert(name);
            }
        }
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // The name seen while polling may have been renamed before the kill took effect. The
        // folder is listed again after the writer's death, and what remains then is a true
        // leftover.
        orphans.clear();
        for (const std::string& name : fileNamesIn(folder / "MusicData")) {
            if (name != "song.json") orphans.insert(name);
        }
    }
    ASSERT_FALSE(orphans.empty()) << "no write was ever caught half-way";
    // This file and the next resemble a temporary in one respect each. Both must survive, which
    // shows that the cleanup matches the whole name pattern.
    std::ofstream(folder / "keep.tmp-1-2") << "not ours: no leading dot";
    std::ofstream(folder / ".settings") << "hidden but no temporary";
    LogCapture log;
    DataFolder claimed(folder.path());
    ASSERT_TRUE(claimed.writable());
    EXPECT_EQ(fileNamesIn(folder / "MusicData"), std::set<std::string>{"song.json"});
    EXPECT_TRUE(fs::exists(folder / "keep.tmp-1-2"));
    EXPECT_TRUE(fs::exists(folder / ".settings"));
    EXPECT_EQ(log.count(LogLevel::Info, {"unfinished temporary files"}), 1);
    // The writer may have finished some rounds before it died, so old and new content are both
    // right; a part of either is not.
    const std::string kept = Files::readText(target).value();
    EXPECT_TRUE(kept == "old" || kept == big) << "the target is whole, " << kept.size() << " bytes";
}

// The player's progress was saved by an earlier run; now the folder, or the
// preferences in it, cannot be written.
TEST(DataFolder, AReadOnlyFolderStillReadsTheProgressSaysSoOnceAndLeavesNothingBehind) {
    for (const bool readOnlyFolder : {true, false}) {
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "read-only preferences file");
        ScratchFolder folder("read-only");
        {
            // This engine is gone at the end of the block, so its claim is released and its value
            // saved before the permissions change.
            TestEngine earlier(onFolder(folder.path()));
            Prefs::setInt("highscore_tutorial", 4200);
            Prefs::save();
        }
        const fs::path store = folder / DataFolder::kPreferencesFile;
        // Names and content are kept for comparison at the end, where a leftover temporary or a
        // changed store would show.
        const std::set<std::string> before = fileNamesIn(folder.path());
        const std::string content = Files::readText(store).value();
        if (readOnlyFolder) {
            ::chmod(folder.path().c_str(), 0555);
        } else {
            ::chmod(folder.path().c_str(), 0777);  // writable by the unprivileged user below
            ::chmod(store.c_str(), 0444);
        }

        // Mode bits don't hold back root, so the check runs as an unprivileged user. Switching
        // inside a child leaves the parent with the rights it needs to restore the modes
        // afterwards.
        const int result = tunefall::test::runInChild([&] {
            if (!tunefall::test::actAsUnprivilegedUser()) return 2;
            LogCapture log;
            TestEngine test(onFolder(folder.path()));
            if (Prefs::getInt("highscore_tutorial") != 4200) return 3;
            Prefs::setInt("highscore_tutorial", 5000);
            // Saving twice tests that the warning is given once for the run and not once per save.
            Prefs::save();
            Prefs::save();
            if (Prefs::getInt("highscore_tutorial") != 5000) return 4;
            if (Application::canWriteDataFolder()) return 5;
            if (log.count(LogLevel::Warning, {"changes will not be kept"}) != 1) return 6;
            return log.count(LogLevel::Error) == 0 ? 0 : 7;
        });
        ::chmod(folder.path().c_str(), 0700);
        ::chmod(store.c_str(), 0644);

        EXPECT_EQ(result, 0) << "2: no unprivileged user, 3: progress not read, 4: value lost in memory, "
                                "5: claims to write, 6: not said once, 7: errors logged";
        EXPECT_EQ(fileNamesIn(folder.path()), before);
        // This matters most for the read-only file: in a writable folder, a rename can replace a
        // file whatever its own mode, so the content has to be compared.
        EXPECT_EQ(Files::readText(store).value(), content);
    }
}
