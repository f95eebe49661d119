#!/usr/bin/env bash
# Folders named relative to the current directory work as they would named in full:
# the sprite sheets load from --assets, the downloaded settings in --data are read
# (here they make a door tap worth 7), and screenshots land in --screenshots.
# Usage: relative_folders.sh EMBERFOX SOURCE_DIR
. "$(dirname "$0")/run_support.sh"
source_dir=$2

ln -s "$source_dir/assets" "$work/assets"
mkdir "$work/data"
python3 - "$source_dir/assets/settings.plist" "$work/data/settings_server.plist" <<'PY' || fail "cannot write the settings"
import plistlib, sys
settings = plistlib.load(open(sys.argv[1], "rb"))
settings["production"]["1"]["value"] = "7"
plistlib.dump(settings, open(sys.argv[2], "wb"))
PY
cat >"$work/tap.script" <<'SCRIPT'
store.set show_prologue bool true
store.set tutorial_end bool true
store.set ad_delete bool true
store.set enemy_delete bool true
boot
advance 6
scene
tap **/imgSquare/btnDoor
expect tap_fecundity_count 7
screenshot home.png
log
SCRIPT

(cd "$work" && "$emberfox" --headless --script tap.script --assets assets --data data --screenshots shots) \
  >"$work/run.out" 2>"$work/run.err"
status=$?
grep -q '^scene MainScene ' "$work/run.out" || fail "the home screen was not reached: $(grep '^scene' "$work/run.out")"
[ "$status" -eq 0 ] || fail "the run exited with $status: $(grep '^FAIL' "$work/run.out")"
! grep -q 'not a sprite sheet' "$work/run.out" || fail "sheets did not load: $(grep -m1 'not a sprite sheet' "$work/run.out")"
[ -s "$work/shots/home.png" ] || fail "no screenshot in shots/"
[ -s "$work/data/save.sqlite" ] || fail "no save in data/"
echo "ok"
