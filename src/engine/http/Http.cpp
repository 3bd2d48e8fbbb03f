/*
 * Forwards each call to the HTTP client of the engine that Engine::require() returns, moving the
 * strings and options along and holding no request state of its own.
 */
#include "engine/http/Http.h"

#include "engine/core/Engine.h"

namespace engine {

HttpRequest Http::get(std::string url, HttpOptions options) {
    return Engine::require().http().get(std::move(url), std::move(options));
}

HttpRequest Http::post(std::string url, std::string body, std::string contentType, HttpOptions options) {
    return Engine::require().http().post(std::move(url), std::move(body), std::move(contentType), std::move(options));
}

HttpRequest Http::refused(std::string error) { return Engine::require().http().refused(std::move(error)); }

}  // namespace engine
