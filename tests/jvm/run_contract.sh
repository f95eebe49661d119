#!/usr/bin/env bash
# Runs one scenario of the JVM contract test (java/jvmtest/ContractTest.java) in a fresh
# data directory: first the emberfox executable makes the save it starts from (a
# headless script of store.set lines), then java runs the scenario with -Xcheck:jni,
# then emberfox checks what the save holds (a script of expect lines). Any complaint of
# the JVM's JNI checks fails the test, whatever the scenario says.
#
# run_contract.sh JAVA CLASSPATH LIBRARY_DIR ASSETS EMBERFOX SCENARIO BEFORE_SCRIPT [AFTER_SCRIPT]
set -uo pipefail
java=$1 classpath=$2 library_dir=$3 assets=$4 emberfox=$5 scenario=$6 before=$7 after=${8:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir "$data"

if ! "$emberfox" --headless --data "$data" --script "$before" >"$work/before.out" 2>&1; then
  echo "the save could not be made:"
  cat "$work/before.out"
  exit 1
fi

# The JVM's JNI checks warn and go on (a leak warns at every call after it), so the
# first complaint ends the run.
complaint='^WARNING|FATAL ERROR in native method'
"$java" -Xcheck:jni -Djava.library.path="$library_dir" -cp "$classpath" \
  jvmtest.ContractTest "$scenario" "$assets" "$data" >"$work/jvm.out" 2>&1 &
jvm=$!
complained=0
while kill -0 "$jvm" 2>/dev/null; do
  if grep -qE "$complaint" "$work/jvm.out"; then
    complained=1
    kill "$jvm"
    break
  fi
  sleep 0.2
done
wait "$jvm"
status=$?
head -n 200 "$work/jvm.out"
if [ "$complained" -eq 1 ] || grep -qE "$complaint" "$work/jvm.out"; then
  echo "FAIL: the JVM's JNI checks complained:"
  grep -m 5 -E "$complaint" "$work/jvm.out"
  exit 1
fi
[ "$status" -eq 0 ] || exit 1

if [ -n "$after" ]; then
  echo "the save after the scenario:"
  "$emberfox" --headless --data "$data" --script "$after" 2>/dev/null || exit 1
fi
exit 0
