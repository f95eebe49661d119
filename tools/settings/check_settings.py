#!/usr/bin/env python3
"""Checks a settings tree (assets/settings.plist by default, or a server copy)
against what the game needs: every path of paths.json with its type, every
printf text of formats.json with its directives and buffer, the scripts, and
the value rules without which the game crashes, hangs or cannot be finished.

    tools/settings/check_settings.py [PLIST] [--assets DIR]

Prints one line per problem and exits with 1 when there is any.  With --assets
(default: the repository's assets folder) the frame names of the "path"
settings are also looked up in the sprite sheets, when those sheets exist.
"""

import argparse
import itertools
import json
import math
import pathlib
import plistlib
import re
import sys
import unicodedata

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parents[1]
INT64_MAX = 2**63 - 1
MISSING = object()

# Names the scripts may use (layouts and art share them).
STAND_NAMES = ["Mascot01", "Mascot02"] + [f"Chara{n:02d}" for n in range(1, 12)] + ["Boss", "Enemy"]
LEFT_IMAGES = {f"imgLeft{name}" for name in STAND_NAMES}
RIGHT_IMAGES = {f"imgRight{name}" for name in STAND_NAMES}
PICTURES = {f"imgPicture{n:02d}" for n in range(1, 7)}
SOUND_IDS = set(range(1, 5)) | set(range(20, 27))
SCENARIO_KEYS = {"contents", "background", "name", "leftCharacter", "rightCharacter",
                 "grayout", "all_grayout", "blackout", "playSeId", "playSeId2",
                 "playLoopSeId", "stopSeId", "playBgmId", "stopBgm", "finished"}
SOUND_KEYS = ("playSeId", "playSeId2", "playLoopSeId", "stopSeId", "playBgmId")
ENDING_KEYS = {"remove", "content", "show", "hide", "end"}
PROLOGUE_COPY_KEYS = ENDING_KEYS | {"show2"}
SCENARIO_BOX = (3, 22)     # lines, characters per line of the scenario text box
STORY_BOX = (3, 14)        # lines, characters per line of one ending paragraph
STORY_PAGE_LINES = 11      # lines of one ending page, blank separators included

# Frame names the code builds itself; a "path" setting must not take one.
CODE_FRAME_PATTERNS = [
    r"batch\.png", r"box_on\.png", r"ok_batch\.png", r"box_lock_batch\.png",
    r"prologue_icon\.png", r"ending_icon\.png", r"\d\d_lv\d_on_icon\.png",
    r"\d\d_lv\d_lock_icon\.png", r"\d\d_lv\d\d_on\.png", r"\d\dchara_lv\d\da\.png",
    r"main_chara0[12]\.png", r"fukidashi\.png", r"enemy0[023]\.png",
    r"enemy_death0[01]\.png", r"lifegauge(_waku)?\.png", r"boss\.png",
    r"mein_upitem\d\d(_a)?\.png", r"\d\dupitem(_lock|_a)?\.png",
    r"upitem\d\d(_a)?_on\.png", r"\d\ditem(_lock)?\.png", r"\d\d_item_on\.png",
    r"icons/\d\d\.png", r"stand_\w+\.png", r"scenario_bg\.png", r"story_picture\d\d\.png",
]
# Sheet that holds the frame of each kind of "path" setting.
PATH_SHEETS = {
    "item/boost": "uilayout/item/item_icon.plist",
    "item/ad_delete": "uilayout/item/item_icon.plist",
    "item/enemy_delete": "uilayout/item/item_icon.plist",
    "item/charges": "uilayout/item/item_icon.plist",
    "item/defense": "uilayout/item/item_dialog.plist",
}


class Report:
    def __init__(self):
        self.problems = []
        self.notes = []

    def fail(self, message):
        self.problems.append(message)

    def note(self, message):
        self.notes.append(message)


# ---------------------------------------------------------------- tree access

def lookup(tree, path):
    node = tree
    for key in path.split("/"):
        if not isinstance(node, dict) or key not in node:
            return MISSING
        node = node[key]
    return node


def expand(pattern, placeholders):
    names = re.findall(r"\{(\w)\}", pattern)
    if not names:
        return [pattern]
    paths = []
    for values in itertools.product(*(placeholders[name] for name in names)):
        path = pattern
        for name, value in zip(names, values):
            path = path.replace("{" + name + "}", value, 1)
        paths.append(path)
    return paths


