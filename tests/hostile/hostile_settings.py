#!/usr/bin/env python3
"""Plays the game through the headless runner with hostile copies of the shipped
settings tree as the server's settings_server.plist.

    tests/hostile/hostile_settings.py --emberfox PATH [--assets DIR] [--jobs N]
                                      [--work DIR] [--only NAME]
    tests/hostile/hostile_settings.py --write-variants DIR

Every variant is a copy of assets/settings.plist with values a broken or hostile
server could send: huge, negative, non-finite and unparsable numbers, values of the
wrong kind, every section removed in turn, texts of 100 KB, printf directives, and
addresses carrying a password. Each is played three times:

  1. a game in play: the home screen with a raid under way, door taps, the class,
     shop, record and home tabs and the store button, a boost bought and used, the
     app sent to the background and back an hour later, and to the background again;
  2. a restart of that game a day later (the launch replays the time away and the
     raids drawn for it);
  3. a fresh install that plays through the prologue to the home screen.

A variant passes when no run crashes, exceeds its time, reports a sanitizer error or
logs a password; every run reaches the screens it taps its way to; every large count
and raid loss in the store is a finite number of 0 or more; and the heart balance
never grows. Exits 1 when a variant fails, naming it and why.
"""

import argparse
import concurrent.futures
import copy
import math
import pathlib
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

REPO = pathlib.Path(__file__).resolve().parents[2]
INT_MAX = 2**31 - 1
INT_MIN = -(2**31)
BIG_TEXT = "あ" * 34_000  # 102 KB of UTF-8
DIRECTIVES = "%n%s%d%x%p%99999999d%.99999f%%%ls%1$s"
PASSWORD = "hunter2-secret"

# The large counts the store keeps as text, and the raid losses.
COUNT_KEYS = ["current_count", "total_count", "highest_count", "tap_count", "tap_fecundity_count",
              "raid_lost_total_count", "fecundity"]
MOST_RAIDS = 1010
START_POINTS = 1000
# 2024-01-15 12:00:00 UTC, 21:00 in Japan: the session's clock.
CLOCK = 1_705_320_000
# The restart comes a day and more after the last pause: every raid drawn has come.
RESTART_AFTER = 100_000
SECONDS_PER_RUN = 240  # under the sanitizers, on a busy machine


# ---------------------------------------------------------------- variants

def at(tree, path):
    node = tree
    for key in path.split("/"):
        node = node[key]
    return node


def put(tree, path, value):
    """Sets the leaf at `path`; None removes it."""
    *parents, leaf = path.split("/")
    node = tree
    for key in parents:
        node = node.setdefault(key, {})
    if value is None:
        node.pop(leaf, None)
    else:
        node[leaf] = value


def changed(tree, changes):
    tree = copy.deepcopy(tree)
    for path, value in changes.items():
        put(tree, path, value)
    return tree


def each(pattern, values):
    return [pattern.replace("{}", v) for v in values]


CLASSES = [str(n) for n in range(1, 12)]
LEVELS = ["1", "2", "3", "4"]
DOORS = [str(k) for k in range(1, 9)]


