#!/usr/bin/env python3
"""Draws a rough picture of layouts, to check their geometry before the engine renders them.

    tools/layoutgen/preview.py [--show-hidden] OUT.png Main.json [Header.json@top Footer.json@100 ...]

Each argument after the output is a layout file of assets/uilayout, optionally followed by
'@Y' (the y of its root's bottom edge on the 640 x 1136 screen, default 0; '@top' hangs it
from the top edge). Frames of the layout-art manifest are drawn as flat boxes in their
colour with a darker border; frames drawn for code as grey boxes; hidden widgets are left
out unless --show-hidden is given; scroll views show the top of their content. Text and real art are not drawn.
"""

import json
import pathlib
import struct
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parents[1]
W, H = 640, 1136
DEFAULT_ANCHOR = {"Panel": (0, 0), "ScrollView": (0, 0), "Button": (0.5, 0.5), "ImageView": (0.5, 0.5)}


def hex_rgb(color):
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


class Canvas:
    def __init__(self):
        self.pixels = [bytearray(b"\x10\x10\x10" * W) for _ in range(H)]

    def fill(self, rect, rgb, alpha=1.0, clip=(0, 0, W, H)):
        """Fills rect (left, bottom, right, top) in screen space (y up)."""
        left, bottom = max(int(rect[0]), int(clip[0])), max(int(rect[1]), int(clip[1]))
        right, top = min(int(rect[2]), int(clip[2])), min(int(rect[3]), int(clip[3]))
        if left >= right or bottom >= top or alpha <= 0:
            return
        for y in range(bottom, top):
            row = self.pixels[H - 1 - y]
            if alpha >= 1:
                row[left * 3:right * 3] = bytes(rgb) * (right - left)
                continue
            for x in range(left * 3, right * 3, 3):
                for c in range(3):
                    row[x + c] = round(row[x + c] * (1 - alpha) + rgb[c] * alpha)

    def box(self, rect, rgb, alpha, clip):
        border = tuple(c // 2 for c in rgb)
        self.fill(rect, border, alpha, clip)
        inset = (rect[0] + 2, rect[1] + 2, rect[2] - 2, rect[3] - 2)
        self.fill(inset, rgb, alpha, clip)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(row) for row in self.pixels)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        pathlib.Path(path).write_bytes(png)


def draw(canvas, node, origin, alpha, clip, art, show_hidden):
    if not node.get("visible", True) and not show_hidden:
        return
    kind = node["kind"]
    w, h = node.get("size", (0, 0))
    ax, ay = node.get("anchor", DEFAULT_ANCHOR[kind])
    x, y = node.get("position", (0, 0))
    left, bottom = origin[0] + x - ax * w, origin[1] + y - ay * h
    rect = (left, bottom, left + w, bottom + h)
    alpha *= node.get("opacity", 255) / 255
    if "background" in node:
        canvas.fill(rect, tuple(node["background"]["color"]), alpha * node["background"].get("opacity", 255) / 255, clip)
    picture = node.get("backgroundImage") or node.get("normal") or node.get("image")
    if picture and "frame" in picture:
        color = art.get(picture["frame"])
        canvas.box(rect, hex_rgb(color) if color else (150, 150, 150), alpha, clip)
    child_origin = (left, bottom)
    if kind == "ScrollView":
        inner_h = max(h, node.get("innerSize", (w, h))[1])
        child_origin = (left, bottom + h - inner_h)
        clip = (max(clip[0], rect[0]), max(clip[1], rect[1]), min(clip[2], rect[2]), min(clip[3], rect[3]))
    for child in sorted(node.get("children", []), key=lambda c: c.get("z", 0)):
        draw(canvas, child, child_origin, alpha, clip, art, show_hidden)


def main(argv):
    show_hidden = "--show-hidden" in argv
    argv = [a for a in argv if a != "--show-hidden"]
    if len(argv) < 3:
        print(__doc__)
        return 2
    art = {f["name"]: f["color"] for f in json.loads((REPO / "tools" / "layout_art.json").read_text())["frames"]}
    canvas = Canvas()
    for argument in argv[2:]:
        name, _, where = argument.partition("@")
        root = json.loads((REPO / "assets" / "uilayout" / name).read_text())["root"]
        height = root.get("size", (0, 0))[1]
        bottom = H - height if where == "top" else float(where or 0)
        root = dict(root, position=[0, 0], anchor=[0, 0])
        draw(canvas, root, (0, bottom), 1.0, (0, 0, W, H), art, show_hidden)
    canvas.save(argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
