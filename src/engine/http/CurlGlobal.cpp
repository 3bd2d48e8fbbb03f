#include "engine/http/CurlGlobal.h"

#include <curl/curl.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool initialiseCurl() {
    const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        Log::error(std::string("HTTP: libcurl could not start: ") + curl_easy_strerror(code));
        return false;
    }
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!(info->features & CURL_VERSION_ASYNCHDNS)) {
        Log::warning(
            "HTTP: this libcurl resolves host names synchronously; a slow lookup will stall a frame");
    }
    return true;
}

}  // namespace

bool ensureCurlReady() {
    // A function-local static is initialised exactly once even when threads race here. There is
    // deliberately no curl_global_cleanup: at exit it could run under a resolver thread curl has
    // let go of, and the memory it would free stays reachable until the process ends anyway.
    static const bool ready = initialiseCurl();
    return ready;
}

}  // namespace engine
