#!/usr/bin/env bash
# Redraws the screens in docs/screenshots: offscreen, the front door (boot,
# the hub, its quit question, two toasts, its promotional popup), the play
# screens (dialog, countdown, judgement, pause, revival offer) by playing into
# a story song, and on five screen shapes the boot screen, the dialog, play
# and pause screens, the overworld (the village mid-walk, the town just after
# the way in) and the story (the elder in the dialog box, his gift found, the
# save menu and indicator), the title, the night in the field and the
# credits, and the menus (modes, week panel, song list, unlock
# screen, home, settings, rate prompt, ball store), a battle (its menu, a
# skill's effect, the rewards) and the town's shop (with keys, and its goodbye)
# and inn;
# the play screen, the hub and the village of a window turned from portrait
# to landscape; under Xvfb, the overworld in a window, with the automatic save
# at the town gate and the elder in the dialog box, a battle, the game menu
# and two menus; the game menu and its windows, and the battle's item list,
# on five shapes offscreen.
# The hub with its house banner runs against the local backend, in a window
# and offscreen on the five shapes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" release --target tunefall_tests --target tunefall --target tunefall_backend
shots="$root/docs/screenshots"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
TUNEFALL_SCREENSHOT_DIR="$shots" \
  "$root/build/release/tests/tunefall_tests" --gtest_filter='*PlayScreens*:*FrontDoorScreens*:HubScreens.*:*WorldScreens*:Phones/StoryScreens.*:Phones/BattleScreens.*:Phones/TownScreens.*:Phones/TitleScreens.*:Phones/MenuScreens.*:Phones/GameMenuScreens.*'

# In a window: walk up from the village's start past the elder, and on into the town.
window() {
  local data
  data=$(mktemp -d)
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x2600x24" "$root/build/release/tunefall" --data-dir "$data" \
    --size 1080x2400 --frames "$1" --screenshot "$shots/$2" "${@:3}"
  rm -rf "$data"
}
window 60 window-village-walk.png --scene HomePlayer --hold up
window 380 window-town-arrival.png --scene HomePlayer --hold up
window 425 window-town-gate-save.png --scene HomePlayer --hold up
window 200 window-game-menu.png --scene HomePlayer --keys m@150-150
# In the town: a step right and on up to the innkeeper, or a little less right
# and on up to the merchant; walking up to a keeper opens the counter.
window 340 window-inn.png --scene Town --keys right@10-80,up@81-320
window 480 window-shop.png --scene Town --keys right@10-64,up@65-410
# The elder speaking in the dialog box: a stepped run walks up to him and
# leaves the place stored, then the window opens there and presses confirm.
dialog_data=$(mktemp -d)
"$root/build/release/tunefall" --headless --data-dir "$dialog_data" --size 1080x2400 --frames 170 --scene HomePlayer \
  --keys up@10-130,right@131-160
SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x2600x24" "$root/build/release/tunefall" --data-dir "$dialog_data" \
  --size 1080x2400 --frames 150 --screenshot "$shots/window-village-dialog.png" --scene HomePlayer --keys return@100-101
rm -rf "$dialog_data"
# The field's east grass: the seed's encounter is a bat and a slug, and about
# frame 470 (a window runs in real time, so a run may land a little off) the
# bat's bite is on Zuvo, its number rising.
window 470 window-battle.png --scene Field --hold up,right --seed 3
window 200 window-mode-select.png --scene ModeSelect
window 200 window-level-select.png --scene LevelSelect

# Against the local backend (tools/backend): the hub with the house banner it
# serves, in a window and offscreen on the five screen shapes (the notched
# one with its safe area: the banner sits below the notch); the menus with
# theirs.
hub_with_banner() {
  local data port=28765 backend shape
  data=$(mktemp -d)
  printf '{"api_key": "localkey1234", "credential": "device", "credential_secret": "%s", "base_url": "%s"}\n' \
    "0123456789abcdef0123456789abcdef" "http://127.0.0.1:$port" >"$data/backend.json"
  chmod 600 "$data/backend.json"
  "$root/build/release/tools/backend/tunefall_backend" --port "$port" --data-dir "$data" &
  backend=$!
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x2600x24" "$root/build/release/tunefall" --data-dir "$data" \
    --size 1080x2400 --frames 420 --screenshot "$shots/main-house-banner.png"
  for shape in tall:1080x2400: notched:1170x2532:0,102,1170,2289 phone:1080x1920: tablet:1536x2048: \
    landscape:960x540:; do
    local name=${shape%%:*} size=${shape#*:} safe
    safe=${size#*:}
    size=${size%%:*}
    "$root/build/release/tunefall" --offscreen --data-dir "$data" --size "$size" ${safe:+--safe-area "$safe"} \
      --frames 420 --screenshot "$shots/main-house-banner-$name.png"
  done
  for menu in ModeSelect:mode-select LevelSelect:level-select Home:home; do
    "$root/build/release/tunefall" --offscreen --data-dir "$data" --size 1080x2400 --scene "${menu%%:*}" --frames 240 \
      --screenshot "$shots/menu-house-banner-${menu#*:}.png"
  done
  kill "$backend"
  wait "$backend" 2>/dev/null || true
  rm -rf "$data"
}
hub_with_banner
