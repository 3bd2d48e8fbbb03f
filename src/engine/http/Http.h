#pragma once
// Web requests of the running engine, for game code. Completion arrives in a
// later frame on the main thread; a routine can wait with
// `co_await wait::done(request)`.
#include <string>

#include "engine/http/HttpOptions.h"
#include "engine/http/HttpRequest.h"

namespace engine {

struct Http {
    static HttpRequest get(std::string url, HttpOptions options = {});
    static HttpRequest post(std::string url, std::string body, std::string contentType, HttpOptions options = {});
    // Sends nothing; fails with `error` in a later frame (HttpClient::refused).
    static HttpRequest refused(std::string error);
};

}  // namespace engine
