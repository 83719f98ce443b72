# convert between pixel art, PNG, text grids and clue files, and back.
tool=$1
data=$2/tests/tools/data
. "$(dirname "$0")/lib.sh"

expect_status 0 "$tool" solve "$data/coin.pxl"
cp "$work/out" "$work/coin.cells"
coin=$(cat "$work/coin.cells")

for format in png txt non pxl; do
  expect_status 0 "$tool" convert "$data/coin.pxl" "$work/coin.$format"
  expect_status 0 "$tool" solve "$work/coin.$format"
  expect_same "$work/out" "$coin"
done

# A chain through every format ends where it started.
expect_status 0 "$tool" convert "$work/coin.png" "$work/chain.txt"
expect_status 0 "$tool" convert "$work/chain.txt" "$work/chain.non"
expect_status 0 "$tool" convert "$work/chain.non" "$work/chain.pxl"
expect_status 0 "$tool" convert "$work/chain.pxl" "$work/chain.png"
expect_status 0 "$tool" solve "$work/chain.png"
expect_same "$work/out" "$coin"

# Pixel art to pixel art keeps the colours.
expect_in "$work/coin.pxl" "#f5cf5aff empty"
expect_in "$work/coin.pxl" "#a8650fff filled"
# A clue file records its solution as the goal.
expect_in "$work/coin.non" 'goal "'

# Clues without exactly one solution make no picture.
expect_status 1 "$tool" convert "$data/two_solutions.non" "$work/two.png"
expect_in "$work/err" "multiple solutions"
[ ! -e "$work/two.png" ] || { echo "FAIL: two.png was written"; failures=$((failures + 1)); }

expect_status 2 "$tool" convert "$data/coin.pxl" "$work/coin.bmp"
expect_in "$work/err" "unknown format"

finish
