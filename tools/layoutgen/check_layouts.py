#!/usr/bin/env python3
"""Checks the layout files and the layout-art manifest against what the game code needs.

    tools/layoutgen/check_layouts.py        prints every problem; exit status 1 if there is any

It checks, for assets/uilayout/*.json:
- the file format of engine/ui/LayoutFormat.md (fields, types, ranges, image references);
- the widgets of tools/layoutgen/expected_widgets.json: names, kinds, parents, initial
  visibility and opacity, the widgets that must have no children, root sizes and the few
  positions code's numbers depend on;
- that no widget carries a tag code uses, and that every widget lies inside its parent;
- that every referenced frame is either in the manifest or drawn for code (by name);
and for tools/layout_art.json: the manifest schema, unique names that clash with no code
frame (nor with a frame named by a "path" value of assets/settings.plist), and that every
frame is used. Last, that the committed files are what
layoutgen.py writes.
"""

import json
import pathlib
import plistlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parents[1]
LAYOUT_DIR = REPO / "assets" / "uilayout"
MANIFEST = REPO / "tools" / "layout_art.json"
EXPECTED = HERE / "expected_widgets.json"
SETTINGS = REPO / "assets" / "settings.plist"

KINDS = ("Panel", "Button", "ImageView", "ScrollView")
DEFAULT_ANCHOR = {"Panel": (0, 0), "ScrollView": (0, 0), "Button": (0.5, 0.5), "ImageView": (0.5, 0.5)}
COMMON_FIELDS = {"kind", "name", "tag", "position", "size", "anchor", "z", "visible", "opacity", "color",
                 "touchEnabled", "children"}
KIND_FIELDS = {
    "Panel": {"background", "backgroundImage", "clipping"},
    "Button": {"normal", "pressed", "disabled"},
    "ImageView": {"image", "flipX"},
    "ScrollView": {"direction", "innerSize", "clipping"},
}
IMAGE_FIELDS = ("normal", "pressed", "disabled", "image", "backgroundImage")


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def is_pair(value):
    return isinstance(value, list) and len(value) == 2 and all(is_number(v) for v in value)


def is_byte(value):
    return is_int(value) and 0 <= value <= 255


def is_rgb(value):
    return isinstance(value, list) and len(value) == 3 and all(is_byte(v) for v in value)


class Report:
    def __init__(self):
        self.problems = []

    def error(self, where, message):
        self.problems.append(f"{where}: {message}")


class Node:
    """One widget of a loaded layout, with what the checks need."""

    def __init__(self, data, path, parent):
        self.data = data
        self.path = path
        self.parent = parent
        self.children = []

    @property
    def kind(self):
        return self.data.get("kind")

    @property
    def name(self):
        return self.data.get("name", "")

    def size(self):
        return tuple(self.data.get("size", (0, 0)))

    def anchor(self):
        return tuple(self.data.get("anchor", DEFAULT_ANCHOR.get(self.kind, (0, 0))))

    def rect(self):
        """(left, bottom, right, top) in the parent's space."""
        (x, y), (w, h), (ax, ay) = self.data.get("position", (0, 0)), self.size(), self.anchor()
        return (x - ax * w, y - ay * h, x + (1 - ax) * w, y + (1 - ay) * h)

    def content_size(self):
        """The space the children are placed in: a scroll view's inner container."""
        if self.kind == "ScrollView":
            w, h = self.size()
            iw, ih = self.data.get("innerSize", (w, h))
            return (max(w, iw), max(h, ih))
        return self.size()

    def child(self, name):
        return next((c for c in self.children if c.name == name), None)

    def find(self, path):
        node = self
        for name in filter(None, path.split("/")):
            node = node.child(name)
            if node is None:
                return None
        return node

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def images(self):
        return [(field, self.data[field]) for field in IMAGE_FIELDS if field in self.data]


def check_image_ref(report, where, ref):
    if not isinstance(ref, dict) or len(ref) != 1 or not set(ref) <= {"frame", "file"}:
        report.error(where, f"image reference must hold exactly one of 'frame' or 'file': {ref!r}")
        return
    value = next(iter(ref.values()))
    if not isinstance(value, str) or not value:
        report.error(where, f"image reference needs a non-empty name: {ref!r}")


