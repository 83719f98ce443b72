# lint, the world map: a small content folder made from the game's own levels, whose clean map
# lints clean, then one broken map per case, each with the lines it must give.
tool=$1
source=$2
. "$(dirname "$0")/lib.sh"

base=$work/base
mkdir -p "$base/Levels" "$base/Map" "$base/Localization" "$base/Art/Bosses"
for level in 5x5_coin quest_02 20x20_victory; do cp -r "$source/content/Levels/$level" "$base/Levels/"; done
cp -r "$source/content/Art/Bosses/boss_vorrax" "$base/Art/Bosses/"
cp "$source/content/DropRates.json" "$base/"
echo '{"descriptionNames": ["5x5_coin", "quest_02", "20x20_victory"], "descriptions": [{}, {}, {}]}' \
  >"$base/descriptionRegistry.json"
cat >"$base/Localization/english.json" <<'JSON'
{"terms": {"5x5_coin": "Coin", "quest_02": "Egg", "20x20_victory": "Victory", "chara_farmer_hobb": "Hobb",
 "shop_name_village": "Store", "quest_condition_perfect": "No mistakes", "pnj_outro_fail": "Oh no",
 "pnj_intro_already_done": "Thanks", "dlg_5x5_coin_01": "Hello", "chara_hero": "Hero"}}
JSON
# One waypoint a line: waypoint N is line N + 2, so that each case edits the waypoints it breaks.
cat >"$base/Map/world.json" <<'JSON'
{"waypoints": [
{"type": "None", "biome": "Village", "position": [0, 0], "links": [1], "right": 1},
{"type": "Teleporter", "biome": "Village", "position": [2, 0], "links": [2], "left": 0, "right": 2},
{"type": "Level", "levelName": "5x5_coin", "biome": "Village", "position": [4, 0], "links": [3, 4], "left": 1, "down": 3, "right": 4, "dialog": {"parts": [{"textID": "dlg_5x5_coin_01", "charaNameID": "chara_hero"}]}},
{"type": "Level", "levelName": "quest_02", "biome": "Village", "position": [4, -2], "up": 2, "quest": {"condition": "Perfect", "characterName": "chara_farmer_hobb"}},
{"type": "Shop", "biome": "Village", "shopName": "shop_name_village", "position": [6, 0], "links": [5], "left": 2, "right": 5},
{"type": "Teleporter", "biome": "Plain", "position": [8, 0], "links": [6], "left": 4, "right": 6},
{"type": "Level", "levelName": "20x20_victory", "biome": "Plain", "position": [10, 0], "left": 5}
]}
JSON
expect_status 0 "$tool" lint "$base"
expect_in "$work/err" "lint: 3 levels, 0 problems"

map=$base/Map/world.json
# broken NAME STATUS LINES 'SED SCRIPT' 'A LINE IT GIVES' [ANOTHER LINE...]: lint of the base with
# the map edited by the script exits STATUS with LINES lines on stdout, among them the ones given.
broken() {
  local name=$1 status=$2 lines=$3 script=$4
  shift 4
  rm -rf "$work/case" && cp -r "$base" "$work/case"
  sed -i "$script" "$work/case/Map/world.json"
  expect_status "$status" "$tool" lint "$work/case"
  for line in "$@"; do expect_in "$work/out" "$work/case/$line"; done
  local got
  got=$(wc -l <"$work/out")
  [ "$got" -eq "$lines" ] || { echo "FAIL: $name: $got lines, expected $lines"; sed 's/^/  | /' "$work/out"; failures=$((failures + 1)); }
}

broken unreachable 1 1 '7s/"links": \[6\], //; 7s/, "right": 6//; 8s/, "left": 5//' \
  'Map/world.json: waypoint 6 (20x20_victory) cannot be walked to from waypoint 0'
broken no_level_folder 1 2 '5s/quest_02/quest_03/' \
  'Map/world.json: waypoint 3 (quest_03): its quest names no level folder Levels/quest_03' \
  'Map/world.json: no waypoint plays level quest_02'
