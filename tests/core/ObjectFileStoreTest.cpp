/*
 * Saves objects into a scratch folder through ObjectFileStore and loads them back, then checks the
 * cases where a save or load must be refused. A stored file is CBOR with a type name beside the
 * data, and a load accepts the data only under a matching name. Tests therefore either go through
 * Save or write hand-made envelopes with wrong names, wrong shapes or damaged bytes. A refused
 * load gives an empty result, a refused save a failed Status, and LogCapture counts the warnings.
 */
#include "core/ObjectFileStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using engine::Files;
using tunefall::ObjectFileStore;
using tunefall::test::LogCapture;
using tunefall::test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// kStoredTypeName is the text written into the file's type field for this struct. The defaulted
// comparison lets a test check a loaded record whole, accuracy list included.
struct SongRecord {
    static constexpr std::string_view kStoredTypeName = "SongRecord";
    std::string title;
    int bestScore = 0;
    std::vector<float> accuracy;
    bool operator==(const SongRecord&) const = default;
};
// Generates the JSON conversions. Reading demands all three members, so an object holding just a
// title fails to convert instead of being filled with defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SongRecord, title, bestScore, accuracy)

struct Settings {
    static constexpr std::string_view kStoredTypeName = "Settings";
    float volume = 1.0f;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, volume)

class ObjectFileStoreTest : public ::testing::Test {
protected:
    std::set<std::string> filesInFolder() const { return tunefall::test::fileNamesIn(folder_.path()); }
    // Puts bytes where the store will look for the name, bypassing Save. A failed ASSERT returns
    // from this helper alone; the calling test carries on.
    void writeRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        ASSERT_TRUE(Files::writeAtomic(store_.fileFor(name).value(), bytes));
    }

    // Must stay declared before store_, whose initialiser reads its path.
    ScratchFolder folder_{"objects"};
    ObjectFileStore store_{folder_.path()};
    // Both floats are exact in binary, so plain equality holds after a round trip.
    const SongRecord record_{"Bống bồng bang bang", 987654, {0.25f, 1.0f}};
};

// Builds the same two-key layout that Save writes, but lets the test pick a type name that need
// not fit the data.
std::vector<std::uint8_t> envelope(const std::string& type, const nlohmann::json& data) {
    return nlohmann::json::to_cbor({{"type", type}, {"data", data}});
}

}  // namespace

TEST_F(ObjectFileStoreTest, VectorOfStringsAndStructRoundTrip) {
    const std::vector<std::string> names = {"Minh", "Hương", "", "Đạt"};
    ASSERT_TRUE(store_.Save(names, "players"));
    ASSERT_TRUE(store_.Save(record_, "record"));

    EXPECT_EQ(store_.Load<std::vector<std::string>>("players"), names);
    EXPECT_EQ(store_.Load<SongRecord>("record"), record_);
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"players.dat", "record.dat"}));
}

TEST_F(ObjectFileStoreTest, SavingAgainReplacesTheObject) {
    ASSERT_TRUE(store_.Save(Settings{0.5f}, "settings"));
    ASSERT_TRUE(store_.Save(Settings{0.25f}, "settings"));
    EXPECT_EQ(store_.Load<Settings>("settings")->volume, 0.25f);
    EXPECT_EQ(filesInFolder(), std::set<std::string>{"settings.dat"});
}

TEST_F(ObjectFileStoreTest, LoadingANeverSavedNameGivesNothingAndCreatesNoFile) {
    LogCapture log;
    EXPECT_FALSE(store_.Load<SongRecord>("never-saved"));
    // With no name given the store uses "gamedata", which has not been saved here either.
    EXPECT_FALSE(store_.Load<SongRecord>());
    EXPECT_TRUE(filesInFolder().empty());
    // An absent file is an ordinary outcome, unlike an unreadable one, so it must stay silent.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(ObjectFileStoreTest, FileNamesFollowTheName) {
    ASSERT_TRUE(store_.Save(record_));
    // An empty name is not the same as an omitted one: it gives ".dat", while leaving the argument
    // out gives "gamedata.dat".
    ASSERT_TRUE(store_.Save(Settings{0.5f}, ""));
    ASSERT_TRUE(store_.Save(1, "điểm cao"));

    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"gamedata.dat", ".dat", "điểm cao.dat"}));
    EXPECT_EQ(store_.Load<SongRecord>(), record_);
    EXPECT_EQ(store_.Load<Settings>("")->volume, 0.5f);
    EXPECT_EQ(store_.Load<int>(std::string("điểm cao")), 1);
}

