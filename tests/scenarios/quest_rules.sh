#!/usr/bin/env bash
# Quest conditions in a level: a Perfect quest fails at the first wrong fill and a Timer quest
# when its time has run out, counted from the first grid input; the level goes on, and a win
# then does not mark the level done. Only the world's last level leads to the ending, which goes
# on to the map. Runs on a copy of the content whose map offers quests, with the world's last
# level standing in as a 5x5 so that it is quick to solve.
# Usage: quest_rules.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/content" "$work/content"
last=20x20_victory  # the world's last level: the level descriptions name it last
rm -rf "$work/content/Levels/$last"
cp -r "$work/content/Levels/5x5_coin" "$work/content/Levels/$last"
# The doorstep, three plays of the coin (a Perfect quest, a Timer quest, none) and the world's
# last level, each warped onto.
cat > "$work/content/Map/world.json" <<'JSON'
{"cameraBox": {"min": [-10, -8], "max": [30, 8]},
 "waypoints": [
  {"type": "None", "biome": "Village", "position": [0, 0], "links": [1], "right": 1},
  {"type": "Level", "levelName": "5x5_coin", "biome": "Village", "position": [4, 0], "links": [2], "left": 0, "right": 2,
   "quest": {"condition": "Perfect", "characterName": "chara_granny_wren"}},
  {"type": "Level", "levelName": "5x5_coin", "biome": "Village", "position": [8, 0], "links": [3], "left": 1, "right": 3,
   "quest": {"condition": "Timer", "timeLimit": 2, "characterName": "chara_granny_wren"}},
  {"type": "Level", "levelName": "5x5_coin", "biome": "Village", "position": [12, 0], "links": [4], "left": 2, "right": 4},
  {"type": "Level", "levelName": "20x20_victory", "biome": "Volcano", "position": [16, 0], "left": 3}
 ]}
JSON
cat > "$work/quests.play" <<'PLAY'
until TITLE 10
wait 2.7
key Return
until INTRO 10
key Escape
key Right
key Return
until MAP 10
# Perfect: one wrong fill fails the quest; the level goes on and can still be won.
warp 1
key Return
# the giver (no lines of its own here) and the offer: accepted
key Return
key Return
until LEVEL 10
expect level.quest.condition == Perfect
expect level.quest.failed == false
key X
expect level.cells[4] == !....
expect level.quest.failed == true
expect level.state == Play
autosolve
frames 2
expect level.state == Won
wait 3.2
key Return
until MAP 10
expect map.selectedDone == false
# the shared fail line, read to its end
frames 2
expect map.inner == QuestOutro
key Return
key Return
frames 2
expect map.inner == Navigation
# Timer: the clock waits for the first grid input, then the quest fails after its limit.
warp 2
key Return
key Return
key Return
until LEVEL 10
expect level.quest.condition == Timer
wait 3
expect level.quest.failed == false
expect level.quest.remainingTime == 2
key C
wait 2.2
expect level.quest.failed == true
expect level.quest.remainingTime <= 0
expect level.state == Play
autosolve
frames 2
expect level.state == Won
wait 3.2
key Return
until MAP 10
expect map.selectedDone == false
# the shared fail line, read to its end
frames 2
expect map.inner == QuestOutro
key Return
key Return
frames 2
expect map.inner == Navigation
# Without a quest the same win counts; the third of the list is not the world's last level:
# back to the map, no ending.
warp 3
key Return
until LEVEL 10
autosolve
frames 2
expect level.state == Won
wait 3.2
key Return
until MAP 10
expect map.selectedDone == true
# The world's very last level leads to the ending, and the ending on to the map.
warp 4
key Return
until LEVEL 10
autosolve
frames 2
expect level.state == Won
wait 3.2
key Return
until ENDING 10
wait 0.5
# The ending's pages turn on Return; Escape leaves it at any page.
key Return
frames 2
key Escape
until MAP 10
expect map.selectedDone == true
PLAY
"$game" --headless --script "$work/quests.play" --content "$work/content" --data-dir "$work/data" --fresh-data >/dev/null
echo "quest rules: Perfect and Timer quests fail as they should, a failed quest's win does not count, only the world's last level ends the game"
