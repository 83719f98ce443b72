#!/usr/bin/env bash
# The cheats answer in a development build only. On the map of a new game, typing "unlockall"
# opens the whole map at once and writes every level but the quests' as done into the save;
# typing "devmenu" shows the development commands, whose first button does the same. A release
# build, given the same keystrokes, keeps the map as a new game has it, shows no commands and
# writes no level done.
# Usage: cheats_by_build_kind.sh DEVELOPMENT_GAME RELEASE_GAME SOURCE_DIR
# (DEVELOPMENT_GAME is empty when the build is a release configuration: only the refusal runs.)
set -euo pipefail
dev_game=$1
release_game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

to_map='until TITLE 10
wait 2.7
key Return
until INTRO 10
key Escape
key Right
key Return
until MAP 10
wait 0.5
expect map.unlockedCount == 3'

cat > "$work/typed.play" <<PLAY
$to_map
type unlockall
frames 2
expect map.unlockedCount == MAP_OPEN
quit
PLAY

cat > "$work/menu.play" <<PLAY
$to_map
type devmenu
frames 2
DEV expect devCommands.shown == true
DEV expect devCommands.buttons == 2
DEV expect devCommands.selected == Command0
DEV shot dev_commands
# the list takes the confirm: the map does not start the level under the hero
key Return
frames 2
DEV expect devCommands.shown == false
expect map.unlockedCount == MAP_OPEN
expect state == MAP
quit
PLAY

# run GAME KIND SCRIPT: plays SCRIPT with the expectations of KIND (dev or release).
run() {
  local game=$1 kind=$2 script=$3 open dev_lines
  if [ "$kind" = dev ]; then open=141; dev_lines='s/^DEV //'; else open=3; dev_lines='/^DEV /d'; fi
  sed -e "s/MAP_OPEN/$open/" -e "$dev_lines" "$work/$script.play" > "$work/$kind-$script.play"
  rm -rf "$work/data"
  if ! "$game" --headless --script "$work/$kind-$script.play" --data-dir "$work/data" --fresh-data \
    --shots "$work/shots" > "$work/out.txt" 2>&1; then
    echo "FAIL: $kind build, $script"
    cat "$work/out.txt"
    exit 1
  fi
  local done_records
  done_records=$(grep -o '"done":true' "$work/data/save.json" | wc -l || true)
  if [ "$kind" = dev ] && [ "$done_records" -lt 100 ]; then
    echo "FAIL: $kind build, $script: the save holds $done_records levels done, not every level"
    exit 1
  fi
  if [ "$kind" = release ] && [ "$done_records" -ne 0 ]; then
    echo "FAIL: the release build wrote $done_records levels done after $script"
    exit 1
  fi
  echo "ok: $kind build, $script ($done_records levels done in the save)"
}

if [ -n "$dev_game" ]; then
  run "$dev_game" dev typed
  run "$dev_game" dev menu
  [ -s "$work/shots/dev_commands.png" ] || { echo "FAIL: no screenshot of the commands"; exit 1; }
fi
run "$release_game" release typed
run "$release_game" release menu
echo "PASS"
