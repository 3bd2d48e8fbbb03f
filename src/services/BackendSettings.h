#pragma once
// Where the game's backend and its backup server are, and the credential
// that opens the backend: deployment settings, read once at start and never
// part of the repository. They come from "backend.json" in the data folder
//
//   { "api_key": "...", "stage": "LIVE", "domain": "...", "credential": "...",
//     "credential_secret": "...", "base_url": "http://127.0.0.1:8765",
//     "backup_server_url": "https://..." }
//
// and each environment variable TUNEFALL_BACKEND_API_KEY, _STAGE, _DOMAIN,
// _CREDENTIAL, _SECRET, _BASE_URL and TUNEFALL_BACKUP_SERVER_URL that is set
// replaces its field. With none of them, no request is ever made. The secret
// is never written to a log line; a field that would not be safe in a host
// name, a path or a header is dropped with a warning that names the field.
#include <filesystem>
#include <string>

namespace tunefall {

// The backend's stage; its name goes into the host name.
enum class ServerStage { LIVE = 0, PREVIEW = 1 };

const char* serverStageName(ServerStage stage);

struct BackendSettings {
    static constexpr const char* kFileName = "backend.json";

    std::string api_key;
    ServerStage stage = ServerStage::LIVE;
    // The service domain: the backend is https://<api_key>.<STAGE>.<domain>.
    std::string domain;
    std::string credential;
    std::string credential_secret;
    // Replaces the scheme and host above (a local server), when set.
    std::string baseUrl;
    // Scheme and host of the backup static server.
    std::string backupServerUrl;

    bool canReachBackend() const;
    bool canReachBackup() const { return !backupServerUrl.empty(); }
    // Scheme and host of the backend; "" when it cannot be reached.
    std::string backendOrigin() const;

    // The settings of a data folder and the environment, checked.
    static BackendSettings load(const std::filesystem::path& dataFolder);
    // The settings of the running engine (none until bootGame reads them).
    static const BackendSettings& current();
    static void use(BackendSettings settings);
};

}  // namespace tunefall
