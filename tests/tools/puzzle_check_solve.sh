# check and solve on small hand-made clue files with one, none and several solutions.
tool=$1
data=$2/tests/tools/data
. "$(dirname "$0")/lib.sh"

expect_status 0 "$tool" check "$data/one_solution.non"
expect_in "$work/out" "size: 5x5"
expect_in "$work/out" "rows: 1 | 3 | 5 | 1 | 1"
expect_in "$work/out" "columns: 1 | 2 | 5 | 2 | 1"
expect_in "$work/out" "solutions: unique"
expect_in "$work/out" "line logic: solves it"
expect_in "$work/out" "difficulty: "

expect_status 1 "$tool" check "$data/two_solutions.non"
expect_in "$work/out" "solutions: more than one"
expect_status 1 "$tool" check "$data/no_solution.non"
expect_in "$work/out" "solutions: none"
expect_status 1 "$tool" check "$data/wrong_goal.non"
expect_in "$work/out" "goal: differs from the solution"

# Unique, but only probing gets there.
expect_status 0 "$tool" check "$data/needs_search.non"
expect_in "$work/out" "line logic: stalls"

# Several files: every one is reported, the worst status wins.
expect_status 1 "$tool" check "$data/one_solution.non" "$data/two_solutions.non"
expect_in "$work/out" "== $data/one_solution.non"
expect_in "$work/out" "== $data/two_solutions.non"

# Pictures and text grids are checked the same way.
expect_status 0 "$tool" check "$data/coin.pxl"
expect_in "$work/out" "rows: 3 | 2,2 | 1,1,1 | 2,2 | 3"

expect_status 0 "$tool" solve "$data/one_solution.non"
expect_same "$work/out" "..#..
.###.
#####
..#..
..#.."

expect_status 1 "$tool" solve "$data/no_solution.non"
expect_same "$work/out" "no solution"

expect_status 1 "$tool" solve "$data/two_solutions.non"
expect_same "$work/out" "multiple solutions
#.
.#

.#
#."

expect_status 0 "$tool" solve "$data/needs_search.non"
expect_same "$work/out" "###..
...##
...##
..###
###.."

# A hard random 25x25 puzzle with no time at all: undecided, never stuck.
awk 'BEGIN { srand(11); print "random"; print ""; print "25 25"; print "";
             for (y = 0; y < 25; y++) { line = ""; for (x = 0; x < 25; x++) line = line (x ? " " : "") (rand() < 0.5 ? "C" : ".");
                                        print line } }' >"$work/random.txt"
expect_status 0 "$tool" convert "$work/random.txt" "$work/random.non"
expect_status 1 "$tool" --time-limit 0 check "$work/random.non"
expect_in "$work/out" "solutions: undecided"
expect_status 1 "$tool" solve --time-limit 0 "$work/random.non"
expect_same "$work/out" "undecided"

finish
