#!/usr/bin/env python3
"""Each case breaks one thing in a copy of the generated tree and expects the
checker to name it; the untouched tree must pass.

    python3 -m unittest tools/settings/test_check_settings.py
"""

import contextlib
import copy
import io
import pathlib
import plistlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_settings  # noqa: E402
import generate_settings  # noqa: E402


def set_path(tree, path, value):
    *parents, last = path.split("/")
    node = tree
    for key in parents:
        node = node[key]
    if value is None:
        del node[last]
    else:
        node[last] = value


# (what is broken, path, new value or None to delete, text expected in the report)
FAULTS = [
    ("required path missing", "common/BOSS_LIFE", None, "common/BOSS_LIFE: missing"),
    ("wrong plist type", "classes/3/fecundity", 60, "is not real"),
    ("price not integer text", "classes/2/2/release", "12k", "is not int_text"),
    ("first release too dear", "classes/1/1/release", "151", "above 150"),
    ("tutorial level locked", "classes/1/2/unlock", 2, "must be 0 or 1"),
    ("boss cannot be beaten", "common/BOSS_LIFE", 101, "1..100"),
    ("raid delay divides by zero", "common/ENEMY_SECOND", 0, "ENEMY_SECOND: must be at least 1"),
    ("notice interval zero", "notice/notice_time", 0, "notice_time: must be at least 1"),
    ("too few raid attacks", "common/RAID_ATTACK", 3, "RAID_ATTACK: must be at least 4"),
    ("boost without effect", "item/boost/99/effect_mag", 0.0, "must not be 0"),
    ("no shield capacity", "item/defense/2/limit", 0, "limit: must be at least 1"),
    ("unit price overflows", "classes/11/1/release", str(10**17), "pass 64 bits"),
    ("shield price overflows", "item/defense/2/limit", 16, "passes 64 bits"),
    ("door unlocks not rising", "production/3/unlock", 150, "distinct and rising"),
    ("more directives than arguments", "classes/dialog_text1", "%s%s", "2 directives"),
    ("directive of the wrong type", "shop/defense", "%s", "takes string"),
    ("%n", "classes/head_right", "%n", "not one of"),
    ("length modifier", "classes/dialog_text2", "%lld", "modifier"),
    ("formatted text too long", "shop/defense_limit", "あ" * 17 + "%d", "the buffer holds 49"),
    ("copied label too long", "item/boost/1/label", "あ" * 17, "the buffer holds 49"),
    ("percent in a plain text", "dialog/movie2", "100%", "plain text holds '%'"),
    ("text too wide for its box", "classes/1/1/name", "ながいながいなまえです", "wide"),
    ("script line missing", "scenario/0/5/3", None, "without gaps"),
    ("script never finishes", "scenario/1/1/4/finished", None, "'finished' must be true"),
    ("trailing line break", "scenario/0/2/1/contents", "こんにちは\n", "trailing"),
    ("scenario text too long", "scenario/0/2/1/contents", "あ\nい\nう\nえ", "4 lines"),
    ("unknown stand image", "scenario/2/1/1/rightCharacter", {"image": "imgRightNobody", "actionId": 1},
     "not a stand image"),
    ("grey-out before both sides", "scenario/0/5/4/rightCharacter", None, "before both stand images"),
    ("sound the art does not make", "scenario/100/0/1/playBgmId", 7, "not one of 1-4, 20-26"),
    ("ending without end", "ending/scenario/11", None, "'end' must be on the last line"),
    ("unknown picture", "ending/scenario/1/show", "imgPicture07", "not a story picture"),
    ("balloon group without lines", "balloon/3", {}, "balloon/3: needs at least one line"),
    ("plain store address", "app/STORE_URL", "http://store.example.com", "https address"),
    ("frame name the code owns", "item/boost/1/path", "01item.png", "code uses"),
]


def run_checker(tree):
    with tempfile.TemporaryDirectory() as folder:
        plist = pathlib.Path(folder) / "settings.plist"
        plist.write_bytes(plistlib.dumps(tree))
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            status = check_settings.main([str(plist), "--assets", folder])
    return status, output.getvalue()


class CheckSettingsTest(unittest.TestCase):
    tree = generate_settings.build_tree()

    def test_generated_tree_passes(self):
        status, output = run_checker(self.tree)
        self.assertEqual(status, 0, output)

    def test_each_fault_is_reported(self):
        for what, path, value, expected in FAULTS:
            with self.subTest(what):
                broken = copy.deepcopy(self.tree)
                set_path(broken, path, value)
                status, output = run_checker(broken)
                self.assertEqual(status, 1, output)
                self.assertIn(expected, output)


if __name__ == "__main__":
    unittest.main()
