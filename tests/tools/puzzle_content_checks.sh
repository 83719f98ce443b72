# lint, the records and shared files: names, picture sizes and copies, opponents and their art,
# chests, the registry, the titles and the drop tables. One fixture level or entry per problem.
tool=$1
source=$2
content=$source/tests/tools/data/lint_records
. "$(dirname "$0")/lib.sh"

expect_status 1 "$tool" lint "$content"
# Each line as lint prints it, after "$content/"; the good chest and the 10x10 quest give none.
expected=$(cat <<'LINES'
Levels/Bad_Name: the name "Bad_Name" is not lower snake case
Levels/apple: a story level's name starts with its size (5x5_, 10x10_, 15x15_, 20x15_ or 20x20_): "apple"
Levels/quest_21: a quest is named quest_01 to quest_20, not "quest_21"
Levels/10x10_small/picture.pxl: the grid is 5x5 but the level's name says 10x10
Levels/5x5_copy/picture.pxl: the same cells as level 10x10_small
Levels/5x5_gap/content.json: "monsterPrefab2" is set but "monsterPrefab" is empty
Levels/5x5_poor_chest/content.json: a chest level needs "chestGoldMax" above 0, the gold of its first win
Levels/5x5_poor_chest/content.json: "chestGoldMin" is -3; it may not be below -2
Levels/5x5_two_bosses/content.json: a boss level has exactly one template, not 2
Levels/5x5_weak_monster/content.json: "attackTimer" must be above 0 seconds
Levels/5x5_weak_monster/content.json: "monsterLifeWeigth2" is 0; a monster's weight is at least 1
Art/Bosses/boss_tiny: no blast (.pxl or .png) for template "boss_tiny"
Levels/5x5_no_art/content.json: template "monster_ghost" has no art folder Art/Monsters/monster_ghost
descriptionRegistry.json: "5x5_gone" has no level folder Levels/5x5_gone
descriptionRegistry.json: "5x5_boss" is listed twice
Levels/5x5_unlisted: not listed in descriptionRegistry.json
Localization/english.json: no term "5x5_untitled", the title of level 5x5_untitled
DropRates.json: biome Village drops AdditionalHeart (6), which is only sold, never dropped
DropRates.json: biome Plain has no item with a positive weight
DropRates.json: biome Cave has more than one entry
DropRates.json: biomeDrops[5] names no biome (Village to Volcano)
DropRates.json: no entry for biome Forest
Map/world.json: missing: the world map's waypoints
LINES
)
while IFS= read -r line; do
  expect_in "$work/out" "$content/$line"
done <<<"$expected"
want=$(printf '%s\n' "$expected" | wc -l)
got=$(wc -l <"$work/out")
[ "$got" -eq "$want" ] || { echo "FAIL: $got problem lines, expected $want"; failures=$((failures + 1)); }
if grep -q "Levels/5x5_good_chest\|Levels/quest_01" "$work/out"; then
  echo "FAIL: a good level was reported"
  failures=$((failures + 1))
fi
expect_in "$work/err" "lint: 15 levels, $want problems"

# Without the shared files every one of them is missing, and nothing else breaks.
mkdir -p "$work/bare/Levels/5x5_x"
cp "$content/Levels/5x5_good_chest/"* "$work/bare/Levels/5x5_x/"
sed -i 's|5x5_good_chest|5x5_x|' "$work/bare/Levels/5x5_x/content.json"
expect_status 1 "$tool" lint "$work/bare"
expect_in "$work/out" "$work/bare/descriptionRegistry.json: missing"
expect_in "$work/out" "$work/bare/Localization/english.json: missing"
expect_in "$work/out" "$work/bare/DropRates.json: missing"
expect_in "$work/out" "$work/bare/Map/world.json: missing"
expect_in "$work/err" "lint: 1 levels, 4 problems"

finish
