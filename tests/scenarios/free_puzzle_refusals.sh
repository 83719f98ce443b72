#!/usr/bin/env bash
# Puzzle files the game will not play are refused before it starts, with status 2 and a message
# saying why: several solutions, none, or a size the game does not frame.
# Usage: free_puzzle_refusals.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
expect_refusal() {  # FILE TEXT
  local status=0
  "$game" --headless --data-dir "$work/data" --puzzle "$1" >"$work/out" 2>&1 || status=$?
  if [ "$status" -ne 2 ] || ! grep -qF "$2" "$work/out"; then
    echo "FAIL: $1 gave status $status and: $(cat "$work/out")"
    fail=1
  fi
}
expect_refusal "$src/tests/scenarios/puzzles/two_ways.non" "more than one solution"
expect_refusal "$src/tests/tools/data/no_solution.non" "no solution"
printf 'width 7\nheight 7\nrows\n7\n7\n7\n7\n7\n7\n7\ncolumns\n7\n7\n7\n7\n7\n7\n7\n' > "$work/seven.non"
expect_refusal "$work/seven.non" "the game frames puzzles of 5x5, 10x10, 15x15, 20x15, 20x20 cells"
printf 'width 40\nheight 5\nrows\n40\n40\n40\n40\n40\ncolumns\n' > "$work/wide.non"
for _ in $(seq 40); do echo 5 >> "$work/wide.non"; done
expect_refusal "$work/wide.non" "at most 32 cells a side"
expect_refusal "$work/missing.non" "missing.non"
[ "$fail" -eq 0 ] && echo "free puzzle refusals: 5 passed, 0 failed"
exit "$fail"
