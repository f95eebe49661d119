#!/usr/bin/env bash
# A script with a bad line runs nothing: the runner names the line and the command on
# standard error, exits with status 2, and the data directory's save stays byte for
# byte as it was. The same holds for a bad line arriving on standard input first.
# Usage: bad_line_leaves_the_save.sh EMBERFOX
. "$(dirname "$0")/run_support.sh"
fingerprint() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

printf 'store.set greeting string hello\nboot\nstep 10\n' >"$work/first.script"
"$emberfox" --headless --data "$data" --script "$work/first.script" >/dev/null 2>&1 || fail "the first run failed"
[ -f "$data/save.sqlite" ] || fail "the first run left no save"
before=$(fingerprint)

printf 'boot\nstore.set tutorial_end bool true\n# a comment\nstep ten\nstore.set greeting string bye\n' \
  >"$work/bad.script"
"$emberfox" --headless --data "$data" --script "$work/bad.script" >"$work/bad.out" 2>"$work/bad.err"
status=$?
[ "$status" -eq 2 ] || fail "a bad line exited with $status, not 2"
grep -q 'line 4' "$work/bad.err" || fail "the error does not name line 4: $(cat "$work/bad.err")"
grep -q 'step ten' "$work/bad.err" || fail "the error does not name the command: $(cat "$work/bad.err")"
[ ! -s "$work/bad.out" ] || fail "commands ran before the bad line: $(cat "$work/bad.out")"
[ "$(fingerprint)" = "$before" ] || fail "the save changed"

printf 'stpe 5\nstore.set greeting string bye\n' |
  "$emberfox" --headless --data "$data" --script - >"$work/stdin.out" 2>"$work/stdin.err"
status=$?
[ "$status" -eq 2 ] || fail "a bad first line on standard input exited with $status, not 2"
grep -q 'line 1: stpe 5' "$work/stdin.err" || fail "standard input's error: $(cat "$work/stdin.err")"
[ "$(fingerprint)" = "$before" ] || fail "the save changed after the bad line on standard input"
echo "ok: $(cat "$work/bad.err")"