TEST_F(ObjectFileStoreTest, AnObjectOfAnotherTypeIsNotLoadedAndTheFileIsKept) {
    ASSERT_TRUE(store_.Save(std::vector<std::string>{"a", "b"}, "list"));
    // A copy of the contents, compared after the refused loads to show that they neither rewrite
    // nor delete the file.
    const std::string before = Files::readText(store_.fileFor("list").value()).value();
    LogCapture log;

    EXPECT_FALSE(store_.Load<SongRecord>("list"));
    EXPECT_FALSE(store_.Load<std::vector<int>>("list"));
    EXPECT_FALSE(store_.Load<std::string>("list"));

    // Three loads are refused, but the filter asks for both texts, so just the one that wanted
    // SongRecord counts.
    EXPECT_EQ(log.count(engine::LogLevel::Warning, {"list.dat", "SongRecord"}), 1);
    EXPECT_EQ(Files::readText(store_.fileFor("list").value()).value(), before);
    EXPECT_TRUE(store_.Load<std::vector<std::string>>("list"));
}

TEST_F(ObjectFileStoreTest, BadFilesGiveNothingWithAWarning) {
    const std::vector<std::uint8_t> good = envelope(ObjectFileStore::storedTypeName<SongRecord>(), record_);
    const std::string songType = ObjectFileStore::storedTypeName<SongRecord>();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Runs from bytes that are no complete CBOR value to a correct envelope with unusable data.
    // Even "hello" starts like CBOR: 'h' is 0x68, the header of an eight-byte string, and only
    // five bytes follow it.
    const std::vector<Case> cases = {
        {"empty file", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"truncated save", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"save with trailing bytes", [&] { auto b = good; b.push_back(0); return b; }()},
        {"CBOR that is no envelope", nlohmann::json::to_cbor(nlohmann::json::array({1, 2, 3}))},
        {"envelope without data", nlohmann::json::to_cbor({{"type", songType}})},
        {"envelope with a numeric type", nlohmann::json::to_cbor({{"type", 7}, {"data", 1}})},
        {"right type name, wrong shape", envelope(songType, "not an object")},
        {"right type name, missing member", envelope(songType, {{"title", "x"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw("bad", c.bytes);
        // Created anew for each case, so the expected count of one belongs to this load alone.
        LogCapture log;
        EXPECT_FALSE(store_.Load<SongRecord>("bad"));
        EXPECT_EQ(log.count(engine::LogLevel::Warning, {"bad.dat"}), 1);
    }
}

// Decoding these without the guard overflowed the stack.
TEST_F(ObjectFileStoreTest, DeeplyNestedFilesAreRejectedBeforeDecoding) {
    // 0x81 opens a CBOR array of one element, so this is 100000 arrays inside each other, closed
    // by 0x00, the integer zero. A decoder that recurses per level would need as many stack
    // frames.
    std::vector<std::uint8_t> bareArrays(100000, 0x81);
    bareArrays.push_back(0x00);
    // The second file is a proper envelope with the right type name and 100 nested arrays, so
    // depth is the one reason to refuse it.
    nlohmann::json deep = 0;
    for (int i = 0; i < 100; ++i) deep = nlohmann::json::array({deep});
    const std::vector<std::vector<std::uint8_t>> files = {
        bareArrays,
        envelope(ObjectFileStore::storedTypeName<nlohmann::json>(), deep),
    };
    for (const auto& bytes : files) {
        writeRaw("deep", bytes);
        LogCapture log;
        EXPECT_FALSE(store_.Load<nlohmann::json>("deep"));
        EXPECT_EQ(log.count(engine::LogLevel::Warning, {"deep.dat", "nests deeper than 64 levels"}), 1);
    }
}

TEST_F(ObjectFileStoreTest, NestingUpToTheLimitStillLoads) {
    nlohmann::json nested = 0;
    // Two levels are left for what surrounds the arrays. With the limit of 64 named in the
    // warning, that is 62 arrays, plus the envelope's map and the innermost number.
    for (int i = 0; i < ObjectFileStore::kMaxNesting - 2; ++i) nested = nlohmann::json::array({nested});
    ASSERT_TRUE(store_.Save(nested, "nested"));
    EXPECT_EQ(store_.Load<nlohmann::json>("nested"), nested);
}

TEST_F(ObjectFileStoreTest, SaveReportsFailureAndCreatesNoFolder) {
    // The folder does not exist. Save must fail and name the full path in its error, not create
    // the folder to make the write succeed.
    const ObjectFileStore elsewhere(folder_ / "missing");
    const engine::Status saved = elsewhere.Save(record_, "record");
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find((folder_ / "missing" / "record.dat").string()), std::string::npos) << saved.error();
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(ObjectFileStoreTest, FilesCarryOurOwnTypeNames) {
    ASSERT_TRUE(store_.Save(std::vector<std::string>{"a"}, "ids"));
    ASSERT_TRUE(store_.Save(record_, "record"));
    // Decodes the file without the store, so the test sees the name really on disk, not merely one
    // that Load accepts.
    const auto typeIn = [&](const std::string& name) {
        return nlohmann::json::from_cbor(Files::readBytes(store_.fileFor(name).value()).value())["type"];
    };
    EXPECT_EQ(typeIn("ids"), "list<string>");
    EXPECT_EQ(typeIn("record"), "SongRecord");
}

// What builds before the stored names wrote: the demangled C++ name.
TEST_F(ObjectFileStoreTest, FilesWrittenWithTheCompilersTypeNameStillLoad) {
    // Spelled out by hand, so the test keeps covering this exact text whatever name the current
    // compiler would give the type.
    const std::string oldStringList =
        "std::vector<std::basic_string<char, std::char_traits<char>, std::allocator<char> >, "
        "std::allocator<std::basic_string<char, std::char_traits<char>, std::allocator<char> > > >";
    writeRaw("ids", envelope(oldStringList, {"tutorial", "pho-dem"}));
    EXPECT_EQ(store_.Load<std::vector<std::string>>("ids"), (std::vector<std::string>{"tutorial", "pho-dem"}));
    writeRaw("record", envelope(ObjectFileStore::legacyTypeName<SongRecord>(), record_));
    EXPECT_EQ(store_.Load<SongRecord>("record"), record_);
}

// From inside the folder, "../outside" would land in its parent, which is where the test looks for
// a stray file. Two calls are refused but one warning is expected; Save also has its Status to
// report through.
TEST_F(ObjectFileStoreTest, NamesThatLeaveTheFolderAreRefused) {
    LogCapture log;
    EXPECT_FALSE(store_.Save(record_, "../outside"));
    EXPECT_FALSE(store_.Load<SongRecord>("../outside"));
    EXPECT_FALSE(fs::exists(folder_.path().parent_path() / "outside.dat"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, {"../outside"}), 1);
}

TEST_F(ObjectFileStoreTest, AStoreThatMayNotWriteRefusesSavesAndStillLoads) {
    ASSERT_TRUE(store_.Save(record_, "record"));
    store_.setWritable(false);
    const engine::Status saved = store_.Save(SongRecord{"khác", 1, {}}, "record");
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error().find("cannot be written"), std::string::npos) << saved.error();
    // Loading the first record, not the one titled "khác", shows that the refused save left the
    // file untouched.
    EXPECT_EQ(store_.Load<SongRecord>("record"), record_);
}

TEST(ObjectFileStoreShared, IsOneInstanceStartingInTheCurrentDirectory) {
    ObjectFileStore& shared = ObjectFileStore::instance();
    EXPECT_EQ(&shared, &ObjectFileStore::instance());
    const fs::path before = shared.folder();
    // fs::equivalent compares the directories themselves, so a relative folder such as "." would
    // match as well.
    EXPECT_TRUE(fs::equivalent(ObjectFileStore().folder(), fs::current_path()));

    shared.setFolder("/data/tunefall");
    EXPECT_EQ(ObjectFileStore::instance().fileFor("scores").value(), fs::path("/data/tunefall/scores.dat"));
    // The instance outlives this test, so its folder is put back for whatever runs later in the
    // process.
    shared.setFolder(before);
}

// Standard libraries may add an inline namespace such as __cxx11 or __1 to the names of their
// types. The legacy name must come without it, or a file would load only in builds using the same
// library.
TEST(ObjectFileStoreTypeNames, OlderFileNamesDoNotDependOnTheStandardLibrarysInlineNamespaces) {
    EXPECT_EQ(ObjectFileStore::legacyTypeName<std::string>(),
              "std::basic_string<char, std::char_traits<char>, std::allocator<char> >");
    EXPECT_EQ(ObjectFileStore::legacyTypeName<int>(), "int");
}
