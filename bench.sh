#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark under bench/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
shopt -s nullglob
for bench in build/release/bench/bench_*; do
  echo "== ${bench##*/}"
  "$bench" "$@"
done
