#!/usr/bin/env python3
"""Writes assets/settings.plist, the game's settings tree, from the numbers in
economy.py, the names in roster.py, the texts in texts.py and the scripts in
stories.py.  Run it after changing any of them; the output is committed.

    tools/settings/generate_settings.py [--output PATH]
"""

import argparse
import pathlib
import plistlib
import sys

import economy
import roster
import stories
import texts

REPO = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUTPUT = REPO / "assets" / "settings.plist"

# Server addresses and credentials that the game reads from the tree; the real
# values are supplied by whoever ships the game (a server copy of the tree).
APP = {
    "PACKAGE_NAME": "jp.foxden.sim.emberfoxandgiants",
    "STORE_URL": "https://store.example.com",
    "AD_SETTINGS_URL": "https://ads.example.com",
    "AD_SETTINGS_USER": "",
    "AD_SETTINGS_PASSWORD": "",
    "CONTENT_SERVER_URL": "https://content.example.com",
    "CONTENT_SERVER_USER": "",
    "CONTENT_SERVER_PASSWORD": "",
}


def numbered(values, start=1):
    return {str(index): value for index, value in enumerate(values, start=start)}


def build_classes():
    section = {"mag": {str(level): mag for level, mag in economy.LEVEL_MAG.items()}}
    for class_no, member in enumerate(roster.CLASSES, start=1):
        entry = {
            "fecundity": economy.CLASS_FECUNDITY[class_no - 1],
            "group": member["group"],
        }
        for level in range(1, 5):
            entry[str(level)] = {
                "name": member["levels"][level - 1],
                "dialog_text": member["texts"][level - 1],
                "release": str(economy.level_price(class_no, level)),
                "price": economy.level_heart_price(class_no, level),
                "unlock": economy.level_unlock(class_no, level),
            }
        section[str(class_no)] = entry
    section.update(texts.CLASSES_TEXTS)
    return section


def build_production():
    section = {}
    for level, door in enumerate(roster.DOORS, start=1):
        value = economy.DOOR_VALUE[level - 1]
        section[str(level)] = {
            "name": door["name"],
            "dialog_text": f"{door['text']}\nタップ1回で{value:,}匹やってくる",
            "value": str(value),
            "unlock": economy.DOOR_UNLOCK[level - 1],
            "release": str(economy.DOOR_PRICE[level - 1]),
            "price": economy.DOOR_HEART_PRICE[level - 1],
        }
    section.update(texts.PRODUCTION_TEXTS)
    return section


def build_item():
    class_items = {"mag": economy.CLASS_ITEM_MAG}
    for class_no, member in enumerate(roster.CLASSES, start=1):
        class_items[str(class_no)] = {
            "name": member["item"],
            "price": economy.class_item_heart_price(class_no),
            "release": str(economy.class_item_price(class_no)),
        }
    class_items.update(texts.CLASS_ITEM_TEXTS)

    boost = {"common_text": texts.BOOST_TEXTS["common_text"]}
    for key, numbers in economy.BOOSTS.items():
        entry = dict(numbers)
        entry.update(texts.BOOST_TEXTS[key])
        if key != "99":
            entry["path"] = f"boost{int(key):02d}_icon.png"
        else:
            del entry["price"]
        boost[key] = entry

    defense = {}
    for key, numbers in (("1", economy.SHIELD), ("2", economy.SHIELD_CAPACITY)):
        entry = dict(numbers)
        entry.setdefault("limit", economy.SHIELD_CAPACITY["limit"])
        entry.update(texts.SHIELD_TEXTS[key])
        entry["path"] = f"defense{int(key):02d}_on.png"
        defense[key] = entry

    charges = {"dialog_text": texts.CHARGES_TEXT}
    for number, (name, seconds) in enumerate(
            zip(roster.CHARGES, economy.CHARGE_SECONDS), start=1):
        charges[str(number)] = {"name": name, "value": seconds,
                                "path": f"charges{number:02d}_icon.png"}

    return {
        "class": class_items,
        "boost": boost,
        "ad_delete": dict(texts.AD_DELETE, price=economy.AD_DELETE_PRICE,
                          path="ad_delete_icon.png"),
        "enemy_delete": dict(texts.ENEMY_DELETE, price=economy.ENEMY_DELETE_PRICE,
                             path="enemy_delete_icon.png"),
        "defense": defense,
        "charges": charges,
    }


def build_tree():
    common = dict(economy.COMMON)
    common.update({"unit": texts.UNIT, "unit_power": texts.UNIT_POWER,
                   "class_unit": texts.CLASS_UNIT})
    dialog = dict(texts.DIALOG, movie_gift=economy.MOVIE_GIFT_SECONDS)
    notice = dict(texts.NOTICE)
    notice.update(economy.NOTICE)
    return {
        "common": common,
        "classes": build_classes(),
        "production": build_production(),
        "item": build_item(),
        "dialog": dialog,
        "tutorial": dict(texts.TUTORIAL),
        "scenario": stories.SCENARIOS,
        "ending": {"scenario": stories.ENDING},
        "prologue": {"scenario": stories.PROLOGUE_COPY},
        "notice": notice,
        "record": texts.RECORD,
        "shop": texts.SHOP,
        "share": texts.SHARE,
        "balloon": {group: numbered(lines, start=0)
                    for group, lines in texts.BALLOON.items()},
        "app": APP,
        "adFrequency": dict(economy.AD_FREQUENCY),
    }


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    args = parser.parse_args(argv)
    data = plistlib.dumps(build_tree(), fmt=plistlib.FMT_XML, sort_keys=True)
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_bytes(data)
    print(f"wrote {args.output} ({len(data)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
