#pragma once
// The game's global defaults. Remote configuration overwrites many of these at
// run time, so read a field at the moment it is needed; never cache one.
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace tunefall {

using engine::Color;
using engine::Vec3;

struct GameConstants {
    // Gameplay and rendering
    static bool IS_TEST_MODE;
    static float DEFAULT_BOX_SPEED;
    static float DEFAULT_BOX_SIZE;
    static int MAX_HOLD_LENGTH;
    static float TOUCH_LINE_OFFSET;
    static float LINE_POSITION_Y;
    static float MAX_CAMERA_ASPECT;
    static float DELAY_TIME_PLAY_MUSIC;
    static float DELAY_TIME_DEFAULT;
    static int BEATS_PER_FOCUS_CHANGE;
    static float MIN_TIME_CHANGE_FOCUS;
    static float MIN_DISTANCE_CHANGE_FOCUS;
    static float MIN_TIME_SHOW_OPPONENT_NOTE;
    static int IS_OPPONENT_NOTE_IN_TUTORIAL;
    static int IS_SHOW_CHARACTER;
    static int IS_BANNER_IN_GAME;
    static int MAX_HEALTH;
    static int HEALTH_INCREASE;
    static int HEALTH_DECREASE;
    static int DEFAULT_SCORE_STAR_1;
    static int DEFAULT_SCORE_STAR_2;
    static int DEFAULT_SCORE_STAR_3;
    static float NOTE_FRACTION_1;
    static float NOTE_FRACTION_2;
    static float NOTE_FRACTION_3;
    static int MAX_WEEK_IN_GAME;

    // Catalogue, data versions and advertisements
    using BoundTable3 = std::array<std::array<int, 2>, 3>;
    using BoundTable2 = std::array<std::array<int, 2>, 2>;
    static std::string DEFAULT_SONG_ID;
    static int SETUP_LIST_SONG_VERSION;
    static int SONG_DATA_VERSION;
    static int YOUTUBE_SONG_VERSION;
    static int NUMBER_SONG_CLIENT;
    static int NUMBER_ADS_TO_UNLOCK_SONG;
    static BoundTable3 ADS_TO_UNLOCK_BY_INDEX;
    static int NUMBER_STARS_TO_UNLOCK_SONG;
    static BoundTable2 STARS_TO_UNLOCK_BY_INDEX;
    static int MAX_LAST_SONGS_UNLOCK;
    static int MIN_SONGS_BEFORE_ADS;
    static int TIME_BETWEEN_ADS;
    static int TIME_BETWEEN_ADS_2;
    static int MIN_PLAYS_BEFORE_START_ADS;
    static int IS_SHOW_HOUSE_BANNER;
    static int IS_USE_BACKUP_SERVER;
    static int MNBGEN;
    static int NTPGCSRATE;
    static int OFFLINE_WAIT_MS;

    // Colours
    static Color MAIN_COLOR;
    static Color DISABLE_COLOR;
    static Vec3 COLOR_OFFSET;
    static Color BUTTON_COLOR;
    static Color BUTTON_UI_COLOR;
    static Color BRIGHTER_COLOR;
    static Color DARKER_COLOR;

    // Texts and links
    static std::string SHARE_TEXT;
    static std::string STORE_LINK;
    static std::string DEVELOPER_PAGE_LINK;
    static std::string SUPPORT_PAGE_LINK;
    static std::string VERSION;
    static std::string APP_NAME;

    // Puts every field back to the value the game starts with. Runs once at
    // start-up; an engine restart in the same process (tests) runs it again.
    static void restoreDefaults();
};

}  // namespace tunefall
