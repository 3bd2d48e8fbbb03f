#pragma once
// The transport to the game's backend: one REST "callback" endpoint that
// takes a JSON body by POST and answers with text. A remote switch sends the
// requests that name a backup document to the backup static server instead,
// as a GET of that document.
//
// The credential's secret travels in the "Authorization" header, never in
// the address (proxies and server logs keep addresses) and never in a log
// line. Only a 2xx answer is a success; a refused connection, a time-out and
// every other status take the failure path. Each request ends in exactly
// one of its two callbacks, in a later frame, unless the service itself is
// destroyed first. Without deployment settings (BackendSettings) nothing is
// sent and every request fails.
//
// One instance survives scene loads; a second destroys its object.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/http/HttpRequest.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "services/BackendSettings.h"

namespace tunefall {

class GSRestAPI : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<GSRestAPI>> Instance;

    static constexpr const char* kContentType = "application/json;charset=utf-8";
    static constexpr const char* kSecretHeader = "Authorization";

    // Taken from BackendSettings::current() when the service is created.
    BackendSettings settings;
    // Requests naming a backup document go to the backup server.
    bool isUseBackupServer = false;

    // Sends `json`; exactly one callback runs later, when it is set. False
    // when nothing could be sent (no settings): onFail then runs next frame.
    bool GetRequest(std::string json, std::function<void(std::string)> onSuccess, std::function<void()> onFail,
                    std::string backupObject);

    // The backend's endpoint (without the secret); "" without settings.
    std::string endpoint() const;

protected:
    void onCreate() override;

private:
    engine::Routine SendRequestRoutine(std::optional<engine::HttpRequest> request,
                                       std::function<void(std::string)> onSuccess, std::function<void()> onFail);
};

}  // namespace tunefall
