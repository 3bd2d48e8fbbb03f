#pragma once
// Scripted advertisement SDKs and an in-memory analytics service for one
// test, and the packaged AdsManager on top of them. Nothing happens by
// itself: a test raises each SDK event and steps a frame so the work the
// manager handed to the main thread runs.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/DesktopAnalytics.h"
#include "platform/DesktopPrimaryAds.h"
#include "platform/DesktopSecondaryAds.h"
#include "services/AdsManager.h"
#include "support/TestEngine.h"

namespace tunefall::test {

class ScriptedAds {
public:
    using Event = DesktopPrimaryAds::Event;

    explicit ScriptedAds(TestEngine& test);
    ~ScriptedAds();

    // Instantiates the packaged "AdsManager" and completes both SDKs' start,
    // so the banner and the three full-screen formats are being loaded.
    AdsManager& start();
    // Raises `event` on the newest ad of `format` (or on `serial`) and runs
    // the handed-over work.
    void raise(FullScreenFormat format, Event event);
    void raise(int serial, Event event);
    void loadBanner();
    // Makes the newest ad of each format loaded.
    void loadAll();
    int serial(FullScreenFormat format) const;
    // One frame, so work posted to the main thread runs.
    void settle();

    std::vector<AnalyticsEvent> adEvents() const;
    std::vector<AnalyticsEvent> designEvents() const;

    TestEngine& test;
    std::shared_ptr<DesktopPrimaryAds> primary;
    std::shared_ptr<DesktopSecondaryAds> secondary;
    std::shared_ptr<DesktopAnalytics> analytics;
};

// What a request's caller heard, and on which thread.
class AdOutcomes {
public:
    std::function<void()> callback(std::string name);
    std::function<void(bool)> shown();
    const std::vector<std::string>& heard() const { return heard_; }
    bool allOnThread(std::thread::id thread) const;
    void clear() {
        heard_.clear();
        threads_.clear();
    }

private:
    std::vector<std::string> heard_;
    std::vector<std::thread::id> threads_;
};

}  // namespace tunefall::test
