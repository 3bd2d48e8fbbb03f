/*
 * Places a broken track or chart in the data folder, loads the tutorial and checks that an error
 * window opens, that the song never starts or counts as cleared, and that the OK button leads to
 * the song list. The table at the end feeds one test body with the kinds of damage and the message
 * expected for each. The last test is the counterpart: packaged songs must load without the
 * failure flag. The broken file has to be written before play.load, which is when the copy in the
 * data folder is looked for.
 */
#include "rhythm/SongLoadError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/Files.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "rhythm/GameController.h"
#include "services/UserLocalData.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using tunefall::test::PlayFixture;
namespace fs = std::filesystem;

namespace {

// The packaged instrumental of the tutorial cut to its first 2% (about 1.4 s
// of its 69 s): what an interrupted download leaves.
std::string truncatedTutorialTrack() {
    // Runs while the table rows are built, before a PlayFixture exists, so it reads straight from
    // the assets folder.
    const auto whole = engine::Files::readBytes(fs::path(TUNEFALL_ASSETS_DIR) / "MusicData" / "tutorial_Inst.mp3");
    return std::string(whole.value().begin(), whole.value().begin() + whole.value().size() / 50);
}

struct BrokenSong {
    const char* what;
    const char* file;  // in the data folder, where downloads win over the packaged copies
    std::string content;
    // A reference, so the string a row is given must live as long as the row.
    const std::string& message;
};

class SongThatCannotBePlayed : public ::testing::TestWithParam<BrokenSong> {};

}  // namespace

TEST_P(SongThatCannotBePlayed, TellsThePlayerNeverStartsAndLeadsBack) {
    const BrokenSong& broken = GetParam();
    PlayFixture play;
    const fs::path file = play.test().dataDir() / broken.file;
    // The track lies in a MusicData subfolder that may not exist yet in the data folder.
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(engine::Files::writeAtomic(file, broken.content));
    ASSERT_TRUE(play.load("tutorial", DifficultMode::normal));
    GameController& game = play.controller();
    SongLoadError* error = game.songLoadError.get();
    ASSERT_NE(error, nullptr);
    // window() can be null until the error is shown, so it is tested on each step and dereferenced
    // only after this wait has succeeded.
    ASSERT_TRUE(play.test().stepUntil([&] { return error->window() && error->window()->IsOpen(); })) << broken.what;
    CommonPopupWindow& window = *error->window();
    EXPECT_EQ(window.titleText->text(), SongLoadError::kTitle);
    EXPECT_EQ(window.BodyText()->text(), broken.message);
    EXPECT_TRUE(play.test().loggedContaining("The song cannot be played :: tutorial"));

    // Gives a song that would merely start late the time to do so before the state is checked.
    play.test().stepSeconds(10);
    EXPECT_EQ(game.gameState, GameState::PREPARING) << "the song never starts";
    EXPECT_FALSE(game.isStarted);
    EXPECT_EQ(game.spawnedBoxCount, 0);
    EXPECT_FALSE(UserLocalData::IsClearedFlag("tutorial")) << "never recorded as cleared";

    ASSERT_TRUE(window.okButton);
    window.okButton->press();
    play.test().step(2);
    EXPECT_EQ(play.test().engine().scenes().activeSceneName(), "LevelSelect") << "back to the song list";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SongThatCannotBePlayed,
    ::testing::Values(
        BrokenSong{"a truncated track", "MusicData/tutorial_Inst.mp3", truncatedTutorialTrack(),
                   SongLoadError::kAudioMessage},
        BrokenSong{"an undecodable track", "MusicData/tutorial_Inst.mp3", "ID3 but not music", SongLoadError::kAudioMessage},
        BrokenSong{"an empty downloaded chart", "tutorial.json", "", SongLoadError::kChartMessage},
        BrokenSong{"a chart without tiles", "tutorial.json", R"({"bpm": 100, "track_1": []})",
                   SongLoadError::kChartMessage}),
    [](const ::testing::TestParamInfo<BrokenSong>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "a truncated track" becomes
        // "a_truncated_track". The cast is needed because isalnum is undefined for negative char
        // values.
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(SongLoadError, EveryPackagedSongPassesTheLoadChecks) {
    for (const char* id : {"tutorial", "linh-lan_mua-thu-ha-noi", "bao-khang_pho-dem"}) {
        PlayFixture play;
        ASSERT_TRUE(play.load(id, DifficultMode::hard));
        // The flag is read only once the song is ready to start, as it would prove nothing before
        // loading is done.
        ASSERT_TRUE(play.test().stepUntil([&] { return play.controller().musicController->CanStartGame(); })) << id;
        EXPECT_FALSE(play.controller().songLoadFailed) << id;
    }
}
