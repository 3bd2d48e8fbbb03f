/*
 * Defines the storage of the game's global settings and fills it from one function. The
 * definitions carry no values of their own; a static initialiser in this source file calls
 * restoreDefaults once while the program loads, and a later call puts the same values back over
 * anything written since. The fields are plain mutable statics without locking, so code in any
 * place that writes one changes it for all readers.
 */
#include "core/GameConstants.h"

#include "catalogue/BuiltInSongIds.h"
#include "platform/StoreLinks.h"

namespace tunefall {

bool GameConstants::IS_TEST_MODE;
float GameConstants::DEFAULT_BOX_SPEED;
float GameConstants::DEFAULT_BOX_SIZE;
int GameConstants::MAX_HOLD_LENGTH;
float GameConstants::TOUCH_LINE_OFFSET;
float GameConstants::LINE_POSITION_Y;
float GameConstants::MAX_CAMERA_ASPECT;
float GameConstants::DELAY_TIME_PLAY_MUSIC;
float GameConstants::DELAY_TIME_DEFAULT;
int GameConstants::BEATS_PER_FOCUS_CHANGE;
float GameConstants::MIN_TIME_CHANGE_FOCUS;
float GameConstants::MIN_DISTANCE_CHANGE_FOCUS;
float GameConstants::MIN_TIME_SHOW_OPPONENT_NOTE;
int GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL;
int GameConstants::IS_SHOW_CHARACTER;
int GameConstants::IS_BANNER_IN_GAME;
int GameConstants::MAX_HEALTH;
int GameConstants::HEALTH_INCREASE;
int GameConstants::HEALTH_DECREASE;
int GameConstants::DEFAULT_SCORE_STAR_1;
int GameConstants::DEFAULT_SCORE_STAR_2;
int GameConstants::DEFAULT_SCORE_STAR_3;
float GameConstants::NOTE_FRACTION_1;
float GameConstants::NOTE_FRACTION_2;
float GameConstants::NOTE_FRACTION_3;
int GameConstants::MAX_WEEK_IN_GAME;

// The strings are defined above the initialiser that calls restoreDefaults, because objects in one
// source file are initialised from top to bottom. Moved below it, they could be assigned before
// they are constructed.
std::string GameConstants::DEFAULT_SONG_ID;
int GameConstants::SETUP_LIST_SONG_VERSION;
int GameConstants::SONG_DATA_VERSION;
int GameConstants::YOUTUBE_SONG_VERSION;
int GameConstants::NUMBER_SONG_CLIENT;
int GameConstants::NUMBER_ADS_TO_UNLOCK_SONG;
GameConstants::BoundTable3 GameConstants::ADS_TO_UNLOCK_BY_INDEX;
int GameConstants::NUMBER_STARS_TO_UNLOCK_SONG;
GameConstants::BoundTable2 GameConstants::STARS_TO_UNLOCK_BY_INDEX;
int GameConstants::MAX_LAST_SONGS_UNLOCK;
int GameConstants::MIN_SONGS_BEFORE_ADS;
int GameConstants::TIME_BETWEEN_ADS;
int GameConstants::TIME_BETWEEN_ADS_2;
int GameConstants::MIN_PLAYS_BEFORE_START_ADS;
int GameConstants::IS_SHOW_HOUSE_BANNER;
int GameConstants::IS_USE_BACKUP_SERVER;
int GameConstants::MNBGEN;
int GameConstants::NTPGCSRATE;
int GameConstants::OFFLINE_WAIT_MS;

Color GameConstants::MAIN_COLOR;
Color GameConstants::DISABLE_COLOR;
Vec3 GameConstants::COLOR_OFFSET;
Color GameConstants::BUTTON_COLOR;
Color GameConstants::BUTTON_UI_COLOR;
Color GameConstants::BRIGHTER_COLOR;
Color GameConstants::DARKER_COLOR;

std::string GameConstants::SHARE_TEXT;
std::string GameConstants::STORE_LINK;
std::string GameConstants::DEVELOPER_PAGE_LINK;
std::string GameConstants::SUPPORT_PAGE_LINK;
std::string GameConstants::VERSION;
std::string GameConstants::APP_NAME;

namespace {

// Moves each channel by its part of the offset, up for a sign of +1 and down for -1, and keeps
// alpha. Sums are not clamped, so a channel can leave the range 0 to 1.
Color offsetColor(Color c, Vec3 offset, float sign) {
    return {c.r + sign * offset.x, c.g + sign * offset.y, c.b + sign * offset.z, c.a};
}

// Fields are set in the order the game's design lists them.
const bool initialised = (GameConstants::restoreDefaults(), true);

}  // namespace

// A new field needs a line here as well as its definition. Without one, a number would start at
// zero and a string empty, and a value written at run time would survive the next reset.
void GameConstants::restoreDefaults() {
    IS_TEST_MODE = false;
    DEFAULT_BOX_SPEED = 8;
    DEFAULT_BOX_SIZE = 1.6f;
    MAX_HOLD_LENGTH = 3;
    TOUCH_LINE_OFFSET = 1;
    LINE_POSITION_Y = -2.9f;
    MAX_CAMERA_ASPECT = 0.6f;
    DELAY_TIME_PLAY_MUSIC = 0.05f;
    DELAY_TIME_DEFAULT = 0.175f;
    BEATS_PER_FOCUS_CHANGE = 4;
    MIN_TIME_CHANGE_FOCUS = 1;
    MIN_DISTANCE_CHANGE_FOCUS = 1;
    MIN_TIME_SHOW_OPPONENT_NOTE = 0.5f;
    IS_OPPONENT_NOTE_IN_TUTORIAL = 0;
    IS_SHOW_CHARACTER = 1;
    IS_BANNER_IN_GAME = 0;
    MAX_HEALTH = 30;
    HEALTH_INCREASE = 1;
    HEALTH_DECREASE = 2;
    DEFAULT_SCORE_STAR_1 = 10;
    DEFAULT_SCORE_STAR_2 = 20;
    DEFAULT_SCORE_STAR_3 = 1000;
    NOTE_FRACTION_1 = 0.25f;
    NOTE_FRACTION_2 = 0.5f;
    NOTE_FRACTION_3 = 1;
    MAX_WEEK_IN_GAME = 100000;

    // The default song follows the order of the built-in list: putting another id first there
    // changes it.
    DEFAULT_SONG_ID = std::string(kBuiltInSongIds.front());
    SETUP_LIST_SONG_VERSION = 16;
    SONG_DATA_VERSION = 5;
    YOUTUBE_SONG_VERSION = 1;
    NUMBER_SONG_CLIENT = 40;
    NUMBER_ADS_TO_UNLOCK_SONG = 3;
    // The row count is part of the table's type, so a fourth row needs a larger type, while a row
    // left out would be filled with zeros.
    ADS_TO_UNLOCK_BY_INDEX = {{{1, 1}, {1, 2}, {99999, 3}}};
    NUMBER_STARS_TO_UNLOCK_SONG = 3;
    STARS_TO_UNLOCK_BY_INDEX = {{{1, 1}, {99999, 3}}};
    MAX_LAST_SONGS_UNLOCK = 2;
    MIN_SONGS_BEFORE_ADS = 0;
    TIME_BETWEEN_ADS = 5;
    TIME_BETWEEN_ADS_2 = 60;
    MIN_PLAYS_BEFORE_START_ADS = 2;
    IS_SHOW_HOUSE_BANNER = 1;
    IS_USE_BACKUP_SERVER = 0;
    MNBGEN = 16;
    NTPGCSRATE = 2;
    OFFLINE_WAIT_MS = 15000;

    MAIN_COLOR = Color::fromBytes(160, 221, 255);
    DISABLE_COLOR = Color::fromBytes(107, 107, 107);
    COLOR_OFFSET = Vec3(140 / 255.0f, 70 / 255.0f, 110 / 255.0f);
    BUTTON_COLOR = Color::black();
    BUTTON_UI_COLOR = Color::fromBytes(8, 160, 221);
    // Both shades are computed once from the two values set above, so those must be assigned
    // first. A later write to MAIN_COLOR or COLOR_OFFSET does not update them. For the darker
    // shade, red is 160 - 140 = 20, green 221 - 70 = 151 and blue 255 - 110 = 145, each over 255.
    BRIGHTER_COLOR = offsetColor(MAIN_COLOR, COLOR_OFFSET, +1);
    DARKER_COLOR = offsetColor(MAIN_COLOR, COLOR_OFFSET, -1);

    // One side has to be a std::string, since two literals cannot be joined with a plus sign.
    SHARE_TEXT = std::string("Come play this piano game : ") + "Perfect";
    // The identifier is appended with no separator, so the address must already end where the
    // identifier belongs.
    STORE_LINK = storeApplicationDetailsAddress() + applicationIdentifier();
    DEVELOPER_PAGE_LINK = storeDeveloperPageAddress();
    SUPPORT_PAGE_LINK = supportPageAddress();
    VERSION = "2.4";
    APP_NAME = "Tune Fall";
}

}  // namespace tunefall