def check_widget_format(report, where, data):
    """The widget's own fields (not its children) against the format document."""
    kind = data.get("kind")
    if kind not in KINDS:
        report.error(where, f"unknown kind {kind!r}")
        return False
    for field in set(data) - COMMON_FIELDS - KIND_FIELDS[kind]:
        report.error(where, f"unknown field {field!r} for a {kind}")
    checks = {
        "name": lambda v: isinstance(v, str),
        "tag": is_int,
        "position": is_pair,
        "size": lambda v: is_pair(v) and min(v) >= 0,
        "anchor": is_pair,
        "z": is_int,
        "visible": lambda v: isinstance(v, bool),
        "opacity": is_byte,
        "color": is_rgb,
        "touchEnabled": lambda v: isinstance(v, bool),
        "flipX": lambda v: isinstance(v, bool),
        "clipping": lambda v: isinstance(v, bool),
        "direction": lambda v: v == "vertical",
        "innerSize": lambda v: is_pair(v) and min(v) >= 0,
        "children": lambda v: isinstance(v, list),
        "background": lambda v: (isinstance(v, dict) and "color" in v and set(v) <= {"color", "opacity"}
                                 and is_rgb(v["color"]) and is_byte(v.get("opacity", 255))),
    }
    for field, valid in checks.items():
        if field in data and not valid(data[field]):
            report.error(where, f"bad value for {field!r}: {data[field]!r}")
    for field, ref in [(f, data[f]) for f in IMAGE_FIELDS if f in data]:
        check_image_ref(report, f"{where} {field}", ref)
    if "size" not in data:
        report.error(where, "the game's layouts give every widget an explicit size")
    return True


def load_tree(report, file_name, document):
    where = file_name
    if not isinstance(document, dict):
        report.error(where, "top level is not an object")
        return None
    for field in set(document) - {"version", "designSize", "root"}:
        report.error(where, f"unknown top-level field {field!r}")
    if document.get("version") != 1:
        report.error(where, f"version must be 1, not {document.get('version')!r}")
    if document.get("designSize") != [640, 1136]:
        report.error(where, f"designSize must be [640, 1136], not {document.get('designSize')!r}")

    def build(data, path, parent):
        if not isinstance(data, dict) or not check_widget_format(report, f"{file_name} {path}", data):
            return None
        node = Node(data, path, parent)
        names = set()
        for child_data in data.get("children", []):
            name = child_data.get("name", "") if isinstance(child_data, dict) else ""
            if name and name in names:
                report.error(f"{file_name} {path}", f"two children named {name!r}")
            names.add(name)
            child = build(child_data, f"{path}/{name or '?'}", node)
            if child is not None:
                node.children.append(child)
        return node

    if not isinstance(document.get("root"), dict):
        report.error(where, "missing root widget")
        return None
    return build(document["root"], "root", None)


def tag_is_reserved(tag, ranges):
    return any(low <= tag <= high for low, high in ranges)


def check_tree_rules(report, file_name, root, expected):
    for node in root.walk():
        tag = node.data.get("tag", 0)
        if is_int(tag) and tag and tag_is_reserved(tag, expected["reservedTags"]):
            report.error(f"{file_name} {node.path}", f"tag {tag} is one code uses")
        if node.parent is not None:
            left, bottom, right, top = node.rect()
            width, height = node.parent.content_size()
            if left < 0 or bottom < 0 or right > width or top > height:
                report.error(f"{file_name} {node.path}",
                             f"lies outside its parent ({left:g},{bottom:g})-({right:g},{top:g}) in {width:g}x{height:g}")


def normal_frame(node):
    ref = node.data.get("normal") or node.data.get("image") or {}
    return ref.get("frame")


def check_expected_widget(report, file_name, node, rule, expected):
    where = f"{file_name} {node.path}"
    allowed = [expected["kinds"][k] for k in rule.get("kind", "").split("|") if k]
    if allowed and node.kind not in allowed:
        report.error(where, f"is a {node.kind}, expected {' or '.join(allowed)}")
    if "visible" in rule and node.data.get("visible", True) != rule["visible"]:
        report.error(where, f"must be {'visible' if rule['visible'] else 'hidden'} when loaded")
    if "opacity" in rule and node.data.get("opacity", 255) != rule["opacity"]:
        report.error(where, f"must load with opacity {rule['opacity']}")
    if rule.get("noChildren") and node.children:
        report.error(where, "code removes all its children, so it must have none")
    if "frame" in rule and normal_frame(node) != rule["frame"]:
        report.error(where, f"must show frame {rule['frame']} when loaded, not {normal_frame(node)}")
    if "anchor" in rule and list(node.anchor()) != rule["anchor"]:
        report.error(where, f"anchor must be {rule['anchor']}")
    if "centerX" in rule:
        left, _, right, _ = node.rect()
        if (left + right) / 2 != rule["centerX"]:
            report.error(where, f"must be centred at x {rule['centerX']}, not {(left + right) / 2:g}")
    if "minHeight" in rule and node.size()[1] < rule["minHeight"]:
        report.error(where, f"must be at least {rule['minHeight']} high")
    if rule.get("pressedAndDisabled"):
        frames = {field: (node.data.get(field) or {}).get("frame") for field in ("normal", "pressed", "disabled")}
        if None in frames.values() or len(set(frames.values())) != 3:
            report.error(where, f"needs distinct normal, pressed and disabled images: {frames}")


