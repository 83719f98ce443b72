# Every reader refuses bad input with one clear error naming the file (and the line), exit 2,
# never a crash or a hang.
tool=$1
data=$2/tests/tools/data
. "$(dirname "$0")/lib.sh"

# expect_refused FILE TEXT: check and solve both exit 2 with TEXT on stderr.
expect_refused() {
  for command in check solve; do
    expect_status 2 "$tool" "$command" "$1"
    expect_in "$work/err" "$2"
  done
}

expect_status 0 "$tool" convert "$data/coin.pxl" "$work/coin.png"
head -c 40 "$work/coin.png" >"$work/truncated.png"
expect_refused "$work/truncated.png" "$work/truncated.png: truncated PNG"
head -c 20 "$work/coin.png" >"$work/stub.png"
expect_refused "$work/stub.png" "$work/stub.png: truncated PNG"
# The header is whole but the picture data is cut in the middle.
size=$(stat -c %s "$work/coin.png")
{ head -c $((size - 20)) "$work/coin.png"; printf 'IEND'; } >"$work/cut.png"
expect_refused "$work/cut.png" "$work/cut.png: "
echo "not a picture at all" >"$work/text.png"
expect_refused "$work/text.png" "$work/text.png: not a PNG file"
# A PNG header that claims 100000 x 100000 pixels is refused before anything is decoded.
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00\x00\x00\x00\x00\x00\x00IEND' >"$work/huge.png"
expect_refused "$work/huge.png" "100000x100000 pixels"

expect_refused "$data/unknown_character.pxl" "unknown_character.pxl:6: unknown palette character 'x'"
expect_refused "$data/ragged_rows.pxl" "ragged_rows.pxl:6: row is 2 pixels wide"
# 40x40 is fine for the tool; one cell beyond 200 a side is not.
expect_status 0 "$tool" check "$data/forty_square.pxl"
{ printf 'palette\n. #ffffff empty\n# #000000 filled\nrows\n'; for i in 1 2; do printf '#%.0s' $(seq 201); echo; done; } >"$work/wide.pxl"
expect_refused "$work/wide.pxl" "wide.pxl: the picture is 201x2 pixels; a puzzle has at most 200 cells a side"

expect_refused "$data/missing_columns.non" "missing_columns.non: missing the \"columns\" section"
expect_refused "$data/clue_too_long.non" "clue_too_long.non:4: the clue 2,2 needs more than the 3 cells of its row"
expect_refused "$data/absurd_size.non" "absurd_size.non:1: width 100000 is outside 1 to 200"

expect_refused "$data/bad_row.txt" "bad_row.txt:6: the row has 4 cells, the grid is 3 wide"

expect_refused "$work/absent.non" "absent.non: no such file"
mkdir "$work/folder.non"
expect_refused "$work/folder.non" "folder.non: not a regular file"
expect_refused "$data/lint_content/Levels/good_5x5/content.json" "unknown format"

# Random bytes in every format: refused or read, never a crash.
for format in png pxl txt non xml g cwd; do
  head -c 3000 /dev/urandom >"$work/noise.$format"
  timeout 20 "$tool" check "$work/noise.$format" >/dev/null 2>&1
  status=$?
  if [ "$status" -ne 2 ]; then
    echo "FAIL: noise.$format gave status $status"
    failures=$((failures + 1))
  fi
done

expect_status 2 "$tool" frobnicate
expect_status 2 "$tool" check
expect_status 0 "$tool" --help

finish
