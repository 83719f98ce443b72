# Helpers shared by the puzzle tool's test scripts (sourced, not run by ctest on its own).
set -u
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect_status WANT COMMAND...: runs COMMAND (at most 20 s) with its output in $work/out and $work/err.
expect_status() {
  local want=$1
  shift
  timeout 20 "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$*' exited $got, expected $want"
    sed 's/^/  out: /' "$work/out" | head -20
    sed 's/^/  err: /' "$work/err" | head -20
    failures=$((failures + 1))
  fi
}

# expect_in FILE TEXT: FILE ($work/out or $work/err) holds TEXT.
expect_in() {
  if ! grep -qF -- "$2" "$1"; then
    echo "FAIL: $(basename "$1") lacks '$2'"
    sed 's/^/  | /' "$1" | head -20
    failures=$((failures + 1))
  fi
}

# expect_same FILE TEXT: FILE is exactly TEXT.
expect_same() {
  if [ "$(cat "$1")" != "$2" ]; then
    echo "FAIL: $(basename "$1") differs"
    echo "  expected:"; printf '%s\n' "$2" | sed 's/^/  | /'
    echo "  found:"; sed 's/^/  | /' "$1"
    failures=$((failures + 1))
  fi
}

finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "all passed"
}
