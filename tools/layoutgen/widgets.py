"""Builders for layout widgets and the art they reference.

A widget is a plain dict in the layout-file form (engine/ui/LayoutFormat.md); fields
equal to their format default are left out. `Art` collects the layout-art manifest
(tools/layout_art.json) as the widgets name their frames, so a frame is described once
with the size the layout draws it at.
"""

DEFAULT_ANCHOR = {"Panel": [0, 0], "ScrollView": [0, 0], "Button": [0.5, 0.5], "ImageView": [0.5, 0.5]}

# Canonical field order in the written files.
FIELD_ORDER = [
    "kind", "name", "position", "size", "anchor", "z", "visible", "opacity", "color", "touchEnabled",
    "flipX", "normal", "pressed", "disabled", "image", "background", "backgroundImage", "clipping",
    "direction", "innerSize", "children",
]

# Sheets (content.md 2.1) that hold the layout-only art.
HEAD_FOOT = "uilayout/common/head_foot"
COMMON = "uilayout/common/common"
DIALOG = "uilayout/common/dialog"
STAGE = "uilayout/stage/stage"
SHOP = "uilayout/stage/shop"
RECORD = "uilayout/stage/record"


def shade(color, factor):
    """The colour '#rrggbb' scaled towards black (factor < 1) or white (factor > 1)."""
    channels = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    if factor <= 1:
        channels = [round(c * factor) for c in channels]
    else:
        towards_white = factor - 1
        channels = [round(c + (255 - c) * towards_white) for c in channels]
    return "#" + "".join(f"{min(255, max(0, c)):02x}" for c in channels)


DISABLED_GREY = "#6b6e75"


class Art:
    """The frames of the layout-art manifest, in the order the layouts first use them."""

    def __init__(self):
        self._frames = {}

    def frame(self, name, sheet, size, kind, color, caption=None, caption_box=None, padlock=None):
        """Describes one frame and returns the image reference for it.

        `caption_box` ([x, y, w, h] from the frame's top-left corner) keeps the caption
        in that box, clear of the labels code draws over the rest; `padlock` is the box
        of a padlock drawn on the art."""
        entry = {"name": name, "sheet": sheet, "size": list(size), "kind": kind, "color": color}
        if caption:
            entry["caption"] = caption
        if caption_box:
            entry["caption_box"] = list(caption_box)
        if padlock:
            entry["padlock"] = list(padlock)
        known = self._frames.get(name)
        if known is not None and known != entry:
            raise ValueError(f"frame {name} described twice with different art")
        self._frames[name] = entry
        return {"frame": name}

    def button(self, base, sheet, size, color, caption=None, disabled=False, caption_box=None,
               disabled_color=DISABLED_GREY):
        """Normal and pressed (and with `disabled`, disabled) images of a button.

        The frames are base + ".png", base + "_on.png" and base + "_off.png"."""
        images = {
            "normal": self.frame(f"{base}.png", sheet, size, "button", color, caption, caption_box),
            "pressed": self.frame(f"{base}_on.png", sheet, size, "button", shade(color, 0.72), caption, caption_box),
        }
        if disabled:
            images["disabled"] = self.frame(f"{base}_off.png", sheet, size, "button", disabled_color, caption,
                                            caption_box)
        return images

    def manifest(self):
        return {"frames": list(self._frames.values())}


def widget(kind, name, position, size, children=(), **fields):
    """A widget dict with its fields in canonical order and defaults left out."""
    fields.update(kind=kind, name=name, position=list(position), size=list(size))
    if children:
        fields["children"] = list(children)
    anchor = fields.get("anchor")
    if anchor is not None and list(anchor) == DEFAULT_ANCHOR[kind]:
        del fields["anchor"]
    unknown = set(fields) - set(FIELD_ORDER)
    if unknown:
        raise ValueError(f"{name}: unknown fields {sorted(unknown)}")
    return {key: list(fields[key]) if isinstance(fields[key], tuple) else fields[key]
            for key in FIELD_ORDER if key in fields}


def panel(name, position, size, children=(), **fields):
    return widget("Panel", name, position, size, children, **fields)


def image(name, position, size, picture=None, children=(), **fields):
    if picture is not None:
        fields["image"] = picture
    return widget("ImageView", name, position, size, children, **fields)


def button(name, position, size, images=None, children=(), **fields):
    fields.update(images or {})
    return widget("Button", name, position, size, children, **fields)


def scroll(name, position, size, inner_size, children=()):
    return widget("ScrollView", name, position, size, children, innerSize=list(inner_size))


def layout_file(root):
    return {"version": 1, "designSize": [640, 1136], "root": root}
