#!/usr/bin/env bash
# Damaged files and odd values, one case a row: each gives its one logged error (naming the file
# and the field or line) and a game that starts and plays on, or, for a bad play script or
# option, a refusal with status 2 before anything runs. Every case runs on its own copy of the
# content and its own data folder.
# Usage: damaged_inputs.sh NONOQUEST SOURCE_DIR
set -uo pipefail
game=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Scripts the cases play.
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nwarp 5x5_coin\nkey Return\nkeys 12 Return\nuntil LEVEL 10\nexpect level.state == Play\ndump\n' >"$work/level.play"
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\ndump\n' >"$work/map.play"
# The first level cannot be played: back on the map, the second one still plays.
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nwarp 5x5_coin\nkey Return\nkeys 12 Return\nwait 1\nuntil MAP 10\nexpect map.message != ""\nwarp 5x5_h_for_hero\nkey Return\nkeys 12 Return\nuntil LEVEL 10\nexpect level.state == Play\n' >"$work/refused_level.play"
# A chest won: the gold it gives stays within what the save holds.
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nwarp 5x5_coin\nkey Return\nkeys 12 Return\nuntil LEVEL 10\nautosolve\nframes 2\nexpect level.state == Won\nwait 3.2\nkey Return\nuntil MAP 10\nexpect save.gold >= 0\nexpect save.gold <= 99999\n' >"$work/chest.play"
# The title tells of a save kept aside on its first visit only.
printf 'until TITLE 10\nexpect title.saveNotice != ""\ndump\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nexpect title.saveNotice == ""\n' >"$work/title_notice.play"
printf 'until TITLE 10\nexpect title.saveNotice == ""\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nexpect save.gold == 30\n' >"$work/no_notice.play"
# A game under way: the title continues it, straight to the map and its first level.
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil MAP 10\nwarp 5x5_coin\nkey Return\nkeys 12 Return\nuntil LEVEL 10\nexpect level.state == Play\ndump\n' >"$work/continued_level.play"
# A failed expectation prints what it found, the log included.
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\ndump\nexpect log == nothing\n' >"$work/failed_expect.play"
# A pointer far outside the window, on a level.
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nwarp 5x5_coin\nkey Return\nkeys 12 Return\nuntil LEVEL 10\nclick 900000 -900000\nmove -900000 900000\nframes 2\nexpect level.state == Play\n' >"$work/far_pointer.play"

content=
data=
prepare() {
  rm -rf "$work/content" "$work/data"
  cp -r "$src/content" "$work/content"
  mkdir -p "$work/data"
  content=$work/content
  data=$work/data
}
# Replaces one top-level field of a JSON file with a raw JSON text (jq-free: the shipped files
# keep one field a line).
set_field() {  # FILE KEY RAW
  sed -i -E "s/(\"$2\": *)[^,}]*/\1$3/" "$1"
}

# The errors a sound copy of the content logs with the same script (content still being drawn,
# say) are not the case's: each case counts only the errors beyond them.
baseline() {  # SCRIPT -> a file of the error lines of a sound run
  local script=$1 file=$work/baseline-$(basename "$1").txt
  if [ ! -f "$file" ]; then
    local sound=$work/sound
    rm -rf "$sound"
    mkdir -p "$sound/data"
    cp -r "$src/content" "$sound/content"
    { timeout 120 "$game" --headless --script "$script" --content "$sound/content" --data-dir "$sound/data" 2>&1 |
        grep '^error: ' | sed "s|$sound/|DIR/|g" >"$file"; } || true
  fi
  echo "$file"
}

passed=0
failed=0
# run NAME STATUS ERRORS TEXT SCRIPT [OPTION...]: the game's exit status, the number of logged
# errors and a text the output must hold.
run() {
  local name=$1 status=$2 errors=$3 text=$4 script=$5
  shift 5
  local out rc count
  out=$(timeout 120 "$game" --headless --script "$script" --content "$content" --data-dir "$data" "$@" 2>&1)
  rc=$?
  count=$(grep '^error: ' <<<"$out" | sed "s|$work/|DIR/|g" | grep -cvxF -f "$(baseline "$script")")
  local problem=
  [ "$rc" -eq "$status" ] || problem="exit status $rc, expected $status"
  [ "$count" -eq "$errors" ] || problem="$problem; $count errors logged, expected $errors"
  grep -qF -- "$text" <<<"$out" || problem="$problem; no \"$text\" in the output"
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    tail -25 <<<"$out"
    failed=$((failed + 1))
  else
    echo "ok   $name"
    passed=$((passed + 1))
  fi
}

