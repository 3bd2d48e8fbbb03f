#include "engine/http/HttpClient.h"

// Every request is in exactly one place until it is done: a transfer on the multi handle, or a
// start that was rejected and waits for the next poll() to fail it. A done request leaves both,
// and its callback (if any) waits in the delivery queue, which only poll() drains. poll() runs
// its steps in this order so that anything a callback starts is first seen by the next poll().

#include <curl/curl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/http/CurlGlobal.h"
#include "engine/http/CurlTransfer.h"
#include "engine/http/HttpRequestState.h"
#include "engine/http/WebAddress.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct RejectedStart {
    std::shared_ptr<HttpRequestState> state;
    HttpMethod method;
    std::string url;
    std::string error;
};

// Completes a request that was not done yet, logging the transfers that failed.
void settle(HttpRequestState& state, HttpMethod method, const std::string& url, HttpResult result) {
    if (state.done) return;
    if (result.transportFailed()) {
        Log::warning(std::string("HTTP ") + httpMethodName(method) + " " + webOrigin(url) +
                     " failed: " + result.error);
    }
    state.complete(std::move(result));
}

}  // namespace

struct HttpClient::Impl {
    ~Impl();

    // curl, and the TLS library under it with 2 MB of tables, starts with the
    // first request: a run that sends none (offline, no backend set) never
    // loads it. False when curl cannot start (logged once).
    bool openMulti();

    std::shared_ptr<HttpRequestState> start(HttpRequestSpec spec);
    void dropAbortedTransfers();
    void failRejectedStarts();
    void driveTransfers();
    void finishTransfer(CURL* easy, CURLcode code);
    void failAllTransfers(const std::string& error);
    void deliverCallbacks();
    std::size_t activeCount() const;

    CURLM* multi_ = nullptr;
    bool unavailable_ = false;
    std::vector<std::unique_ptr<CurlTransfer>> transfers_;
    std::vector<RejectedStart> rejected_;
    std::shared_ptr<HttpDeliveryQueue> deliveries_ = std::make_shared<HttpDeliveryQueue>();
};

bool HttpClient::Impl::openMulti() {
    if (multi_ || unavailable_) return multi_ != nullptr;
    if (ensureCurlReady()) {
        multi_ = curl_multi_init();
        if (!multi_) Log::error("HTTP: curl could not create a multi handle; every request will fail");
    }
    unavailable_ = multi_ == nullptr;
    return multi_ != nullptr;
}

HttpClient::Impl::~Impl() {
    for (const auto& transfer : transfers_) {
        curl_multi_remove_handle(multi_, transfer->handle());
        transfer->state().complete(transportFailure(kAbortedError));
    }
    transfers_.clear();
    for (const RejectedStart& rejected : rejected_) {
        rejected.state->complete(transportFailure(rejected.error));
    }
    // Every done request with a callback is queued now; no poll() will come to run them.
    for (const auto& state : *deliveries_) state->dropCallback();
    if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpRequestState> HttpClient::Impl::start(HttpRequestSpec spec) {
    auto state = std::make_shared<HttpRequestState>(deliveries_);
    const HttpMethod method = spec.method;
    std::string url = spec.url;
    auto reject = [&](std::string error) {
        rejected_.push_back({state, method, std::move(url), std::move(error)});
        return state;
    };
    if (!openMulti()) return reject("HTTP is unavailable: curl could not start");

    Result<std::unique_ptr<CurlTransfer>> transfer = CurlTransfer::create(std::move(spec), state);
    if (!transfer) return reject(transfer.error());
    // Adding only schedules the transfer: curl starts it in the next curl_multi_perform.
    if (const CURLMcode added = curl_multi_add_handle(multi_, transfer.value()->handle());
        added != CURLM_OK) {
        return reject(std::string("curl could not start the transfer: ") + curl_multi_strerror(added));
    }
    transfers_.push_back(std::move(transfer.value()));
    return state;
}

void HttpClient::Impl::dropAbortedTransfers() {
    std::erase_if(transfers_, [this](const std::unique_ptr<CurlTransfer>& transfer) {
        if (!transfer->state().done) return false;
        curl_multi_remove_handle(multi_, transfer->handle());
        return true;
    });
}

void HttpClient::Impl::failRejectedStarts() {
    for (RejectedStart& rejected : std::exchange(rejected_, {})) {
        settle(*rejected.state, rejected.method, rejected.url, transportFailure(std::move(rejected.error)));
    }
}

void HttpClient::Impl::driveTransfers() {
    if (transfers_.empty()) return;
    int running = 0;
    if (const CURLMcode performed = curl_multi_perform(multi_, &running); performed != CURLM_OK) {
        failAllTransfers(std::string("curl failed: ") + curl_multi_strerror(performed));
        return;
    }
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        // The message dies with its handle: pass its fields on by value.
        if (message->msg == CURLMSG_DONE) finishTransfer(message->easy_handle, message->data.result);
    }
}

void HttpClient::Impl::finishTransfer(CURL* easy, CURLcode code) {
    const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                    [easy](const auto& transfer) { return transfer->handle() == easy; });
    if (found == transfers_.end()) return;  // every handle on the multi is in transfers_: cannot happen
    const std::unique_ptr<CurlTransfer> transfer = std::move(*found);
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, easy);
    settle(transfer->state(), transfer->spec().method, transfer->spec().url, transfer->finish(code));
}

void HttpClient::Impl::failAllTransfers(const std::string& error) {
    for (const std::unique_ptr<CurlTransfer>& transfer : std::exchange(transfers_, {})) {
        curl_multi_remove_handle(multi_, transfer->handle());
        settle(transfer->state(), transfer->spec().method, transfer->spec().url, transportFailure(error));
    }
}

void HttpClient::Impl::deliverCallbacks() {
    // Callbacks queued while these run (a new request's, or one set on a done request) wait for
    // the next poll().
    for (const auto& state : std::exchange(*deliveries_, {})) state->deliver();
}

std::size_t HttpClient::Impl::activeCount() const {
    const auto running = std::count_if(transfers_.begin(), transfers_.end(),
                                       [](const auto& transfer) { return !transfer->state().done; });
    const auto waiting = std::count_if(rejected_.begin(), rejected_.end(),
                                       [](const RejectedStart& rejected) { return !rejected.state->done; });
    return static_cast<std::size_t>(running + waiting);
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::get(std::string url, HttpOptions options) {
    return HttpRequest(impl_->start({HttpMethod::Get, std::move(url), {}, {}, std::move(options)}));
}

HttpRequest HttpClient::post(std::string url, std::string body, std::string contentType,
                             HttpOptions options) {
    return HttpRequest(impl_->start(
        {HttpMethod::Post, std::move(url), std::move(body), std::move(contentType), std::move(options)}));
}

HttpRequest HttpClient::refused(std::string error) {
    auto state = std::make_shared<HttpRequestState>(impl_->deliveries_);
    impl_->rejected_.push_back({state, HttpMethod::Get, "(not sent)", std::move(error)});
    return HttpRequest(state);
}

void HttpClient::poll() {
    impl_->dropAbortedTransfers();
    impl_->failRejectedStarts();
    impl_->driveTransfers();
    impl_->deliverCallbacks();
}

std::size_t HttpClient::activeCount() const { return impl_->activeCount(); }

}  // namespace engine
