/*
 * Chooses a target for a request, sends it and waits for the answer in a routine. GetRequest
 * starts the HTTP request right away and gives it to SendRequestRoutine, which waits across frames
 * and picks the callback. The settings are copied once in onCreate, so a later
 * BackendSettings::use does not reach a living service.
 */
#include "services/GSRestAPI.h"

#include "core/PersistentInstance.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace tunefall {

using namespace engine;

namespace {

const bool registered = ComponentType::registerType<GSRestAPI>();

// Which request a call makes; none without the settings for it.
std::optional<HttpRequest> startRequest(const GSRestAPI& api, std::string json, const std::string& backupObject) {
    const BackendSettings& settings = api.settings;
    // Both the switch and a document name are needed; without a backup address the request falls
    // through to the backend.
    if (api.isUseBackupServer && !backupObject.empty()) {
        // A static server takes no body; the document's name says it all.
        if (settings.canReachBackup()) return Http::get(settings.backupServerUrl + "/" + backupObject);
        Log::warning("The backup server is not set, the request goes to the backend");
    }
    if (!settings.canReachBackend()) return std::nullopt;
    HttpOptions options;
    options.headers.emplace_back(GSRestAPI::kSecretHeader, "Bearer " + settings.credential_secret);
    return Http::post(api.endpoint(), std::move(json), GSRestAPI::kContentType, std::move(options));
}

}  // namespace

void GSRestAPI::onCreate() {
    // An instance that loses the claim keeps its empty settings.
    if (claimPersistentInstance(Instance, *this)) settings = BackendSettings::current();
}

std::string GSRestAPI::endpoint() const {
    const std::string origin = settings.backendOrigin();
    if (origin.empty()) return "";
    // Key "k1" and credential "c1" give the path "/callback/k1/c1".
    return origin + "/callback/" + settings.api_key + "/" + settings.credential;
}

bool GSRestAPI::GetRequest(std::string json, std::function<void(std::string)> onSuccess,
                           std::function<void()> onFail, std::string backupObject) {
    std::optional<HttpRequest> request = startRequest(*this, std::move(json), backupObject);
    const bool sent = request.has_value();
    // Started even without a request, since the routine is what delivers onFail.
    startRoutine(SendRequestRoutine(std::move(request), std::move(onSuccess), std::move(onFail)));
    return sent;
}

// The parameters are taken by value because they must outlive each wait.
Routine GSRestAPI::SendRequestRoutine(std::optional<HttpRequest> request, std::function<void(std::string)> onSuccess,
                                      std::function<void()> onFail) {
    if (!request) {
        Log::info("The backend is not set, no request sent");
        // The pause keeps onFail from running inside GetRequest, before the caller has its return
        // value.
        co_await wait::nextFrame();
        if (onFail) onFail();
        co_return;
    }
    co_await wait::done(*request);
    const HttpResult& result = request->result();
    if (result.ok()) {
        if (onSuccess) onSuccess(result.body);
        co_return;
    }
    const std::string why = result.transportFailed() ? result.error : "HTTP " + std::to_string(result.status);
    Log::warning("Error While Sending: " + why);
    if (onFail) onFail();
}

}  // namespace tunefall