# --- the tuning file
prepare; set_field "$content/Tweak.json" initialGold 1e400
run tuning_number_too_large_for_json 0 1 'Tweak.json: malformed JSON' "$work/level.play"
prepare; set_field "$content/Tweak.json" initialGold 1e20
run tuning_int_field_1e20 0 1 '"initialGold" must be a whole number from 0 to 99999' "$work/level.play"
prepare; set_field "$content/Tweak.json" monsterDamage 1.5
run tuning_int_field_fraction 0 1 '"monsterDamage" must be a whole number' "$work/level.play"
prepare; set_field "$content/Tweak.json" dropChanceEachPeriod '"often"'
run tuning_float_field_string 0 1 '"dropChanceEachPeriod" must be a number from 0 to 1' "$work/level.play"

# --- the save
for done in 1 '"yes"'; do
  prepare; printf '{"version":2,"levels":[{"id":"5x5_coin","done":%s,"rank":0}],"gold":12}' "$done" >"$data/save.json"
  run "save_done_$done" 0 1 'save.json: "levels[0].done" must be true or false' "$work/level.play"
done
prepare; printf '{"version":2,"gender":2,"levels":[{"id":"5x5_coin","done":null}],"gold":12}' >"$data/save.json"
run save_done_null_is_no_value 0 0 '"gold":12' "$work/continued_level.play"
prepare; printf '{"version":2,"gold":1e20,"preferences":{"IntValues":[{"id":"a","value":1e20}]}}' >"$data/save.json"
run save_ints_1e20 0 2 '"preferences.IntValues[0]" must be' "$work/level.play"
prepare; printf '{"version":2,"levels":[{"id":"\xff\xfe"}]}' >"$data/save.json"
run save_invalid_utf8_is_kept_aside 0 1 'save.json.damaged-' "$work/level.play"
prepare; printf '{"version":2,"gold":' >"$data/save.json"
run save_damaged_is_told_on_the_title 0 1 'and a new game begins' "$work/title_notice.play"
prepare; printf '{"version":2,"gold":77}' >"$data/save.json.bak"; printf '{"version":2,"gold":7' >"$data/save.json"
run save_damaged_goes_on_from_the_backup 0 1 '"gold":77' "$work/title_notice.play"
prepare; printf '{"version":1,"gold":500}' >"$data/save.json"
run save_version_1_is_kept_aside_quietly 0 0 'save.json.old-' "$work/no_notice.play"
prepare; mkfifo "$data/save.json"
run save_is_a_fifo 0 1 'not a regular file' "$work/level.play"
prepare; ln -s /dev/zero "$data/save.json"
run save_links_to_an_endless_device 0 1 'not a regular file' "$work/level.play"
prepare; long=$data/$(printf 'd%.0s' $(seq 1 300))/$(printf 'e%.0s' $(seq 1 300))/$(printf 'f%.0s' $(seq 1 300))/$(printf 'g%.0s' $(seq 1 300))/$(printf 'h%.0s' $(seq 1 300))
data=$long
# Three errors: the save cannot be read, the choice of hero cannot be written, and neither can
# the hero's place on the map when the level starts.
run data_folder_path_too_long 0 3 'File name too long' "$work/level.play"

