// Thousands of seeded random schedules of requests and SDK events (any
// order, repeated and late ones included, work handed to the main thread in
// varying batches): every request must end in exactly one outcome, on the
// main thread, with the loading overlay gone after the last one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>

#include "core/AlphaLoading.h"
#include "core/GameConstants.h"
#include "support/ScriptedAds.h"

using namespace tunefall;
using tunefall::test::ScriptedAds;
using tunefall::test::TestEngine;
using AdEvent = DesktopPrimaryAds::Event;

namespace {

constexpr int kSchedules = 2000;
constexpr std::uint64_t kSeed = 0x5eed0ad5;

struct Request {
    enum class Kind { Interstitial, Rewarded, RewardedInterstitial } kind = Kind::Interstitial;
    std::vector<std::string> heard;
    bool offMainThread = false;
};

class Schedules {
public:
    // Short intervals, so the schedules pass the pacing gate without long
    // frames (a headless frame mixes as much audio as it lasts). The next
    // engine's boot restores the defaults.
    Schedules() : ads_(scripted_.start()) {
        GameConstants::TIME_BETWEEN_ADS = 0;
        GameConstants::TIME_BETWEEN_ADS_2 = 1;
    }

    void run(std::mt19937_64& random) {
        random_ = &random;
        requests_.clear();
        const std::size_t shownBefore = scripted_.primary->showCallCount();
        const int operations = 5 + static_cast<int>(random() % 30);
        for (int i = 0; i < operations; ++i) operate(random);
        // An outcome may ask for more: end those too.
        for (int round = 0; round < 50 && (round == 0 || ads_.hasPendingRequest()); ++round) endEveryShow(shownBefore);
        check();
    }

    // How often each outcome was heard, over all schedules.
    const std::map<std::string, int>& tally() const { return tally_; }

private:
    // A caller may ask for the next ad from inside an outcome.
    std::function<void()> heard(Request& request, std::string name) {
        return [this, &request, name = std::move(name)] {
            request.heard.push_back(name);
            request.offMainThread |= std::this_thread::get_id() != mainThread_;
            if ((*random_)() % 8 == 0) ask(static_cast<int>((*random_)() % 3));
        };
    }

    void ask(int kind) {
        switch (kind) {
            case 0: {
                Request& request = add(Request::Kind::Interstitial);
                ads_.ShowAdsAndLoading(
                    (*random_)() % 2 == 0,
                    [this, &request](bool shown) { heard(request, shown ? "shown" : "not shown")(); },
                    heard(request, "closed"));
                break;
            }
            case 1: {
                Request& request = add(Request::Kind::Rewarded);
                ads_.ShowRewardedAd(heard(request, "success"), heard(request, "fail"), heard(request, "skip"));
                break;
            }
            default: {
                Request& request = add(Request::Kind::RewardedInterstitial);
                ads_.ShowRewardedInterstitialAd(heard(request, "success"), heard(request, "fail"),
                                                heard(request, "skip"));
                break;
            }
        }
    }

    Request& add(Request::Kind kind) {
        requests_.push_back(std::make_unique<Request>());
        requests_.back()->kind = kind;
        return *requests_.back();
    }

    void operate(std::mt19937_64& random) {
        switch (random() % 12) {
            case 0:
            case 1:
            case 2: ask(static_cast<int>(random() % 3)); break;
            case 3:
            case 4: loadNewest(random); break;
            case 5: finishLatestShow(random); break;
            case 6: raiseOnRecentAd(random); break;
            case 7: {
                const char* placement = random() % 2 == 0 ? "video" : "rewardedVideo";
                scripted_.secondary->setReady(placement, random() % 3 != 0);
                break;
            }
            case 8: {
                const char* placement = random() % 2 == 0 ? "video" : "rewardedVideo";
                scripted_.secondary->raiseFinish(placement, static_cast<SecondaryShowResult>(random() % 3));
                break;
            }
            default: {
                static constexpr double kDeltas[] = {1.0 / 60, 0.05, 0.1, 0.5};
                const int frames = static_cast<int>(random() % 3);
                for (int frame = 0; frame < frames; ++frame) test_.step(1, kDeltas[random() % 4]);
                break;
            }
        }
    }

