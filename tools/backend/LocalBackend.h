#pragma once
// A small stand-in for the game's backend, for window runs and tests: the
// REST callback endpoint (only with the right API key, credential name and
// secret header), the backup server's "ads_master.json", and the banner
// pictures of a samples folder. Banner addresses in the samples that are
// plain file names are served from that folder, at the address the request
// came to.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace tunefall::backend {

struct LocalBackendConfig {
    std::string apiKey;
    std::string credential;
    std::string credentialSecret;
    // Holds "banners.json" (the reply, {"list": [...]}) and its pictures.
    std::filesystem::path samples;
    // Sees every request whole, before it is answered (on the server's threads).
    std::function<void(const httplib::Request&)> observe;
};

class LocalBackend {
public:
    // The samples are read once, here; a broken banners.json serves no list.
    explicit LocalBackend(LocalBackendConfig config);

    // Adds the routes; the server must not be running yet.
    void install(httplib::Server& server) const;

    // The banner document as served to a request that came to `host`.
    std::string bannerDocument(const std::string& host) const;
    const std::string& loadError() const { return loadError_; }

private:
    LocalBackendConfig config_;
    nlohmann::ordered_json banners_;
    std::string loadError_;
};

}  // namespace tunefall::backend
