#!/usr/bin/env python3
"""Writes the pre-song dialogues of the story songs, assets/maps/<song id>Dialogue.txt,
and the talks of the overworld's characters, assets/maps/<id>.txt.

One line per line feed: a colon, the speaker's tag, a colon and the text.
"zuvo" is the player's boy; the other tag names the song's opponent, whose
picture in the stage's dialog carries that name (tools/art/make_stages.py),
or the overworld character who talks.
Run from anywhere: python3 tools/content/make_dialogues.py
"""
import os

MAPS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "maps")

DIALOGUES = {
    "linh-lan_mua-thu-ha-noi": [
        ("linhlan", "Chào cậu! Mùa thu Hà Nội đẹp quá, phải không?"),
        ("zuvo", "Đẹp lắm! Nhưng tớ đến đây để thách đấu cậu."),
        ("linhlan", "Vậy thì hát theo nhịp của tớ, nếu cậu theo kịp!"),
        ("zuvo", "Được thôi. Bắt đầu nào!"),
    ],
    "bao-khang_pho-dem": [
        ("baokhang", "Phố đêm lên đèn rồi. Cậu còn dám hát tiếp không?"),
        ("zuvo", "Tất nhiên! Tớ vừa thắng ở công viên mùa thu mà."),
        ("baokhang", "Nhịp ở đây nhanh hơn nhiều đấy, cẩn thận nhé!"),
        ("zuvo", "Càng nhanh càng vui."),
        ("baokhang", "Lên nhạc đi!"),
    ],
    "thu-trang_giot-mua-ben-them": [
        ("thutrang", "Trời mưa rồi, phố cổ vắng quá nhỉ?"),
        ("zuvo", "Mưa thì càng hợp để hát chứ!"),
        ("thutrang", "Vậy nghe tiếng mưa mà giữ nhịp nhé."),
    ],
    "minh-quan_con-duong-xua": [
        ("minhquan", "Con đường này tớ đi hát mỗi ngày."),
        ("zuvo", "Hôm nay có thêm tớ đi cùng."),
        ("minhquan", "Theo kịp bước tớ thì hẵng nói!"),
    ],
    "ha-my_nang-tren-pho": [
        ("hamy", "Mưa tạnh, nắng lên rồi kìa!"),
        ("zuvo", "Nắng lên là phải hát to hơn."),
        ("hamy", "Thắng tớ thì cậu được đi tiếp."),
        ("zuvo", "Chốt nhé!"),
    ],
    "duc-anh_song-que": [
        ("ducanh", "Chào mừng đến làng ven sông."),
        ("zuvo", "Nước sông hiền quá, nhưng tớ không hiền đâu."),
        ("ducanh", "Để xem giọng cậu có vang qua sông không."),
    ],
    "kim-ngan_hoa-sua-tan": [
        ("kimngan", "Mùa hoa sữa sắp hết rồi đấy."),
        ("zuvo", "Thì hát một bài cho trọn mùa."),
        ("kimngan", "Nhịp nhanh lắm, đừng để lạc nhé!"),
    ],
    "tuan-vu_buoc-chan-mua-he": [
        ("tuanvu", "Mùa hè là mùa của tớ!"),
        ("zuvo", "Nóng thế này mà cậu vẫn nhảy được à?"),
        ("tuanvu", "Nhảy và hát cùng lúc, thử xem!"),
    ],
    "lan-chi_dem-trang-sang": [
        ("lanchi", "Trăng sáng quá, biển cũng lặng."),
        ("zuvo", "Đêm đẹp thế này phải có một bài hát."),
        ("lanchi", "Hát nhẹ thôi, nhưng đừng sai nhịp."),
    ],
    "hoang-nam_gio-bien": [
        ("hoangnam", "Gió biển mạnh đấy, giữ giọng cho chắc."),
        ("zuvo", "Gió càng mạnh, tớ hát càng xa."),
        ("hoangnam", "Vậy thì vào trận!"),
    ],
    "mai-phuong_canh-dieu-tuoi-tho": [
        ("maiphuong", "Ngày xưa tớ thả diều ở bãi này."),
        ("zuvo", "Hôm nay mình thả một bài hát lên trời."),
        ("maiphuong", "Bay cao được thì tớ nhận thua."),
    ],
    "quoc-bao_nhip-tim-thanh-pho": [
        ("quocbao", "Cậu đã đi hết các tuần rồi sao?"),
        ("zuvo", "Chỉ còn cậu thôi."),
        ("quocbao", "Nhịp của tớ là nhịp tim thành phố. Nhanh lắm đấy!"),
        ("zuvo", "Tớ sẵn sàng."),
    ],
}

# The overworld's talks, by the text id their speaker dialog names.
TALKS = {
    "tutorial1Dialog": [
        ("challenger", "Này, bạn kia! Nghe nói cậu hát hay lắm."),
        ("zuvo", "Cũng tạm thôi. Cậu là ai thế?"),
        ("challenger", "Một lữ khách đi khắp nơi tìm người đấu nhạc."),
        ("challenger", "Đấu với tớ một bài nhé. Theo nhịp của tớ nào!"),
        ("zuvo", "Được, bắt đầu thôi!"),
    ],
}


def write_lines(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("".join(f":{tag}:{words}\n" for tag, words in lines))


def main():
    os.makedirs(MAPS, exist_ok=True)
    for song_id, lines in DIALOGUES.items():
        write_lines(os.path.join(MAPS, song_id + "Dialogue.txt"), lines)
    for text_id, lines in TALKS.items():
        write_lines(os.path.join(MAPS, text_id + ".txt"), lines)
    print(f"wrote {len(DIALOGUES)} dialogues and {len(TALKS)} talks under {os.path.normpath(MAPS)}")


if __name__ == "__main__":
    main()
