#pragma once
// One request on one curl easy handle (internal to src/engine/http): its options, the callbacks
// that collect the response, and the result they add up to.
// Only http and https are ever fetched: the URL's scheme is checked before curl sees it, and curl
// is held to the same two protocols for the request and for every redirect.
#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/http/HttpOptions.h"
#include "engine/http/HttpRequestState.h"
#include "engine/http/HttpResult.h"
#include "engine/util/Result.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequestSpec {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::string contentType;
    HttpOptions options;
};

const char* httpMethodName(HttpMethod method);

class CurlTransfer {
public:
    // Fails, before any network traffic, on a URL that is not http or https, on a header with a
    // line break, or when curl cannot make a handle.
    static Result<std::unique_ptr<CurlTransfer>> create(HttpRequestSpec spec,
                                                        std::shared_ptr<HttpRequestState> state);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    HttpRequestState& state() const { return *state_; }
    const HttpRequestSpec& spec() const { return spec_; }

    // The response collected so far, closed by curl's result code for the transfer.
    HttpResult finish(CURLcode code);

private:
    CurlTransfer(HttpRequestSpec spec, std::shared_ptr<HttpRequestState> state);
    Status configure();
    template <class Value>
    void setOption(CURLoption option, Value value, CURLcode& firstFailure);

    static std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int reportProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                              curl_off_t uploadTotal, curl_off_t uploaded);

    HttpRequestSpec spec_;
    std::shared_ptr<HttpRequestState> state_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    HttpResult response_;
    bool bodyTooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