def present_values(tree, patterns, placeholders):
    if isinstance(patterns, str):
        patterns = [patterns]
    values = []
    for pattern in patterns:
        for path in expand(pattern, placeholders):
            value = lookup(tree, path)
            if value is not MISSING:
                values.append(value)
    return values


def is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def int_text_value(value):
    if isinstance(value, str) and re.fullmatch(r"\d+", value):
        return int(value)
    return None


def as_number(value):
    if is_int(value) or isinstance(value, float):
        return value
    parsed = int_text_value(value)
    return parsed if parsed is not None else 0


# ------------------------------------------------------------------- text size

def width(line):
    """Display width in full-width characters."""
    return sum(1.0 if unicodedata.east_asian_width(ch) in "WFA" else 0.5 for ch in line)


def check_box(report, where, text, box):
    lines = text.split("\n")
    most_lines, most_width = box
    if len(lines) > most_lines:
        report.fail(f"{where}: {len(lines)} lines, at most {most_lines}")
    for line in lines:
        if width(line) > most_width:
            report.fail(f"{where}: line {line!r} is {width(line)} wide, at most {most_width}")


# ------------------------------------------------------------- printf formats

DIRECTIVE = re.compile(r"%(?P<flags>[-+ #0]*)(?P<width>\d*)(?:\.(?P<precision>\d*))?(?P<rest>[hlLqjzt]*.)?", re.S)
CONVERSION_TYPES = {"d": "int", "i": "int", "s": "string",
                    "f": "double", "F": "double", "e": "double", "E": "double",
                    "g": "double", "G": "double"}


def parse_directives(text):
    """Returns (directives, error): each directive is (its text, the argument
    type it takes, where it starts)."""
    directives = []
    position = 0
    while True:
        start = text.find("%", position)
        if start < 0:
            return directives, None
        if text.startswith("%%", start):
            position = start + 2
            continue
        match = DIRECTIVE.match(text, start)
        rest = match.group("rest") if match else None
        if not rest:
            return directives, f"directive at {start} is cut off"
        if len(rest) > 1 or rest in "*$":
            return directives, f"directive {match.group(0)!r} uses a modifier the game does not accept"
        kind = CONVERSION_TYPES.get(rest)
        if kind is None:
            return directives, f"directive {match.group(0)!r} is not one of %d %i %s %f %e %g"
        directives.append((match.group(0), kind, start))
        position = match.end()


def group_digits(number):
    return f"{number:,}"


def group_decimal(number):
    return f"{number:,.1f}"


def worst_argument(tree, bound, directive, placeholders):
    if "int" in bound:
        return bound["int"]
    if "int_setting" in bound:
        values = [int(as_number(v)) for v in present_values(tree, bound["int_setting"], placeholders)]
        return max(values, default=0) + bound.get("plus", 0)
    if "text_setting" in bound:
        values = [v for v in present_values(tree, bound["text_setting"], placeholders) if isinstance(v, str)]
        return max(values, key=lambda v: len(v.encode()), default="")
    unit = ""
    if bound.get("unit"):
        found = lookup(tree, bound["unit"])
        unit = found if isinstance(found, str) else ""
    if "count" in bound:
        return group_digits(bound["count"]) + unit
    if "count_setting" in bound:
        values = [int(as_number(v)) for v in present_values(tree, bound["count_setting"], placeholders)]
        return group_digits(max(values, default=0)) + unit
    if "decimal" in bound:
        return group_decimal(bound["decimal"]) + unit
    if "double_setting" in bound:
        values = [float(as_number(v)) for v in present_values(tree, bound["double_setting"], placeholders)]
        return max(values, key=lambda v: len(directive % v), default=0.0)
    raise ValueError(f"unknown worst-case bound {bound}")


