#!/usr/bin/env bash
# The game library shows exactly what a Java VM needs of it: JNI_OnLoad, the app-init
# entry, the activity's two native callbacks and the natives of eng.EngineHost.
# exports.sh LIBRARY
set -uo pipefail
library=$1

expected=$(sort <<'NAMES'
JNI_OnLoad
emberfox_app_init
Java_org_gameshell_cpp_AppActivity_postShareNotification
Java_org_gameshell_cpp_AppActivity_unityAdsCallBack
Java_eng_EngineHost_setAssetDirectory
Java_eng_EngineHost_setWritableDirectory
Java_eng_EngineHost_setScreenSize
Java_eng_EngineHost_finishLaunching
Java_eng_EngineHost_runFrame
Java_eng_EngineHost_touchBegan
Java_eng_EngineHost_touchMoved
Java_eng_EngineHost_touchEnded
Java_eng_EngineHost_touchCancelled
Java_eng_EngineHost_pause
Java_eng_EngineHost_resume
NAMES
)
if ! listing=$(nm -D --defined-only "$library"); then
  echo "FAIL: nm cannot read $library"
  exit 1
fi
actual=$(awk '{ print $NF }' <<<"$listing" | sort)
if [ "$actual" != "$expected" ]; then
  echo "FAIL: the library's exported names differ (< expected, > exported):"
  diff <(echo "$expected") <(echo "$actual")
  exit 1
fi
echo "ok: $(wc -l <<<"$actual") names exported, as expected"
