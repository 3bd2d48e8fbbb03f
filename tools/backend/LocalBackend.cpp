/*
 * Serves the banner document and its pictures over HTTP from one samples folder. The constructor
 * parses banners.json into banners_, and install registers three routes that read it. Both
 * document routes go through bannerDocument, which fills in picture addresses per request, and
 * these lead back to the picture route. isSampleName decides both which names are rewritten and
 * which are served, so the two stay in step.
 */
#include "LocalBackend.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tunefall::backend {

using nlohmann::ordered_json;

namespace {

constexpr const char* kJson = "application/json";

// A file that cannot be opened reads as an empty string, which the constructor then rejects as
// JSON.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A picture of the samples folder itself: a plain name, no folders.
bool isSampleName(const std::string& name) {
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
    // "a.png" passes; "a/b.png" fails on the slash, ".png" on its leading dot and "a.PNG" on its
    // upper-case ending.
    return plain && !name.empty() && name.front() != '.' && (name.ends_with(".png") || name.ends_with(".jpg"));
}

// Compares every byte whatever the first difference, so the time taken
// tells nothing about the secret.
bool sameSecret(const std::string& given, const std::string& expected) {
    if (given.size() != expected.size()) return false;
    unsigned char difference = 0;
    // XOR is zero only for equal bytes, and OR keeps any bit once set.
    for (std::size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

std::string pictureAddress(const std::string& host, const std::string& name) {
    return "http://" + host + "/banners/" + name;
}

}  // namespace

LocalBackend::LocalBackend(LocalBackendConfig config) : config_(std::move(config)) {
    const std::filesystem::path file = config_.samples / "banners.json";
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    banners_ = ordered_json::parse(readFile(file), nullptr, false);
    if (banners_.is_discarded() || !banners_.is_object()) {
        loadError_ = file.string() + " is not a JSON object";
        // Keeps the document valid, so requests are answered with {}.
        banners_ = ordered_json::object();
    }
}

std::string LocalBackend::bannerDocument(const std::string& host) const {
    // Works on a copy, because the addresses depend on the host and banners_ must keep the plain
    // names.
    ordered_json document = banners_;
    if (document.contains("list") && document["list"].is_array()) {
        for (ordered_json& banner : document["list"]) {
            for (const char* field : {"imageUrl", "bgUrl"}) {
                if (!banner.is_object() || !banner.contains(field) || !banner[field].is_string()) continue;
                const std::string name = banner[field];
                // A full web address contains ':' and '/', fails the test and is passed on
                // unchanged.
                if (isSampleName(name)) banner[field] = pictureAddress(host, name);
            }
        }
    }
    return document.dump(2);
}

// The handlers capture this, so the backend must outlive the server.
void LocalBackend::install(httplib::Server& server) const {
    server.Post("/callback/([^/]+)/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
        if (config_.observe) config_.observe(request);
        const bool knownCaller = request.matches[1] == config_.apiKey && request.matches[2] == config_.credential;
        const std::string secret = request.get_header_value("Authorization");
        if (!knownCaller || !sameSecret(secret, "Bearer " + config_.credentialSecret)) {
            response.status = 401;
            response.set_content(R"({"error":"unknown caller"})", kJson);
            return;
        }
        const ordered_json body = ordered_json::parse(request.body, nullptr, false);
        // Covers malformed text too, as a discarded value is not an object.
        if (!body.is_object()) {
            response.status = 400;
            response.set_content(R"({"error":"the body is not a JSON object"})", kJson);
            return;
        }
        const auto wanted = body.find("get_banner_ads");
        // Only the JSON boolean true counts; 1 or "true" falls through to the plain-text reply.
        if (wanted != body.end() && *wanted == true) {
            response.set_content(bannerDocument(request.get_header_value("Host")), kJson);
            return;
        }
        response.set_content("No have function", "text/plain");
    });
    server.Get("/ads_master.json", [this](const httplib::Request& request, httplib::Response& response) {
        if (config_.observe) config_.observe(request);
        response.set_content(bannerDocument(request.get_header_value("Host")), kJson);
    });
    server.Get("/banners/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
        if (config_.observe) config_.observe(request);
        const std::string name = request.matches[1];
        const std::filesystem::path file = config_.samples / name;
        if (!isSampleName(name) || !std::filesystem::is_regular_file(file)) {
            response.status = 404;
            return;
        }
        // isSampleName lets through just .png and .jpg, so whatever is not PNG here is JPEG.
        response.set_content(readFile(file), name.ends_with(".png") ? "image/png" : "image/jpeg");
    });
}

}  // namespace tunefall::backend