def check_format(report, tree, path, text, entry, placeholders):
    directives, error = parse_directives(text)
    if error:
        report.fail(f"{path}: {error}")
        return None
    args = entry["args"]
    if len(directives) > len(args):
        report.fail(f"{path}: {len(directives)} directives, the game passes {len(args)}")
        return None
    values = []
    for index, ((directive, kind, _), arg) in enumerate(zip(directives, args), start=1):
        if kind != arg["type"]:
            report.fail(f"{path}: directive {index} {directive!r} takes {kind}, the game passes {arg['type']}")
            return None
        values.append(worst_argument(tree, arg["worst"], directive, placeholders))
    pieces = []
    position = 0
    for (directive, _, start), value in zip(directives, values):
        pieces.append(text[position:start].replace("%%", "%"))
        pieces.append(directive % value)
        position = start + len(directive)
    pieces.append(text[position:].replace("%%", "%"))
    result = "".join(pieces)
    size = len(result.encode("utf-8"))
    if size > entry["buffer"] - 1:
        report.fail(f"{path}: formats to {size} bytes, the buffer holds {entry['buffer'] - 1}")
    return result


# ---------------------------------------------------------------- path table

def check_paths(report, tree, table):
    placeholders = table["placeholders"]
    texts = {}
    for entry in table["paths"]:
        for path in expand(entry["path"], placeholders):
            value = lookup(tree, path)
            if value is MISSING:
                if not entry.get("optional"):
                    report.fail(f"{path}: missing")
                continue
            kind = entry["type"]
            good = {
                "string": isinstance(value, str),
                "int": is_int(value),
                "real": isinstance(value, float),
                "dict": isinstance(value, dict),
                "int_text": int_text_value(value) is not None and int_text_value(value) <= INT64_MAX,
            }[kind]
            if not good:
                report.fail(f"{path}: {type(value).__name__} {value!r} is not {kind}")
            elif kind == "string":
                texts[path] = (value, entry.get("box"), entry.get("may_be_empty", False))
    return texts


def check_texts(report, tree, texts, formats, placeholders):
    formatted = {}
    for entry in formats["formats"]:
        for path in expand(entry["path"], placeholders):
            value = lookup(tree, path)
            if isinstance(value, str):
                formatted[path] = check_format(report, tree, path, value, entry, placeholders)
    for entry in formats["copied"]:
        for path in expand(entry["path"], placeholders):
            value = lookup(tree, path)
            if isinstance(value, str) and len(value.encode()) > entry["buffer"] - 1:
                report.fail(f"{path}: {len(value.encode())} bytes, the buffer holds {entry['buffer'] - 1}")
    for path, (text, box, may_be_empty) in texts.items():
        if path not in formatted and "%" in text:
            report.fail(f"{path}: a plain text holds '%'")
        shown = formatted.get(path) or text
        if not text.strip() and not may_be_empty:
            report.fail(f"{path}: empty")
        if text != text.strip():
            report.fail(f"{path}: leading or trailing space or line break")
        if box and shown is not None:
            check_box(report, path, shown, box)


# ------------------------------------------------------------------- scripts

def numbered_lines(report, where, script):
    if not isinstance(script, dict) or not script:
        report.fail(f"{where}: not a non-empty dictionary of lines")
        return []
    keys = sorted(script, key=lambda k: int(k) if k.isdigit() else -1)
    expected = [str(n) for n in range(1, len(script) + 1)]
    if keys != expected:
        report.fail(f"{where}: lines are not numbered 1..{len(script)} without gaps: {keys}")
        return []
    return [(key, script[key]) for key in expected]


def check_script_text(report, where, text, box):
    if not isinstance(text, str) or not text:
        report.fail(f"{where}: empty or not text")
        return
    if text != text.rstrip() or text != text.lstrip():
        report.fail(f"{where}: leading or trailing space or line break")
    if "%" in text:
        report.fail(f"{where}: holds '%'")
    check_box(report, where, text, box)


def check_character(report, where, value, allowed):
    if not isinstance(value, dict) or not isinstance(value.get("image"), str):
        report.fail(f"{where}: needs an image name")
        return None
    if value["image"] not in allowed:
        report.fail(f"{where}: image {value['image']!r} is not a stand image of that side")
    action = value.get("actionId", 0)
    if not is_int(action) or action not in (0, 1, 2, 3):
        report.fail(f"{where}: actionId {action!r} is not 1, 2 or 3")
    return value["image"]