# --- the map file
# A small world of its own: the doorstep, then two levels; WAYPOINT is the first level's record.
small_world() {  # WAYPOINT
  printf '{"cameraBox": {"min": [-10, -8], "max": [20, 8]}, "waypoints": [\n'
  printf ' {"type": "None", "biome": "Village", "position": [0, 0], "links": [1], "right": 1},\n'
  printf ' %s,\n' "$1"
  printf ' {"type": "Level", "levelName": "5x5_coin", "biome": "Village", "position": [8, 0], "left": 1}\n]}\n'
}
prepare; small_world '{"type": "Level", "levelName": "5x5_star", "biome": "Village", "position": [4, 0], "links": [2], "left": 0, "right": 2, "quest": {"condition": "Timer", "timeLimit": 1e400}}' >"$content/Map/world.json"
run map_number_too_large_for_json 0 1 'Map/world.json: malformed JSON' "$work/map.play"
prepare; small_world '{"type": "Level", "levelName": 5, "biome": "Village", "position": [4, 0], "links": [2], "left": 0, "right": 2}' >"$content/Map/world.json"
run map_level_of_the_wrong_type 0 2 '"waypoints[1].levelName" must be a string' "$work/level.play"
prepare; small_world '{"type": "Level", "levelName": "5x5_star", "biome": "Village", "position": [4, 0], "links": [2], "left": 0, "right": 2, "quest": {"condition": "Timer", "timeLimit": 2147483647}}' >"$content/Map/world.json"
run quest_time_limit_2147483647 0 1 '"waypoints[1].quest.timeLimit" must be a whole number from 0 to 86400' "$work/level.play"

# --- localization
prepare; sed -i 's/"Nonoquest"/1e400/' "$content/Localization/english.json"
run localization_number_too_large_for_json 0 1 'english.json: malformed JSON' "$work/level.play"
prepare; sed -i 's/"Nonoquest"/"Nono\xff\xfequest"/' "$content/Localization/english.json"
run localization_invalid_utf8_in_dump_and_expect 1 1 'expect log == nothing failed' "$work/failed_expect.play"

# --- level content and pictures
prepare; set_field "$content/Levels/5x5_coin/content.json" chestGoldMax 2147483647
run chest_gold_max_2147483647 0 1 '"chestGoldMax" must be a whole number from 0 to 99999' "$work/chest.play"
prepare; sed -i -E '/^rows/,$ { /^rows/! s/[^b]/b/g }' "$content/Levels/5x5_coin/picture.pxl"  # b is an empty colour
run picture_without_a_filled_cell 0 1 'has no filled cell' "$work/refused_level.play"
prepare; printf 'not a png' >"$content/Levels/5x5_coin/picture.png"; rm -f "$content/Levels/5x5_coin/picture.pxl"
# the map reports the picture once when it lays out the level's frame, the level once when played
run picture_png_unreadable 0 2 'not a PNG file' "$work/refused_level.play"
prepare; cp "$src/fuzz/seeds/png/coin.png" "$content/Levels/5x5_coin/picture.png"; rm -f "$content/Levels/5x5_coin/picture.pxl"
printf '\377\377' | dd of="$content/Levels/5x5_coin/picture.png" bs=1 seek=18 conv=notrunc status=none
run picture_png_claiming_a_huge_size 0 2 'larger than 8192x8192' "$work/refused_level.play"
prepare; printf 'other:1\nno colon here\n' >"$content/config.txt"
run config_line_without_colon 0 1 'config.txt:2: expected "key:value"' "$work/map.play"
prepare
run pointer_far_outside_the_window 0 0 '' "$work/far_pointer.play"

# --- play scripts and options: refused before anything runs
prepare
for line in 'wait inf' 'wait nan' 'wait 1e9' 'until MAP inf' 'click 1e300 -1e300'; do
  printf '%s\n' "$line" >"$work/bad.play"
  run "script: $line" 2 0 'bad.play:1:' "$work/bad.play"
done
run 'option: --dt nan' 2 0 '--dt' "$work/map.play" --dt nan
run 'option: --seed -1' 2 0 '--seed' "$work/map.play" --seed -1
run 'option: --seed 2^64' 2 0 '--seed' "$work/map.play" --seed 18446744073709551616
run 'option: --size 640x480junk' 2 0 '--size' "$work/map.play" --size 640x480junk
mkdir -p "$work/folder.play"
run 'option: --script FOLDER' 2 0 'cannot read the play script' "$work/folder.play"

echo "damaged inputs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
