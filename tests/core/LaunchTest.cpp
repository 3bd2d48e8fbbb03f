/*
 * Checks the game's command line on two levels. The LaunchOptions tests call parseLaunchOptions
 * directly and compare the parsed fields or the exact error text. The GameBinary tests run the
 * built program through runGame and judge its exit code, its output and the files it leaves
 * behind. Tests that play frames pass a ScratchFolder as the data folder, so stored progress does
 * not leak between them. The exit codes seen here are 0 for a normal run, 1 for a screenshot that
 * could not be written and 2 for arguments that were refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalogue/SongData.h"
#include "core/LaunchOptions.h"
#include "engine/graphics/Texture2D.h"
#include "engine/prefs/Prefs.h"
#include "support/ScratchFolder.h"
#include "support/TestEngine.h"

using namespace tunefall;

namespace {

struct CommandResult {
    int exitCode;
    std::string output;
};

// The arguments go into a shell command as they are, so paths passed in must not contain spaces or
// shell characters. Error output is merged into the same pipe, which lets tests search refusals
// and normal messages in one string.
CommandResult runGame(const std::string& arguments) {
    std::string command = std::string(TUNEFALL_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // Each read takes at most 511 characters plus the ending zero; a longer line arrives in pieces
    // that are joined again in the output.
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // Closing the pipe waits for the program and returns a wait status, from which WEXITSTATUS
    // takes the exit code. It must follow the read loop, or output would be lost. If the pipe
    // never opened, -1 unpacks to 255, which no test expects.
    int status = pipe ? pclose(pipe) : -1;
    return {WEXITSTATUS(status), output};
}

}  // namespace

TEST(LaunchOptions, ParsesEveryOption) {
    ParsedLaunch parsed = parseLaunchOptions(
        {"--headless", "--frames", "120", "--scene", "Game", "--data-dir", "/tmp/d", "--size", "720x1280", "--seed", "7"});
    // An ASSERT is needed because the lines below dereference the options, which are empty after a
    // failed parse. The parser's own error is printed in that case.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 120u);
    EXPECT_EQ(parsed.options->scene, "Game");
    EXPECT_EQ(parsed.options->dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options->width, 720);
    EXPECT_EQ(parsed.options->height, 1280);
    EXPECT_EQ(parsed.options->seed, 7u);
}

TEST(LaunchOptions, HeldKeysAreNamedAsInTheInputMap) {
    ParsedLaunch parsed = parseLaunchOptions({"--hold", "up,left", "--scene", "HomePlayer"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    // The comma list is split into names that keep the order they were given in.
    EXPECT_EQ(parsed.options->heldKeys, (std::vector<std::string>{"up", "left"}));
}

TEST(LaunchOptions, KeyStretchesNameAKeyAndItsFirstAndLastFrames) {
    ParsedLaunch parsed = parseLaunchOptions({"--keys", "up@1-90,return@100-101"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->keyStretches, (std::vector<tunefall::KeyStretch>{{"up", 1, 90}, {"return", 100, 101}}));
    const std::string error =
        "--keys needs KEY@FIRST-LAST frames separated by commas, for example up@1-90,return@100-101";
    // In turn: last frame before the first, a frame 0 although frames count from 1, an unknown
    // key, no frames at all, a single frame without a range, a trailing comma and an empty value.
    // One bad stretch spoils the whole list, as "up@1-2," shows.
    for (const char* bad : {"up@5-2", "up@0-3", "sideways@1-2", "up", "up@3", "up@1-2,", ""}) {
        EXPECT_EQ(parseLaunchOptions({"--keys", bad}).error, error) << bad;
    }
}

TEST(LaunchOptions, APlainStartOpensTheBootScreen) {
    // Neither a scene nor test mode is named, so the checks below see the defaults.
    ParsedLaunch parsed = parseLaunchOptions({"--headless", "--frames", "10"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->scene, "Boot");
    EXPECT_FALSE(parsed.options->testMode);
    EXPECT_TRUE(parseLaunchOptions({"--test-mode"}).options->testMode);
}

TEST(LaunchOptions, RejectsBadArgumentsWithReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A missing value and an unusable one give the same text, so the message works for both. A
    // size of 0x0 is well formed but still refused. The key list is refused whole when just one of
    // its names is unknown.
    for (const Case& c : std::vector<Case>{{{"--frames"}, "--frames needs a number"},
                                           {{"--frames", "-3"}, "--frames needs a number"},
                                           {{"--size", "wide"}, "--size needs WIDTHxHEIGHT, for example 540x960"},
                                           {{"--size", "0x0"}, "--size needs WIDTHxHEIGHT, for example 540x960"},
                                           {{"--hold", "up,sideways"},
                                            "--hold needs key names separated by commas, for example up,left"},
                                           {{"--hold", ""},
                                            "--hold needs key names separated by commas, for example up,left"},
                                           {{"--fly"}, "unknown option '--fly' (see --help)"}}) {
        ParsedLaunch parsed = parseLaunchOptions(c.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(GameBinary, RunsHeadlessForGivenFrames) {
    tunefall::test::ScratchFolder data("launch");
    CommandResult result = runGame("--headless --frames 5 --data-dir " + data.path().string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // The count in the message shows that the run ended at the frame limit and did not stop
    // earlier.
    EXPECT_NE(result.output.find("Tunefall stopped after 5 frames"), std::string::npos) << result.output;
}

TEST(GameBinary, HelpExplainsHowToRunAndBadOptionFails) {
    CommandResult help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    CommandResult bad = runGame("--nonsense");
    EXPECT_EQ(bad.exitCode, 2);
}

// The lists come from the packaged catalogue (read through a running test
// engine), in its order, and from the packaged scene files.
std::string packagedSongIds() {
    std::string ids;
    // The separator goes in front of every id except the first, which gives the same "a, b, c"
    // form that the refusal message uses.
    for (const Song& song : SongData::LoadPackaged()->listSong) ids += (ids.empty() ? "" : ", ") + song.id;
    return ids;
}

std::string packagedWeeks() {
    // Several songs may share a week; the set drops repeats and puts the numbers in rising order,
    // so 10 comes after 2.
    std::set<int> weeks;
    for (const Song& song : SongData::LoadPackaged()->listSong) weeks.insert(song.week);
    std::string listed;
    for (int week : weeks) listed += (listed.empty() ? "" : ", ") + std::to_string(week);
    return listed;
}

std::string packagedScenes() {
    // A directory is listed in no fixed order, so the set sorts the names to make the expected
    // text repeatable.
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(TUNEFALL_ASSETS_DIR) / "scenes")) {
        const std::string name = file.path().filename().string();
        // Only names with the full ending count, and the ending is then cut off: "Game.scene.json"
        // has 15 characters, the ending 11, which leaves the 4 of "Game".
        if (name.ends_with(".scene.json")) names.insert(name.substr(0, name.size() - std::string(".scene.json").size()));
    }
    std::string listed;
    for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
    return listed;
}

TEST(GameBinary, RefusesAnUnknownSongWeekOrSceneAndListsTheKnownOnes) {
    tunefall::test::ScratchFolder data("refusals");
    // Not used by name again, but it has to be running before the song and week lists below are
    // built, because they are read through it.
    const tunefall::test::TestEngine reader(tunefall::test::withGameAssets());
    struct Case {
        std::string arguments;
        std::string says;
    };
    const std::string songs = "the songs are: " + packagedSongIds();
    for (const Case& c : std::vector<Case>{
             {"--song nope", "tunefall: no song 'nope'; " + songs + "\n"},
             {"--song TUTORIAL", "tunefall: no song 'TUTORIAL'; " + songs + "\n"},  // ids are matched as stored
             {"--week 99", "tunefall: no story week 99; the weeks are: " + packagedWeeks() + "\n"},
             {"--scene Nope", "tunefall: no scene 'Nope'; the scenes are: " + packagedScenes() + "\n"}}) {
        const CommandResult result = runGame("--headless --frames 5 --data-dir " + data.path().string() + " " + c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.arguments << "\n" << result.output;
        // The closing message is missing only if the program gave up before playing, so this tells
        // an early refusal from a run that failed at its end.
        EXPECT_EQ(result.output.find("Tunefall stopped"), std::string::npos) << c.arguments << ": nothing was played";
    }
    // The counterpart to the refusals: the same kind of command with a week that exists has to
    // play and exit with 0.
    const CommandResult week = runGame("--headless --frames 5 --week 1 --data-dir " + data.path().string());
    EXPECT_EQ(week.exitCode, 0) << week.output;
}

TEST(LaunchOptions, ParsesScreenAndOffscreenOptions) {
    ParsedLaunch parsed = parseLaunchOptions({"--offscreen", "--software", "--safe-area", "0,40,540,880", "--orientation",
                                              "landscape", "--screenshot", "shot.png"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const LaunchOptions& options = *parsed.options;
    EXPECT_TRUE(options.offscreen);
    EXPECT_TRUE(options.software);
    ASSERT_TRUE(options.safeArea);
    EXPECT_EQ(options.safeArea->y, 40);
    EXPECT_EQ(options.safeArea->height, 880);
    EXPECT_EQ(options.orientation, LaunchOrientation::Landscape);
    // No size was given, so landscape decides the screen: 960 wide and 540 high.
    EXPECT_EQ(options.screenWidth(), 960);
    EXPECT_EQ(options.screenHeight(), 540);
    EXPECT_EQ(options.screenshot, "shot.png");

    // An explicit size beats the orientation: 300x400 is taller than wide and stays so even with
    // landscape.
    ParsedLaunch sized = parseLaunchOptions({"--size", "300x400", "--orientation", "landscape"});
    ASSERT_TRUE(sized.options);
    EXPECT_EQ(sized.options->screenWidth(), 300);

    // A screenshot needs a drawn frame, so asking for one in a headless run also turns on
    // offscreen rendering.
    ParsedLaunch headlessShot = parseLaunchOptions({"--headless", "--screenshot", "a.png"});
    ASSERT_TRUE(headlessShot.options);
    EXPECT_TRUE(headlessShot.options->offscreen);
}

TEST(LaunchOptions, RejectsBadScreenOptionsWithReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const std::string areaError = "--safe-area needs X,Y,WIDTH,HEIGHT in pixels, for example 0,40,540,880";
    // The areas fail for three reasons: too few numbers, a width of zero and text that is not a
    // number. All share one message, which shows a working example.
    for (const Case& c : std::vector<Case>{{{"--safe-area", "1,2,3"}, areaError},
                                           {{"--safe-area", "0,0,0,10"}, areaError},
                                           {{"--safe-area", "a,b,c,d"}, areaError},
                                           {{"--orientation", "sideways"}, "--orientation needs portrait or landscape"},
                                           {{"--screenshot"}, "--screenshot needs a file name"}}) {
        ParsedLaunch parsed = parseLaunchOptions(c.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(GameBinary, ScreenshotWritesThePngOfTheLastFrame) {
    tunefall::test::ScratchFolder data("screenshot");
    const std::filesystem::path shot = data / "frame.png";
    CommandResult result = runGame("--headless --frames 2 --size 64x48 --data-dir " + data.path().string() +
                                   " --screenshot " + shot.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Screenshot written to " + shot.string()), std::string::npos) << result.output;
    std::ifstream file(shot, std::ios::binary);
    // Stream buffer iterators copy the file byte for byte; ordinary stream iterators would skip
    // bytes that look like white space and spoil the PNG.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto image = engine::Texture2D::decode(bytes);
    // The image is taken out of the result only after this check, since a failed decode has an
    // error and no image.
    ASSERT_TRUE(image.ok()) << image.error();
    EXPECT_EQ(image.value()->width(), 64);
    EXPECT_EQ(image.value()->height(), 48);
    // An alpha of exactly 1 away from the edge shows that the saved frame is opaque.
    EXPECT_EQ(image.value()->getPixel(10, 10).a, 1.0f);

    // The folder "missing" is never created, so writing has to fail. The arguments themselves are
    // fine, which is why the exit code is 1 and not the 2 of a refused command line.
    CommandResult unwritable = runGame("--headless --frames 1 --size 64x48 --data-dir " + data.path().string() +
                                       " --screenshot " + (data / "missing" / "frame.png").string());
    EXPECT_EQ(unwritable.exitCode, 1) << unwritable.output;
    EXPECT_NE(unwritable.output.find("Screenshot not written to"), std::string::npos) << unwritable.output;
}

TEST(LaunchOptions, SongStartsInThePlaySceneAtTheChosenDifficulty) {
    ParsedLaunch parsed = parseLaunchOptions({"--song", "tutorial", "--difficulty", "hard"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->song, "tutorial");
    EXPECT_EQ(parsed.options->difficulty, "hard");
    // No scene was named: choosing a song moves the start from Boot to Game.
    EXPECT_EQ(parsed.options->scene, "Game");
    ParsedLaunch plain = parseLaunchOptions({"--song", "tutorial"});
    ASSERT_TRUE(plain.options) << plain.error;
    EXPECT_EQ(plain.options->difficulty, "normal");

    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Besides missing and unknown values, these rows cover options that clash. A difficulty needs
    // a song or week to apply to, a song and a week exclude each other, and both fix the scene, so
    // naming another one is an error and is not silently ignored.
    for (const Case& c : std::vector<Case>{
             {{"--song"}, "--song needs a song id"},
             {{"--song", "tutorial", "--difficulty", "insane"}, "--difficulty needs easy, normal or hard"},
             {{"--difficulty", "easy"}, "--difficulty needs --song or --week"},
             {{"--week"}, "--week needs a week number"},
             {{"--week", "one"}, "--week needs a week number"},
             {{"--week", "1", "--song", "tutorial"}, "--song and --week cannot be combined"},
             {{"--week", "1", "--scene", "Demo"}, "--week plays in the scene Game; leave out --scene"},
             {{"--song", "tutorial", "--scene", "Demo"}, "--song plays in the scene Game; leave out --scene"}}) {
        ParsedLaunch bad = parseLaunchOptions(c.arguments);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, c.error);
    }
}

TEST(GameBinary, SongOptionPlaysTheSongInThePlayScene) {
    tunefall::test::ScratchFolder data("launch-song");
    CommandResult result = runGame("--headless --frames 3 --song tutorial --difficulty easy --data-dir " +
                                   data.path().string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("StartGame :: gameMode :: FreePlay -- levelId :: tutorial"), std::string::npos)
        << result.output;
    // The chart's file name is the song id and the difficulty joined by a dash, so "tutorial-easy"
    // shows that both options reached the play scene.
    EXPECT_NE(result.output.find("Load file name tutorial-easy"), std::string::npos) << result.output;
}

TEST(GameBinary, RemoteValuesOfTheCommandLineArriveAfterTheirFrames) {
    tunefall::test::ScratchFolder data("launch-remote");
    const std::filesystem::path values = data / "values.json";
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the program starts.
    std::ofstream(values) << R"({"TBTAVIDEO": "10", "DBSPEED": "9.5"})";
    // Delivery is set for 3 frames and the run lasts 6, which leaves frames after the delivery for
    // the values to be taken up and logged. A run shorter than the delay would never show them.
    CommandResult result = runGame("--headless --frames 6 --song tutorial --remote-config " + values.string() +
                                   " --remote-config-frames 3 --data-dir " + data.path().string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Analytics: remote configuration delivered, 2 values from " + values.string()),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("DBSPEED = 9.5"), std::string::npos) << result.output;

    // These two rows test the parser alone, without starting the program.
    for (const auto& [arguments, error] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--remote-config"}, "--remote-config needs a file name"},
             {{"--remote-config-frames", "soon"}, "--remote-config-frames needs a number"}}) {
        EXPECT_EQ(parseLaunchOptions(arguments).error, error);
    }
}

TEST(GameBinary, KeysWalkThePlayerWhileTheyAreDownAndTheMapRemembersWhere) {
    struct Case {
        const char* keys;
        float y;  // the stored height after 60 frames
    };
    // From the village's start, 7 units up, a held key walks a second at 4
    // units a second; a stretch of half the frames about half as far.
    for (const Case& c : {Case{"--hold up", 11}, Case{"--keys up@1-30", 9}}) {
        // Created inside the loop so that each case begins at the village's start. With a shared
        // folder the second run would set out from the position stored by the first.
        tunefall::test::ScratchFolder data("keys");
        CommandResult result = runGame(std::string("--headless --frames 60 --scene HomePlayer ") + c.keys +
                                       " --data-dir " + data.path().string());
        EXPECT_EQ(result.exitCode, 0) << result.output;
        tunefall::test::TestEngineOptions options;
        options.dataDir = data.path();
        // The program has already exited, so an engine opened on the same data folder reads the
        // preferences it left on disk.
        tunefall::test::TestEngine test(options);
        // One frame of walking is 4 / 60, about 0.07 units, so a tolerance of 0.5 absorbs a few
        // frames lost at the start or end yet still tells 9 from 11.
        EXPECT_NEAR(engine::Prefs::getFloat("current_player_pos_y"), c.y, 0.5) << c.keys;
        EXPECT_EQ(engine::Prefs::getString("current_player_scene"), "HomePlayer") << c.keys;
    }
}
