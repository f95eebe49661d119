#!/usr/bin/env bash
# Two headless runs of the same script with the same seed and clock must print the same
# bytes.
# Usage: same_seed_same_output.sh EMBERFOX SCRIPT
. "$(dirname "$0")/run_support.sh"
script=$2

for run in first second; do
  "$emberfox" --headless --script "$script" --seed 7 --clock 1700000000 --screenshots "$work/$run" \
    >"$work/$run.out" 2>/dev/null
  echo "$run run: exit $?"
done
if ! cmp "$work/first.out" "$work/second.out"; then
  diff "$work/first.out" "$work/second.out" | head -20
  fail "two runs with seed 7 printed different output"
fi
[ -s "$work/first.out" ] || fail "the runs printed nothing"
echo "ok: $(wc -l <"$work/first.out") identical lines"