def expand_groups(rules):
    """The per-widget rules of a layout's groups (repeated widgets under one parent)."""
    for group in rules.get("groups", []):
        members = group.get("members") or [{"name": name} for name in group["names"]]
        for member in members:
            path = "/".join(filter(None, [group["under"], member["name"]]))
            rule = {key: group[key] for key in ("kind", "visible", "opacity") if key in group}
            if "frame" in member:
                rule["frame"] = member["frame"]
            yield path, rule
            for child in group.get("children", []):
                yield f"{path}/{child['path']}", child


def check_layout_rules(report, file_name, root, rules, expected, roots):
    where = f"{file_name} root"
    width, height = root.size()
    if "rootSize" in rules and [width, height] != rules["rootSize"]:
        report.error(where, f"size must be {rules['rootSize']}, not {[width, height]}")
    if "rootWidth" in rules and width != rules["rootWidth"]:
        report.error(where, f"width must be {rules['rootWidth']}")
    if "maxRootHeight" in rules and height > rules["maxRootHeight"]:
        report.error(where, f"height {height} exceeds the {rules['maxRootHeight']} code leaves for this block")
    if "rootTouchEnabled" in rules and root.data.get("touchEnabled", False) != rules["rootTouchEnabled"]:
        report.error(where, "must " + ("" if rules["rootTouchEnabled"] else "not ") + "take the touches under it")
    entries = [(w["path"], w) for w in rules.get("widgets", [])] + list(expand_groups(rules))
    for path, rule in entries:
        node = root.find(path)
        if node is None:
            report.error(file_name, f"missing widget {path}")
            continue
        check_expected_widget(report, file_name, node, rule, expected)
    same = rules.get("sameSizeAs")
    if same:
        mine, other = root.find(same["path"]), roots.get(same["layout"])
        theirs = other.find(same["path"]) if other else None
        if mine and theirs and mine.size() != theirs.size():
            report.error(f"{file_name} {same['path']}", f"must be the size of {same['layout']}'s ({theirs.size()})")


