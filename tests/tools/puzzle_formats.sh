# The clue formats other solvers and the web collections use: read, written, and refused with
# the line named.
tool=$1
data=$2/tests/tools/data
. "$(dirname "$0")/lib.sh"

cross="..#..
.###.
#####
..#..
..#.."
# The same cross in four clue formats.
for file in one_solution.non cross.g cross.cwd cross_lists.non; do
  expect_status 0 "$tool" solve "$data/$file"
  expect_same "$work/out" "$cross"
  expect_status 0 "$tool" check "$data/$file"
  expect_in "$work/out" "columns: 1 | 2 | 5 | 2 | 1"
done

# The XML example: clues and goal agree.
expect_status 0 "$tool" check "$data/coin.xml"
expect_in "$work/out" "rows: 3 | 2,2 | 1,1,1 | 2,2 | 3"
expect_in "$work/out" "solutions: unique"
expect_status 0 "$tool" solve "$data/coin.pxl"
coin=$(cat "$work/out")

# Written and read back in every clue format; XML keeps the title and the goal.
for format in xml g cwd non; do
  expect_status 0 "$tool" convert "$data/coin.xml" "$work/coin.$format"
  expect_status 0 "$tool" solve "$work/coin.$format"
  expect_same "$work/out" "$coin"
done
expect_in "$work/coin.xml" "<title>Coin</title>"
expect_in "$work/coin.xml" "|.XXX.|"
expect_in "$work/coin.g" "# Coin"
# An XML goal that is not the solution is reported, as a .non goal is.
sed 's/|X.X.X|/|XXXXX|/' "$data/coin.xml" >"$work/wrong_goal.xml"
expect_status 1 "$tool" check "$work/wrong_goal.xml"
expect_in "$work/out" "goal: differs from the solution"

# Bad input: one line on stderr naming the file and the line, exit 2.
expect_refused() {
  expect_status 2 "$tool" check "$data/$1"
  expect_in "$work/err" "$1$2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: $1 gave more than one line"; failures=$((failures + 1)); }
}
expect_refused colour.xml ":3: a puzzle of 3 colours; only black and white ones are read"
expect_refused bad_count.xml ":6: \"one\" is not a group length"
expect_refused unclosed.xml ":5: not well-formed XML"
expect_refused bad_clue.g ":5: \"2x\" is not a group length"
expect_refused short.cwd ": the file lists 2 row and 1 column clues, the puzzle has 2 and 2"

# A puzzle without a filled cell is a problem, in any format.
expect_status 1 "$tool" check "$data/empty.non"
expect_same "$work/err" "$data/empty.non: no cell is filled: the puzzle is solved before it starts"
expect_status 0 "$tool" convert "$data/empty.non" "$work/empty.png"
expect_status 1 "$tool" check "$work/empty.png"
expect_in "$work/err" "no cell is filled"

# Large puzzles: a 120x80 picture through the clue formats and back.
{ printf 'palette\n. #ffffff empty\n# #000000 filled\nrows\n'
  awk 'BEGIN { srand(5); for (y = 0; y < 80; y++) { line = ""; for (x = 0; x < 120; x++) line = line (rand() < 0.8 ? "#" : "."); print line } }'
} >"$work/large.pxl"
expect_status 0 "$tool" solve "$work/large.pxl"
large=$(cat "$work/out")
expect_status 0 "$tool" convert "$work/large.pxl" "$work/large.xml"
expect_status 0 "$tool" solve "$work/large.xml"
expect_same "$work/out" "$large"
expect_status 0 "$tool" convert "$work/large.xml" "$work/large.png"
expect_status 0 "$tool" check "$work/large.png"
expect_in "$work/out" "size: 120x80"

finish
