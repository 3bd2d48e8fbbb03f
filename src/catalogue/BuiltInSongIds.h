#pragma once
// Ids of the songs whose chart data ships inside the application, and of the
// songs open from the first start. Each catalogue id is a singer slug and a
// title slug joined by "_". Kept as constants so that other statics may read
// them during start-up in any order.
#include <array>
#include <string_view>

namespace tunefall {

inline constexpr std::array<std::string_view, 22> kBuiltInSongIds = {
    "linh-lan_mua-thu-ha-noi",      "bao-khang_pho-dem",
    "thu-trang_giot-mua-ben-them",  "minh-quan_con-duong-xua",
    "ha-my_nang-tren-pho",          "duc-anh_song-que",
    "kim-ngan_hoa-sua-tan",         "tuan-vu_buoc-chan-mua-he",
    "lan-chi_dem-trang-sang",       "hoang-nam_gio-bien",
    "mai-phuong_canh-dieu-tuoi-tho", "quoc-bao_nhip-tim-thanh-pho",
    "thanh-ha_mua-xuan-ve",         "gia-huy_anh-den-sai-gon",
    "bich-ngoc_que-huong-oi",       "viet-hung_tieng-trong-hoi",
    "ngoc-anh_la-vang-roi",         "tien-dat_duong-xa",
    "my-linh_ru-con-mua-dong",      "khanh-duy_nhip-dieu-tre",
    "thao-vy_bong-hong-tang-em",    "long-nhat_ve-nha",
};

// Unlocked by the one-time set-up of the song states: the tutorial and the
// songs of the first story week, so a new player has a whole week to pick from.
inline constexpr std::array<std::string_view, 3> kDefaultUnlockSongIds = {
    "tutorial",
    "linh-lan_mua-thu-ha-noi",
    "bao-khang_pho-dem",
};

}  // namespace tunefall