def check_scenario(report, where, script):
    lines = numbered_lines(report, where, script)
    left = right = None
    for key, line in lines:
        at = f"{where}/{key}"
        if not isinstance(line, dict):
            report.fail(f"{at}: not a dictionary")
            continue
        for unknown in set(line) - SCENARIO_KEYS:
            report.fail(f"{at}: unknown key {unknown!r}")
        if "contents" in line:
            check_script_text(report, f"{at}/contents", line["contents"], SCENARIO_BOX)
        if "name" in line:
            check_script_text(report, f"{at}/name", line["name"], (1, 12))
        for flag in ("background", "grayout", "blackout", "finished"):
            if flag in line and not isinstance(line[flag], bool):
                report.fail(f"{at}/{flag}: not a boolean")
        if "leftCharacter" in line:
            left = check_character(report, f"{at}/leftCharacter", line["leftCharacter"], LEFT_IMAGES) or left
        if "rightCharacter" in line:
            right = check_character(report, f"{at}/rightCharacter", line["rightCharacter"], RIGHT_IMAGES) or right
        if ("grayout" in line or "all_grayout" in line) and not (left and right):
            report.fail(f"{at}: greys out before both stand images are set")
        if "blackout" in line and not (left if line["blackout"] else right):
            report.fail(f"{at}: blacks out a side that has no stand image yet")
        for sound in SOUND_KEYS:
            if sound in line and line[sound] not in SOUND_IDS:
                report.fail(f"{at}/{sound}: sound {line[sound]!r} is not one of 1-4, 20-26")
        finished = line.get("finished") is True
        if finished != (key == lines[-1][0]):
            report.fail(f"{at}: 'finished' must be true on the last line and only there")


def check_story(report, where, script, keys, end_required):
    lines = numbered_lines(report, where, script)
    page = []
    for key, line in lines:
        at = f"{where}/{key}"
        if not isinstance(line, dict):
            report.fail(f"{at}: not a dictionary")
            continue
        for unknown in set(line) - keys:
            report.fail(f"{at}: unknown key {unknown!r}")
        if "remove" in line:
            page = []
        if "content" in line:
            check_script_text(report, f"{at}/content", line["content"], STORY_BOX)
            page.append(str(line["content"]))
            joined = "\n\n".join(page)
            if len(joined.encode("utf-8")) > 999:
                report.fail(f"{at}: the page is {len(joined.encode())} bytes, at most 999")
            if len(joined.split("\n")) > STORY_PAGE_LINES:
                report.fail(f"{at}: the page has {len(joined.splitlines())} lines, at most {STORY_PAGE_LINES}")
        for show in ("show", "show2", "hide"):
            if show in line and line[show] not in PICTURES:
                report.fail(f"{at}/{show}: {line[show]!r} is not a story picture")
        if ("end" in line) != (key == lines[-1][0]) and end_required:
            report.fail(f"{at}: 'end' must be on the last line and only there")


def check_scripts(report, tree):
    scenario = lookup(tree, "scenario")
    if isinstance(scenario, dict):
        for group, numbers in scenario.items():
            if not isinstance(numbers, dict):
                report.fail(f"scenario/{group}: not a dictionary")
                continue
            if group not in ("0", "100") and "1" not in numbers:
                report.fail(f"scenario/{group}: a class group needs its script 1")
            for number, script in numbers.items():
                check_scenario(report, f"scenario/{group}/{number}", script)
    ending = lookup(tree, "ending/scenario")
    if ending is not MISSING:
        check_story(report, "ending/scenario", ending, ENDING_KEYS, True)
    copy = lookup(tree, "prologue/scenario")
    if copy is not MISSING:
        check_story(report, "prologue/scenario", copy, PROLOGUE_COPY_KEYS, True)
    balloon = lookup(tree, "balloon")
    if balloon is not MISSING:
        for group in [str(n) for n in range(0, 12)]:
            lines = balloon.get(group) if isinstance(balloon, dict) else None
            if not isinstance(lines, dict) or not any(str(r) in lines for r in range(5)):
                report.fail(f"balloon/{group}: needs at least one line keyed 0..4")
                continue
            for r, text in lines.items():
                if r not in {str(n) for n in range(5)}:
                    report.fail(f"balloon/{group}/{r}: lines are keyed 0..4")
                check_script_text(report, f"balloon/{group}/{r}", text, (2, 7))


# ------------------------------------------------------------ value rules

def value(tree, path, default=0):
    found = lookup(tree, path)
    return default if found is MISSING else found


