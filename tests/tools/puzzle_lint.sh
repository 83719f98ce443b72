# lint, the pictures: every level under Levels has a framed size, one solution, and line logic
# solves it. (The records and shared files: puzzle_content_checks.sh.)
tool=$1
source=$2
data=$source/tests/tools/data
. "$(dirname "$0")/lib.sh"

# The game's own levels are clean, named explicitly and by default.
expect_status 0 "$tool" lint "$source/content"
expect_status 0 "$tool" lint

# The same check fails the game's content as soon as one of its pictures breaks a rule.
cp -r "$source/content" "$work/content"
cp "$data/lint_content/Levels/5x5_two_solutions/picture.pxl" "$work/content/Levels/5x5_mug/picture.pxl"
expect_status 1 "$tool" lint "$work/content"
expect_in "$work/out" "$work/content/Levels/5x5_mug/picture.pxl: more than one solution"
rm -rf "$work/content"

content=$data/lint_content
expect_status 1 "$tool" lint "$content"
expect_in "$work/out" "$content/Levels/5x5_wrong_size/art.pxl: the grid is 6x6"
expect_in "$work/out" "$content/Levels/5x5_two_solutions/picture.pxl: more than one solution"
expect_in "$work/out" "$content/Levels/5x5_needs_search/picture.pxl: line logic alone does not solve it"
expect_in "$work/out" "$content/Levels/5x5_no_content_json: no content.json"
expect_in "$work/out" "$content/Levels/5x5_missing_picture/content.json: no level picture"
expect_in "$work/out" "$content/Levels/5x5_escapes/content.json: \"levelDesign\" \"../../outside\" leaves the content folder"
expect_in "$work/out" "$content/Levels/5x5_all_empty/picture.pxl: no cell is filled: the puzzle is solved before it starts"
# The fixture has no world map (puzzle_map_lint.sh lints maps).
expect_in "$work/out" "$content/Map/world.json: missing: the world map's waypoints"
# One line per problem, and none for the good levels.
lines=$(wc -l <"$work/out")
[ "$lines" -eq 8 ] || { echo "FAIL: $lines problem lines, expected 8"; failures=$((failures + 1)); }
if grep -q "5x5_good\|5x5_default_picture" "$work/out"; then
  echo "FAIL: a good level was reported"
  failures=$((failures + 1))
fi
expect_in "$work/err" "lint: 9 levels, 8 problems"

expect_status 2 "$tool" lint "$data/lint_broken"
expect_in "$work/out" "bad_json/content.json: not valid JSON"
expect_in "$work/out" "bad_picture/picture.pxl:6: unknown palette character"

expect_status 2 "$tool" lint "$work/nowhere"
expect_in "$work/out" "no Levels folder"

finish
