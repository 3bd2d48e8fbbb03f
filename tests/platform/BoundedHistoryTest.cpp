/*
 * Checks that records kept for inspection stay bounded however long the game runs. The first test
 * works on the history container alone, and the second drives the desktop analytics, haptics and
 * advertisements through many songs and compares what they kept with their limits.
 */
#include "platform/BoundedHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DesktopAnalytics.h"
#include "platform/DesktopHaptics.h"
#include "platform/DesktopPrimaryAds.h"
#include "support/ScratchFolder.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::ScratchFolder;
using tunefall::test::TestEngine;

TEST(BoundedHistory, KeepsTheLatestEntriesAndTheirAbsoluteIndex) {
    BoundedHistory<int> history(100);
    // Each value equals its absolute index. Of 250 pushes the last 100 remain, so 0 to 149 are
    // dropped and the oldest kept is 150. Asking from 10 therefore starts at 150, and asking from
    // 250, the total, gives nothing.
    for (int i = 0; i < 250; ++i) history.push(i);
    EXPECT_EQ(history.total(), 250u);
    const std::vector<int> kept = history.since();
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front(), 150);
    EXPECT_EQ(kept.back(), 249);
    EXPECT_EQ(history.since(245), (std::vector<int>{245, 246, 247, 248, 249}));
    EXPECT_EQ(history.since(10).front(), 150) << "what was dropped is gone";
    EXPECT_TRUE(history.since(250).empty());
}

// Hundreds of songs, each with its events, haptics and advertisements: what
// the simulations keep stays bounded.
TEST(DesktopSimulations, KeepBoundedRecordsOverHundredsOfSongs) {
    TestEngine test;
    ScratchFolder folder("analytics");
    DesktopAnalytics analytics(folder.path());
    DesktopHaptics haptics([](const Rumble&) { return false; });
    std::shared_ptr<DesktopPrimaryAds> ads = DesktopPrimaryAds::create();
    constexpr int kSongs = 600;
    for (int song = 0; song < kSongs; ++song) {
        analytics.designEvent("song:" + std::to_string(song));
        analytics.designEvent("hit");
        haptics.playImpact(HapticImpact::Light);
        haptics.playImpact(HapticImpact::Medium);
        // The handle goes out of scope at the end of each round, so every ad is released and only
        // a limited number of records may stay behind.
        const auto interstitial = ads->createFullScreenAd(FullScreenFormat::Interstitial, "unit");
        interstitial->show();
    }
    EXPECT_EQ(analytics.events().size(), BoundedHistory<AnalyticsEvent>::kDefaultCapacity);
    EXPECT_EQ(haptics.calls().size(), BoundedHistory<HapticCall>::kDefaultCapacity);
    EXPECT_EQ(ads->ads().size(), DesktopPrimaryAds::kKeptReleasedSlots) << "one record per dropped ad, bounded";
    EXPECT_EQ(ads->showCallCount(), std::size_t{kSongs}) << "counted, though not all kept";
    EXPECT_EQ(ads->lastSerial(), kSongs);
    // Serials start at 1 while the position counts from 0, so skipping 598 shows leaves serials
    // 599 and 600.
    EXPECT_EQ(ads->shownSerials(kSongs - 2), (std::vector<int>{kSongs - 1, kSongs}));
}
