#!/usr/bin/env bash
# Checks the include layers, builds everything, runs the fuzz targets for a
# bounded time each, then every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)
# The layers first: a second to say what a long build would only hide.
scripts/check_layers.py

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

if [[ -d fuzz ]]; then
  scripts/fuzz.sh "${VORLA_FUZZ_SECONDS:-20}"
fi

# Mesa keeps a shader cache in the home folder unless told not to; tests write only into temporary folders.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true
cd build/release
ctest -j "$jobs" --output-on-failure --timeout 300 --no-tests=error
