#!/usr/bin/env bash
# The title's corner shows the same version text that --version prints: the build's major and
# minor version and its commit.
# Usage: version_on_title.sh NONOQUEST SOURCE_DIR
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printed=$("$game" --version | head -1)
printed=${printed#nonoquest }
printf 'until TITLE 10\nwait 0.5\ndump\n' > "$work/title.play"
shown=$("$game" --headless --script "$work/title.play" --data-dir "$work/data" --fresh-data 2>/dev/null |
  grep -o '"version":"[^"]*"' | head -1 | sed 's/"version":"\(.*\)"/\1/')
if [ -z "$printed" ] || [ "$shown" != "$printed" ]; then
  echo "FAIL: the title shows \"$shown\", --version prints \"$printed\""
  exit 1
fi
echo "the title shows the version: $shown"
