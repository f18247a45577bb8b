#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each over its seed corpus for
# the given number of seconds. A crash fails the run and leaves the input in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
shopt -s nullglob
targets=(build/fuzz/fuzz/fuzz_*)
((${#targets[@]})) || exit 0
pids=()
for target in "${targets[@]}"; do
  name=${target##*/}
  seeds=fuzz/corpus/${name#fuzz_}
  work=build/fuzz/corpus-run/$name
  mkdir -p "$work" "$seeds"
  ( cd build/fuzz && "../../$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$name-" "../../$work" "../../$seeds" >"$name.log" 2>&1 ) &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz target ${targets[$i]##*/} failed; see build/fuzz/${targets[$i]##*/}.log"
    tail -n 30 "build/fuzz/${targets[$i]##*/}.log"
    failed=1
  fi
done
echo "fuzzing: ${#targets[@]} targets, ${seconds}s each"
exit "$failed"
