// The primary SDK raises its events on its own thread; the manager must hand
// each to the main thread before it touches anything.
#include <gtest/gtest.h>

#include <mutex>
#include <set>

#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "platform/PlatformServices.h"
#include "support/ScriptedAds.h"

using namespace tunefall;
using tunefall::test::AdOutcomes;
using tunefall::test::ScriptedAds;
using tunefall::test::TestEngine;
using AdEvent = DesktopPrimaryAds::Event;

namespace {

// Passes everything to the desktop SDK and notes the thread of every event
// its full-screen ads raise.
class ThreadNotingAds : public PrimaryAds {
public:
    explicit ThreadNotingAds(std::shared_ptr<DesktopPrimaryAds> inner) : inner_(std::move(inner)) {}

    // The completion is wrapped too, so the thread that ends the initialisation is noted along
    // with those of the ad events. The lambda holds a bare this, so the wrapper must outlive the
    // inner SDK's callbacks.
    void initialise(std::function<void()> completion) override {
        inner_->initialise([this, completion] {
            note();
            completion();
        });
    }
    bool isInitialised() const override { return inner_->isInitialised(); }
    void setAdVolume(float volume) override { inner_->setAdVolume(volume); }
    float adVolume() const override { return inner_->adVolume(); }
    // Handed on unwrapped, so threads() says nothing about banner events.
    std::shared_ptr<BannerView> createAdaptiveBanner(std::string unitId, BannerPosition position,
                                                     int widthPixels) override {
        return inner_->createAdaptiveBanner(std::move(unitId), position, widthPixels);
    }
    std::shared_ptr<FullScreenAd> createFullScreenAd(FullScreenFormat format, std::string unitId) override {
        return std::make_shared<Ad>(*this, inner_->createFullScreenAd(format, std::move(unitId)));
    }

    // Returns a copy made under the lock, so the caller can compare it while the SDK's thread may
    // still be adding to the set.
    std::set<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    // Stands between the manager and one inner ad. It keeps a plain reference to its owner, which
    // must outlive it.
    class Ad : public FullScreenAd {
    public:
        Ad(ThreadNotingAds& owner, std::shared_ptr<FullScreenAd> inner) : owner_(owner), inner_(std::move(inner)) {}
        FullScreenFormat format() const override { return inner_->format(); }
        const std::string& unitId() const override { return inner_->unitId(); }
        void setListener(FullScreenAdListener listener) override {
            // The braces fill the listener by position, so this order must match the order of its
            // fields. Two handlers of the same signature swapped here would still compile.
            inner_->setListener({noted(listener.onLoaded), noted(listener.onFailedToLoad), noted(listener.onOpened),
                                 noted(listener.onFailedToPresent), noted(listener.onUserEarnedReward),
                                 noted(listener.onPaid), noted(listener.onClosed)});
        }
        void load() override { inner_->load(); }
        bool isLoaded() const override { return inner_->isLoaded(); }
        void show() override { inner_->show(); }

    private:
        // Args follow from the handler's own signature, so one template serves events with and
        // without arguments. The thread is noted even when the handler is empty; the test before
        // the call is needed because calling an empty std::function throws.
        template <class... Args>
        std::function<void(Args...)> noted(std::function<void(Args...)> handler) {
            return [this, handler](Args... args) {
                owner_.note();
                if (handler) handler(args...);
            };
        }
        ThreadNotingAds& owner_;
        std::shared_ptr<FullScreenAd> inner_;
    };

    void note() {
        std::lock_guard lock(mutex_);
        threads_.insert(std::this_thread::get_id());
    }

    std::shared_ptr<DesktopPrimaryAds> inner_;
    // Mutable so that the const threads() can lock it.
    mutable std::mutex mutex_;
    std::set<std::thread::id> threads_;
};

}  // namespace

TEST(AdsManagerThreads, SdkEventsComeFromItsThreadAndCallersHearOnTheMainThread) {
    TestEngine test{tunefall::test::withGameAssets()};
    ScriptedAds scripted{test};
    DesktopPrimaryAdsConfig config;  // simulated: loads after 1 s, the viewer watches to the end
    auto simulated = DesktopPrimaryAds::create(config);
    auto noting = std::make_shared<ThreadNotingAds>(simulated);
    // Put in place before the manager is created, so that its initialisation and first loads
    // already pass through the wrapper.
    PlatformServices::usePrimaryAds(noting);
    AdsManager& ads = *engine::instantiateAs<AdsManager>("AdsManager");
    // Two seconds cover the simulated load of one second, so the rewarded ad is ready when it is
    // asked for.
    test.stepSeconds(2);

    AdOutcomes outcomes;
    ads.ShowRewardedAd(outcomes.callback("success"), outcomes.callback("fail"), outcomes.callback("skip"));
    test.stepSeconds(6);
    EXPECT_EQ(outcomes.heard(), std::vector<std::string>{"success"});
    EXPECT_TRUE(outcomes.allOnThread(std::this_thread::get_id()));
    // Equality with a set of one is strict both ways: it fails if no event was noted and if a
    // single one came from another thread. The next check gives it meaning, since the SDK's thread
    // must differ from the caller's.
    EXPECT_EQ(noting->threads(), std::set<std::thread::id>{simulated->eventThreadId()});
    EXPECT_NE(simulated->eventThreadId(), std::this_thread::get_id());
}

TEST(AdsManagerThreads, AnEventWaitsOnTheMainThreadQueueUntilTheNextFrame) {
    TestEngine test{tunefall::test::withGameAssets()};
    ScriptedAds scripted{test};
    AdsManager& ads = scripted.start();
    scripted.loadAll();
    AdOutcomes outcomes;
    ads.ShowRewardedAd(outcomes.callback("success"), outcomes.callback("fail"), outcomes.callback("skip"));
    const int serial = scripted.serial(FullScreenFormat::Rewarded);
    // Raised on the SDK directly and not through scripted.raise, which would also let the main
    // thread handle it and hide the wait tested here.
    scripted.primary->raise(serial, AdEvent::Closed);  // the listener has run on the SDK's thread
    EXPECT_TRUE(outcomes.heard().empty());
    // At least one, because other work may be queued in the same frame. The step then runs the
    // queue, and a close without a reward is heard as "skip".
    EXPECT_GE(test.engine().mainThread().pendingCount(), 1u);
    test.step();
    EXPECT_EQ(outcomes.heard(), std::vector<std::string>{"skip"});
}