broken level_twice 1 3 '8s/20x20_victory/5x5_coin/' \
  'Map/world.json: waypoint 6 (5x5_coin): the level is played at waypoint 2 already' \
  'Map/world.json: no waypoint plays level 20x20_victory' \
  'Map/world.json: no waypoint plays 20x20_victory, the last level'
broken shop_with_level 1 1 '6s/"type": "Shop",/"type": "Shop", "levelName": "shop",/' \
  'Map/world.json: waypoint 4 (shop): a Shop plays no level; leave its "levelName" empty'
broken teleporter_wrong_biome 1 2 '7s/Plain/Forest/' \
  'Map/world.json: waypoint 5 (Teleporter of Forest) is teleporter 1 (button tp1) but stands in Forest; teleporter k stands in biome k' \
  'Map/world.json: Plain has 0 teleporters; each biome has one'
broken teleporter_not_first 1 1 '6s/Village/Plain/' \
  'Map/world.json: waypoint 5 (Teleporter of Plain) is not the first stop of Plain; waypoint 4 (Shop of Plain) comes before it'
broken biome_split 1 3 '5s/Village/Plain/' \
  'Map/world.json: waypoint 4 (Shop of Village) is in Village, whose waypoints came before; a biome'"'"'s waypoints follow each other' \
  'Map/world.json: waypoint 5 (Teleporter of Plain) is in Plain, whose waypoints came before; a biome'"'"'s waypoints follow each other' \
  'Map/world.json: waypoint 5 (Teleporter of Plain) is not the first stop of Plain; waypoint 3 (quest_02) comes before it'
broken victory_not_last 1 1 '8s/"left": 5}/"left": 5, "links": [7], "right": 7},/; 8a {"type": "None", "biome": "Plain", "position": [12, 0], "left": 6}' \
  'Map/world.json: 20x20_victory is waypoint 6; it must be the last one, 7'
# The stored links still lead there, so the waypoint can be walked to.
broken same_place 1 5 '5s/\[4, -2\]/[4, 0]/' \
  'Map/world.json: waypoint 3 (quest_02) stands on the same place as waypoint 2' \
  'Map/world.json: waypoint 2 (5x5_coin): "down" is waypoint 3 but the links and positions resolve it to none'
broken no_way_back 1 2 '5s/"up": 2, //' \
  'Map/world.json: waypoint 2 (5x5_coin): "down" leads to waypoint 3, whose "up" does not lead back' \
  'Map/world.json: waypoint 3 (quest_02): "up" is none but the links and positions resolve it to waypoint 2'
broken wrong_way 1 6 '5s/\[4, -2\]/[4, 2]/' \
  'Map/world.json: waypoint 2 (5x5_coin): "down" leads to waypoint 3, which does not lie that way' \
  'Map/world.json: waypoint 2 (5x5_coin): "up" is none but the links and positions resolve it to waypoint 3'
broken lost_link 1 6 '5s/\[4, -2\]/[5, -0.5]/' \
  'Map/world.json: waypoint 2 (5x5_coin): the link to waypoint 3 is lost; another link leaves right as well' \
  'Map/world.json: waypoint 3 (quest_02): "left" is none but the links and positions resolve it to waypoint 2'
broken listed_twice 1 1 '5s/"up": 2,/"links": [2], "up": 2,/' \
  'Map/world.json: waypoint 3 (quest_02): the link to waypoint 2 is listed twice'
broken missing_term 1 1 '5s/chara_farmer_hobb/chara_nobody/' \
  'Localization/english.json: no term "chara_nobody", the quest giver of waypoint 3 (quest_02)'
broken reader_problem 1 1 '8s/"left": 5/"left": 5, "links": [9]/' \
  'Map/world.json: "waypoints[6].links[0]" must be the index of another waypoint, 0 to 6'
broken unusable 2 2 '2s/"None"/"Castle"/' \
  'Map/world.json: "waypoints[0].type" must be None, Level, Shop or Teleporter' \
  'Map/world.json: the world map is not used'
broken not_json 2 1 '1s/{/[/' 'Map/world.json: not valid JSON (at byte'

rm "$map"
expect_status 1 "$tool" lint "$base"
expect_in "$work/out" "$base/Map/world.json: missing: the world map's waypoints"

finish
