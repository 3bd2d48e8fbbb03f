/*
 * Fills the GameConstants fields from a table that pairs each remote key with a typed field
 * pointer and a range. A load walks the table: applyKey picks the getter by the pointer's type,
 * the getter takes its text from GetRemoteString, which chooses between the preferences cache and
 * the service, and numbers then pass a range check before they are written. Each getter receives
 * the field's current value as its fallback, so a missing or unreadable text leaves the field as
 * it was. The component loads on creation and once more when the service is ready.
 */
#include "services/RemoteConfig.h"

#include <array>
#include <charconv>
#include <limits>
#include <variant>

#include "core/GameConstants.h"
#include "core/PersistentInstance.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "platform/PlatformServices.h"
#include "services/RemoteValueText.h"

namespace tunefall {

using namespace engine;

namespace {

const bool registered = ComponentType::registerType<RemoteConfig>();

// The values a field's readers survive. Counts and intervals are never
// negative; a speed, a size, a maximum or a period is above zero. The upper
// ends keep the arithmetic on them (health sums, hold pieces, tile counts
// and their conversions to whole numbers) far from overflow.
struct Range {
    double low;
    double high;
    bool lowExcluded = false;

    // Both ends are inclusive unless lowExcluded is set: with {0, 100, true} a 0 is refused and
    // 100 is accepted.
    bool holds(double value) const { return (lowExcluded ? value > low : value >= low) && value <= high; }
};

// A double holds both int limits exactly, so kAnySwitch accepts each int that parses.
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr Range kAnySwitch{kIntMin, kIntMax};
constexpr Range kCount{0, 1e6};
constexpr Range kSeconds{0, 1e7};
constexpr Range kPositiveCount{1, 1e6};

// The pointer type held in `field` decides which parser runs. The default range is left only on
// the colour entries, where it is not consulted; a new number entry should state its own.
struct RemoteKey {
    const char* key;
    std::variant<Color*, int*, float*> field;
    Range range{-1e6, 1e6};
};

using GC = GameConstants;

// The order of the game's remote table: the colours, the integers, the floats.
const std::array<RemoteKey, 33> kRemoteKeys{{
    {"maColor", &GC::MAIN_COLOR},
    {"disColor", &GC::DISABLE_COLOR},
    {"brColor", &GC::BRIGHTER_COLOR},
    {"buColor", &GC::BUTTON_COLOR},
    {"daColor", &GC::DARKER_COLOR},
    {"NATUSONG", &GC::NUMBER_ADS_TO_UNLOCK_SONG, kCount},
    {"NSTUSONG", &GC::NUMBER_STARS_TO_UNLOCK_SONG, kCount},
    {"NTPGCSADS", &GC::MIN_SONGS_BEFORE_ADS, kCount},
    {"TBTAVIDEO", &GC::TIME_BETWEEN_ADS, kSeconds},
    {"TBTAVIDEO2", &GC::TIME_BETWEEN_ADS_2, kSeconds},
    {"NTPGCSRATE", &GC::NTPGCSRATE, kCount},
    {"MNBGEN", &GC::MNBGEN, kCount},
    {"TPGSCSA", &GC::MIN_PLAYS_BEFORE_START_ADS, kCount},
    {"MAXHEL", &GC::MAX_HEALTH, kPositiveCount},
    {"MAXHLNC", &GC::MAX_HOLD_LENGTH, {1, 1000}},
    {"HINSAM", &GC::HEALTH_INCREASE, kCount},
    {"HDCSAM", &GC::HEALTH_DECREASE, kCount},
    {"ISOPNINTU", &GC::IS_OPPONENT_NOTE_IN_TUTORIAL, kAnySwitch},
    {"ISSHADSPU", &GC::IS_SHOW_HOUSE_BANNER, kAnySwitch},
    {"ISSHOWCHAR", &GC::IS_SHOW_CHARACTER, kAnySwitch},
    {"ISBINGAME", &GC::IS_BANNER_IN_GAME, kAnySwitch},
    {"ISUSEBSER", &GC::IS_USE_BACKUP_SERVER, kAnySwitch},
    {"NUMBCFCHAR", &GC::BEATS_PER_FOCUS_CHANGE, kPositiveCount},
    {"MAXWSIGAME", &GC::MAX_WEEK_IN_GAME, {1, kIntMax}},
    {"DBSPEED", &GC::DEFAULT_BOX_SPEED, {0.1, 1000}},
    {"DBSIZE", &GC::DEFAULT_BOX_SIZE, {0.01, 100}},
    {"DTPMUSIC", &GC::DELAY_TIME_PLAY_MUSIC, {0, 10}},
    {"DTCDEF", &GC::DELAY_TIME_DEFAULT, {0, 10}},
    {"MINTCF", &GC::MIN_TIME_CHANGE_FOCUS, kSeconds},
    {"MINDCF", &GC::MIN_DISTANCE_CHANGE_FOCUS, {0, 1000}},
    {"OBOXT", &GC::TOUCH_LINE_OFFSET, {0, 100, true}},
    {"LINEPOSY", &GC::LINE_POSITION_Y, {-1000, 1000}},
    {"MINTSOAMN", &GC::MIN_TIME_SHOW_OPPONENT_NOTE, kSeconds},
}};

// to_chars without a format gives the shortest text that reads back as the same number, so a float
// 0.1 is logged as 0.1 and not 0.100000.
template <class Number>
std::string shortest(Number value) {
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc{} ? std::string(digits, end) : std::to_string(value);
}

// The fixed format keeps large limits readable: 1e6 becomes 1000000, where the shortest form would
// be 1e+06.
std::string bound(double value) {
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return error == std::errc{} ? std::string(digits, end) : std::to_string(value);
}

std::string boundsText(const Range& range) {
    // An upper end at the int limit means no real maximum, so {1, kIntMax} reads "at least 1".
    // This branch does not look at lowExcluded; no entry combines the two.
    if (range.high >= kIntMax) return "at least " + bound(range.low);
    if (range.lowExcluded) return "above " + bound(range.low) + " and at most " + bound(range.high);
    return "from " + bound(range.low) + " to " + bound(range.high);
}

// Long texts are cut in log lines; a key's value is never more than a few characters.
std::string forLog(std::string_view text) {
    constexpr std::size_t kLongest = 64;
    if (text.size() <= kLongest) return std::string(text);
    return std::string(text.substr(0, kLongest)) + "...";
}

void logRefused(std::string_view key, std::string_view text, std::string_view why) {
    Log::warning("Remote value refused :: " + std::string(key) + " = \"" + forLog(text) + "\", " + std::string(why));
}

// The key's value when its text is there and reads; a text that does not read is logged.
template <class T>
std::optional<T> readTyped(std::string_view key, std::optional<T> (*parse)(std::string_view), std::string_view notWhat) {
    // An empty text means the key has no value and is passed over silently; only a text that is
    // present but does not parse is logged.
    const std::string text = RemoteConfig::GetRemoteString(key);
    if (text.empty()) return std::nullopt;
    std::optional<T> value = parse(text);
    if (!value) logRefused(key, text, notWhat);
    return value;
}

// The value may be the field's own, handed back as the fallback, in which case the write changes
// nothing. Example: "0" for MAXHEL parses as 0, fails the range 1 to 1000000, is logged with those
// bounds, and the field keeps its earlier value.
template <class Number>
void applyNumber(const RemoteKey& entry, Number* field, Number value) {
    if (entry.range.holds(value)) {
        *field = value;
        return;
    }
    logRefused(entry.key, shortest(value), "it must be " + boundsText(entry.range));
}

void applyKey(const RemoteKey& entry) {
    // get_if returns a pointer to the stored pointer, hence the double dereference to reach the
    // field. Once Color* and int* are ruled out only float* remains, so the std::get below cannot
    // throw.
    if (Color* const* color = std::get_if<Color*>(&entry.field)) {
        **color = RemoteConfig::GetRemoteColor(entry.key, **color);
    } else if (int* const* integer = std::get_if<int*>(&entry.field)) {
        applyNumber(entry, *integer, RemoteConfig::GetRemoteInt(entry.key, **integer));
    } else {
        float* decimal = std::get<float*>(entry.field);
        applyNumber(entry, decimal, RemoteConfig::GetRemoteFloat(entry.key, *decimal));
    }
}

}  // namespace

std::string RemoteConfig::GetRemoteString(std::string_view key) {
    // A key that is too long is only logged; the lookup still goes on.
    if (key.size() > kLongestKey) Log::error("ERROR : KEY IS NOT ALLOW THAN 12");
    const std::string cached = Prefs::getString(key, "");
    Analytics& service = PlatformServices::analytics();
    if (!service.remoteConfigReady()) return cached;
    std::string value = service.remoteConfigValue(key, "");
    // The service's text replaces the cached one even when it is empty, so a key emptied remotely
    // no longer supplies a value to later runs.
    Prefs::setString(key, value);
    return value;
}

// The getters check only that the text parses. Ranges belong to the table, so a direct caller has
// to check limits itself.
int RemoteConfig::GetRemoteInt(std::string_view key, int fallback) {
    return readTyped(key, parseRemoteInt, "not a whole number").value_or(fallback);
}

float RemoteConfig::GetRemoteFloat(std::string_view key, float fallback) {
    const std::optional<float> value = readTyped(key, parseRemoteFloat, "not a finite number");
    // Logged before any range check, so a value that applyNumber then refuses appears here first.
    if (value) Log::info(std::string(key) + " = " + shortest(*value));
    return value.value_or(fallback);
}

Color RemoteConfig::GetRemoteColor(std::string_view key, Color fallback) {
    return readTyped(key, parseRemoteColor, "not a colour").value_or(fallback);
}

// Loads build on each other: if the cache set a field to 5 and the service then has an empty text
// for that key, the field stays at 5 for this run although its cached text is now empty.
void RemoteConfig::LoadNewConfig() {
    for (const RemoteKey& entry : kRemoteKeys) applyKey(entry);
}

void RemoteConfig::onCreate() {
    // The flag is kept because onUpdate tests it too: a duplicate must neither load nor set the
    // shared isRemoteLoaded.
    duplicate_ = !claimPersistentInstance(instance, *this);
    if (!duplicate_) LoadNewConfig();
}

void RemoteConfig::onUpdate() {
    if (duplicate_ || *isRemoteLoaded || !PlatformServices::analytics().remoteConfigReady()) return;
    // Set before the load, so the load is not tried again on the next frame even if it throws.
    // After that the test above returns without asking the service.
    isRemoteLoaded = true;
    LoadNewConfig();
}

}  // namespace tunefall
