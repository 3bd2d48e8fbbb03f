#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "core/LaunchOptions.h"
#include "support/ScratchFolder.h"

using namespace tunefall;

namespace {

struct CommandResult {
    int exitCode;
    std::string output;
};

CommandResult runGame(const std::string& arguments) {
    std::string command = std::string(TUNEFALL_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    int status = pipe ? pclose(pipe) : -1;
    return {WEXITSTATUS(status), output};
}

}  // namespace

TEST(LaunchOptions, ParsesEveryOption) {
    ParsedLaunch parsed = parseLaunchOptions(
        {"--headless", "--frames", "120", "--scene", "Game", "--data-dir", "/tmp/d", "--size", "720x1280", "--seed", "7"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 120u);
    EXPECT_EQ(parsed.options->scene, "Game");
    EXPECT_EQ(parsed.options->dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options->width, 720);
    EXPECT_EQ(parsed.options->height, 1280);
    EXPECT_EQ(parsed.options->seed, 7u);
}

TEST(LaunchOptions, RejectsBadArgumentsWithReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{{{"--frames"}, "--frames needs a number"},
                                           {{"--frames", "-3"}, "--frames needs a number"},
                                           {{"--size", "wide"}, "--size needs WIDTHxHEIGHT, for example 540x960"},
                                           {{"--size", "0x0"}, "--size needs WIDTHxHEIGHT, for example 540x960"},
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
    EXPECT_NE(result.output.find("Tunefall stopped after 5 frames"), std::string::npos) << result.output;
}

TEST(GameBinary, HelpExplainsHowToRunAndBadOptionFails) {
    CommandResult help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    CommandResult bad = runGame("--nonsense");
    EXPECT_EQ(bad.exitCode, 2);
}
