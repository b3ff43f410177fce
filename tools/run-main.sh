#!/usr/bin/env bash
# Sets up, builds and runs Tessivane's main job on its built-in default.
# Until the board runs, that job is the interpreter benchmark.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh"
"$root/build/bench/cpu_bench"
