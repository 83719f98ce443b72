#!/usr/bin/env bash
# A quest offered, accepted, won and paid: the giver's two lines with the giver's name, the offer
# with the quest's name and condition (the choice moves between accept and decline), the level
# with its quest, the reward in the save at the win (the gold on top of what the level earned,
# the item among the free shop rewards, written to the file at once, so a game closed on the win
# panel keeps it), the giver's closing line back on the map with nothing paid twice. Asked
# again, the giver only says the already-done line, and nothing more is paid.
# Usage: map_quest_won.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/won.play" <<'PLAY'
until TITLE 10
wait 2.7
key Return
until INTRO 10
key Escape
key Right
key Return
until MAP 10
warp quest_01
key Return
frames 2
expect map.inner == QuestIntro
expect map.dialog.visible == true
expect map.dialog.speaker == "Shepherdess Dilly"
expect map.dialog.portraitRight == false
expect map.dialog.line == 0
key Return
key Return
expect map.dialog.line == 1
expect map.dialog.speaker == "Shepherdess Dilly"
key Return
key Return
frames 2
expect map.dialog.visible == false
expect map.inner == QuestPopup
expect map.quest.offer == true
expect map.quest.levelName == "The Runaway Lamb"
expect map.quest.condition == "Beat the clock!"
expect map.quest.choice == accept
key Right
expect map.quest.choice == refuse
key Left
expect map.quest.choice == accept
key Return
until LEVEL 10
expect level.quest.condition == Timer
autosolve
frames 2
expect level.state == Won
expect level.quest.failed == false
dump
wait 3.2
key Return
until MAP 10
frames 2
expect map.inner == QuestOutro
expect map.dialog.speaker == "Shepherdess Dilly"
expect map.dialog.line == 0
expect map.selectedDone == true
dump
key Return
key Return
frames 2
expect map.inner == Navigation
expect map.quest.current == false
# Asked again: the already-done line, then walking; no offer, no second reward.
key Return
frames 2
expect map.inner == QuestIntro
key Return
key Return
frames 2
expect map.inner == Navigation
expect map.quest.offer == false
dump
PLAY
"$game" --headless --script "$work/won.play" --data-dir "$work/data" --fresh-data >"$work/out.txt"
python3 - "$work/out.txt" "$work/won_gold" <<'PY'
import json, sys
dumps = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
assert len(dumps) == 3, f"three dumps expected, found {len(dumps)}"
won, back, again = dumps
reward_gold, half_heart = 20, 1  # quest_01 pays 20 gold and a half heart
# Paid at the win: the item is in the save before the map is reached.
assert won["save"]["rewards"] == [half_heart], won["save"]["rewards"]
open(sys.argv[2], "w").write(str(won["save"]["gold"]))
assert back["save"]["gold"] == won["save"]["gold"], (won["save"]["gold"], back["save"]["gold"])
assert back["save"]["rewards"] == [half_heart], back["save"]["rewards"]
assert back["map"]["dialog"]["text"].startswith("Clover"), back["map"]["dialog"]["text"]
assert again["save"]["gold"] == back["save"]["gold"] and again["save"]["rewards"] == [half_heart]
PY
# The reward is in the file too, not only in memory.
python3 -c "import json,sys; s=json.load(open(sys.argv[1])); assert s['rewards']==[1], s['rewards']" "$work/data/save.json"
# Closed on the win panel: the file already holds the reward.
sed -n '1,/^expect level.quest.failed == false$/p' "$work/won.play" > "$work/closed.play"
"$game" --headless --script "$work/closed.play" --data-dir "$work/closed" --fresh-data >/dev/null
python3 -c "import json,sys; s=json.load(open(sys.argv[1])); assert s['rewards']==[1] and s['gold']==int(open(sys.argv[2]).read()), s" \
  "$work/closed/save.json" "$work/won_gold"
echo "quest won: offered, accepted, won, paid once, the closing line, then the already-done line"
