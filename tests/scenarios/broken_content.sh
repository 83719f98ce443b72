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

cat > "$content/Map/levels.json" <<'JSON'
{"levels": [
  {"level": "no_such_level", "biome": "Village"},
  {"level": "7x7_odd", "biome": "Village"},
  {"level": "5x5_coin", "biome": "Volcano"},
  {"level": "5x5_coin", "biome": "Village"}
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
key Return
until MAP 10
expect map.message != ""
# a picture of a size the game does not frame
key Right
key Return
until MAP 10
# a biome without its file
key Right
key Return
until MAP 10
# and a sound level still plays
key Right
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
printf 'until TITLE 10\nwait 2.7\nkey Return\nuntil INTRO 10\nkey Escape\nkey Right\nkey Return\nuntil MAP 10\nkey Right\nkey Right\nkey Right\nkey Return\nuntil LEVEL 10\nexpect level.state == Play\n' > "$work/startup.play"
out=$("$game" --headless --script "$work/startup.play" --content "$content" --data-dir "$work/data" --fresh-data 2>&1) || {
  echo "$out"
  echo "the game did not reach a level with broken start-up records"
  exit 1
}
for expected in 'Tweak.json: malformed JSON' 'descriptionRegistry.json: malformed JSON'; do
  grep -q "$expected" <<<"$out" || { echo "missing log line: $expected"; echo "$out"; exit 1; }
done
echo "broken start-up records: reported, and the game plays on"
