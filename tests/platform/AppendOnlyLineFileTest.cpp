/*
 * Checks a file that only ever grows by whole lines, comparing its exact bytes after each append.
 * The fixture keeps one file object on a scratch folder and reads the result back through a
 * separate binary stream, so line ends are compared as written.
 */
#include "platform/AppendOnlyLineFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchFolder.h"

using tunefall::AppendOnlyLineFile;
using tunefall::test::ScratchFolder;

namespace {

struct AppendOnlyLineFileTest : ::testing::Test {
    std::string content() const {
        std::ifstream in(file_.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next append. It also replaces the old content, which lets each case start afresh.
    void writeRaw(const std::string& bytes) const { std::ofstream(file_.path(), std::ios::binary) << bytes; }

    ScratchFolder folder_{"lines"};
    AppendOnlyLineFile file_{folder_ / "events.jsonl"};
};

}  // namespace

TEST_F(AppendOnlyLineFileTest, CreatesTheFileAndAddsLinesInOrder) {
    ASSERT_TRUE(file_.append("one"));
    ASSERT_TRUE(file_.append(""));
    ASSERT_TRUE(file_.append("três"));
    EXPECT_EQ(content(), "one\n\ntrês\n");
}

TEST_F(AppendOnlyLineFileTest, KeepsEarlierBytesAndStartsAfterATornLine) {
    struct Case {
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"{\"a\":1}\n", "{\"a\":1}\n{\"b\":2}\n"},
        {"{\"a\":1}\n{\"a\":", "{\"a\":1}\n{\"a\":\n{\"b\":2}\n"},
        {"\n", "\n{\"b\":2}\n"},
    };
    // In the second case the file ends in the middle of a record. The append first adds a line
    // break, so the torn piece stays alone on its line and the new record remains readable.
    for (const Case& c : cases) {
        writeRaw(c.before);
        ASSERT_TRUE(file_.append("{\"b\":2}"));
        EXPECT_EQ(content(), c.after) << "file before: " << c.before;
    }
}

TEST_F(AppendOnlyLineFileTest, RefusesALineThatWouldSplitInTwo) {
    ASSERT_TRUE(file_.append("first"));
    const engine::Status status = file_.append("second\nthird");
    EXPECT_FALSE(status);
    EXPECT_EQ(content(), "first\n");
}

TEST_F(AppendOnlyLineFileTest, MissingFolderIsAnErrorNamingThePath) {
    const AppendOnlyLineFile lost(folder_ / "missing" / "events.jsonl");
    const engine::Status status = lost.append("x");
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find("missing/events.jsonl"), std::string::npos) << status.error();
}
