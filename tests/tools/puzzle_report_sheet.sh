# report: one line of figures per level in registry order; sheet: every picture on one PNG.
tool=$1
source=$2
data=$source/tests/tools/data
. "$(dirname "$0")/lib.sh"

# Figures worked out by hand: the sparkle's rows settle its middle column and row, the columns
# then all but the four corners of the inner square (15 of 25); the second sweep finishes it.
# The search puzzle's first sweep settles the middle column and two cells beside it (7 of 25).
expect_status 2 "$tool" report "$data/lint_content"
expect_in "$work/out" "5x5_good                 5x5            2        60 %  52 %"
expect_in "$work/out" "5x5_needs_search         5x5     stalls@2        28 %  52 %"
expect_in "$work/out" "5x5_wrong_size           6x6            1       100 % 100 %"
expect_in "$work/err" "5x5_no_content_json/content.json"
# Registry order, not folder order.
expect_status 2 "$tool" report "$data/lint_records"
order=$(sed 1d "$work/out" | cut -d' ' -f1 | tr '\n' ' ')
want="10x10_small 5x5_boss 5x5_copy 5x5_gap 5x5_good_chest 5x5_no_art 5x5_poor_chest 5x5_two_bosses 5x5_untitled 5x5_weak_monster Bad_Name apple quest_01 quest_21 5x5_boss "
[ "$order" = "$want" ] || { echo "FAIL: report order '$order'"; failures=$((failures + 1)); }
expect_in "$work/out" "quest_01                 10x10          1       100 %  60 %"
expect_in "$work/err" "Levels/5x5_gone/content.json"

# The game's own levels: a line for each listed level.
expect_status 0 "$tool" report "$source/content"
listed=$(sed -n '/descriptionNames/p' "$source/content/descriptionRegistry.json" | grep -o '"[a-z0-9_]\+"' | wc -l)
[ "$(sed 1d "$work/out" | wc -l)" -eq "$listed" ] || { echo "FAIL: report lines"; failures=$((failures + 1)); }

# The colour of pixel (X, Y), Y from the top, of a picture converted to pixel art.
pixel_at() {
  local ch
  ch=$(awk -v y="$3" '/^rows/ { r = 1; next } r && n++ == y { print; exit }' "$1" | cut -c$(($2 + 1)))
  awk -v c="$ch" '/^rows/ { exit } $1 == c { print $2 }' "$1"
}

# A sheet of the sparkle alone is small enough to read back: its 5x5 cells scaled by 32 fill
# the 160-pixel tile at (8, 8) in the picture's own colours, the name under it.
mkdir -p "$work/one/Levels"
cp -r "$data/lint_content/Levels/5x5_good" "$work/one/Levels/"
echo '{"descriptionNames": ["5x5_good"], "descriptions": []}' >"$work/one/descriptionRegistry.json"
expect_status 0 "$tool" sheet "$work/one.png" "$work/one"
expect_in "$work/err" "sheet: 1 levels, 176x192 pixels"
expect_status 0 "$tool" convert "$work/one.png" "$work/one.pxl"
for probe in "2 2 #2a2a30ff sheet" "24 24 #ffffffff empty_cell" "88 24 #e8b030ff filled_cell" \
  "57 172 #f0f0f0ff label" "57 171 #2a2a30ff above_label"; do
  set -- $probe
  got=$(pixel_at "$work/one.pxl" "$1" "$2")
  [ "$got" = "$3" ] || { echo "FAIL: $4 pixel ($1, $2) is '$got', expected $3"; failures=$((failures + 1)); }
done

# Every listed entry gets a tile, ten to a row of 168 by 184-pixel cells; one without a level
# folder keeps its tile empty and the status says so.
expect_status 2 "$tool" sheet "$work/sheet.png" "$data/lint_records"
expect_in "$work/err" "sheet: 16 levels, 1688x376 pixels"
expect_in "$work/err" "Levels/5x5_gone/content.json"
expect_status 2 "$tool" sheet "$work/sheet.bmp" "$data/lint_content"
expect_in "$work/err" "the sheet is written as .png"

finish
