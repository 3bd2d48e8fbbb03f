#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. Arguments go to the game;
# see `build/release/tunefall --help`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# A window needs a display; without one the game would run unseen.
needs_display=1
for argument in "$@"; do
  case "$argument" in
    --headless | --offscreen | --help) needs_display=0 ;;
  esac
done
if [ "$needs_display" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TEXT'
run.sh: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set),
so the game's window cannot open. Draw offscreen instead, for example:
  SDL_VIDEODRIVER=dummy build/release/tunefall --offscreen --frames 300 --screenshot shot.png --song tutorial
or run the window in a virtual display:
  xvfb-run -a -s "-screen 0 1280x2600x24" tools/run.sh
TEXT
  exit 2
fi

"$root/tools/setup.sh"
"$root/tools/build.sh" release --target tunefall
exec "$root/build/release/tunefall" "$@"
