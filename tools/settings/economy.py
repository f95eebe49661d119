"""Numbers of the game: class prices and production, door levels, item prices,
raid timings and ad chances.

Every count price grows with the class number by about 11x and the production per
unit by about 7.7x, so each later class pays back its price more slowly; the level
multipliers and the class items keep the older classes worth levelling.  A greedy
player who taps about once a second reaches the boss after roughly twenty hours
of play (see simulate_pacing.py); every reincarnation shortens the next run.
"""

# Count given by the home screen at the start of the tutorial; fixed by the game.
TUTORIAL_START_COUNT = 150

# Per class: base count price of one more unit (level-1 "release") and the
# production of one unit per second.
CLASS_BASE_PRICE = [
    100, 1_100, 12_000, 130_000, 1_400_000, 15_000_000,
    170_000_000, 1_900_000_000, 21_000_000_000, 230_000_000_000,
    2_500_000_000_000,
]
CLASS_FECUNDITY = [
    1.0, 8.0, 60.0, 450.0, 3_400.0, 26_000.0,
    200_000.0, 1_500_000.0, 11_500_000.0, 90_000_000.0, 700_000_000.0,
]

# Production multiplier of a class at each level (shown as a whole number).
LEVEL_MAG = {1: 1.0, 2: 2.0, 3: 5.0, 4: 10.0}

# Units of a class needed before its level can be released.
LEVEL_UNLOCK = {1: 0, 2: 10, 3: 25, 4: 40}

# Count price of a level release, as a multiple of the class's base price.
LEVEL_PRICE_FACTOR = {2: 15, 3: 150, 4: 1_500}

# Heart price of a level release: base + step x (class - 1).
LEVEL_HEART_PRICE = {1: (10, 0), 2: (20, 4), 3: (40, 8), 4: (80, 16)}

# Class 1 is released and levelled during the tutorial: one unit unlocks level 2,
# and its price fits what the first door taps bring in.
CLASS1_LEVEL2_UNLOCK = 1
CLASS1_LEVEL2_PRICE = 60

# Margin of units beyond the last unlock over which unit prices must stay
# inside 64 bits.
UNIT_PRICE_MARGIN = 50

# Class items: count price as a multiple of the base price; heart price base + step.
CLASS_ITEM_PRICE_FACTOR = 400
CLASS_ITEM_HEART_PRICE = (30, 5)
CLASS_ITEM_MAG = 2.0

# Door (production) levels 1..8: count per tap, taps needed, count price, hearts.
# Levels 5..8 are granted by reincarnation; their prices are never asked.
DOOR_VALUE = [1, 4, 15, 50, 200, 800, 3_000, 10_000]
DOOR_UNLOCK = [0, 150, 800, 3_000, 0, 0, 0, 0]
DOOR_PRICE = [0, 3_000, 60_000, 1_000_000,
              30_000_000, 900_000_000, 27_000_000_000, 810_000_000_000]
DOOR_HEART_PRICE = [0, 50, 100, 200, 300, 400, 500, 600]

# Boosts: multiplier, minutes, heart price.  "99" is the share boost (free).
BOOSTS = {
    "1": {"effect_mag": 2.0, "effect_time": 30, "price": 30},
    "2": {"effect_mag": 3.0, "effect_time": 60, "price": 80},
    "99": {"effect_mag": 1.5, "effect_time": 30, "price": 0},
}

AD_DELETE_PRICE = 360
ENEMY_DELETE_PRICE = 600

# Shields: kind 1 one shield, kind 2 one unit of capacity.  Count price is
# release x 10^(current stock or capacity).
SHIELD = {"release": 500, "price": 10}
SHIELD_CAPACITY = {"release": 10_000, "price": 1, "limit": 5}

# Charge items: seconds of production granted.
CHARGE_SECONDS = [600, 1_800, 3_600, 10_800]

COMMON = {
    "RAID_ATTACK": 5,
    "RAID_ATTACK_MAG": 0.02,
    "RAID_BACK_ATTACK_MAG": 0.03,
    "ENEMY_SECOND": 600,
    "ENEMY_SECOND_SUM": 600,
    "REINCARNATION_BONUS": 0.5,
    "TUTORIAL_BONUS": 500,
    "CLASS_SHOW_MAX": 5,
    "SQUARE_SHOW_MAX": 10,
    "BOSS_LIFE": 50,
}

NOTICE = {
    "notice_time": 3_600,
    "notice_time_sum": 3_600,
    "background-raid_count": 3,
    "local_notice_count": 3,
}

AD_FREQUENCY = {
    "PAGE_TRANSITION": 10,
    "RAID_NOW": 20,
    "RELEASE_DIALOG": 5,
    "MOVIE_SHOW": 30,
    "SHARE_DIALOG": 20,
}

# Seconds of production named by the video offer; the reward granted is
# 200 seconds of production, so the offer says the same.
MOVIE_GIFT_SECONDS = 200


def level_unlock(class_no, level):
    if class_no == 1 and level == 2:
        return CLASS1_LEVEL2_UNLOCK
    return LEVEL_UNLOCK[level]


def level_price(class_no, level):
    """Count price of releasing a level; level 1 is the base unit price."""
    base = CLASS_BASE_PRICE[class_no - 1]
    if level == 1:
        return base
    if class_no == 1 and level == 2:
        return CLASS1_LEVEL2_PRICE
    return base * LEVEL_PRICE_FACTOR[level]


def level_heart_price(class_no, level):
    base, step = LEVEL_HEART_PRICE[level]
    return base + step * (class_no - 1)


def class_item_price(class_no):
    return CLASS_BASE_PRICE[class_no - 1] * CLASS_ITEM_PRICE_FACTOR


def class_item_heart_price(class_no):
    base, step = CLASS_ITEM_HEART_PRICE
    return base + step * (class_no - 1)