def check_rules(report, tree):
    number = lambda path, default=0: as_number(value(tree, path, default))
    classes = [str(n) for n in range(1, 12)]
    levels = ["1", "2", "3", "4"]

    # The tutorial hands over 150 and then needs one unit of class 1 and its level 2.
    if number("classes/1/1/release") > 150:
        report.fail("classes/1/1/release: above 150, the tutorial's first release cannot be paid")
    if number("classes/1/2/unlock") not in (0, 1):
        report.fail("classes/1/2/unlock: must be 0 or 1 for the tutorial's level-2 release")
    tutorial_money = 150 - number("classes/1/1/release") + 15 * number("production/1/value")
    if number("classes/1/2/release") > tutorial_money + 60 * number("classes/1/fecundity"):
        report.fail("classes/1/2/release: more than the tutorial brings in within a minute")
    for key in ("dialog_text1", "dialog_text2", "dialog_text3", "dialog_text4", "dialog_text5", "dialog_text10"):
        if not isinstance(lookup(tree, f"tutorial/{key}"), str):
            report.fail(f"tutorial/{key}: missing")

    # Unit prices stay inside 64 bits past the last unlock; prices and unlocks rise.
    margin = 50
    previous_base = 0
    for n in classes:
        base = number(f"classes/{n}/1/release")
        last_unlock = max(number(f"classes/{n}/{level}/unlock") for level in levels)
        if base * 1.15 ** (last_unlock + margin) >= 2**63:
            report.fail(f"classes/{n}/1/release: unit prices pass 64 bits within {margin} units of the last unlock")
        if base <= previous_base:
            report.fail(f"classes/{n}/1/release: not above the previous class's")
        previous_base = base
        if number(f"classes/{n}/fecundity") <= 0:
            report.fail(f"classes/{n}/fecundity: must be above 0")
        for lower, upper in zip(levels[1:], levels[2:]):
            for key in ("release", "price", "unlock"):
                if number(f"classes/{n}/{upper}/{key}") <= number(f"classes/{n}/{lower}/{key}"):
                    report.fail(f"classes/{n}/{upper}/{key}: not above level {lower}'s")
    for level in ("2", "3", "4"):
        mag = value(tree, f"classes/mag/{level}", 0)
        if not isinstance(mag, float) or mag != int(mag) or mag <= 1:
            report.fail(f"classes/mag/{level}: must be a whole number above 1 (shown with %d)")
    doors = [str(k) for k in range(1, 9)]
    for lower, upper in zip(doors, doors[1:]):
        if number(f"production/{upper}/value") <= number(f"production/{lower}/value"):
            report.fail(f"production/{upper}/value: not above item {lower}'s")
    unlocks = [number(f"production/{k}/unlock") for k in ("2", "3", "4")]
    if not unlocks[0] < unlocks[1] < unlocks[2]:
        report.fail("production/2..4/unlock: must be distinct and rising")
    releases = [number(f"production/{k}/release") for k in ("2", "3", "4")]
    if not releases[0] < releases[1] < releases[2]:
        report.fail("production/2..4/release: must rise")

    # Raids, the boss and the notices.
    if number("common/ENEMY_SECOND") < 1:
        report.fail("common/ENEMY_SECOND: must be at least 1")
    if number("notice/notice_time") < 1:
        report.fail("notice/notice_time: must be at least 1")
    if number("common/RAID_ATTACK") < 4:
        report.fail("common/RAID_ATTACK: must be at least 4 (an offline raid under way keeps one attack)")
    if not 0 < number("common/RAID_ATTACK_MAG") <= 1:
        report.fail("common/RAID_ATTACK_MAG: must be in (0, 1]")
    if not 0 < number("common/RAID_BACK_ATTACK_MAG") < 1:
        report.fail("common/RAID_BACK_ATTACK_MAG: must be in (0, 1)")
    if not 1 <= number("common/BOSS_LIFE") <= 100:
        report.fail("common/BOSS_LIFE: must be 1..100")
    if number("notice/local_notice_count") < min(3, number("notice/background-raid_count")):
        report.fail("notice/local_notice_count: below the warnings that can be booked")
    for key in ("ENEMY_SECOND_SUM", "TUTORIAL_BONUS", "SQUARE_SHOW_MAX"):
        if number(f"common/{key}") < 0:
            report.fail(f"common/{key}: must not be negative")
    if number("common/CLASS_SHOW_MAX") < 1:
        report.fail("common/CLASS_SHOW_MAX: must be at least 1")
    for key in ("PAGE_TRANSITION", "RAID_NOW", "RELEASE_DIALOG", "MOVIE_SHOW", "SHARE_DIALOG"):
        if not 0 <= number(f"adFrequency/{key}") <= 100:
            report.fail(f"adFrequency/{key}: a chance in percent, 0..100")

    # Items.
    for boost in ("1", "2", "99"):
        if number(f"item/boost/{boost}/effect_mag") == 0:
            report.fail(f"item/boost/{boost}/effect_mag: must not be 0")
        if number(f"item/boost/{boost}/effect_time") <= 0:
            report.fail(f"item/boost/{boost}/effect_time: must be above 0")
    limit = number("item/defense/2/limit")
    if limit < 1:
        report.fail("item/defense/2/limit: must be at least 1")
    for kind in ("1", "2"):
        if number(f"item/defense/{kind}/release") * 10 ** max(limit, 0) >= 2**63:
            report.fail(f"item/defense/{kind}/release: the price at the limit passes 64 bits")
        if number(f"item/defense/{kind}/release") >= 2**31:
            report.fail(f"item/defense/{kind}/release: must fit in 32 bits")

    # Frame names of the "path" settings.
    frames = {}
    for prefix in PATH_SHEETS:
        section = lookup(tree, prefix)
        entries = section.items() if isinstance(section, dict) else []
        if "path" in (section or {}):
            entries = [("", section)]
        for key, entry in entries:
            if isinstance(entry, dict) and isinstance(entry.get("path"), str):
                frames[f"{prefix}/{key}/path".replace("//", "/")] = entry["path"]
    seen = {}
    for path, frame in frames.items():
        if not frame.endswith(".png"):
            report.fail(f"{path}: {frame!r} is not a frame name")
        if any(re.fullmatch(pattern, frame) for pattern in CODE_FRAME_PATTERNS):
            report.fail(f"{path}: {frame!r} takes a frame name the code uses")
        if frame in seen:
            report.fail(f"{path}: {frame!r} is also {seen[frame]}")
        seen[frame] = path
    return frames


