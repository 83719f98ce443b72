#!/usr/bin/env bash
# Winning the first level earns "FIRST_GRID" when the map is entered again; it is written to
# achievements.json beside the save and is still listed after a restart on the same folder,
# where meeting its rule again changes nothing.
# Usage: achievements_restart.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"

cat > "$work/win.play" <<'PLAY'
until TITLE 10
expect achievements == []
wait 2.7
key Return
# a new game: the intro skipped, the girl chosen
until INTRO 10
key Escape
key Right
key Return
until MAP 10
expect achievements == []
warp 5x5_coin
key Return
keys 12 Return  # through the level's intro dialog
until LEVEL 10
expect level.name == 5x5_coin
autosolve
frames 2
expect level.state == Won
# Done in the save, but the levels' rules are checked when the map is entered.
expect achievements == []
wait 3.2
key Return
until MAP 10
expect achievements[0] == FIRST_GRID
PLAY

cat > "$work/again.play" <<'PLAY'
until TITLE 10
expect achievements[0] == FIRST_GRID
wait 2.7
key Return
until MAP 10
expect achievements[0] == FIRST_GRID
expect map.selectedDone == true
dump
PLAY

"$game" --headless --script "$work/win.play" --data-dir "$data" --fresh-data > "$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
grep -q "Achievement unlocked: FIRST_GRID." "$work/first.log" || {
  echo "the first run did not log the unlock"
  exit 1
}
record=$(cat "$data/achievements.json")
[ "$record" = '{"version":1,"unlocked":["FIRST_GRID"]}' ] || {
  echo "achievements.json holds: $record"
  exit 1
}

"$game" --headless --script "$work/again.play" --data-dir "$data" > "$work/second.log" 2>&1 || { cat "$work/second.log"; exit 1; }
grep -q '"achievements":\["FIRST_GRID"\]' "$work/second.log" || {
  echo "the dump after the restart does not list FIRST_GRID alone"
  exit 1
}
if grep -q "Achievement unlocked" "$work/second.log"; then
  echo "the second run unlocked again:"
  grep "Achievement unlocked" "$work/second.log"
  exit 1
fi
[ "$(cat "$data/achievements.json")" = "$record" ] || {
  echo "the second run changed achievements.json"
  exit 1
}
echo "ok"
