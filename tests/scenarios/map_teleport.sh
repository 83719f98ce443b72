#!/usr/bin/env bash
# Teleporting to a biome reached earlier: a save whose every level up to the desert is done,
# the hero on the village's gate. By keys, the gate opens the popup, Down five times picks the
# desert, confirm sends the hero to the desert's gate, whence he walks to its first level but
# no further. Then the same by the mouse alone: a tap on the hero's own gate, a click on the
# desert's entry, taps on the waypoints.
# Usage: map_teleport.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

done_levels="5x5_coin 5x5_h_for_hero 5x5_mug 5x5_star 5x5_apple 5x5_twinkle 5x5_bell 5x5_house 5x5_heart
5x5_horse 5x5_sun 5x5_carrot 5x5_wheat 10x10_windmill 10x10_cow 10x10_sunflower 10x10_hay_cart 10x10_beehive
10x10_pig 10x10_key 10x10_acorn 10x10_pine_tree 10x10_mushroom 10x10_owl 10x10_fox 10x10_honey_pot 10x10_stag
10x10_squirrel 10x10_axe 10x10_winged_boot 10x10_frog 10x10_cattail 10x10_dragonfly 10x10_cauldron
10x10_lantern 15x15_turtle 15x15_witch_hut 15x15_rowboat 15x15_snail 15x15_goblin 15x15_pickaxe
15x15_mine_cart 15x15_crystal 15x15_bat 15x15_skull 15x15_diamond 15x15_torch 15x15_miner_helmet
15x15_spellbook 15x15_wizard"
records=""
for l in $done_levels; do records="$records${records:+,}{\"id\":\"$l\",\"done\":true,\"rank\":0}"; done
write_save() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  printf '%s' "{\"numMaxLifeItems\":0,\"map\":{\"currentWaypointIndex\":1},\"version\":2,\"gender\":1,\
\"levels\":[$records],\"items\":{\"_items\":[],\"_capacity\":5},\"rewards\":[],\"gold\":300,\"numMistakes\":0,\
\"numBeaten\":0,\"preferences\":{\"BoolValues\":[],\"IntValues\":[],\"FloatValues\":[],\"StringValues\":[]}}" \
    > "$work/data/save.json"
}

cat > "$work/keys.play" <<'PLAY'
until TITLE 10
expect title.canContinue == true
wait 2.7
key Return
until MAP 10
expect map.waypoint == 1
expect map.type == Teleporter
# every biome up to the desert is open, the desert's first level is the last open waypoint
expect map.unlocked[72] == 72
expect map.unlockedCount == 73
wait 0.5
key Return
frames 2
expect map.inner == Teleportation
# the entries of the biomes not reached are skipped: Down past the desert wraps to the village,
# and choosing it teleports the hero to the gate he stands on
keys 6 Down
key Return
wait 2
expect map.inner == Navigation
expect map.waypoint == 1
# cancel closes the popup
key Return
frames 2
expect map.inner == Teleportation
key Escape
frames 2
expect map.inner == Navigation
expect state == MAP
key Return
frames 2
keys 5 Down
key Return
wait 2
expect map.inner == Navigation
expect map.waypoint == 71
expect map.biome == Desert
expect map.type == Teleporter
key Right
wait 2
expect map.waypoint == 72
expect map.levelName == 15x15_cactus
key Right
wait 2
expect map.waypoint == 72
expect map.active == 72
PLAY

cat > "$work/mouse.play" <<'PLAY'
until TITLE 10
wait 2.7
# the title's first entry, Continue, 85 px below the middle of a 1920x1080 window
move 960 626
frames 2
click
until MAP 10
expect map.waypoint == 1
wait 0.5
# a tap on the hero's own gate opens the popup
tap-waypoint 1
frames 2
expect map.inner == Teleportation
# a locked entry does nothing
tap-teleport 7
wait 2
expect map.inner == Teleportation
expect map.waypoint == 1
tap-teleport 5
wait 2
expect map.inner == Navigation
expect map.waypoint == 71
expect map.biome == Desert
tap-waypoint 72
wait 2
expect map.waypoint == 72
tap-waypoint 73
wait 2
expect map.waypoint == 72
expect map.active == 72
PLAY

for script in keys mouse; do
  write_save
  "$game" --headless --script "$work/$script.play" --data-dir "$work/data" > "$work/$script.log" 2>&1 || {
    cat "$work/$script.log"
    exit 1
  }
done
echo "teleported to the desert's gate by keys and by the mouse"
