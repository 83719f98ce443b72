#!/usr/bin/env bash
# A new game survives a restart: the new-game story (intro, the girl chosen, the first level
# won) is played, the game closes, and started again on the same save folder its title says
# Continue, the level is done, the gold is the same and the achievement earned is listed.
# Usage: new_game_restart.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"

cat > "$work/again.play" <<'PLAY'
until TITLE 10
expect title.canContinue == true
expect save.gender == 2
expect achievements[0] == FIRST_GRID
wait 2.7
key Return
until MAP 10
expect save.levels[0].id == 5x5_coin
expect save.levels[0].done == true
expect save.gold == 50
expect achievements[0] == FIRST_GRID
PLAY

"$game" --headless --script "$src/tests/scenarios/story_new_game.play" --data-dir "$data" --fresh-data \
  > "$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
grep -q "Achievement unlocked: FIRST_GRID." "$work/first.log" || {
  echo "the first run earned no FIRST_GRID"
  exit 1
}
"$game" --headless --script "$work/again.play" --data-dir "$data" > "$work/second.log" 2>&1 || {
  cat "$work/second.log"
  exit 1
}
echo "the restarted game continues: level done, 50 gold, FIRST_GRID listed"
