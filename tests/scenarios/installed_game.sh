#!/usr/bin/env bash
# The game as cmake --install lays it out, played from there. The build is installed into a
# temporary prefix, which is then moved elsewhere (the installed game finds its data relative to
# itself, so a prefix can move); the source tree is hidden from the game behind an empty mount in
# a private mount namespace (unshare), so neither the content nor the fonts beside the sources
# can be read; the installed game then plays the boot script to the title, the map and a level
# from a folder outside the tree. Without unshare the source tree stays readable, and the test
# relies on the game's own log line naming the content folder it read.
# Also: the layout (bin/, share/nonoquest/, the desktop entry, the icons at every size, the
# AppStream metadata, checked by appstreamcli), --version, and the installed puzzle tool.
# Usage: installed_game.sh BUILD_DIR SOURCE_DIR. Exit 77 (skipped) only when appstreamcli is
# not installed and cannot be (scripts/setup installs it); every other check has run by then.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
app_id=org.nonoquest.Nonoquest

cmake --install "$build" --prefix "$work/first" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }
mkdir -p "$work/moved"
mv "$work/first" "$work/moved/prefix"
prefix=$work/moved/prefix

for f in bin/nonoquest bin/nonoquest-puzzle share/nonoquest/Tweak.json share/nonoquest/Levels/5x5_coin/picture.pxl \
  share/nonoquest/gamecontrollerdb.txt share/nonoquest/fonts/DejaVuSans.ttf \
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/nonoquest" ] || fail "the game is not executable"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_side() { od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}'; }
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_side "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_side "$icon")"
done
grep -q "^Icon=$app_id$" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
grep -q "^Exec=nonoquest$" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry runs something else"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
fi

# --version: the build's text, a 7-character commit of this repository (or "unknown").
version=$(cd "$work" && "$prefix/bin/nonoquest" --version | head -1)
[[ $version =~ ^nonoquest\ [0-9]+\.[0-9]+\ ([0-9a-f]{7})(-dirty)?$|^nonoquest\ [0-9]+\.[0-9]+\ unknown$ ]] ||
  fail "--version printed \"$version\""
if [ -n "${BASH_REMATCH[1]:-}" ] && command -v git > /dev/null && git -C "$src" rev-parse --git-dir > /dev/null 2>&1; then
  git -C "$src" cat-file -e "${BASH_REMATCH[1]}^{commit}" 2> /dev/null || fail "${BASH_REMATCH[1]} is no commit of $src"
fi
echo "ok: $version"

# The boot script plays from a folder outside the tree, with the sources hidden when possible.
cp "$src/tests/scenarios/boot.play" "$work/boot.play"
mkdir -p "$work/elsewhere"
play=("$prefix/bin/nonoquest" --headless --script "$work/boot.play" --data-dir "$work/data" --fresh-data
  --shots "$work/shots")
hidden=no
if unshare -rm true 2> /dev/null; then
  hidden=yes
  # shellcheck disable=SC2016
  runner=(unshare -rm bash -c 'mount -t tmpfs none "$1" && shift && cd "$1" && shift && [ ! -e "$0" ] && exec "$@"'
    "$src/content/Tweak.json" "$src" "$work/elsewhere")
else
  runner=(bash -c 'cd "$1" && shift && exec "$@"' _ "$work/elsewhere")
fi
if ! "${runner[@]}" "${play[@]}" > "$work/play.log" 2>&1; then
  tail -40 "$work/play.log"
  fail "the installed game did not play the boot script (source tree hidden: $hidden)"
fi
grep -qF "Content from $prefix/share/nonoquest." "$work/play.log" ||
  fail "the installed game read other content: $(grep -m1 'Content from' "$work/play.log")"
[ -s "$work/shots/title.png" ] || fail "no title screenshot"
echo "ok: the boot script reached the title, the map and a level (source tree hidden: $hidden)"

# The installed puzzle tool lints the installed content by default.
(cd "$work/elsewhere" && "$prefix/bin/nonoquest-puzzle" lint) > "$work/lint.log" 2>&1 || {
  cat "$work/lint.log"
  fail "the installed puzzle tool"
}
grep -q "120 levels, 0 problems" "$work/lint.log" || fail "lint: $(tail -1 "$work/lint.log")"

if ! command -v appstreamcli > /dev/null; then
  echo "SKIP: appstreamcli is not installed (the Debian package appstream; scripts/setup installs it):"
  echo "      the AppStream metadata was not validated; every other check passed"
  exit 77
fi
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" > "$work/appstream.log" 2>&1 || {
  cat "$work/appstream.log"
  fail "appstreamcli validate"
}
echo "ok: $(tail -1 "$work/appstream.log")"
echo "PASS"
