# The tool links only what it needs: the puzzle code, libpng and pugixml, never SDL or fonts,
# so a user's `nonoquest-puzzle --help` does not load the game's libraries.
tool=$1
. "$(dirname "$0")/lib.sh"

if ! command -v ldd >/dev/null 2>&1; then
  echo "ldd is missing; nothing to check"
  finish
fi
ldd "$tool" >"$work/libs" 2>&1 || { echo "FAIL: ldd could not read $tool"; failures=$((failures + 1)); }
expect_in "$work/libs" "libpng"
if grep -Ei "sdl|freetype|fontconfig|harfbuzz|asound|pulse|libX11|wayland" "$work/libs"; then
  echo "FAIL: the tool links game libraries"
  failures=$((failures + 1))
fi
expect_status 0 "$tool" --help
expect_in "$work/out" "convert"

finish
