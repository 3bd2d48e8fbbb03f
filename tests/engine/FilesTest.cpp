/*
 * Tests reading, atomic writing, removal and the containment of names, mostly on real files in a
 * ScratchFolder made for each case. The writing tests share one rule: the target holds either the
 * whole old content or the whole new content, and no temporary file stays beside it. Writes that
 * are meant to fail run in a child process, so that the reduced limits and rights do not stick to
 * the test process.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

using namespace engine;
using tunefall::test::ScratchFolder;
using tunefall::test::fileNamesIn;
namespace fs = std::filesystem;

namespace {

// A failed read and an empty file look the same here, so it suits only comparisons with text that
// is not empty.
std::string readOrEmpty(const fs::path& file) { return Files::readText(file).valueOr(""); }

}  // namespace

TEST(Files, BinaryDataWithZeroBytesRoundTrips) {
    ScratchFolder folder("files");
    std::vector<std::uint8_t> bytes;
    // Gives 300 · 257 = 77,100 bytes. The extra zero in each round keeps the pattern from
    // repeating every 256 bytes, so a misplaced block would show.
    for (int round = 0; round < 300; ++round) {
        for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(0);
    }
    const fs::path file = folder / "blob.bin";

    ASSERT_TRUE(Files::writeAtomic(file, bytes));

    auto read = Files::readBytes(file);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), bytes);
    // The string is built from iterators because a C string would end at the first zero byte.
    EXPECT_EQ(Files::readText(file).value(), std::string(bytes.begin(), bytes.end()));
}

TEST(Files, ReplacingLeavesOnlyTheNewContentAndNoTemporaryFiles) {
    ScratchFolder folder("files");
    const fs::path file = folder / "save.dat";
    ASSERT_TRUE(Files::writeAtomic(file, std::string_view("old content")));
    // Shorter than what it replaces, so a leftover tail of the old content would show.
    ASSERT_TRUE(Files::writeAtomic(file, std::string_view("new")));

    EXPECT_EQ(readOrEmpty(file), "new");
    EXPECT_EQ(fileNamesIn(folder.path()), std::set<std::string>{"save.dat"});
}

TEST(Files, EmptyContentIsAValidFile) {
    ScratchFolder folder("files");
    const fs::path file = folder / "empty";
    ASSERT_TRUE(Files::writeAtomic(file, std::string_view()));
    EXPECT_TRUE(Files::exists(file));
    // Read directly and not through readOrEmpty, which would hide a failed read.
    EXPECT_EQ(Files::readBytes(file).value().size(), 0u);
}

// Every way a write can fail keeps what was there and leaves no temporary file.
TEST(Files, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        // Runs in the parent, before the child exists, so the old save is written with normal
        // rights and limits. Each one writes the same save.dat, which the checks at the end rely
        // on.
        std::function<fs::path(const fs::path& folder)> prepare;  // returns the target
        // Permission bits do not stop root, so the read-only folder proves something only when the
        // writer is an ordinary user.
        bool inUnprivilegedChild;
        bool withTinyFileSizeLimit;
    };
    const std::vector<Case> cases = {
        {"the write itself fails halfway (file size limit)",
         [](const fs::path& folder) {
             Files::writeAtomic(folder / "save.dat", std::string_view("good old save"));
             return folder / "save.dat";
         },
         false, true},
        {"the folder is read-only",
         [](const fs::path& folder) {
             Files::writeAtomic(folder / "save.dat", std::string_view("good old save"));
             ::chmod(folder.c_str(), 0555);
             return folder / "save.dat";
         },
         true, false},
        {"the parent is a file",
         [](const fs::path& folder) {
             Files::writeAtomic(folder / "save.dat", std::string_view("good old save"));
             // A path below a regular file, where no file can be created.
             return folder / "save.dat" / "inner.dat";
         },
         false, false},
        {"the folder does not exist",
         [](const fs::path& folder) {
             Files::writeAtomic(folder / "save.dat", std::string_view("good old save"));
             return folder / "missing" / "save.dat";
         },
         false, false},
    };
    // 256 KiB against the 4096-byte limit set below, so the write breaks off after it has begun.
    const std::string big(256 * 1024, 'x');

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder("files");
        const fs::path target = c.prepare(folder.path());

        // The number the lambda returns is the verdict: 0 means that the write failed and its
        // error names the target.
        const int failedWithPathInError = tunefall::test::runInChild([&] {
            if (c.inUnprivilegedChild && !tunefall::test::actAsUnprivilegedUser()) return 2;
            if (c.withTinyFileSizeLimit) {
                // Going over the file size limit raises SIGXFSZ, which ends the process by
                // default. Once it is ignored, the write call returns an error that writeAtomic
                // can report.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{4096, 4096};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
            }
            const Status written = Files::writeAtomic(target, big);
            if (written) return 1;
            return written.error().find(target.string()) != std::string::npos ? 0 : 3;
        });
        ::chmod(folder.path().c_str(), 0700);

        EXPECT_EQ(failedWithPathInError, 0) << "1: write succeeded, 2: setup failed, 3: error lacks the path";
        // Holds for each case, also where the target was another path: the failed write must not
        // disturb its neighbours.
        EXPECT_EQ(readOrEmpty(folder / "save.dat"), "good old save");
        EXPECT_EQ(fileNamesIn(folder.path()), std::set<std::string>{"save.dat"});
    }
}

TEST(Files, ReadErrorNamesThePathAndTheReason) {
    ScratchFolder folder("files");
    const fs::path missing = folder / "nope.txt";
    auto read = Files::readText(missing);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(missing.string()), std::string::npos) << read.error();
    EXPECT_NE(read.error().find("No such file or directory"), std::string::npos) << read.error();
    // On Linux a folder can be opened for reading and only the read itself fails, so checking the
    // open alone would not catch this.
    EXPECT_FALSE(Files::readBytes(folder.path()));  // a folder is not a file
}

TEST(Files, Utf8FileAndFolderNamesWork) {
    ScratchFolder folder("files");
    const fs::path subfolder = folder / "Bài hát";
    fs::create_directory(subfolder);
    const fs::path file = subfolder / "Điểm cao – Người chơi.dat";
    const std::string text = "Chúc mừng! 🎵";

    ASSERT_TRUE(Files::writeAtomic(file, text));
    EXPECT_TRUE(Files::exists(file));
    EXPECT_EQ(readOrEmpty(file), text);
    // Compares the name as the folder lists it, so a change of encoding on the way to the disk
    // would show even if reading it back worked.
    EXPECT_EQ(fileNamesIn(subfolder), std::set<std::string>{"Điểm cao – Người chơi.dat"});

    ASSERT_TRUE(Files::remove(file));
    EXPECT_FALSE(Files::exists(file));
}

TEST(Files, RemovingAMissingFileSucceeds) {
    ScratchFolder folder("files");
    // Success means that the file is absent afterwards, not that something was deleted.
    EXPECT_TRUE(Files::remove(folder / "never-there"));
}

TEST(Files, NamesFromDataStayInsideTheirFolder) {
    const fs::path folder = "/data/tunefall";
    struct Case {
        // A std::string and not a C string because one row has a zero byte inside; given its
        // length of 3, it keeps the part after the zero.
        std::string name;
        const char* file;  // nullptr: refused
    };
    // A leading slash counts as the folder itself, so "/test.png" becomes
    // "/data/tunefall/test.png". A ".." part is refused even in "a/..", which would not leave the
    // folder, and so are names such as "." or "/" that come down to the folder and name no file.
    const std::vector<Case> cases = {
        {"songs.json", "/data/tunefall/songs.json"},
        {"/test.png", "/data/tunefall/test.png"},
        {"MusicData/tutorial_Inst.mp3", "/data/tunefall/MusicData/tutorial_Inst.mp3"},
        {"a/./b.json", "/data/tunefall/a/./b.json"},
        {"ảnh/bìa.png", "/data/tunefall/ảnh/bìa.png"},
        {"../escape", nullptr},
        {"MusicData/../../escape.mp3", nullptr},
        {"a/..", nullptr},
        {"/../etc/passwd", nullptr},
        {"..\\windows", nullptr},
        {std::string("a\0b", 3), nullptr},
        {"", nullptr},
        {"/", nullptr},
        {".", nullptr},
        {"./", nullptr},
    };
    for (const Case& c : cases) {
        const Result<fs::path> file = Files::within(folder, c.name);
        if (c.file) {
            EXPECT_TRUE(file && file.value() == fs::path(c.file)) << c.name << " -> " << file.error();
        } else {
            EXPECT_FALSE(file) << c.name << " -> " << file.valueOr({}).string();
        }
    }
}
