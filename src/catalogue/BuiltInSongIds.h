#pragma once
// Ids of the songs whose chart data ships inside the application, and of the
// songs open from the first start. Each catalogue id is a singer slug and a
// title slug joined by "_". Kept as constants so that other statics may read
// them during start-up in any order.
//
// The list names exactly the packaged songs besides the tutorial, in
// catalogue order (a test holds it to the packaged catalogue): every id the
// game believes is packaged can be played.
#include <array>
#include <string_view>

namespace tunefall {

inline constexpr std::array<std::string_view, 12> kBuiltInSongIds = {
    "linh-lan_mua-thu-ha-noi",     "bao-khang_pho-dem",
    "thu-trang_giot-mua-ben-them", "minh-quan_con-duong-xua",
    "ha-my_nang-tren-pho",         "duc-anh_song-que",
    "kim-ngan_hoa-sua-tan",        "tuan-vu_buoc-chan-mua-he",
    "lan-chi_dem-trang-sang",      "hoang-nam_gio-bien",
    "mai-phuong_canh-dieu-tuoi-tho", "quoc-bao_nhip-tim-thanh-pho",
};

// Unlocked by the one-time set-up of the song states. Every other song opens
// as the story goes on (clearing a song opens the next) or by stars and
// advertisements in the song list.
inline constexpr std::array<std::string_view, 1> kDefaultUnlockSongIds = {"tutorial"};

}  // namespace tunefall
