#!/usr/bin/env bash
# Start-up figures of a Release build: the time from process start to the title's first frame
# (logged by the game as "Title shown N ms after start."), wall time, and peak memory, headless
# and, when xvfb-run is available, in a window under Xvfb. Usage: bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNONOQUEST_TESTS=OFF -DNONOQUEST_BENCH=ON >/dev/null
cmake --build build/release --target nonoquest bench_idle_frame >/dev/null
bin=build/release/nonoquest
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

measure() {
  local label=$1; shift
  local shown=() rss=()
  for _ in $(seq "$runs"); do
    out=$( { /usr/bin/time -f "RSS %M" "$@" --script bench/title_once.play --draw-every-frame --data-dir "$data" --fresh-data; } 2>&1 )
    shown+=("$(echo "$out" | sed -n 's/.*Title shown \([0-9]*\) ms after start\./\1/p' | tail -1)")
    rss+=("$(echo "$out" | sed -n 's/^RSS \([0-9]*\)$/\1/p' | tail -1)")
  done
  printf '%-10s title shown after (ms): %s   peak RSS (MB): %s\n' "$label" "$(printf '%s ' "${shown[@]}")" \
    "$(for r in "${rss[@]}"; do printf '%s ' "$((r / 1024))"; done)"
}

measure headless "$bin" --headless
if command -v Xvfb >/dev/null 2>&1; then
  display=87
  while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=":$display" measure window "$bin"
  kill "$xvfb" 2>/dev/null || true
fi
build/release/bench/bench_idle_frame