def variants(shipped):
    """(name, tree, tree at the return or None) for every hostile copy."""
    def v(name, changes, at_return=None):
        tree = changed(shipped, changes)
        return (name, tree, changed(shipped, at_return) if at_return is not None else None)

    every_price = {p: -50 for p in
                   ["item/boost/1/price", "item/boost/2/price", "item/ad_delete/price", "item/enemy_delete/price",
                    "item/defense/1/price", "item/defense/2/price"]
                   + each("item/class/{}/price", CLASSES)
                   + [f"classes/{n}/{l}/price" for n in CLASSES for l in LEVELS]
                   + each("production/{}/price", DOORS)}
    texts = ["common/unit", "common/unit_power", "common/class_unit", "classes/1/1/name", "classes/unknow",
             "classes/dialog_text1", "classes/head_left", "classes/head_right", "dialog/heart_confirm",
             "dialog/movie", "item/boost/1/name", "item/boost/1/label", "item/boost/common_text",
             "item/boost/1/dialog_text", "shop/heading01", "shop/defense", "record/status/1",
             "record/complete/list", "tutorial/dialog_text1", "notice/notice_text", "scenario/0/5/1/contents",
             "scenario/0/5/1/name"]

    found = [
        v("local_notice_count at the int limit", {"notice/local_notice_count": INT_MAX}),
        v("local_notice_count infinite", {"notice/local_notice_count": math.inf}),
        v("local_notice_count 1e308", {"notice/local_notice_count": 1e308}),
        v("background-raid_count at the int limit", {"notice/background-raid_count": INT_MAX}),
        v("a 100 KB unit word", {"common/unit": BIG_TEXT}),
        v("100 KB texts", {path: BIG_TEXT for path in texts}),
        v("ENEMY_SECOND_SUM at the int minimum", {"common/ENEMY_SECOND_SUM": INT_MIN}),
        v("a production of 1e308 a unit", {"classes/1/fecundity": 1e308, "classes/2/fecundity": 1e308}),
        v("RAID_BACK_ATTACK_MAG 1.5", {"common/RAID_BACK_ATTACK_MAG": 1.5}),
        v("RAID_BACK_ATTACK_MAG -0.5", {"common/RAID_BACK_ATTACK_MAG": -0.5}),
        v("RAID_ATTACK_MAG 1.5", {"common/RAID_ATTACK_MAG": 1.5}),
        v("RAID_ATTACK_MAG -0.5", {"common/RAID_ATTACK_MAG": -0.5}),
        v("negative heart prices", every_price),
        v("zero heart prices", {path: 0 for path in every_price}),
        v("boosts of 1e9 minutes", {f"item/boost/{b}/effect_time": 1e9 for b in ("1", "2", "99")}),
        v("a boost without its multiplier", {"item/boost/1/effect_mag": None}),
        v("boost multipliers of 0 and below", {"item/boost/1/effect_mag": 0.0, "item/boost/2/effect_mag": -3.0,
                                               "item/boost/99/effect_mag": 0.0}),
        v("count prices that do not parse",
          {**{f"classes/{n}/{l}/release": "abc" for n in CLASSES for l in LEVELS},
           **{p: "?" for p in each("production/{}/release", DOORS) + each("item/class/{}/release", CLASSES)}}),
        v("negative door values", {p: "-5" for p in each("production/{}/value", DOORS)}),
        v("more raids at the return than at the pause", {"notice/background-raid_count": 3},
          {"notice/background-raid_count": 900}),
        v("a game tree of none of the game's sections", {}),  # replaced below
        v("printf directives in every text", {path: DIRECTIVES for path in texts}),
        v("an ad-settings address with a password", {"app/AD_SETTINGS_URL": f"https://user:{PASSWORD}@ads.example.com"}),
        v("huge numbers",
          {"common/RAID_ATTACK": INT_MAX, "common/BOSS_LIFE": INT_MAX, "common/SQUARE_SHOW_MAX": INT_MAX,
           "common/CLASS_SHOW_MAX": INT_MAX, "common/TUTORIAL_BONUS": INT_MAX, "dialog/movie_gift": INT_MAX,
           "item/defense/2/limit": INT_MAX, "notice/notice_time": INT_MAX, "notice/notice_time_sum": INT_MAX,
           "common/ENEMY_SECOND": INT_MAX, "common/ENEMY_SECOND_SUM": INT_MAX,
           "adFrequency/PAGE_TRANSITION": INT_MAX}),
        v("negative numbers",
          {"common/RAID_ATTACK": INT_MIN, "common/BOSS_LIFE": -5, "common/SQUARE_SHOW_MAX": INT_MIN,
           "common/CLASS_SHOW_MAX": -1, "common/TUTORIAL_BONUS": INT_MIN, "common/ENEMY_SECOND": -5,
           "notice/notice_time": -1, "notice/notice_time_sum": INT_MIN, "item/defense/1/release": -100,
           "item/defense/2/release": -100, "notice/local_notice_count": INT_MIN,
           "notice/background-raid_count": INT_MIN, "dialog/movie_gift": INT_MIN,
           **{f"item/charges/{c}/value": -600 for c in ("1", "2", "3", "4")}}),
        v("zero spans", {"common/ENEMY_SECOND": 0, "notice/notice_time": 0, "common/BOSS_LIFE": 0,
                         "common/RAID_ATTACK": 0}),
        v("huge reals",
          {**{f"classes/mag/{m}": 1e308 for m in ("2", "3", "4")}, "item/class/mag": 1e308,
           "common/REINCARNATION_BONUS": 3e38, "classes/3/fecundity": math.inf}),
        v("non-numbers",
          {"classes/1/fecundity": math.nan, "common/RAID_ATTACK_MAG": math.nan,
           "common/RAID_BACK_ATTACK_MAG": math.nan, "item/boost/1/effect_mag": math.nan,
           "item/boost/1/effect_time": math.nan, "common/REINCARNATION_BONUS": math.nan}),
        v("negative reals",
          {**{f"classes/{n}/fecundity": -1e6 for n in CLASSES}, "classes/mag/2": -2.0, "item/class/mag": -2.0,
           "common/REINCARNATION_BONUS": -10.0, "common/RAID_ATTACK_MAG": -1e30}),
        v("integer text beyond 64 bits",
          {**{f"classes/{n}/1/release": "99999999999999999999999" for n in CLASSES},
           **{p: "99999999999999999999" for p in each("production/{}/value", DOORS)}}),
        v("a unit word where a number is read", {"common/RAID_ATTACK": "abc", "item/boost/1/price": "abc"}),
        v("a dictionary where a text is read", {"common/unit": {"a": 1}}),
        v("a text where a section is", {"classes": "classes"}),
        v("a list where a section is", {"notice": [1, 2, 3]}),
    ]
    # The dictionary of none of the game's sections, as large as a real tree.
    name = "a game tree of none of the game's sections"
    found = [(n, {"padding": "x" * 60_000} if n == name else t, r) for n, t, r in found]
    for section in sorted(shipped):
        found.append((f"section {section} removed", changed(shipped, {section: None}), None))
    return found


