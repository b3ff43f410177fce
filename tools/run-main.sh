#!/usr/bin/env bash
# Sets up, builds and runs Tessivane's main job on its built-in default: the
# build's test ROM set played headless for five seconds of game time (300
# frames), writing the last picture and the sound into build/main-job/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh"
out="$root/build/main-job"
mkdir -p "$out"
# The job's own working folder: settings.ini and eeprom.nv are looked up there.
cd "$out"
"$root/build/frontend/tessivane" "$root/build/testrom/testrom.zip" \
  --headless 300 picture.ppm 2 --wav sound.wav
echo "main job: picture $out/picture.ppm (640x448), sound $out/sound.wav (48 kHz stereo)"
