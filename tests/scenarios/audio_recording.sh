#!/usr/bin/env bash
# What a player hears from the title through the map into a level and back, recorded with
# --audio-out and measured with the synth tool: nothing reaches full scale, the effects stand
# above the music, and music plays on every screen. The only quiet is the won level's outcome
# panel, where the music has stopped for the fanfare (about 2.4 s before the map's tune).
# Usage: audio_recording.sh NONOQUEST NONOQUEST_SYNTH SOURCE_DIR
set -euo pipefail
game=$1 synth=$2 src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
script=$src/tests/scenarios/audio/title_map_level.play

record() {  # NAME [OPTION LEVEL]: the run, with one sound level set once the title shows
  local play=$work/$1.play
  if [ $# -eq 3 ]; then
    awk -v o="option $2 $3" '{print} /^wait/ && !done {print o; done=1}' "$script" > "$play"
  else
    cp "$script" "$play"
  fi
  "$game" --headless --script "$play" --data-dir "$work/data-$1" --fresh-data --audio-out "$work/$1.wav" \
    > "$work/$1.out" 2>&1 || { echo "FAIL: the $1 run: $(tail -5 "$work/$1.out")"; fail=1; }
  "$synth" measure "$work/$1.wav" --window 1 > "$work/$1.measure"
}
field() { sed -n "1s/.*$2 \(-\?[0-9.]*\) dBFS.*/\1/p" "$1"; }  # FILE peak|RMS: the whole file's figure
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

record all
record effects music 0
record music effects 0

if ! grep -q " 0 samples at full scale" "$work/all.measure" || ! below "$(field "$work/all.measure" peak)" -1; then
  echo "FAIL: the mix reaches full scale: $(head -1 "$work/all.measure")"
  fail=1
fi
# Music sits under the effects: the effects' peaks stand well above the music's.
music_peak=$(field "$work/music.measure" peak) effects_peak=$(field "$work/effects.measure" peak)
if ! below "$music_peak" "$(awk -v e="$effects_peak" 'BEGIN { print e - 6 }')"; then
  echo "FAIL: music peaks at $music_peak dBFS, effects at $effects_peak: the music is not under the effects"
  fail=1
fi
# Music on every screen: the music alone is never quiet for long but at the outcome panel.
quiet=$(sed -n 's/^longest stretch below -60 dBFS: \([0-9.]*\) s.*/\1/p' "$work/all.measure")
if ! below "$quiet" 3; then
  echo "FAIL: $quiet s of silence in the run: $(sed -n 2p "$work/all.measure")"
  fail=1
fi
silent_seconds=$(grep -c "RMS -inf\|RMS -[4-9][0-9]\.[0-9] dBFS" "$work/music.measure" || true)
total_seconds=$(grep -c "^ *[0-9.]* s  peak" "$work/music.measure")
if [ "$silent_seconds" -gt 4 ]; then
  echo "FAIL: the music is silent or faint in $silent_seconds of $total_seconds seconds:"
  cat "$work/music.measure"
  fail=1
fi
[ $fail -eq 0 ] && echo "audio recording: $(head -1 "$work/all.measure" | cut -d: -f2-); music peak $music_peak dBFS, effects peak $effects_peak dBFS"
exit $fail
