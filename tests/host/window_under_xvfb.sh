#!/usr/bin/env bash
# The window host under a virtual X server: it starts, goes to the background and back
# on the key B (listing the notifications the game booked), saves a screenshot when its
# key S is pressed (all injected at frames of the splash), quits on Escape with status
# 0, and the screenshot is a 640 x 1136 PNG that is not one flat colour.
# Installs Debian's xvfb when it is missing (as scripts/setup installs packages); exits
# 77 (skipped) when it cannot.
# Usage: window_under_xvfb.sh EMBERFOX
set -u
emberfox=$1
fail() { echo "FAIL: $*"; exit 1; }

if ! command -v xvfb-run >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo -n); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null 2>&1 ||
    { "${sudo[@]}" apt-get update -qq >/dev/null 2>&1 &&
      "${sudo[@]}" apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null 2>&1; } ||
    { echo "skipped: xvfb is not installed and cannot be"; exit 77; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The X libraries keep allocations until the process ends; that is not the game's leak.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1280x1400x24" \
  "$emberfox" --data "$work" --inject-key 20:B --inject-key 30:B --inject-key 60:S --inject-key 61:Escape \
  >"$work/run.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/run.log"; fail "the window host exited with $status"; }
grep -q '^\[java\] local notification 555 ' "$work/run.log" ||
  { cat "$work/run.log"; fail "going to the background listed no daily reminder"; }

shot="$work/window-screenshot-001.png"
[ -f "$shot" ] || { cat "$work/run.log"; fail "no screenshot was saved"; }
python3 - "$shot" <<'PY' || fail "the screenshot is not a non-blank 640 x 1136 PNG"
import struct, sys, zlib

data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, chunks = 8, {}
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    chunks.setdefault(kind, []).append(data[pos + 8:pos + 8 + length])
    pos += 12 + length
width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][0][:10])
print(f"screenshot {width} x {height}")
assert (width, height) == (640, 1136), "wrong size"
assert depth == 8 and colour in (2, 6), "unexpected pixel format"
channels = 4 if colour == 6 else 3
stride = width * channels
raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
rows, previous = [], bytearray(stride)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        left = line[x - channels] if x >= channels else 0
        up, corner = previous[x], previous[x - channels] if x >= channels else 0
        if kind == 1: line[x] = (line[x] + left) & 255
        elif kind == 2: line[x] = (line[x] + up) & 255
        elif kind == 3: line[x] = (line[x] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    rows.append(bytes(line))
    previous = line
colours = {row[x:x + channels] for row in rows[::16] for x in range(0, stride, channels * 16)}
print(f"{len(colours)} colours sampled")
assert len(colours) > 1, "one flat colour"
PY
echo "ok"
