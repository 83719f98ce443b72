#!/usr/bin/env bash
# The same play script with the same seed plays the same game: a fight with wrong fills, hits,
# a drop and its blinking, dumped on every frame, gives the same dumps twice in a row.
# Usage: same_seed_same_dumps.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "until TITLE 10"
  echo "wait 2.7"
  echo "key Return"
  echo "until INTRO 10"
  echo "key Escape"
  echo "key Right"
  echo "key Return"
  echo "until MAP 10"
  echo "warp 5x5_h_for_hero"
  echo "key Return"
  echo "keys 12 Return"
  echo "until LEVEL 10"
  # A minute of play at one dump a frame: the cursor walks the grid and fills (some fills are
  # wrong, so the monster answers with rolled hits), and after 20 s drops may fall.
  for i in $(seq 1 3600); do
    if [ $((i % 270)) -eq 0 ]; then
      echo "key Down"
    elif [ $((i % 90)) -eq 0 ]; then
      echo "key Right"
    elif [ $((i % 90)) -eq 45 ]; then
      echo "key X"
    else
      echo "frames 1"
    fi
    echo "dump"
  done
} > "$work/fight.play"

for run in 1 2; do
  "$game" --headless --seed 7 --script "$work/fight.play" --data-dir "$work/data$run" --fresh-data \
    2> "$work/log$run" | grep '^{' > "$work/dumps$run"
done
lines=$(wc -l < "$work/dumps1")
if [ "$lines" -lt 3600 ]; then
  echo "only $lines dumps were written" >&2
  exit 1
fi
# The fight really happened: the hero's life changed along the way.
if [ "$(grep -o '"life":[0-9]*' "$work/dumps1" | sort -u | wc -l)" -lt 2 ]; then
  echo "the hero's life never changed: no fight was dumped" >&2
  exit 1
fi
if ! cmp -s "$work/dumps1" "$work/dumps2"; then
  echo "the two runs differ, first at dump $(cmp "$work/dumps1" "$work/dumps2" | awk '{print $NF}'):" >&2
  diff "$work/dumps1" "$work/dumps2" | head -4 >&2
  exit 1
fi
echo "$lines dumps, the same in both runs"