def settings_frame_names():
    """Frame names the settings give as "path" values (dialog pictures the code loads)."""
    if not SETTINGS.exists():
        return set()
    names = set()

    def walk(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if key == "path" and isinstance(item, str):
                    names.add(item)
                walk(item)
    walk(plistlib.loads(SETTINGS.read_bytes()))
    return names


def check_manifest(report, manifest, expected, external):
    frames = manifest.get("frames") if isinstance(manifest, dict) else None
    if not isinstance(frames, list) or set(manifest) != {"frames"}:
        report.error("layout_art.json", "must be an object holding only a 'frames' list")
        return set()
    names = set()
    for index, entry in enumerate(frames):
        where = f"layout_art.json frame {index}"
        if not isinstance(entry, dict):
            report.error(where, "is not an object")
            continue
        name = entry.get("name")
        where = f"layout_art.json {name}"
        required = {"name", "sheet", "size", "kind", "color"}
        optional = {"caption", "caption_box", "padlock"}
        if not required <= set(entry) or not set(entry) <= required | optional:
            report.error(where, f"fields must be {sorted(required)} and optionally {sorted(optional)}")
        if not isinstance(name, str) or not name.endswith(".png"):
            report.error(where, "name must be a .png frame name")
        elif name in names:
            report.error(where, "frame name used twice")
        elif any(p.search(name) for p in external):
            report.error(where, "name clashes with a frame drawn for code")
        names.add(name)
        if entry.get("sheet") not in expected["manifestSheets"]:
            report.error(where, f"unknown sheet {entry.get('sheet')!r}")
        if entry.get("kind") not in expected["manifestKinds"]:
            report.error(where, f"unknown kind {entry.get('kind')!r}")
        size = entry.get("size")
        if not (isinstance(size, list) and len(size) == 2 and all(is_int(v) and v > 0 for v in size)):
            report.error(where, f"size must be two positive integers: {size!r}")
        if not (isinstance(entry.get("color"), str) and re.fullmatch(r"#[0-9a-f]{6}", entry["color"])):
            report.error(where, f"colour must be '#rrggbb': {entry.get('color')!r}")
        if "caption" in entry and not (isinstance(entry["caption"], str) and entry["caption"]):
            report.error(where, "caption must be a non-empty text")
        if "caption_box" in entry and "caption" not in entry:
            report.error(where, "a caption_box without a caption")
        for field in ("caption_box", "padlock"):
            if field in entry and not box_inside(entry[field], size):
                report.error(where, f"{field} must be [x, y, w, h] inside the frame: {entry[field]!r}")
    return names


def box_inside(box, size):
    """Whether `box` is [x, y, w, h] of numbers with a positive size inside a frame of `size`."""
    if not (isinstance(box, list) and len(box) == 4 and all(isinstance(v, (int, float)) for v in box)):
        return False
    if not (isinstance(size, list) and len(size) == 2):
        return False
    x, y, w, h = box
    return w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= size[0] and y + h <= size[1]


def check_frames(report, roots, manifest_names, external):
    used = set()
    for file_name, root in roots.items():
        for node in root.walk():
            for field, ref in node.images():
                if "frame" in ref:
                    used.add(ref["frame"])
                    if ref["frame"] not in manifest_names and not any(p.search(ref["frame"]) for p in external):
                        report.error(f"{file_name} {node.path} {field}", f"frame {ref['frame']} is drawn by nobody")
                elif "file" in ref and not (REPO / "assets" / ref["file"]).exists():
                    report.error(f"{file_name} {node.path} {field}", f"file {ref['file']} does not exist")
    for name in sorted(manifest_names - used):
        report.error("layout_art.json", f"frame {name} is used by no layout")


def check_generated():
    """Problems where the committed files are not what layoutgen.py writes."""
    sys.path.insert(0, str(HERE))
    import layoutgen  # noqa: E402 (the generator sits beside this script)
    return [f"{path.relative_to(REPO)}: differs from what layoutgen.py writes (run it)"
            for path, text in layoutgen.generated_files().items()
            if not path.exists() or path.read_text(encoding="utf-8") != text]


def check(layouts, manifest, expected, settings_frames=()):
    """Every problem of the layout documents (file name -> parsed JSON, or None for a file
    that did not parse) and the manifest."""
    report = Report()
    external = [re.compile(p) for p in expected["externalFrames"]["patterns"]]
    external += [re.compile("^" + re.escape(name) + "$") for name in sorted(settings_frames)]
    roots = {}
    for file_name in expected["layouts"]:
        if file_name not in layouts:
            report.error(file_name, "missing")
            continue
        if layouts[file_name] is None:      # did not parse; reported by the loader
            continue
        root = load_tree(report, file_name, layouts[file_name])
        if root is not None:
            roots[file_name] = root
    for extra in sorted(set(layouts) - set(expected["layouts"])):
        report.error(extra, "a layout the game does not load")
    for file_name, root in roots.items():
        check_tree_rules(report, file_name, root, expected)
        check_layout_rules(report, file_name, root, expected["layouts"][file_name], expected, roots)
    check_frames(report, roots, check_manifest(report, manifest, expected, external), external)
    return report.problems


def load_committed():
    """The committed layouts (file name -> parsed JSON), the manifest and the expected table;
    plus the problems of files that do not parse."""
    problems, layouts = [], {}
    for path in sorted(LAYOUT_DIR.glob("*.json")):
        try:
            layouts[path.name] = json.loads(path.read_text(encoding="utf-8"))
        except json.JSONDecodeError as exc:
            layouts[path.name] = None
            problems.append(f"{path.name}: not valid JSON: {exc}")
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8")) if MANIFEST.exists() else None
    expected = json.loads(EXPECTED.read_text(encoding="utf-8"))
    return layouts, manifest, expected, problems


def main():
    layouts, manifest, expected, problems = load_committed()
    problems += check(layouts, manifest, expected, settings_frame_names()) + check_generated()
    for problem in problems:
        print(problem)
    frames = len(manifest.get("frames", [])) if isinstance(manifest, dict) else 0
    print(f"checked {len(layouts)} layouts and {frames} art frames: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
