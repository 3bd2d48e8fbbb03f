/*
 * Sets up a curl easy handle for one request and gathers the answer. create() validates the spec,
 * then configure() hands curl the options along with pointers into this object. While the owner
 * drives the handle, curl calls the three static callbacks, which find their transfer through the
 * user pointer and fill response_ and the shared request state. finish() closes the exchange by
 * joining the collected response with curl's result code, and it moves the response out, so it is
 * called once.
 */
#include "engine/http/CurlTransfer.h"

#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/http/WebAddress.h"

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;

std::string toLower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

Status checkScheme(std::string_view url) {
    if (isWebAddress(url)) return Status::success();
    return Error{"only http and https URLs are allowed"};
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A line break in a name or value would end the header early and let the rest be sent as further
// header lines. A name that contains one is left out of the message.
Status checkHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find(':') != std::string::npos || hasLineBreak(name) || hasLineBreak(value)) {
        return Error{hasLineBreak(name) ? "invalid request header" : "invalid request header: " + name};
    }
    return Status::success();
}

// Zero or negative seconds become 0, which curl takes as no limit for the whole transfer and as
// its own default for connecting. 1.5 becomes 1500.
long toMilliseconds(double seconds) { return seconds > 0 ? std::lround(seconds * 1000.0) : 0; }

}  // namespace

const char* httpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
    }
    return "?";
}

Result<std::unique_ptr<CurlTransfer>> CurlTransfer::create(HttpRequestSpec spec,
                                                           std::shared_ptr<HttpRequestState> state) {
    if (Status scheme = checkScheme(spec.url); !scheme) return Error{scheme.error()};
    for (const auto& [name, value] : spec.options.headers) {
        if (Status header = checkHeader(name, value); !header) return Error{header.error()};
    }
    if (hasLineBreak(spec.contentType)) return Error{"invalid content type: " + spec.contentType};

    // The constructor is private, which rules out std::make_unique. From here on the destructor
    // cleans up on each early return, even with a null easy_.
    std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(std::move(spec), std::move(state)));
    if (!transfer->easy_) return Error{"curl could not create a transfer"};
    if (Status configured = transfer->configure(); !configured) return Error{configured.error()};
    return transfer;
}

CurlTransfer::CurlTransfer(HttpRequestSpec spec, std::shared_ptr<HttpRequestState> state)
    : spec_(std::move(spec)), state_(std::move(state)), easy_(curl_easy_init()) {}

// The handle goes first, since it still refers to the header list; curl_slist_free_all accepts a
// null list.
CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

template <class Value>
void CurlTransfer::setOption(CURLoption option, Value value, CURLcode& firstFailure) {
    // After the first failure the remaining options are skipped, so configure() can set them in a
    // row and check once at the end.
    if (firstFailure == CURLE_OK) firstFailure = curl_easy_setopt(easy_, option, value);
}