# ---------------------------------------------------------------- runs

def count_dump():
    lines = [f"store.get {key}" for key in COUNT_KEYS]
    lines += [f"store.get raid_lost_count_{n:02d}" for n in range(1, MOST_RAIDS + 1)]
    return lines + ["points.get"]


def session_script():
    presets = {
        "show_prologue": ("bool", "true"), "tutorial_end": ("bool", "true"),
        "current_count": ("string", "5000000"), "total_count": ("string", "5000000"),
        "highest_count": ("string", "5000000"), "tap_count": ("string", "100"),
        "tap_fecundity_count": ("string", "100"), "class01_count": ("int", "12"), "class01_level": ("int", "2"),
        "class02_count": ("int", "3"), "fecundity_level": ("int", "3"), "defense_count": ("int", "1"),
        "defense_max": ("int", "2"), "boost01_count": ("int", "1"),
        # A raid under way when the game starts.
        "raid_now": ("bool", "true"), "raid_attack": ("int", "5"), "raid_count": ("int", "2"),
        "raid_schedule": ("int", str(CLOCK)), "raid_schedule_time": ("int", "600"),
    }
    lines = [f"store.set {key} {kind} {value}" for key, (kind, value) in presets.items()]
    lines += [f"points.set {START_POINTS}", "boot", "advance 5.5", "scene"]
    lines += ["tap **/imgSquare/btnDoor"] * 3
    lines += ["advance 8", "tap **/btnChara", "advance 1.5", "scene",
              "tap **/btnShop", "advance 1.5", "scene",
              "tap **/btnItem02", "advance 1", "tap **/btnHeart", "advance 1", "tap **/btnYes", "advance 1",
              "tap **/btnClose", "advance 1",
              "tap **/btnItem01", "advance 1", "tap **/btnUse", "advance 2",
              "tap **/btnRecord", "advance 1.5", "scene",
              "tap **/btnRecommend", "advance 1",
              "tap **/btnHome", "advance 3", "scene",
              "advance 10", "background", "foreground 3600", "advance 5", "scene", "background"]
    return lines + count_dump() + ["log", "quit"]


def restart_script():
    return ["boot", "advance 5.5", "scene", "tap **/imgSquare/btnDoor", "advance 3"] + count_dump() + ["log", "quit"]


def fresh_install_script():
    lines = ["boot", "advance 5.5"]
    # The prologue a tap at a time: a tap completes a line being typed, the next goes on.
    lines += ["touch 320 400", "advance 2.5"] * 26
    return lines + ["advance 3", "scene"] + count_dump() + ["log", "quit"]


SANITIZER = re.compile(r"Sanitizer|runtime error:")


def run(emberfox, assets, data, script, clock, problems, what, seconds_per_run):
    script_path = data.parent / f"{data.name}-{what}.script"
    script_path.write_text("\n".join(script) + "\n", encoding="utf-8")
    command = [str(emberfox), "--headless", "--script", str(script_path), "--assets", str(assets),
               "--data", str(data), "--clock", str(clock)]
    started = time.monotonic()
    try:
        done = subprocess.run(command, capture_output=True, timeout=seconds_per_run)
    except subprocess.TimeoutExpired:
        problems.append(f"{what}: still running after {seconds_per_run} s")
        return None
    seconds = time.monotonic() - started
    out = done.stdout.decode("utf-8", "replace")
    err = done.stderr.decode("utf-8", "replace")
    if done.returncode not in (0, 1):
        problems.append(f"{what}: exit status {done.returncode}: {err.strip().splitlines()[-3:]}")
    if SANITIZER.search(err):
        problems.append(f"{what}: sanitizer report: {SANITIZER.search(err).group(0)} ... "
                        + " | ".join(line for line in err.splitlines() if SANITIZER.search(line))[:500])
    # The game's log (the `log` lines) and the platform log (standard error).
    if any(PASSWORD in line for line in out.splitlines() if line.startswith("log ")) or PASSWORD in err:
        problems.append(f"{what}: the password reached the log")
    return out.splitlines(), seconds


