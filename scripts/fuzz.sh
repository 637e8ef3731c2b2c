#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer into
# build-fuzz/ (or $GB_FUZZ_BUILD_DIR) and runs each for a fixed number of
# runs from a seed corpus made from the assets. An input that crashes, leaks,
# hangs or runs out of memory is copied to tests/fuzz/regressions/<target>/,
# which the normal test suite replays, and the script fails.
#   GB_FUZZ_RUNS=N    runs of each target (default: a count per target, about
#                     a minute in all)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${GB_FUZZ_BUILD_DIR:-build-fuzz}

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing (scripts/install-deps.sh installs clang and libclang-rt-14-dev)" >&2
  exit 1
fi

targets=(content template skeleton script prefs)
# Runs per target, by how long one run takes: about a minute in all.
declare -A runs=([content]=1500 [template]=3000 [skeleton]=2000 [script]=100000 [prefs]=1500)

# Programs the build runs (the sound generator) carry the sanitizers too.
export ASAN_OPTIONS=detect_leaks=0
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DGB_FUZZ=ON -DGB_BUILD_TESTS=OFF \
  -DGB_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DGB_DEBUG_LINES=$([ "${GB_DEBUG_LINES:-0}" = 1 ] && echo ON || echo OFF)" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target gb_fuzz_corpus "${targets[@]/#/fuzz_}"
unset ASAN_OPTIONS

corpus=$build_dir/fuzz/corpus
found=0
for t in "${targets[@]}"; do
  work=$build_dir/fuzz/work/$t
  crashes=$build_dir/fuzz/crashes/$t
  rm -rf "$crashes" # what an earlier run found is kept already
  mkdir -p "$work" "$crashes"
  n=${GB_FUZZ_RUNS:-${runs[$t]}}
  echo "fuzz.sh: $t, $n runs"
  set +e
  GB_ASSETS=$build_dir/assets SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen \
    "$build_dir/tests/fuzz/fuzz_$t" -runs="$n" -timeout=10 -rss_limit_mb=2048 -seed=1 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "$corpus/$t" \
    >"$build_dir/fuzz/$t.log" 2>&1
  status=$?
  set -e
  tail -n 12 "$build_dir/fuzz/$t.log" | grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" || true
  shopt -s nullglob
  kept=("$crashes"/crash-* "$crashes"/leak-* "$crashes"/timeout-* "$crashes"/oom-*)
  shopt -u nullglob
  if [ ${#kept[@]} -gt 0 ] || [ $status -ne 0 ]; then
    found=1
    mkdir -p "tests/fuzz/regressions/$t"
    for f in "${kept[@]}"; do
      cp "$f" "tests/fuzz/regressions/$t/"
      echo "fuzz.sh: $t: $(basename "$f") kept in tests/fuzz/regressions/$t/" >&2
    done
    echo "fuzz.sh: $t failed; its log: $build_dir/fuzz/$t.log" >&2
  fi
done
exit $found
