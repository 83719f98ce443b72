#!/usr/bin/env bash
# Levels that cannot be played: a name without content, a picture of a size the game does not
# frame, a biome without its file; then malformed tuning, level descriptions and config. Each is one clear error, and the game returns to the map
# instead of staying behind the covered screen. Runs on a copy of the content with those faults.
# Usage: broken_content.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/content" "$work/content"
content=$work/content

# A world of four levels in a row from the doorstep; the script warps onto each one.
cat > "$content/Map/world.json" <<'JSON'
{"cameraBox": {"min": [-10, -8], "max": [30, 8]},
 "waypoints": [
  {"type": "None", "biome": "Village", "position": [0, 0], "links": [1], "right": 1},
  {"type": "Level", "levelName": "no_such_level", "biome": "Village", "position": [4, 0], "links": [2], "left": 0, "right": 2},
  {"type": "Level", "levelName": "7x7_odd", "biome": "Village", "position": [8, 0], "links": [3], "left": 1, "right": 3},
  {"type": "Level", "levelName": "5x5_coin", "biome": "Volcano", "position": [12, 0], "links": [4], "left": 2, "right": 4},
  {"type": "Level", "levelName": "5x5_h_for_hero", "biome": "Village", "position": [16, 0], "left": 3}
 ]}
JSON
mkdir -p "$content/Levels/7x7_odd"
printf '{"levelDesign": "Levels/7x7_odd/picture"}\n' > "$content/Levels/7x7_odd/content.json"
{
  printf 'palette\n. #ffffff empty\n# #000000 filled\nrows\n'
  for _ in 1 2 3 4 5 6 7; do printf '#.#.#.#\n'; done
} > "$content/Levels/7x7_odd/picture.pxl"
rm -f "$content/Biomes/Volcano.json"

cat > "$work/broken.play" <<'PLAY'
until TITLE 10
wait 2.7
key Return
until INTRO 10
key Escape
key Right
key Return
until MAP 10
# a level name without content
warp 1
key Return
wait 1
until MAP 10
expect map.message != ""
# a picture of a size the game does not frame
warp 2
key Return
wait 1
until MAP 10
# a biome without its file
warp 3
key Return
wait 1
until MAP 10
# and a sound level still plays
warp 4
key Return
until LEVEL 10
expect level.state == Play
PLAY

out=$("$game" --headless --script "$work/broken.play" --content "$content" --data-dir "$work/data" --fresh-data 2>&1) || {
  echo "$out"
  echo "the broken-content play script failed"
  exit 1
}
fail=0
for expected in 'Level "no_such_level" cannot be played' \
                'Level "7x7_odd" cannot be played: the game has no frame for a 7x7 grid' \
                'Biomes/Volcano.json is missing'; do
  if ! grep -q "$expected" <<<"$out"; then
    echo "missing log line: $expected"
    fail=1
  fi
done
[ $fail -eq 0 ] || { echo "$out"; exit 1; }
echo "broken content: 3 faults reported, back to the map each time"

# Start-up records that are malformed: the game still reaches its title, the map and a level.
printf '{ "initialGold": ' > "$content/Tweak.json"
printf '[1, 2' > "$content/descriptionRegistry.json"
printf 'level\nlevel:\n' > "$content/config.txt"
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nwarp 4\nkey Return\nuntil LEVEL 10\nexpect level.state == Play\n' > "$work/startup.play"
out=$("$game" --headless --script "$work/startup.play" --content "$content" --data-dir "$work/data" --fresh-data 2>&1) || {
  echo "$out"
  echo "the game did not reach a level with broken start-up records"
  exit 1
}
for expected in 'Tweak.json: malformed JSON' 'descriptionRegistry.json: malformed JSON'; do
  grep -q "$expected" <<<"$out" || { echo "missing log line: $expected"; echo "$out"; exit 1; }
done
echo "broken start-up records: reported, and the game plays on"
