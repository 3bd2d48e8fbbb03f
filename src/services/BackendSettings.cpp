/*
 * Builds the backend settings from a JSON file and environment variables and holds the set in use.
 * Both sources are merged as texts by key, the environment last so that it wins, then copied into
 * the fields and checked. A text that breaks its rule is dropped with a warning instead of failing
 * the load, so callers ask canReachBackend() whether enough is left. load() only returns its
 * result; use() makes a set current.
 */
#include "services/BackendSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/RunLocal.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/scene/JsonFile.h"

namespace tunefall {

using nlohmann::json;
using engine::Log;

namespace {

engine::RunLocal<BackendSettings> currentSettings;

// Indexed by position: 0 is LIVE, 1 is PREVIEW. The names serve both to parse the stage setting
// and to build the host name, so changing one changes the address.
const char* const kStageNames[] = {"LIVE", "PREVIEW"};

// Explicit ASCII ranges keep the result independent of the locale, unlike std::isalnum.
bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isVisibleAscii(char c) { return c > ' ' && c < 0x7f; }

bool allOf(const std::string& text, const std::function<bool(char)>& allowed) {
    // True for an empty text, so unset fields pass the character checks.
    return std::all_of(text.begin(), text.end(), allowed);
}

// A key or credential name goes into a host name or a path as it is.
bool isPlainName(const std::string& text) {
    return allOf(text, [](char c) { return isLetterOrDigit(c) || c == '-' || c == '_'; });
}

bool isHostName(const std::string& text) {
    const bool characters = allOf(text, [](char c) { return isLetterOrDigit(c) || c == '-' || c == '.'; });
    // front() and back() need a non-empty text; check() tests that before calling.
    return characters && text.front() != '.' && text.back() != '.';
}

// "http(s)://host[:port]" with nothing a URL would have to escape; a
// trailing "/" is dropped.
bool normaliseBaseUrl(std::string& url) {
    while (url.ends_with('/')) url.pop_back();
    const std::size_t scheme = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : 0;
    return scheme > 0 && url.size() > scheme && allOf(url, isVisibleAscii);
}

// Ties a JSON key and an environment variable to the member they fill, so a new text setting needs
// one row in kTextFields. Rules on its content still have to be added to check().
struct Field {
    const char* key;
    const char* environment;
    std::string BackendSettings::*member;
};

const Field kTextFields[] = {
    {"api_key", "TUNEFALL_BACKEND_API_KEY", &BackendSettings::api_key},
    {"domain", "TUNEFALL_BACKEND_DOMAIN", &BackendSettings::domain},
    {"credential", "TUNEFALL_BACKEND_CREDENTIAL", &BackendSettings::credential},
    {"credential_secret", "TUNEFALL_BACKEND_SECRET", &BackendSettings::credential_secret},
    {"base_url", "TUNEFALL_BACKEND_BASE_URL", &BackendSettings::baseUrl},
    {"backup_server_url", "TUNEFALL_BACKUP_SERVER_URL", &BackendSettings::backupServerUrl},
};
// The stage stands outside the table because it ends up as an enum, not as a string member.
constexpr const char* kStageKey = "stage";
constexpr const char* kStageEnvironment = "TUNEFALL_BACKEND_STAGE";

void warnIfOthersCanRead(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::perms permissions = std::filesystem::status(file, error).permissions();
    using std::filesystem::perms;
    // Only warns: the file is still read. If the permissions can't be queried, nothing is logged.
    if (!error && (permissions & (perms::group_read | perms::others_read)) != perms::none) {
        Log::warning("Backend settings :: " + file.string() + " holds a secret and other users can read it");
    }
}

// The file's texts by key (the stage among them); nothing when it is missing or unreadable.
std::map<std::string, std::string> readFile(const std::filesystem::path& file) {
    std::map<std::string, std::string> texts;
    if (!engine::Files::exists(file)) return texts;
    warnIfOthersCanRead(file);
    const engine::Result<std::string> content = engine::Files::readText(file);
    // A failed read becomes a null JSON value and so ends in the same error branch below as
    // malformed JSON or a top-level array.
    engine::Result<json> parsed = content ? engine::parseJson(content.value(), file.string()) : engine::Result<json>(json());
    const json document = parsed ? std::move(parsed.value()) : json();
    if (!document.is_object()) {
        Log::error("Backend settings not read :: " + file.string() + " is not one JSON object");
        return texts;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            texts[key] = value.get<std::string>();
        } else {
            // Only this entry is lost; the other keys still count. A number has to be quoted to be
            // taken.
            Log::warning("Backend settings :: " + key + " left out, it is not a text");
        }
    }
    return texts;
}

void takeEnvironment(std::map<std::string, std::string>& texts, const char* key, const char* variable) {
    // A variable that is set but empty still replaces the file's text, which allows a run to blank
    // out one setting.
    if (const char* value = std::getenv(variable)) texts[key] = value;
}

// Clears a field that broke its rule. The warning gives the key and the rule but not the value,
// which keeps the credential secret out of the log.
void drop(std::string& field, const char* key, const char* rule) {
    if (field.empty()) return;
    Log::warning(std::string("Backend settings :: ") + key + " dropped, " + rule);
    field.clear();
}

void check(BackendSettings& settings) {
    if (!isPlainName(settings.api_key)) drop(settings.api_key, "api_key", "it may hold only letters, digits, '-' and '_'");
    if (!isPlainName(settings.credential)) {
        drop(settings.credential, "credential", "it may hold only letters, digits, '-' and '_'");
    }
    if (!allOf(settings.credential_secret, isVisibleAscii)) {
        drop(settings.credential_secret, "credential_secret", "it may hold only visible ASCII characters");
    }
    if (!settings.domain.empty() && !isHostName(settings.domain)) {
        drop(settings.domain, "domain", "it is not a host name");
    }
    // Besides testing, normaliseBaseUrl() edits the field in place, so an accepted address is
    // stored without its trailing slash.
    if (!settings.baseUrl.empty() && !normaliseBaseUrl(settings.baseUrl)) {
        drop(settings.baseUrl, "base_url", "it is not an http or https address");
    }
    if (!settings.backupServerUrl.empty() && !normaliseBaseUrl(settings.backupServerUrl)) {
        drop(settings.backupServerUrl, "backup_server_url", "it is not an http or https address");
    }
}

ServerStage stageNamed(const std::string& text) {
    std::string upper = text;
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == kStageNames[1]) return ServerStage::PREVIEW;
    // An empty stage quietly means LIVE; any other unknown name also gives LIVE, but with a
    // warning. Case is ignored, so "preview" selects PREVIEW.
    if (!text.empty() && upper != kStageNames[0]) Log::warning("Backend settings :: stage " + text + " unknown, LIVE used");
    return ServerStage::LIVE;
}

}  // namespace

