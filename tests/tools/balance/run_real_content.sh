# The balance run on the game's own content, with one try a level: it reads every level of the
# map and writes its table, CSV and plot.
tool=$1
source=$2
. "$source/tests/tools/lib.sh"

expect_status 0 "$tool" "$source/content" --tries 1 --seed 3 --out "$work/report"
rows=$(grep -c '^| [0-9]' "$work/out")
[ "$rows" -eq 120 ] || { echo "FAIL: $rows level rows, expected 120"; failures=$((failures + 1)); }
expect_in "$work/out" "| 1 | 5x5_coin | Village | 5x5 | chest |"
expect_in "$work/out" "| 120 | 20x20_victory | Volcano | 20x20 | boss |"
expect_in "$work/err" "balance: 120 levels, 1 tries each, seed 3"
for f in balance.md balance.csv balance.png; do
  [ -s "$work/report/$f" ] || { echo "FAIL: no $f"; failures=$((failures + 1)); }
done
[ "$(head -c 4 "$work/report/balance.png" | tail -c 3)" = "PNG" ] || { echo "FAIL: balance.png is no PNG"; failures=$((failures + 1)); }
[ "$(wc -l <"$work/report/balance.csv")" -eq 121 ] || { echo "FAIL: the CSV has no line per level"; failures=$((failures + 1)); }

# The same seed gives the same figures for a level, whatever else runs (the curve column, fitted
# on the levels run, aside).
cp "$work/out" "$work/first"
expect_status 0 "$tool" "$source/content" --tries 1 --seed 3 --level 5x5_coin,10x10_key
grep -F "| 10x10_key |" "$work/first" | cut -d'|' -f1-13 >"$work/want"
grep -F "| 10x10_key |" "$work/out" | cut -d'|' -f1-13 >"$work/got"
[ -s "$work/got" ] || { echo "FAIL: no 10x10_key row"; failures=$((failures + 1)); }
cmp -s "$work/want" "$work/got" || { echo "FAIL: 10x10_key differs between two runs of seed 3"; failures=$((failures + 1)); }

expect_status 2 "$tool" "$work/nowhere" --tries 1
expect_status 2 "$tool" --bag Sword
finish
