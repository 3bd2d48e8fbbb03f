#!/usr/bin/env python3
"""Writes the pre-song dialogues of the story songs, assets/maps/<song id>Dialogue.txt.

One line per line feed: a colon, the speaker's tag, a colon and the text.
"zuvo" is the player's boy; the other tag names the opponent girl of the song.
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
}


def main():
    os.makedirs(MAPS, exist_ok=True)
    for song_id, lines in DIALOGUES.items():
        text = "".join(f":{tag}:{words}\n" for tag, words in lines)
        with open(os.path.join(MAPS, song_id + "Dialogue.txt"), "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    print(f"wrote {len(DIALOGUES)} dialogues under {os.path.normpath(MAPS)}")


if __name__ == "__main__":
    main()
