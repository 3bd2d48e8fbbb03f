/*
 * Checks the preferences store against real database files in scratch folders. Most tests write
 * through one Preferences object, then open a second on the same file, because the first also
 * answers from changes it has not saved yet and so can't show what reached the disk. Blocks in
 * braces end a store's life where its destructor has to save or the file has to be closed. The
 * failure tests damage, lock or write-protect the file and then check three things: the values
 * still readable, the messages logged, and the files left behind.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/SqliteIntegrity.h"

using namespace engine;
using tunefall::test::LogCapture;
using tunefall::test::ScratchFolder;
using tunefall::test::fileNamesIn;
using tunefall::test::integrityOf;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    ScratchFolder folder_{"prefs"};
    // Built from folder_, so it must stay declared after it; members are initialised in order of
    // declaration.
    const fs::path file_ = folder_ / "tunefall.db";
};

// "tunefall.db.corrupt-<unix time>"
bool isMovedAsideName(const std::string& name) {
    const std::string prefix = "tunefall.db.corrupt-";
    // The size test turns down a bare prefix with no digits after it, which all_of would accept
    // because it is true for an empty range.
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TEST_F(PreferencesTest, ValuesOfEveryTypeSurviveSaveAndReopen) {
    const std::vector<int> ints = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.0f, -0.0f, 1.5f, -3.25e-7f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(), INFINITY, -INFINITY, NAN};
    // The explicit length 10 keeps the zero byte and what follows it: 3 + 1 + 6 characters.
    // Without it the string would end at "nul".
    const std::vector<std::string> strings = {"", "plain", std::string("nul\0inside", 10), std::string(100000, 'x'),
                                              "Xin chào, người chơi!"};
    {
        Preferences prefs(file_);
        ASSERT_TRUE(prefs.isPersistent());
        for (std::size_t i = 0; i < ints.size(); ++i) prefs.setInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) prefs.setFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) prefs.setString("string" + std::to_string(i), strings[i]);
        prefs.save();
    }
    Preferences reopened(file_);
    // The fallback 7 is not among the stored numbers, so a lost key can't pass for a value read
    // back.
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reopened.getInt("int" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = reopened.getFloat("float" + std::to_string(i), 7.0f);
        // NaN is unequal even to itself, so it needs its own check.
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(read)) << i;
        } else {
            // Compares bits because -0.0f == 0.0f is true, and a lost sign would go unnoticed.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << i;
        }
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(reopened.getString("string" + std::to_string(i), "fallback"), strings[i]) << i;
    }
}

TEST_F(PreferencesTest, ReadingAKeyAsAnotherTypeGivesTheFallbackBeforeAndAfterReopening) {
    {
        Preferences prefs(file_);
        prefs.setInt("lives", 3);
        prefs.setFloat("volume", 0.5f);
        prefs.setString("level", "12");
        prefs.setInt("retyped", 1);
        // Setting a key again replaces its type along with its value, so the earlier integer must
        // not be readable any more.
        prefs.setString("retyped", "now text");
        // The first pass reads values that are still pending; the save at its end makes the second
        // pass read them as saved ones.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "unsaved" : "saved");
            EXPECT_EQ(prefs.getFloat("lives", -1.0f), -1.0f);
            EXPECT_EQ(prefs.getString("lives", "none"), "none");
            EXPECT_EQ(prefs.getInt("volume", -1), -1);
            // The text "12" looks like a number but is not converted.
            EXPECT_EQ(prefs.getInt("level", -1), -1);
            EXPECT_EQ(prefs.getInt("retyped", -1), -1);
            prefs.save();
        }
    }
    Preferences reopened(file_);
    EXPECT_EQ(reopened.getInt("lives"), 3);
    EXPECT_EQ(reopened.getFloat("lives", -1.0f), -1.0f);
    EXPECT_EQ(reopened.getInt("level", -1), -1);
    EXPECT_EQ(reopened.getString("retyped"), "now text");
    EXPECT_EQ(reopened.getInt("retyped", -1), -1);
    EXPECT_TRUE(reopened.hasKey("volume"));
}

TEST_F(PreferencesTest, MissingKeysGiveTheFallback) {
    Preferences prefs(file_);
    EXPECT_FALSE(prefs.hasKey("nothing"));
    EXPECT_EQ(prefs.getInt("nothing"), 0);
    EXPECT_EQ(prefs.getInt("nothing", 9), 9);
    EXPECT_EQ(prefs.getFloat("nothing"), 0.0f);
    EXPECT_EQ(prefs.getString("nothing"), "");
    EXPECT_EQ(prefs.getString("nothing", "mặc định"), "mặc định");
}

// A second store on the same file sees exactly what was committed.
TEST_F(PreferencesTest, SetsAndDeletesReachTheFileOnlyAtSave) {
    Preferences prefs(file_);
    prefs.setInt("kept", 1);
    prefs.setInt("deleted", 2);
    prefs.save();

    prefs.setInt("unsaved", 3);
    prefs.deleteKey("deleted");
    // The store that made the changes sees them at once, before any save.
    EXPECT_FALSE(prefs.hasKey("deleted"));
    EXPECT_TRUE(prefs.hasKey("unsaved"));
    {
        // Opened while the first store still holds its pending changes, so it shows the file as
        // the first save left it.
        Preferences other(file_);
        EXPECT_TRUE(other.hasKey("deleted"));
        EXPECT_FALSE(other.hasKey("unsaved"));
    }
    prefs.save();
    Preferences other(file_);
    EXPECT_EQ(other.getInt("kept"), 1);
    EXPECT_FALSE(other.hasKey("deleted"));
    EXPECT_EQ(other.getInt("unsaved"), 3);
}

TEST_F(PreferencesTest, DeleteAllReachesTheFileAtSaveAndKeepsLaterSets) {
    Preferences prefs(file_);
    for (int i = 0; i < 20; ++i) prefs.setInt("old" + std::to_string(i), i);
    prefs.save();

    prefs.deleteAll();
    // Set after deleteAll and before the save, so the save has to clear the old rows first; the
    // other way round it would wipe this value too.
    prefs.setString("after", "yes");
    EXPECT_FALSE(prefs.hasKey("old3"));
    // The deletion is still pending, so a fresh store must find the old key in the file.
    EXPECT_TRUE(Preferences(file_).hasKey("old3"));

    prefs.save();
    Preferences reopened(file_);
    EXPECT_FALSE(reopened.hasKey("old3"));
    EXPECT_FALSE(reopened.hasKey("old19"));
    EXPECT_EQ(reopened.getString("after"), "yes");
}

TEST_F(PreferencesTest, DestructorSavesPendingChanges) {
    {
        Preferences prefs(file_);
        prefs.setInt("pending", 5);
    }
    EXPECT_EQ(Preferences(file_).getInt("pending"), 5);
}

// The process dies without running any destructor: only what save() wrote is there.
TEST_F(PreferencesTest, UnsavedChangesAreLostAtACrash) {
    const int exitCode = tunefall::test::runInChild([&] {
        Preferences prefs(file_);
        prefs.setInt("saved", 1);
        prefs.save();
        // Overwrites a saved key without saving, so the reopened store must give 1, not 2.
        prefs.setInt("saved", 2);
        prefs.setInt("unsaved", 3);
        ::_exit(0);
        // Never reached, as _exit ends the process, but it gives the lambda its int result.
        return 0;
    });
    ASSERT_EQ(exitCode, 0);
    Preferences reopened(file_);
    EXPECT_EQ(reopened.getInt("saved"), 1);
    EXPECT_FALSE(reopened.hasKey("unsaved"));
}

// The quotes and semicolons would end a literal early if keys or values were pasted into SQL text,
// so they come back whole only if they are handled purely as data.
TEST_F(PreferencesTest, Utf8AndSqlLookingKeysAndValuesRoundTrip) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"tên người chơi", "Nguyễn Thị Hương"},
        {"bài hát yêu thích", "Đêm trăng – Bống bồng bang bang 🎶"},
        {"'; DROP TABLE preferences; --", "x'); DELETE FROM preferences; --"},
        {"", "the empty key"},
    };
    {
        Preferences prefs(file_);
        for (const auto& [key, value] : entries) prefs.setString(key, value);
        prefs.setInt("điểm cao nhất", 98765);
        prefs.save();
    }
    Preferences reopened(file_);
    for (const auto& [key, value] : entries) EXPECT_EQ(reopened.getString(key), value) << key;
    EXPECT_EQ(reopened.getInt("điểm cao nhất"), 98765);
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    const auto realDatabase = [&](const fs::path& file) {
        Preferences prefs(file);
        // 300 values of 200 bytes make about 60,000 bytes, enough to spread the database over many
        // pages, so cutting the file in half loses real content.
        for (int i = 0; i < 300; ++i) prefs.setString("key" + std::to_string(i), std::string(200, 'v'));
        prefs.save();
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"text", [](const fs::path& file) { Files::writeAtomic(file, std::string_view("just some notes\n")); }},
        {"binary garbage",
         [](const fs::path& file) {
             std::string bytes;
             // A fixed formula gives the same bytes, from 0 to 250, on every run.
             for (int i = 0; i < 20000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
             Files::writeAtomic(file, bytes);
         }},
        {"truncated database",
         [&](const fs::path& file) {
             realDatabase(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"database header only",
         [&](const fs::path& file) {
             realDatabase(file);
             // Leaves just the 100-byte header that starts an SQLite file, so the file still looks
             // like a database but has no complete first page.
             fs::resize_file(file, 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the files moved aside by one case out of the next one's
        // count.
        ScratchFolder folder("prefs-corrupt");
        const fs::path file = folder / "tunefall.db";
        c.make(file);
        // Read before the store opens the file, as the store is about to move it.
        const std::string original = Files::readText(file).value();

        LogCapture log;
        {
            Preferences prefs(file);
            EXPECT_TRUE(prefs.isPersistent());
            EXPECT_FALSE(prefs.hasKey("key1"));
            // Left for the destructor to save, which shows that the replacement store really
            // writes to the original path.
            prefs.setInt("fresh", 1);
        }
        EXPECT_EQ(log.count(LogLevel::Error, {file.string(), "moved it to"}), 1);

        int asideCount = 0;
        for (const std::string& name : fileNamesIn(folder.path())) {
            if (!isMovedAsideName(name)) continue;
            ++asideCount;
            // The damaged file must be kept byte for byte, so that its content is not lost with
            // the move.
            EXPECT_EQ(Files::readText(folder / name).value(), original);
        }
        // Guards the loop above, which would check nothing if no file had been moved aside.
        EXPECT_EQ(asideCount, 1);
        EXPECT_EQ(Preferences(file).getInt("fresh"), 1);
    }
}

TEST_F(PreferencesTest, WithoutAFolderTheStoreWorksInMemoryAndWarnsOnceOnSave) {
    const fs::path file = folder_ / "missing" / "tunefall.db";
    LogCapture log;
    Preferences prefs(file);

    EXPECT_FALSE(prefs.isPersistent());
    // The error comes on opening, before any value is set.
    EXPECT_EQ(log.count(LogLevel::Error, {file.string(), "in memory"}), 1);
    prefs.setInt("lives", 3);
    EXPECT_EQ(prefs.getInt("lives"), 3);
    prefs.save();
    // The second save must stay silent: one warning covers both.
    prefs.save();
    EXPECT_EQ(log.count(LogLevel::Warning, {file.string()}), 1);
    // The store must not create the missing folder by itself.
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(PreferencesTest, InAReadOnlyFolderTheStoreWorksInMemoryAndLeavesTheFileAlone) {
    for (const bool withExistingFile : {false, true}) {
        SCOPED_TRACE(withExistingFile ? "existing database" : "no database yet");
        ScratchFolder folder("prefs-readonly");
        const fs::path file = folder / "tunefall.db";
        if (withExistingFile) {
            Preferences prefs(file);
            // Saved when the block ends, before the folder becomes read-only.
            prefs.setInt("lives", 3);
        }
        const std::set<std::string> before = fileNamesIn(folder.path());
        const std::string content = withExistingFile ? Files::readText(file).value() : "";
        ::chmod(folder.path().c_str(), 0555);

        // Runs in a child so that giving up privileges doesn't affect the test process. This
        // matters when the tests run as root, whom permission bits don't stop. The child reports
        // which check failed through its exit code.
        const int result = tunefall::test::runInChild([&] {
            if (!tunefall::test::actAsUnprivilegedUser()) return 2;
            LogCapture log;
            Preferences prefs(file);
            // Differs from the 3 in the existing file, so a write that got through would show up
            // in the comparison of contents below.
            prefs.setInt("lives", 4);
            prefs.save();
            if (prefs.isPersistent()) return 3;
            if (log.count(LogLevel::Error, {file.string()}) != 1) return 4;
            return prefs.getInt("lives") == 4 ? 0 : 5;
        });
        ::chmod(folder.path().c_str(), 0700);

        EXPECT_EQ(result, 0) << "2: no unprivileged user, 3: claims to be persistent, 4: no error, 5: lost value";
        EXPECT_EQ(fileNamesIn(folder.path()), before);
        if (withExistingFile) {
            EXPECT_EQ(Files::readText(file).value(), content);
        }
    }
}

TEST_F(PreferencesTest, IntegrityHoldsAfterManySaves) {
    {
        Preferences prefs(file_);
        for (int i = 0; i < 500; ++i) {
            prefs.setInt("counter", i);
            // Uses 37 keys in turn with values growing to 499 bytes, so rows are constantly
            // replaced by longer ones.
            prefs.setString("key" + std::to_string(i % 37), std::string(i, 'z'));
            // The deleted key is five places ahead of the one just set: at i = 11, key11 is
            // written and key16 deleted in the same save.
            if (i % 11 == 0) prefs.deleteKey("key" + std::to_string((i + 5) % 37));
            prefs.save();
        }
    }
    EXPECT_EQ(integrityOf(file_), "ok");
    EXPECT_EQ(Preferences(file_).getInt("counter"), 499);
}

// Another program holding the database's write lock used to stall each save
// for two seconds on the frame thread.
TEST_F(PreferencesTest, ASaveThatFindsTheDatabaseBusyGivesUpAtOnceAndIsSavedLater) {
    Preferences prefs(file_);
    prefs.setInt("plays", 1);
    prefs.save();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without any write of its own, and holds it until the
    // COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    prefs.setInt("plays", 2);
    const auto started = std::chrono::steady_clock::now();
    prefs.save();
    // Runs through several retry periods, so that both the time limit and the count of messages
    // cover failed retries and not just the first save.
    for (int frame = 0; frame < 3 * Preferences::kRetryEveryCalls; ++frame) prefs.retryPendingSave();
    const auto blocked = std::chrono::steady_clock::now() - started;
    EXPECT_LT(blocked, std::chrono::milliseconds(500)) << "a save and its retries waited for the lock";
    EXPECT_EQ(log.count(LogLevel::Error, {"the changes stay pending"}), 1) << "said once, not per retry";

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // With the lock released, one full period of calls is enough to include a retry that succeeds.
    for (int frame = 0; frame < Preferences::kRetryEveryCalls; ++frame) prefs.retryPendingSave();
    EXPECT_EQ(log.count(LogLevel::Info, {"the pending changes are saved"}), 1);
    // The first store is still open, so this reads what the retry committed, not what a destructor
    // saved.
    EXPECT_EQ(Preferences(file_, Preferences::Access::ReadOnly).getInt("plays"), 2);
}

TEST_F(PreferencesTest, AReadOnlyStoreReadsTheSavedValuesAndNeverWrites) {
    {
        Preferences prefs(file_);
        prefs.setInt("lives", 3);
    }
    const std::set<std::string> before = fileNamesIn(folder_.path());
    const std::string content = Files::readText(file_).value();
    LogCapture log;
    {
        Preferences prefs(file_, Preferences::Access::ReadOnly);
        EXPECT_TRUE(prefs.isReadOnly());
        EXPECT_EQ(prefs.getInt("lives"), 3);
        prefs.setInt("lives", 4);
        prefs.save();
        // The new value lives in this store's memory alone; the comparison of the file's content
        // below shows that neither save() nor the destructor wrote it.
        EXPECT_EQ(prefs.getInt("lives"), 4);
    }
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << "the data folder says it, once";
    EXPECT_EQ(fileNamesIn(folder_.path()), before);
    EXPECT_EQ(Files::readText(file_).value(), content);
    // Opening a missing file read-only gives an empty store. The temporary folder lasts until the
    // end of this statement, so it still exists during the lookup.
    EXPECT_FALSE(Preferences(ScratchFolder("none") / "missing.db", Preferences::Access::ReadOnly).hasKey("lives"));
}
