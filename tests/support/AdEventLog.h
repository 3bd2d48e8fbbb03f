/*
 * Builds ad listeners whose callbacks append a short text to a log that a test can read at any
 * moment. The readers return copies made under the lock, so a test may walk them while further
 * events arrive. The callbacks hold a plain pointer to the log, so it must outlive the listeners
 * it hands out.
 */
#pragma once
// Records the events an ad SDK raises, with the thread each came on. Events
// arrive on the SDK's thread, hence the lock.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/PrimaryAds.h"

namespace tunefall::test {

class AdEventLog {
public:
    // Both lists grow under one lock, so index i in each belongs to the same event.
    void add(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
        threads_.clear();
    }

    FullScreenAdListener fullScreenListener() {
        FullScreenAdListener listener;
        listener.onLoaded = [this] { add("loaded"); };
        // The error code is logged as its number: code 3 reads "failed to load 3".
        listener.onFailedToLoad = [this](const AdError& error) { add("failed to load " + std::to_string(int(error.code))); };
        listener.onOpened = [this] { add("opened"); };
        listener.onFailedToPresent = [this](const AdError& error) {
            add("failed to present " + std::to_string(int(error.code)));
        };
        listener.onUserEarnedReward = [this](const AdReward&) { add("reward"); };
        listener.onPaid = [this](const AdValue&) { add("paid"); };
        listener.onClosed = [this] { add("closed"); };
        return listener;
    }
    BannerListener bannerListener() {
        return {[this] { add("banner loaded"); }, [this](const AdError&) { add("banner failed"); }};
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
};

}  // namespace tunefall::test
