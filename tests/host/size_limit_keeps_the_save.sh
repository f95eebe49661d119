#!/usr/bin/env bash
# Under a file-size limit of 16 KiB (`ulimit -f 16`) the game starts on a save larger
# than that, plays on it in memory with one log line, and exits normally instead of
# dying of SIGXFSZ; the save is neither replaced nor changed, and the next run
# without the limit finds it as it was.
# Usage: size_limit_keeps_the_save.sh EMBERFOX
. "$(dirname "$0")/run_support.sh"

{
  printf 'store.set show_prologue bool true\nstore.set tutorial_end bool true\n'
  printf 'store.set ad_delete bool true\nstore.set enemy_delete bool true\n'
  printf 'store.set tap_count string 0\nstore.set tap_fecundity_count string 0\n'
  printf 'store.set current_count string 0\nstore.set total_count string 0\nstore.set fecundity string 0.000000\n'
  for i in $(seq 1 40); do printf 'store.set padding_%02d string %0500d\n' "$i" 0; done
  printf 'boot\nadvance 6\ntap **/imgSquare/btnDoor\ntap **/imgSquare/btnDoor\nquit\n'
} >"$work/first.script"
"$emberfox" --headless --data "$data" --script "$work/first.script" >"$work/first.out" 2>&1 ||
  fail "the first run failed: $(cat "$work/first.out")"
size=$(stat -c %s "$data/save.sqlite")
[ "$size" -gt 16384 ] || fail "the save is only $size bytes, not above the limit"
before=$(sha256sum <"$data/save.sqlite")

printf 'boot\nadvance 6\nexpect tap_count 2\ntap **/imgSquare/btnDoor\nexpect tap_count 3\nlog\nquit\n' \
  >"$work/limited.script"
(ulimit -f 16 && exec "$emberfox" --headless --data "$data" --script "$work/limited.script") \
  >"$work/limited.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the limited run exited with $status: $(tail -5 "$work/limited.out")"
grep -q 'key-value store: .*in memory' "$work/limited.out" ||
  fail "no log line says the game is kept in memory: $(grep 'key-value' "$work/limited.out")"
[ "$(grep -c 'key-value store' "$work/limited.out")" -eq 1 ] ||
  fail "the store logged more than one line: $(grep 'key-value' "$work/limited.out")"
[ "$(sha256sum <"$data/save.sqlite")" = "$before" ] || fail "the save changed"
ls "$data" | grep -q damaged && fail "the save was moved aside"

printf 'expect tap_count 2\nexpect padding_40 %0500d\nquit\n' 0 >"$work/after.script"
"$emberfox" --headless --data "$data" --script "$work/after.script" >"$work/after.out" 2>&1 ||
  fail "the save does not read as it was: $(cat "$work/after.out")"
echo "ok: $(grep 'key-value store' "$work/limited.out")"
