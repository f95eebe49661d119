#!/usr/bin/env python3
"""Estimates how long a run takes with the numbers of economy.py: a greedy
player who taps the door a given number of times per second buys, at every
step, whatever pays back soonest (units, levels, class items, doors) until all
44 levels are released and the boss appears.  Raids, boosts and hearts are left
out.  Prints when each class arrives and reaches level 4.

    tools/settings/simulate_pacing.py [--taps-per-second 1.0] [--reincarnations 0]
"""

import argparse
import math
import sys

import economy

# Production factor of each door level, as the game applies it.
DOOR_FACTOR = [1.0, 1.3, 1.4, 1.5, 1.7, 1.8, 1.9, 2.0]
CLASS_COUNT = 11


class Run:
    def __init__(self, taps_per_second, reincarnations):
        self.taps_per_second = taps_per_second
        self.bonus = reincarnations * economy.COMMON["REINCARNATION_BONUS"] + 1
        self.door = min(4 + reincarnations, 8) if reincarnations else 1
        self.count = [0] * CLASS_COUNT
        self.level = [1] * CLASS_COUNT
        self.item = [False] * CLASS_COUNT
        self.current = float(economy.TUTORIAL_START_COUNT)
        self.seconds = 0.0
        self.taps = 0.0
        self.events = []

    def class_rate(self, n, level=None, item=None):
        level = self.level[n] if level is None else level
        item = self.item[n] if item is None else item
        mag = economy.CLASS_ITEM_MAG if item else 1.0
        return mag * economy.LEVEL_MAG[level] * economy.CLASS_FECUNDITY[n]

    def production(self):
        total = sum(self.count[n] * self.class_rate(n) for n in range(CLASS_COUNT))
        return total * DOOR_FACTOR[self.door - 1] * self.bonus

    def income(self):
        return self.production() + self.taps_per_second * economy.DOOR_VALUE[self.door - 1]

    def choices(self):
        factor = DOOR_FACTOR[self.door - 1] * self.bonus
        for n in range(CLASS_COUNT):
            price = math.floor(economy.CLASS_BASE_PRICE[n] * 1.15 ** self.count[n])
            yield price, self.class_rate(n) * factor, ("unit", n)
            next_level = self.level[n] + 1
            if self.count[n] and next_level <= 4 and \
                    self.count[n] >= economy.level_unlock(n + 1, next_level):
                gain = (self.class_rate(n, level=next_level) - self.class_rate(n)) * self.count[n]
                yield economy.level_price(n + 1, next_level), gain * factor, ("level", n)
            if self.level[n] >= 2 and not self.item[n]:
                gain = (self.class_rate(n, item=True) - self.class_rate(n)) * self.count[n]
                yield economy.class_item_price(n + 1), gain * factor, ("item", n)
        for door in range(self.door + 1, 5):
            if self.taps >= economy.DOOR_UNLOCK[door - 1]:
                gain = self.taps_per_second * (economy.DOOR_VALUE[door - 1]
                                               - economy.DOOR_VALUE[self.door - 1])
                gain += self.production() * (DOOR_FACTOR[door - 1] / DOOR_FACTOR[self.door - 1] - 1)
                yield economy.DOOR_PRICE[door - 1], gain, ("door", door)

    def finished(self):
        return all(level == 4 for level in self.level)

    def step(self):
        income = self.income()

        def score(choice):
            price, gain, _ = choice
            wait = max(0.0, price - self.current) / income
            return price / max(gain, 1e-9) + wait
        price, _, (kind, target) = min(self.choices(), key=score)
        if self.current < price:
            wait = (price - self.current) / income
            self.seconds += wait
            self.taps += wait * self.taps_per_second
            self.current = price
        self.current -= price
        if kind == "unit":
            self.count[target] += 1
            if self.count[target] == 1:
                self.events.append((self.seconds, f"class {target + 1} released"))
        elif kind == "level":
            self.level[target] += 1
            if self.level[target] == 4:
                self.events.append((self.seconds, f"class {target + 1} at level 4"))
        elif kind == "item":
            self.item[target] = True
        else:
            self.door = target
            self.events.append((self.seconds, f"door level {target}"))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--taps-per-second", type=float, default=1.0)
    parser.add_argument("--reincarnations", type=int, default=0)
    args = parser.parse_args(argv)
    run = Run(args.taps_per_second, args.reincarnations)
    while not run.finished():
        run.step()
    for seconds, event in run.events:
        print(f"{seconds / 3600:7.2f} h  {event}")
    print(f"boss after {run.seconds / 3600:.1f} h of play; "
          f"production {run.production():.3g}/s; units {run.count}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
