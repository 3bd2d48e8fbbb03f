#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;
using tunefall::test::withGameAssets;

// The menu theme loops; decoded with the encoder's delay and padding left in,
// every pass would open with 25 ms of silence and drift off the beat.
TEST(MenuClips, TheThemeDecodesToExactlyItsEightBarsSoItLoopsInTime) {
    TestEngine test(withGameAssets());
    const std::shared_ptr<engine::AudioClip> theme = engine::AudioClip::load("Audio/lumoraTheme");
    ASSERT_TRUE(theme);
    constexpr double kBeats = 8 * 4;
    constexpr double kBpm = 104;
    const auto bars = static_cast<std::int64_t>(kBeats * 60 / kBpm * theme->frequency() + 0.5);
    EXPECT_EQ(theme->frequency(), 44100);
    EXPECT_EQ(theme->samples(), bars);
}

TEST(MenuClips, TheAcceptChimeIsPackaged) {
    TestEngine test(withGameAssets());
    const std::shared_ptr<engine::AudioClip> accept = engine::AudioClip::load("Audio/lumoraAccept");
    ASSERT_TRUE(accept);
    EXPECT_GT(accept->length(), 0.2);
    EXPECT_LT(accept->length(), 1.5);
}
