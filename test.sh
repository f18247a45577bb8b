#!/usr/bin/env bash
# Builds everything, runs the fuzz targets for a bounded time each, then every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

if [[ -d fuzz ]]; then
  scripts/fuzz.sh "${VORLA_FUZZ_SECONDS:-20}"
fi

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd build/release
ctest -j "$jobs" --output-on-failure --timeout 300 --no-tests=error