    void loadNewest(std::mt19937_64& random) {
        static constexpr FullScreenFormat kFormats[] = {FullScreenFormat::Interstitial, FullScreenFormat::Interstitial,
                                                        FullScreenFormat::Rewarded,
                                                        FullScreenFormat::RewardedInterstitial};
        const FullScreenFormat format = kFormats[random() % 4];
        if (auto newest = scripted_.primary->latestAd(format)) scripted_.primary->raise(newest->serial, AdEvent::Loaded);
    }

    // Plays the ad shown last as a viewer would: to the end or not.
    void finishLatestShow(std::mt19937_64& random) {
        const std::size_t shows = scripted_.primary->showCallCount();
        if (shows == 0) return;
        const int serial = scripted_.primary->shownSerials(shows - 1).front();
        scripted_.primary->raise(serial, AdEvent::Opened);
        if (random() % 2 == 0) scripted_.primary->raise(serial, AdEvent::EarnedReward);
        scripted_.primary->raise(serial, AdEvent::Closed);
    }

    void raiseOnRecentAd(std::mt19937_64& random) {
        const int last = scripted_.primary->lastSerial();
        const int serial = last - static_cast<int>(random() % 10);
        if (serial < 1) return;
        // Mostly loads (so there is something to show), then any event at all.
        const auto event = random() % 3 == 0 ? AdEvent::Loaded : static_cast<AdEvent>(random() % 7);
        scripted_.primary->raise(serial, event);
        if (event == AdEvent::Opened) overlaysUp_.insert(serial);
    }

    // Closes every ad shown during the schedule and every ad still up, and
    // finishes both placements.
    void endEveryShow(std::size_t shownBefore) {
        test_.step();
        for (int serial : scripted_.primary->shownSerials(shownBefore)) {
            scripted_.primary->raise(serial, AdEvent::Closed);
        }
        for (int serial : overlaysUp_) scripted_.primary->raise(serial, AdEvent::Closed);
        overlaysUp_.clear();
        scripted_.secondary->raiseFinish("video", SecondaryShowResult::Failed);
        scripted_.secondary->raiseFinish("rewardedVideo", SecondaryShowResult::Failed);
        test_.step();
    }

    void check() {
        for (const auto& request : requests_) {
            const auto& heard = request->heard;
            for (const std::string& name : heard) ++tally_[name];
            if (request->kind == Request::Kind::Interstitial) {
                const bool none = heard == std::vector<std::string>{"not shown"};
                const bool shownThenClosed = heard == std::vector<std::string>{"shown", "closed"};
                ASSERT_TRUE(none || shownThenClosed) << describe(heard);
            } else {
                ASSERT_EQ(heard.size(), 1u) << describe(heard);
                ASSERT_TRUE(heard[0] == "success" || heard[0] == "fail" || heard[0] == "skip") << heard[0];
            }
            ASSERT_FALSE(request->offMainThread);
        }
        ASSERT_FALSE(ads_.hasPendingRequest());
        // The overlay is on its way out; now and then wait for it to be gone.
        AlphaLoading* overlay = AlphaLoading::instance->get();
        ASSERT_TRUE(!overlay || overlay->isEnding());
        if (++checks_ % 50 == 0) {
            test_.step(1, AlphaLoading::kDestroyDelaySeconds + 0.01);
            ASSERT_EQ(AlphaLoading::instance->get(), nullptr);
        }
    }

    static std::string describe(const std::vector<std::string>& heard) {
        std::string text = "heard:";
        for (const std::string& name : heard) text += " " + name;
        return text;
    }

    TestEngine test_{tunefall::test::withGameAssets()};
    ScriptedAds scripted_{test_};
    AdsManager& ads_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::vector<std::unique_ptr<Request>> requests_;
    std::mt19937_64* random_ = nullptr;
    std::set<int> overlaysUp_;  // ads opened by hand, which may still show
    std::map<std::string, int> tally_;
    int checks_ = 0;
};

}  // namespace

TEST(AdsManagerSchedules, EveryRequestEndsInExactlyOneOutcome) {
    Schedules schedules;
    std::mt19937_64 random(kSeed);
    for (int schedule = 0; schedule < kSchedules; ++schedule) {
        SCOPED_TRACE("schedule " + std::to_string(schedule));
        schedules.run(random);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // The schedules reach every outcome, not only the easy ones.
    for (const char* outcome : {"shown", "not shown", "closed", "success", "fail", "skip"}) {
        EXPECT_GT(schedules.tally().count(outcome) ? schedules.tally().at(outcome) : 0, 300) << outcome;
    }
}
