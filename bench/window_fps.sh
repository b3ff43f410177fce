#!/bin/sh
# Frames shown per second against the emulation's, read from the program's own
# statistics line: the windowed program under a virtual X display with the
# software renderer in a 1920 x 1080 window, HD textures at x4, bezel on.
#
# usage: bench/window_fps.sh [BUILD_DIR] [SECONDS] [ROTATION]
#   BUILD_DIR  holds frontend/tessivane and testrom/testrom.zip (default: build)
#   SECONDS    how long the program runs (default 32: three statistics lines)
#   ROTATION   the rotation setting, 0 or 90 (default 0)
set -eu

build=$(cd "${1:-build}" && pwd)
seconds=${2:-32}
rotation=${3:-0}
program="$build/frontend/tessivane"
romset="$build/testrom/testrom.zip"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
[ -f "$romset" ] || { echo "no test ROM set at $romset" >&2; exit 1; }

dir=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
tries=0
until [ -s "$dir/display" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 200 ] || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done

# Window scale 7 is fitted to the screen's width: 1920 x 1080 either way up.
printf 'window_scale=7\nrender_scale=4\nhd_textures=1\nbezel=1\nbezel_controls=1\nbezel_status=1\nscanlines=1\nrotation=%s\n' \
  "$rotation" >"$dir/settings.ini"
(
  cd "$dir"
  DISPLAY=":$(cat display)" SDL_VIDEO_DRIVER=x11 SDL_AUDIO_DRIVER=dummy \
    "$program" "$romset" --renderer software 2>err.txt &
  pid=$!
  sleep "$seconds"
  kill -TERM "$pid"
  wait "$pid" || true
)

grep -q ' shown ' "$dir/err.txt" || { cat "$dir/err.txt" >&2; echo "no statistics line" >&2; exit 1; }
grep '^video driver' "$dir/err.txt" || true
# The first line covers the start-up; the ones after it are steady.
grep ' shown ' "$dir/err.txt" | awk -v rotation="$rotation" '
  {
    for (i = 1; i < NF; i++) {
      if ($i == "fps") emu = $(i + 1)
      if ($i == "shown") { shown = $(i + 1); sub("/s", "", shown) }
      if ($i == "present") present = $(i + 1)
      if ($i == "render") render = $(i + 1)
    }
    printf "line %d: emulation %.1f fps, shown %.1f/s (%.1f%%), render ms avg/max %s, present %s\n",
           NR, emu, shown, 100 * shown / emu, render, present
    if (NR > 1) { emu_sum += emu; shown_sum += shown; n++ }
  }
  END {
    if (n == 0) { print "too short for a steady line"; exit 1 }
    printf "1920x1080 software, HD x4, bezel, rotation %d: shown %.1f/s against %.1f fps: %.1f%%\n",
           rotation, shown_sum / n, emu_sum / n, 100 * shown_sum / emu_sum
  }'
