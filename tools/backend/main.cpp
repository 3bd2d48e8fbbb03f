// tunefall_backend: the local stand-in for the game's backend, for window
// runs. It takes the credentials from the same deployment settings as the
// game (backend.json in the data folder, or the environment), so a game
// pointed at it with "base_url" is let in.
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LocalBackend.h"
#include "services/BackendSettings.h"

namespace {

// dataDir has no default here; parse fills it in before reading the arguments, so --data-dir can
// replace it.
struct Options {
    int port = 8765;
    std::filesystem::path samples = TUNEFALL_BACKEND_SAMPLES;
    std::filesystem::path dataDir;
};

const char* kUsage =
    "Usage: tunefall_backend [--port N] [--samples DIR] [--data-dir DIR]\n"
    "\n"
    "  --port N        port on 127.0.0.1 (default 8765)\n"
    "  --samples DIR   folder of banners.json and its pictures (default: the bundled samples)\n"
    "  --data-dir DIR  the game's data folder, whose backend.json names the API key,\n"
    "                  credential and secret the backend lets in (default: as the game's)\n";

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the result is
// /home/a/.local/share/tunefall; without HOME the path is relative to the current folder.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tunefall";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tunefall";
}

// Each ++i consumes a flag's value. An unknown argument, or a flag at the end with no value, gives
// false: in "--samples --port 80" the folder becomes "--port" and the leftover "80" is refused.
bool parse(const std::vector<std::string>& arguments, Options& options) {
    options.dataDir = defaultDataDir();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--port" && hasValue) {
            options.port = std::atoi(arguments[++i].c_str());
            // atoi gives 0 for text that is no number, so this rejects that as well.
            if (options.port <= 0 || options.port > 65535) return false;
        } else if (arguments[i] == "--samples" && hasValue) {
            options.samples = arguments[++i];
        } else if (arguments[i] == "--data-dir" && hasValue) {
            options.dataDir = arguments[++i];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const tunefall::BackendSettings settings = tunefall::BackendSettings::load(options.dataDir);
    // An empty api_key or credential could never match, since the callback route needs at least
    // one character for each.
    if (settings.api_key.empty() || settings.credential.empty() || settings.credential_secret.empty()) {
        std::fprintf(stderr, "tunefall_backend: %s/%s needs api_key, credential and credential_secret\n",
                     options.dataDir.c_str(), tunefall::BackendSettings::kFileName);
        return 2;
    }
    // The values follow the field order of LocalBackendConfig; the first three are all strings, so
    // a swap would still compile. The empty observe is skipped by the handlers.
    const tunefall::backend::LocalBackend backend(
        {settings.api_key, settings.credential, settings.credential_secret, options.samples, {}});
    // Not fatal: the server still starts and serves an empty document.
    if (!backend.loadError().empty()) std::fprintf(stderr, "tunefall_backend: %s\n", backend.loadError().c_str());

    // Declared after backend, so it is destroyed first and its handlers never outlast the object
    // they point to.
    httplib::Server server;
    backend.install(server);
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // The path names the API key and credential, never the secret.
        std::fprintf(stderr, "%s %s -> %d\n", request.method.c_str(), request.path.c_str(), response.status);
    });
    std::fprintf(stderr, "tunefall_backend: serving %s on http://127.0.0.1:%d\n", options.samples.c_str(),
                 options.port);
    // Blocks while the server runs, which is why the address is printed beforehand. False gives
    // exit code 1, whereas bad arguments or settings give 2.
    if (!server.listen("127.0.0.1", options.port)) {
        std::fprintf(stderr, "tunefall_backend: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    return 0;
}