const char* serverStageName(ServerStage stage) { return kStageNames[stage == ServerStage::PREVIEW ? 1 : 0]; }

// All three credentials are needed, plus either a full base URL or a domain to build one from.
bool BackendSettings::canReachBackend() const {
    return !api_key.empty() && !credential.empty() && !credential_secret.empty() &&
           (!baseUrl.empty() || !domain.empty());
}

std::string BackendSettings::backendOrigin() const {
    if (!canReachBackend()) return "";
    if (!baseUrl.empty()) return baseUrl;
    return "https://" + api_key + "." + serverStageName(stage) + "." + domain;
}

BackendSettings BackendSettings::load(const std::filesystem::path& dataFolder) {
    std::map<std::string, std::string> texts = readFile(dataFolder / kFileName);
    // Runs after the file is read so that the environment overrides it, and also when there is no
    // file at all.
    for (const Field& field : kTextFields) takeEnvironment(texts, field.key, field.environment);
    takeEnvironment(texts, kStageKey, kStageEnvironment);

    BackendSettings settings;
    for (const Field& field : kTextFields) {
        const auto found = texts.find(field.key);
        // Fields without a text keep their default from BackendSettings.
        if (found != texts.end()) settings.*field.member = found->second;
    }
    for (const auto& entry : texts) {
        const std::string& key = entry.first;  // a plain name: clang 14 cannot capture a structured binding
        const bool known = key == kStageKey || std::any_of(std::begin(kTextFields), std::end(kTextFields),
                                                           [&](const Field& field) { return key == field.key; });
        // Catches misspelt keys, which can only come from the file, since the environment adds
        // none but known ones. They are reported and otherwise ignored.
        if (!known) Log::warning("Backend settings :: unknown key " + key + " left out");
    }
    if (texts.contains(kStageKey)) settings.stage = stageNamed(texts[kStageKey]);
    // Checking after the merge covers texts from both sources, and has to precede the log line
    // below, whose answers depend on what was dropped.
    check(settings);
    // A build without settings is the usual desktop run, and says nothing.
    if (!texts.empty()) {
        Log::info(std::string("Backend settings :: backend ") + (settings.canReachBackend() ? "set" : "not set") +
                  ", backup server " + (settings.canReachBackup() ? "set" : "not set"));
    }
    return settings;
}

const BackendSettings& BackendSettings::current() { return *currentSettings; }

// Takes the settings as given; the checks run only in load().
void BackendSettings::use(BackendSettings settings) { currentSettings = std::move(settings); }

}  // namespace tunefall
