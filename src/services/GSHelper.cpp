/*
 * Sits between the banner slots and the transport: it builds the JSON body, hands it to the shared
 * GSRestAPI and passes the parsed reply on. The caller cannot tell a failed request from an
 * unusable reply, since both reach the callback as none.
 */
#include "services/GSHelper.h"

#include "core/GameConstants.h"
#include "engine/log/Log.h"
#include "services/GSRestAPI.h"

namespace tunefall {

using namespace engine;

namespace {

const bool registered = ComponentType::registerType<GSHelper>();

// A reply goes into the log as it came, up to a length a log line can bear.
std::string forLog(const std::string& reply) {
    constexpr std::size_t kLongest = 1000;
    if (reply.size() <= kLongest) return reply;
    // A 1500-byte reply is logged as its first 1000 bytes and "... (1500 bytes)".
    return reply.substr(0, kLongest) + "... (" + std::to_string(reply.size()) + " bytes)";
}

GSRestAPI& backendClient() {
    if (GSRestAPI* existing = GSRestAPI::Instance->get()) return *existing;
    SceneObject* object = SceneObject::create("GSRestAPI");
    return *object->addComponent<GSRestAPI>();
}

}  // namespace

nlohmann::ordered_json GSHelper::GetRequestBaseData() { return nlohmann::ordered_json::object(); }

std::string GSHelper::BannerRequestBody(const std::string& gameId, const std::string& adsId) {
    nlohmann::ordered_json body = GetRequestBaseData();
    body["get_banner_ads"] = true;
    body["gameId"] = gameId;
    body["adsId"] = adsId;
    // Texts that are not UTF-8 are sent with replacement characters rather than not at all.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool GSHelper::RQGetAdsData(const std::string& gameId, const std::string& adsId,
                            std::function<void(std::optional<BannerDataList>)> callback) {
    GSRestAPI& api = backendClient();
    // Copied before each request, so a changed remote switch counts from the next one on.
    api.isUseBackupServer = GameConstants::IS_USE_BACKUP_SERVER > 0;
    // Holds copies, because the reply comes in a later frame, when the caller's strings may be
    // gone.
    auto onReply = [gameId, adsId, callback](const std::string& reply) {
        Log::info("Banner + " + gameId + " - " + adsId + " : " + forLog(reply));
        std::optional<BannerDataList> banners = readBannerReply(reply);
        if (callback) callback(std::move(banners));
    };
    auto onFail = [callback] {
        if (callback) callback(std::nullopt);
    };
    // Even when this returns false, onFail still runs later and the callback gets none.
    return api.GetRequest(BannerRequestBody(gameId, adsId), onReply, onFail, kBannerBackupObject);
}

}  // namespace tunefall