Status CurlTransfer::configure() {
    CURLcode failure = CURLE_OK;
    auto addHeader = [&](const std::string& line) {
        // curl_slist_append returns null on failure and leaves the old list intact, so headerList_
        // is overwritten only on success and the destructor can still free it.
        if (curl_slist* grown = curl_slist_append(headerList_, line.c_str())) {
            headerList_ = grown;
        } else {
            failure = CURLE_OUT_OF_MEMORY;
        }
    };
    for (const auto& [name, value] : spec_.options.headers) addHeader(name + ": " + value);
    if (spec_.method == HttpMethod::Post) {
        addHeader("Content-Type: " + spec_.contentType);
        addHeader("Expect:");  // no 100-continue round trip before the body
        setOption(CURLOPT_POST, 1L, failure);
        // The explicit size lets a body contain zero bytes; without it curl would measure the body
        // with strlen.
        setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec_.body.size()), failure);
        // curl keeps this pointer instead of copying the body, so spec_ must stay unchanged until
        // the transfer is over. The header list and errorText_ are likewise used in place.
        setOption(CURLOPT_POSTFIELDS, spec_.body.data(), failure);
    }
    setOption(CURLOPT_URL, spec_.url.c_str(), failure);
    setOption(CURLOPT_PROTOCOLS_STR, kAllowedProtocols, failure);
    setOption(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols, failure);
    setOption(CURLOPT_FOLLOWLOCATION, 1L, failure);
    setOption(CURLOPT_MAXREDIRS, kMaxRedirects, failure);
    // Keeps curl from using signals for timeouts, which would be unsafe in a process with several
    // threads.
    setOption(CURLOPT_NOSIGNAL, 1L, failure);
    setOption(CURLOPT_SSL_VERIFYPEER, 1L, failure);
    setOption(CURLOPT_SSL_VERIFYHOST, 2L, failure);
    setOption(CURLOPT_TIMEOUT_MS, toMilliseconds(spec_.options.timeoutSeconds), failure);
    setOption(CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(spec_.options.connectTimeoutSeconds), failure);
    setOption(CURLOPT_HTTPHEADER, headerList_, failure);
    setOption(CURLOPT_ERRORBUFFER, errorText_, failure);
    setOption(CURLOPT_WRITEFUNCTION, &CurlTransfer::receiveBody, failure);
    setOption(CURLOPT_WRITEDATA, this, failure);
    setOption(CURLOPT_HEADERFUNCTION, &CurlTransfer::receiveHeader, failure);
    setOption(CURLOPT_HEADERDATA, this, failure);
    setOption(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::reportProgress, failure);
    setOption(CURLOPT_XFERINFODATA, this, failure);
    // curl calls the progress callback only when NOPROGRESS is off.
    setOption(CURLOPT_NOPROGRESS, 0L, failure);
    if (failure != CURLE_OK) {
        return Error{std::string("curl refused an option: ") + curl_easy_strerror(failure)};
    }
    return Status::success();
}

HttpResult CurlTransfer::finish(CURLcode code) {
    HttpResult result = std::move(response_);
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &result.status);
    // An HTTP error status is no transport failure: a 404 arrives with CURLE_OK and returns here
    // with its status and body, and no error text.
    if (code == CURLE_OK) return result;
    // curl itself would report just a write error here, so the flag supplies the real reason.
    if (bodyTooLarge_) {
        result.error = "response body larger than " + std::to_string(spec_.options.maxBodyBytes) + " bytes";
    } else {
        result.error = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
    }
    return result;
}

std::size_t CurlTransfer::receiveBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    std::string& body = transfer.response_.body;
    // The stored body never exceeds the limit, so the subtraction cannot wrap around. With a limit
    // of 10 and 8 bytes held, a block of 3 is refused whole.
    if (length > transfer.spec_.options.maxBodyBytes - body.size()) {
        transfer.bodyTooLarge_ = true;
        return 0;  // anything short of `length` makes curl stop with a write error
    }
    body.append(data, length);
    return length;
}

std::size_t CurlTransfer::receiveHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& headers = static_cast<CurlTransfer*>(self)->response_.headers;
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    // Each response (a redirect, an interim 100) starts with its status line: keep the last one's.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return length;
    }
    const auto colon = line.find(':');
    // Also skips the blank line that ends the headers.
    if (colon == std::string_view::npos) return length;
    const std::string name = toLower(trim(line.substr(0, colon)));
    if (name.empty()) return length;
    const std::string value(trim(line.substr(colon + 1)));
    auto [entry, inserted] = headers.try_emplace(name, value);
    // Names are lower-cased first, so "X-A: 1" followed by "x-a: 2" is kept as "x-a" with the
    // value "1, 2".
    if (!inserted) entry->second += ", " + value;
    return length;
}

int CurlTransfer::reportProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                                 curl_off_t) {
    HttpRequestState& state = static_cast<CurlTransfer*>(self)->state();
    // curl passes 0 as the total while the length is unknown.
    state.bytesExpected = static_cast<double>(downloadTotal);
    state.bytesReceived = static_cast<double>(downloaded);
    // Any other value than 0 could make curl abort the transfer.
    return 0;
}

}  // namespace engine
