#!/usr/bin/env bash
# Redraws the screens in docs/screenshots: offscreen, the front door (boot,
# the hub, its quit question, two toasts), the play screens (dialog,
# countdown, judgement, pause, revival offer) by playing into a story song,
# and on four screen shapes the overworld (the village mid-walk, the town just
# after the way in) and the menus (modes, week panel, song list, unlock
# screen, home, settings, rate prompt, ball store); under Xvfb, the overworld
# and two menus in a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" release --target tunefall_tests --target tunefall
shots="$root/docs/screenshots"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
TUNEFALL_SCREENSHOT_DIR="$shots" \
  "$root/build/release/tests/tunefall_tests" --gtest_filter='PlayScreens.*:FrontDoorScreens.*:Phones/WorldScreens.*:Phones/MenuScreens.*'

# In a window: the village walked up past the elder into the town, and two menus.
window() {
  local data
  data=$(mktemp -d)
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x2600x24" "$root/build/release/tunefall" --data-dir "$data" \
    --size 1080x2400 --frames "$1" --screenshot "$shots/$2" "${@:3}"
  rm -rf "$data"
}
window 100 window-village-walk.png --scene HomePlayer --hold up
window 395 window-town-arrival.png --scene HomePlayer --hold up
window 200 window-mode-select.png --scene ModeSelect
window 200 window-level-select.png --scene LevelSelect