def check_counts(lines, problems, what):
    for line in lines:
        match = re.fullmatch(r"(\S+) = (.*)", line)
        if not match:
            continue
        key, text = match.groups()
        try:
            value = float(text)
        except ValueError:
            problems.append(f"{what}: {key} holds {text!r}")
            continue
        if not math.isfinite(value) or value < 0:
            problems.append(f"{what}: {key} = {text}")
    for line in lines:
        match = re.fullmatch(r"point = (-?\d+)", line)
        if match and not 0 <= int(match.group(1)) <= START_POINTS:
            problems.append(f"{what}: the heart balance became {match.group(1)}")


def check_scenes(lines, wanted, problems, what):
    scenes = [line.split()[1] for line in lines if line.startswith("scene ")]
    if scenes != wanted:
        problems.append(f"{what}: screens {scenes}, want {wanted}")


def play(variant, emberfox, assets, work, seconds_per_run):
    name, tree, at_return = variant
    folder = pathlib.Path(tempfile.mkdtemp(prefix="variant-", dir=work))
    problems = []
    seconds = 0.0

    def serve(data, served):
        data.mkdir(exist_ok=True)
        (data / "settings_server.plist").write_bytes(plistlib.dumps(served, sort_keys=True))

    def run_and_check(what, data, script, clock, scenes):
        nonlocal seconds
        result = run(emberfox, assets, data, script, clock, problems, what, seconds_per_run)
        if result:
            lines, spent = result
            seconds += spent
            check_scenes(lines, scenes, problems, what)
            check_counts(lines, problems, what)

    game = folder / "game"
    serve(game, tree)
    run_and_check("play", game, session_script(), CLOCK,
                  ["MainScene", "ClassScene", "ShopScene", "RecordScene", "MainScene", "MainScene"])
    if at_return is not None:
        serve(game, at_return)
    run_and_check("restart", game, restart_script(), CLOCK + RESTART_AFTER, ["MainScene"])
    fresh = folder / "fresh"
    serve(fresh, tree)
    run_and_check("fresh install", fresh, fresh_install_script(), CLOCK, ["MainScene"])
    if not problems:
        shutil.rmtree(folder, ignore_errors=True)
    return name, problems, seconds, folder


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--emberfox", type=pathlib.Path)
    parser.add_argument("--assets", type=pathlib.Path, default=REPO / "assets")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--work", type=pathlib.Path, help="where the runs keep their data (default: a temporary folder)")
    parser.add_argument("--only", help="play only the variants whose name holds this text")
    parser.add_argument("--seconds-per-run", type=float, default=SECONDS_PER_RUN,
                        help=f"the time a run may take (default {SECONDS_PER_RUN})")
    parser.add_argument("--write-variants", type=pathlib.Path, metavar="DIR",
                        help="only write each variant to DIR as a plist and stop")
    args = parser.parse_args(argv)

    shipped = plistlib.loads((args.assets / "settings.plist").read_bytes())
    found = variants(shipped)
    if args.only:
        found = [v for v in found if args.only in v[0]]
    if args.write_variants:
        args.write_variants.mkdir(parents=True, exist_ok=True)
        for index, (name, tree, _) in enumerate(found, 1):
            (args.write_variants / f"{index:02d}.plist").write_bytes(plistlib.dumps(tree, sort_keys=True))
        print(f"{len(found)} variants written to {args.write_variants}")
        return 0
    if args.emberfox is None:
        parser.error("--emberfox is needed to play the variants")

    work = args.work or pathlib.Path(tempfile.mkdtemp(prefix="hostile-settings-"))
    work.mkdir(parents=True, exist_ok=True)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play, variant, args.emberfox.resolve(), args.assets.resolve(), work,
                               args.seconds_per_run)
                   for variant in found]
        for future in concurrent.futures.as_completed(futures):
            name, problems, seconds, folder = future.result()
            if problems:
                failed += 1
                print(f"FAIL {name} ({seconds:.1f} s; runs kept in {folder})")
                for problem in problems:
                    print(f"    {problem}")
            else:
                print(f"ok   {name} ({seconds:.1f} s)")
            sys.stdout.flush()
    print(f"{len(found) - failed} of {len(found)} variants passed")
    if not args.work and not failed:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
