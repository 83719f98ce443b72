#!/usr/bin/env bash
# --audio-out: a scripted headless run's sound, written in game time. Twelve seconds of script
# give twelve seconds of sound, to the frame; a run that ends on a script error still leaves a
# complete file; a file that cannot be written is refused at the start.
# Usage: audio_out.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
u32() { od -A n -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }  # FILE OFFSET: a little-endian 32-bit field
check_wav() {  # FILE FRAMES
  local want=$((44 + $2 * 4)) size
  size=$(stat -c %s "$1")
  if [ "$size" -ne "$want" ] || [ "$(head -c 4 "$1")" != RIFF ] || [ "$(dd if="$1" bs=1 skip=8 count=8 2>/dev/null)" != "WAVEfmt " ] \
    || [ "$(u32 "$1" 4)" -ne $((want - 8)) ] || [ "$(u32 "$1" 24)" -ne 44100 ] || [ "$(u32 "$1" 40)" -ne $((want - 44)) ] \
    || [ "$(od -A n -t u2 -j 22 -N 2 "$1" | tr -d ' ')" -ne 2 ] || [ "$(od -A n -t u2 -j 34 -N 2 "$1" | tr -d ' ')" -ne 16 ]; then
    echo "FAIL: $1 is $size bytes (want $want), header: $(od -A d -t x1 -N 44 "$1" | head -3)"
    fail=1
  fi
}

printf 'wait 12\n' > "$work/twelve.play"
"$game" --headless --script "$work/twelve.play" --data-dir "$work/data" --fresh-data --audio-out "$work/twelve.wav" \
  > "$work/out" 2>&1 || { echo "FAIL: the 12 s run: $(cat "$work/out")"; fail=1; }
check_wav "$work/twelve.wav" 529200  # 12 s x 44100 frames

printf 'wait 1\nexpect state == NOWHERE\nwait 5\n' > "$work/broken.play"
status=0
"$game" --headless --script "$work/broken.play" --data-dir "$work/data" --audio-out "$work/broken.wav" \
  > "$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: a failed expectation gave status $status"; fail=1; }
check_wav "$work/broken.wav" 44100  # the second it ran

status=0
"$game" --headless --script "$work/twelve.play" --data-dir "$work/data" --audio-out "$work/no/such/folder.wav" \
  > "$work/out" 2>&1 || status=$?
if [ "$status" -ne 2 ] || ! grep -qF -- "--audio-out: cannot write $work/no/such/folder.wav" "$work/out"; then
  echo "FAIL: an unwritable file gave status $status and: $(cat "$work/out")"
  fail=1
fi

[ "$fail" -eq 0 ] && echo "audio out: 3 passed, 0 failed"
exit "$fail"