def check_app(report, tree, formats):
    for key in ("STORE_URL", "AD_SETTINGS_URL", "CONTENT_SERVER_URL"):
        address = value(tree, f"app/{key}", "")
        if not isinstance(address, str) or not address.startswith("https://") or address.endswith("/"):
            report.fail(f"app/{key}: must be an https address without a trailing '/'")
    store = f"{value(tree, 'app/STORE_URL', '')}/store/apps/details?id={value(tree, 'app/PACKAGE_NAME', '')}"
    if len(store.encode()) > formats["limits"]["store_address_bytes"]:
        report.fail(f"app/STORE_URL, app/PACKAGE_NAME: the store address is {len(store.encode())} bytes")


def check_frames(report, frames, assets):
    for path, frame in frames.items():
        prefix = "/".join(path.split("/")[:2])
        sheet = assets / PATH_SHEETS[prefix]
        if not sheet.exists():
            report.note(f"{sheet.relative_to(assets)} not present yet: {frame} not looked up")
            continue
        names = plistlib.loads(sheet.read_bytes()).get("frames", {})
        if frame not in names:
            report.fail(f"{path}: frame {frame!r} is not in {PATH_SHEETS[prefix]}")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("plist", nargs="?", type=pathlib.Path, default=REPO / "assets" / "settings.plist")
    parser.add_argument("--assets", type=pathlib.Path, default=REPO / "assets")
    args = parser.parse_args(argv)

    tree = plistlib.loads(args.plist.read_bytes())
    table = json.loads((HERE / "paths.json").read_text(encoding="utf-8"))
    formats = json.loads((HERE / "formats.json").read_text(encoding="utf-8"))
    report = Report()
    if not isinstance(tree, dict):
        report.fail("the root is not a dictionary")
    else:
        texts = check_paths(report, tree, table)
        check_texts(report, tree, texts, formats, table["placeholders"])
        check_scripts(report, tree)
        frames = check_rules(report, tree)
        check_app(report, tree, formats)
        check_frames(report, frames, args.assets)
    for note in sorted(set(report.notes)):
        print(f"note: {note}")
    for problem in report.problems:
        print(f"FAIL {problem}")
    print(f"{args.plist}: {len(report.problems)} problem(s)")
    return 1 if report.problems else 0


if __name__ == "__main__":
    sys.exit(main())
