#!/usr/bin/env bash
# Redraws the screens in docs/screenshots: offscreen, the front door (boot,
# the hub, its quit question, two toasts), the play screens (dialog,
# countdown, judgement, pause, revival offer) by playing into a story song,
# the dialog, play and pause screens on five phone shapes,
# and the overworld (the village mid-walk, the town just after the way in) on
# four screen shapes; under Xvfb, the overworld in a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" release --target tunefall_tests --target tunefall
shots="$root/docs/screenshots"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
TUNEFALL_SCREENSHOT_DIR="$shots" \
  "$root/build/release/tests/tunefall_tests" --gtest_filter='*PlayScreens*:*FrontDoorScreens*:*WorldScreens*'

# In a window: walk up from the village's start, past the elder and on into the town.
window() {
  local data
  data=$(mktemp -d)
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x2600x24" "$root/build/release/tunefall" --data-dir "$data" \
    --size 1080x2400 --scene HomePlayer --hold up --frames "$1" --screenshot "$shots/$2"
  rm -rf "$data"
}
window 100 window-village-walk.png
window 395 window-town-arrival.png
