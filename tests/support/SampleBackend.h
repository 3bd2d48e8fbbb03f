#pragma once
// The game's local backend (tools/backend) on a loopback port, serving a
// scratch samples folder: banners.json (by default one banner of this game
// for the slot "main", with a picture and a background, and one of another
// game) and its pictures. It records every request it sees whole, and
// useAsBackend() points the running engine's deployment settings at it.
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "LocalBackend.h"
#include "engine/graphics/Texture2D.h"
#include "services/BackendSettings.h"
#include "support/LoopbackServer.h"
#include "support/ScratchFolder.h"

namespace tunefall::test {

inline constexpr const char* kSampleApiKey = "abc123DEF456";
inline constexpr const char* kSampleCredential = "device";
inline constexpr const char* kSampleSecret = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3t00";
inline constexpr const char* kSampleGameId = "vn.tunefall.game.Android";

inline constexpr const char* kSampleBanners = R"({"list": [
    {"gameId": "vn.tunefall.game.Android", "adsId": "main", "url": "https://tunefall.vn/story",
     "imageUrl": "main.png", "bgUrl": "main_bg.png", "text": "Nghe thử ngay"},
    {"gameId": "other.game.Android", "adsId": "menu", "url": "https://other.vn",
     "imageUrl": "main.png", "text": "Khác"}]})";

// What the server saw of a request.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    std::string contentType;
    std::string authorization;
};

// A PNG of one colour, as bytes.
inline std::string solidPng(int width, int height, engine::Color color) {
    engine::Texture2D texture(width, height);
    texture.fill(color);
    const auto png = texture.encodeToPNG();
    return std::string(png.value().begin(), png.value().end());
}

// The test credential, reaching the backend at `base` (and the backup server at `backup`).
inline void useBackendAt(const std::string& base, const std::string& backup = "") {
    BackendSettings settings;
    settings.api_key = kSampleApiKey;
    settings.credential = kSampleCredential;
    settings.credential_secret = kSampleSecret;
    settings.baseUrl = base;
    settings.backupServerUrl = backup;
    BackendSettings::use(settings);
}

class SampleBackend {
public:
    static constexpr int kPictureWidth = 6, kPictureHeight = 2;
    static constexpr int kBackgroundWidth = 3, kBackgroundHeight = 3;

    explicit SampleBackend(const std::string& banners = kSampleBanners) : banners_(banners) {}

    std::string url(std::string_view path) const { return server_.url(path); }
    // Points the deployment settings at this server, as backend and, when
    // asked, as backup server.
    void useAsBackend(bool alsoAsBackup = false) const { useBackendAt(url(""), alsoAsBackup ? url("") : ""); }

    std::vector<SeenRequest> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    std::filesystem::path writeSamples() const {
        std::ofstream(samples_ / "banners.json") << banners_;
        std::ofstream(samples_ / "main.png", std::ios::binary)
            << solidPng(kPictureWidth, kPictureHeight, engine::Color::fromBytes(0, 200, 100));
        std::ofstream(samples_ / "main_bg.png", std::ios::binary)
            << solidPng(kBackgroundWidth, kBackgroundHeight, engine::Color::fromBytes(30, 20, 60));
        return samples_.path();
    }
    void record(const httplib::Request& request) {
        std::string query;
        for (const auto& [name, value] : request.params) query += name + "=" + value + "&";
        std::lock_guard lock(mutex_);
        seen_.push_back({request.method, request.path, query, request.body, request.get_header_value("Content-Type"),
                         request.get_header_value("Authorization")});
    }

    std::string banners_;
    ScratchFolder samples_{"banner-samples"};
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    backend::LocalBackend backend_{{kSampleApiKey, kSampleCredential, kSampleSecret, writeSamples(),
                                    [this](const httplib::Request& request) { record(request); }}};
    LoopbackServer server_{[this](httplib::Server& server) { backend_.install(server); }};
};

}  // namespace tunefall::test
