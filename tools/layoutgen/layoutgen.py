#!/usr/bin/env python3
"""Generates the game's 24 layout files and the layout-art manifest from one description.

    tools/layoutgen/layoutgen.py      writes assets/uilayout/*.json and tools/layout_art.json

Geometry notes (design units, y up, 640 x 1136):
- Full-screen roots are 640 x 1136; code hangs them from the window's top-left corner.
- The header is 110 high and the footer 100 high; on a 1136-high window the footer sits
  on the 100-high banner space, so the tab screens' scroll views run from the bottom of
  the screen (0) to the header (1026) and their lists keep ~200 units of padding at the
  bottom for the footer and the banner.
- The scroll-list blocks are placed by code at fixed heights, so each block keeps within
  the height the next block up leaves it (class 335 / 480 / 193 rows, record 320 / 340 /
  280 / 470, shop 360 / 340 / 280).
"""

import pathlib
import sys

from jsonfmt import dumps
from widgets import (COMMON, DIALOG, DISABLED_GREY, HEAD_FOOT, RECORD, SHOP, STAGE, Art, button, image,
                     layout_file, panel, scroll, shade)

REPO = pathlib.Path(__file__).resolve().parents[2]
LAYOUT_DIR = REPO / "assets" / "uilayout"
MANIFEST = REPO / "tools" / "layout_art.json"

SCREEN_W, SCREEN_H = 640, 1136
HEADER_H = 110
FOOTER_H = 100
VIEW_H = SCREEN_H - HEADER_H          # tab screens' scroll views: from the screen bottom up to the header
LIST_BOTTOM_PAD = 200                  # footer over the banner space

DIM = {"color": [0, 0, 0], "opacity": 150}

# Shared colours of the art.
DARK_PANEL = "#2a2f3d"
LIGHT_PAPER = "#f4ecd8"
HEADING = "#f2e3bc"

# The four-cell grid shared by the class rows, the replay rows, the shop's class lines
# and the production rows; cells are the size of code's "box_on.png".
CELL = (140, 150)
CELL_X = [80, 240, 400, 560]


def heading(art):
    """The light heading bar of a scroll-list block; code centres a black label at y 55."""
    return panel("heading", (0, 0), (SCREEN_W, HEADER_H),
                 backgroundImage=art.frame("heading_bar.png", COMMON, (SCREEN_W, HEADER_H), "bar", HEADING))


def at_top(widget_dict, block_height):
    """Moves a full-width widget so that its top edge is the block's top edge."""
    widget_dict["position"][1] = block_height - widget_dict["size"][1]
    return widget_dict


def cell_images(art):
    """Default look of a grid cell: "not available" until code draws its state.

    A closed shutter without text: code lays its lock icons over this look, and a
    caption would show round them."""
    return {
        "normal": art.frame("cell_locked.png", COMMON, CELL, "shutter", "#4a4f5c"),
        "pressed": art.frame("cell_pressed.png", COMMON, CELL, "button", "#2e323b"),
        "disabled": art.frame("cell_disabled.png", COMMON, CELL, "button", DISABLED_GREY),
    }


def full_screen_root(name, children, **fields):
    return panel(name, (0, 0), (SCREEN_W, SCREEN_H), children, **fields)


# --- header and footer -------------------------------------------------------------------------

def header(art):
    bar = art.frame("header_bar.png", HEAD_FOOT, (SCREEN_W, HEADER_H), "bar", "#1b2233")
    plate = art.frame("header_count_plate.png", HEAD_FOOT, (440, 92), "panel", "#0e121c")
    return layout_file(panel("headerRoot", (0, 0), (SCREEN_W, HEADER_H), [
        panel("layoutHeader", (0, 0), (SCREEN_W, HEADER_H), [
            image("imgCountPlate", (320, 57), (440, 92), plate),
            # Hidden by code on every build; kept as plain hit areas.
            button("btnBd", (50, 55), (80, 80)),
            button("btnApp", (590, 55), (80, 80)),
        ], backgroundImage=bar),
    ]))


TABS = [
    ("btnHome", "tab_home", "ホーム", "#3a6ea5"),
    ("btnChara", "tab_chara", "キャラ", "#3f8f4f"),
    ("btnShop", "tab_shop", "ショップ", "#c27c2c"),
    ("btnRecord", "tab_record", "レコード", "#7a4fa3"),
]
TAB_W = 130


def footer(art):
    bar = art.frame("footer_bar.png", HEAD_FOOT, (SCREEN_W, FOOTER_H), "bar", "#151b29")
    tabs = []
    # Code badges a tab at (100, 80), so the captions keep below the badge's bottom (62).
    caption_box = (6, 40, TAB_W - 12, 46)
    for index, (name, frame, caption, color) in enumerate(TABS):
        # Pressed is also the "current tab" look (not bright), so it is the lit variant.
        images = {
            "normal": art.frame(f"{frame}.png", HEAD_FOOT, (TAB_W, FOOTER_H), "button", color, caption, caption_box),
            "pressed": art.frame(f"{frame}_on.png", HEAD_FOOT, (TAB_W, FOOTER_H), "button",
                                 shade(color, 1.35), caption, caption_box),
            "disabled": art.frame(f"{frame}_off.png", HEAD_FOOT, (TAB_W, FOOTER_H), "button", DISABLED_GREY, caption,
                                  caption_box),
        }
        tabs.append(button(name, (65 + TAB_W * index, 50), (TAB_W, FOOTER_H), images))
    recommend = art.button("tab_recommend", HEAD_FOOT, (100, 90), "#2f8f8f", "おすすめ")
    return layout_file(panel("footerRoot", (0, 0), (SCREEN_W, FOOTER_H), [
        panel("layoutFooter", (0, 0), (SCREEN_W, FOOTER_H),
              tabs + [button("btnRecommend", (582, 50), (100, 90), recommend)], backgroundImage=bar),
    ]))


# --- home screen -------------------------------------------------------------------------------

COURTYARD_H = 700
CLASS_PANEL_H = 190
CLASS_COUNT = 11
MAIN_INNER_H = COURTYARD_H + CLASS_COUNT * CLASS_PANEL_H + LIST_BOTTOM_PAD
STATUS_BAR = (530, 70)
STATUS_BAR_Y = CLASS_PANEL_H - STATUS_BAR[1] - 15   # code raises it by 15 once the class is owned


def main_screen(art):
    courtyard = image("imgSquare", (0, MAIN_INNER_H - COURTYARD_H), (SCREEN_W, COURTYARD_H),
                      art.frame("home_courtyard.png", STAGE, (SCREEN_W, COURTYARD_H), "backdrop", "#7fb069"),
                      [
                          button("btnRanking", (72, 640), (110, 90),
                                 art.button("home_ranking", STAGE, (110, 90), "#c9a227", "ランキング")),
                          # Code reads the door's position as its bottom centre and swaps its picture by level.
                          button("btnDoor", (320, 360), (240, 300), {"normal": {"frame": "mein_upitem01.png"}},
                                 anchor=(0.5, 0)),
                      ], anchor=(0, 0))
    panel_art = art.frame("home_class_panel.png", STAGE, (SCREEN_W, CLASS_PANEL_H), "panel", "#d9c7a1")
    status_art = art.frame("home_status_bar.png", STAGE, STATUS_BAR, "bar", "#fdf3d6")
    lock_left = art.frame("home_lock_left.png", STAGE, (320, CLASS_PANEL_H), "panel", "#5a4a3a", "LOCK")
    lock_right = art.frame("home_lock_right.png", STAGE, (320, CLASS_PANEL_H), "panel", "#5a4a3a", "LOCK")
    level_up = art.button("home_lvup", STAGE, (96, 64), "#e0863a", "育成")
    panels = []
    for n in range(1, CLASS_COUNT + 1):
        y = MAIN_INNER_H - COURTYARD_H - n * CLASS_PANEL_H
        panels.append(image(f"imgClass{n:02d}", (0, y), (SCREEN_W, CLASS_PANEL_H), panel_art, [
            image("imgStatus", (0, STATUS_BAR_Y), STATUS_BAR, status_art, anchor=(0, 0)),
            image("imgLockLeft", (0, 0), (320, CLASS_PANEL_H), lock_left, anchor=(0, 0)),
            image("imgLockRight", (320, 0), (320, CLASS_PANEL_H), lock_right, anchor=(0, 0)),
            # Below the tutorial arrow that code puts at (588, -15) on the courtyard.
            button("btnLvUp", (588, 108), (96, 64), level_up),
        ], anchor=(0, 0)))
    return layout_file(full_screen_root("mainLayout", [
        panel("bg", (0, 0), (SCREEN_W, SCREEN_H), [
            scroll("scrollMain", (0, 0), (SCREEN_W, VIEW_H), (SCREEN_W, MAIN_INNER_H), [courtyard] + panels),
        ], background={"color": [44, 62, 38]}),
    ]))


# --- class, record and shop screens --------------------------------------------------------------

def list_screen(art):
    """Class.json: the scroll view of the class, record and shop screens; code fills it."""
    return layout_file(full_screen_root("classLayout", [
        panel("bg", (0, 0), (SCREEN_W, SCREEN_H), [
            scroll("scrollMain", (0, 0), (SCREEN_W, VIEW_H), (SCREEN_W, VIEW_H)),
        ], background={"color": [34, 38, 52]}),
    ]))


def class_header(art):
    height = 335
    return layout_file(panel("classHeaderLayout", (0, 0), (SCREEN_W, height), [
        # Code centres it when ads are removed; otherwise it keeps the left half.
        button("btnWall", (170, 112), (300, 150), art.button("class_wall", COMMON, (300, 150), "#2f8f8f", "他のゲーム")),
        at_top(heading(art), height),
    ]))


def class_production(art):
    height = 480
    row_art = art.frame("class_row_bg.png", COMMON, (SCREEN_W, 170), "panel", "#3b4256")
    rows = []
    for row, y in ((1, 190), (2, 10)):
        rows.append(panel(f"layoutProduction{row:02d}", (0, y), (SCREEN_W, 170), [
            button(f"btnProduction{m:02d}", (CELL_X[m - 1], 85), CELL, cell_images(art)) for m in range(1, 5)
        ], backgroundImage=row_art))
    return layout_file(panel("productionLayout", (0, 0), (SCREEN_W, height), [at_top(heading(art), height)] + rows))


def class_line(art):
    height = 193
    line_art = art.frame("class_line_bg.png", COMMON, (SCREEN_W, height), "panel", "#3b4256")
    return layout_file(panel("classLine", (0, 0), (SCREEN_W, height), [
        panel("layoutClass", (0, 0), (SCREEN_W, height), [
            button(f"btnClass{i:02d}", (CELL_X[i - 1], 96), CELL, cell_images(art)) for i in range(1, 5)
        ], backgroundImage=line_art),
    ]))


def record_share(art):
    height = 320
    return layout_file(panel("recordShare", (0, 0), (SCREEN_W, height), [
        at_top(heading(art), height),
        # Code keeps these anchors and Y and puts them 50 either side of the centre.
        button("btnNewGame", (270, 195), (220, 150), art.button("record_newgame", RECORD, (220, 150), "#b5443b", "転生"),
               anchor=(1, 1)),
        button("btnRanking", (370, 195), (220, 150),
               art.button("record_ranking", RECORD, (220, 150), "#c9a227", "ランキング"), anchor=(0, 1)),
    ]))


RAID_SLOT = (145, 220)


def record_enemy(art):
    height = 340
    slot_art = art.frame("record_raid_slot.png", RECORD, RAID_SLOT, "panel", DARK_PANEL)
    shield = art.frame("record_shield_mark.png", RECORD, (44, 44), "panel", "#3a7bd5", "盾")
    slots = []
    for s in range(4):
        # The bottom ~70 units carry code's white outcome and date labels.
        slots.append(panel(f"layoutRaid{s + 1:02d}", (12 + 157 * s, 5), RAID_SLOT, [
            image("imgEnemy", (72.5, 140), (92, 112), {"frame": "enemy00.png"}, visible=False),   # enemy's aspect
            image("imgBatch", (118, 192), (44, 44), shield, visible=False),
        ], backgroundImage=slot_art))
    return layout_file(panel("recordEnemy", (0, 0), (SCREEN_W, height), [
        at_top(heading(art), height),
        panel("layoutEnemy", (0, 0), (SCREEN_W, height - HEADER_H), slots),
    ]))


def record_complete(art):
    height = 280
    size = (600, 165)
    return layout_file(panel("recordComplete", (0, 0), (SCREEN_W, height), [
        at_top(heading(art), height),
        panel("layoutComplete", (20, 0), size,
              backgroundImage=art.frame("record_complete_panel.png", RECORD, size, "panel", DARK_PANEL)),
    ]))


def record_status(art):
    height = 470
    size = (600, 358)      # ten rows of code's labels from y 20 to 326 (+ their height)
    return layout_file(panel("recordStatus", (0, 0), (SCREEN_W, height), [
        at_top(heading(art), height),
        panel("layoutStatus", (20, 0), size,
              backgroundImage=art.frame("record_status_panel.png", RECORD, size, "panel", DARK_PANEL)),
    ]))


def shop_head(art):
    height = 360
    heart = art.button("shop_heart_big", SHOP, (200, 180), "#e0245e")
    share = art.button("shop_share", SHOP, (130, 180), "#1d8fd8", "シェア")
    review = art.button("shop_review", SHOP, (130, 180), "#e09a20", "レビュー")
    return layout_file(panel("shopHead", (0, 0), (SCREEN_W, height), [
        at_top(heading(art), height),
        # Code moves this one 50 to the right on entry (to x 150).
        button("btnHeartBig", (100, 125), (200, 180), heart, [
            image("imgHeartMark", (100, 128), (84, 84),
                  art.frame("shop_heart_mark.png", SHOP, (84, 84), "panel", "#ff6f91", "♥")),
            image("imgCount", (100, 46), (150, 64),
                  art.frame("shop_count_plate.png", SHOP, (150, 64), "panel", "#fff6dc")),
        ]),
        # Code sets x to 335 (share) and 480 (review) on entry.
        button("btnShare", (335, 125), (130, 180), share, [
            # Opaque over the share button's caption; code writes the share boost's time on it.
            image("imgBoost", (65, 90), (130, 180),
                  art.frame("shop_boost_overlay.png", SHOP, (130, 180), "panel", "#202530"), visible=False),
        ]),
        button("btnReview", (480, 125), (130, 180), review),
    ]))


BOOST_X = [84, 240, 397, 552]
BOOST_BUTTON = (140, 100)


def shop_boost(art):
    height = 340
    row_h = height - HEADER_H
    sold_out = art.frame("shop_sold_out.png", SHOP, BOOST_BUTTON, "panel", "#8a1c1c", "SOLD OUT")
    # The captions keep to the lower part: code writes a running boost's time over the top.
    caption_box = (8, 46, BOOST_BUTTON[0] - 16, 38)
    buttons = [
        ("btnItem01", "shop_boost1", "#e07b39", "ブースト"),
        ("btnItem02", "shop_boost2", "#d94f4f", "ブースト+"),
        ("btnItem03", "shop_enemy_delete", "#5a7d9a", "敵よけ"),
        ("btnAdDelete", "shop_ad_delete", "#6a9a5a", "広告なし"),
    ]
    row = []
    for x, (name, frame, color, caption) in zip(BOOST_X, buttons):
        children = []
        if name in ("btnItem03", "btnAdDelete"):
            # Opaque, so that none of the button's caption shows through.
            children.append(image("imgSoldOut", (70, 50), BOOST_BUTTON, sold_out, visible=False))
        # Code's labels: captions from h/2-40 down, time labels at h/2+45 over the button's top.
        row.append(button(name, (x, row_h // 2 + 20), BOOST_BUTTON,
                          art.button(frame, SHOP, BOOST_BUTTON, color, caption, caption_box=caption_box), children))
    return layout_file(panel("shopBoost", (0, 0), (SCREEN_W, height), [
        at_top(heading(art), height),
        panel("layoutBoost", (0, 0), (SCREEN_W, row_h), row,
              backgroundImage=art.frame("shop_boost_panel.png", SHOP, (SCREEN_W, row_h), "panel", DARK_PANEL)),
    ]))


def shop_defense(art):
    height = 280
    row_h = 165
    return layout_file(panel("shopDefense", (0, 0), (SCREEN_W, height), [
        at_top(heading(art), height),
        # Code's white labels take x 30-330; "MAX" goes 70 left of the capacity button, over
        # its left edge, so that button's caption keeps to its top.
        panel("layoutDefense", (0, 0), (SCREEN_W, row_h), [
            button("btnDefense", (400, 82), (120, 120), art.button("shop_defense", SHOP, (120, 120), "#3a7bd5", "シールド")),
            button("btnDefenseLimit", (570, 82), (120, 120),
                   art.button("shop_defense_limit", SHOP, (120, 120), "#7a4fa3", "上限+1", caption_box=(8, 8, 104, 30))),
        ], backgroundImage=art.frame("shop_defense_panel.png", SHOP, (SCREEN_W, row_h), "panel", DARK_PANEL)),
    ]))


# --- dialogs -------------------------------------------------------------------------------------

DIALOG_BOX = (560, 720)        # the buy dialogs, the message/choice/confirm dialog and the item dialog
SMALL_BOX = (560, 600)         # tutorial, video offer, share and review
DIALOG_CENTRE = (320, 600)     # between the footer (top at 200) and the header (bottom at 1026)
PAY_BUTTON = (220, 100)
PAY_LEFT = (150, 90)           # pay with the count
PAY_RIGHT = (410, 90)          # pay with hearts
BOTTOM_CENTRE_X = 280


def box_art(art, size):
    return art.frame(f"dialog_box_{size[0]}x{size[1]}.png", DIALOG, size, "panel", LIGHT_PAPER)


def dialog_root(name, box, modal=True):
    fields = {"touchEnabled": True, "background": DIM} if modal else {}
    return layout_file(full_screen_root(name, [box], **fields))


def close_cross(art, box_size):
    return button("btnClose", (box_size[0] - 35, box_size[1] - 35), (60, 60),
                  art.button("dialog_close", DIALOG, (60, 60), "#8c6b4a", "×"))


def wide_button(art, name, position, frame, caption, color, disabled=False, children=(), **fields):
    return button(name, position, PAY_BUTTON, art.button(frame, DIALOG, PAY_BUTTON, color, caption, disabled),
                  children, **fields)


def padlock(art):
    # A grey veil over its button, which still shows what it is, with a padlock in the
    # corner clear of the button's caption; code's black price label (z 2) is written on top.
    return image("imgLock", (PAY_BUTTON[0] / 2, PAY_BUTTON[1] / 2), PAY_BUTTON,
                 art.frame("dialog_lock.png", DIALOG, PAY_BUTTON, "panel", "#c4c7ce", padlock=(8, 5, 30, 30)),
                 visible=False, opacity=190)


def name_plate(art):
    return image("imgLabel", (BOTTOM_CENTRE_X, DIALOG_BOX[1] - 55), (360, 60),
                 art.frame("dialog_name_plate.png", DIALOG, (360, 60), "panel", "#f5d77a"))


def buy_dialog(art):
    """Dialog.json: every buy dialog; code shows the pay buttons each dialog uses."""
    hidden = {"visible": False}
    # Light even when disabled (and tinted grey by code): the price on it is black.
    heart = art.button("dialog_heart", DIALOG, PAY_BUTTON, "#f7a8c0", None, disabled=True, disabled_color="#c8cad0")
    heart_icon = art.frame("dialog_heart_icon.png", DIALOG, (64, 64), "panel", "#e0245e", "♥")
    count_buttons = [
        # The count-pay buttons share the left slot; code moves a locked one to the centre.
        wide_button(art, "btnPowerUp", PAY_LEFT, "dialog_powerup", "開放", "#e0863a", True, [padlock(art)], **hidden),
        wide_button(art, "btnRelease", (BOTTOM_CENTRE_X, 90), "dialog_release", "開放する", "#e0863a", True, **hidden),
        wide_button(art, "btnProduction", (BOTTOM_CENTRE_X, 90), "dialog_production", "ふやす", "#3f8f4f", True,
                    **hidden),
        wide_button(art, "btnUse", PAY_LEFT, "dialog_use", "使う", "#3a6ea5", True, [padlock(art)], **hidden),
        wide_button(art, "btnBuy", PAY_LEFT, "dialog_buy", "購入", "#e0863a", True, [padlock(art)], **hidden),
        wide_button(art, "btnLimit", PAY_LEFT, "dialog_limit", "拡張", "#7a4fa3", True, [padlock(art)], **hidden),
    ]
    box = image("imgDialog", DIALOG_CENTRE, DIALOG_BOX, box_art(art, DIALOG_BOX), [
        name_plate(art),
        close_cross(art, DIALOG_BOX),
        # Heart icon in the left half: code writes the price from the middle to the right.
        button("btnHeart", PAY_RIGHT, PAY_BUTTON, heart, [
            image("imgHeartIcon", (48, 50), (64, 64), heart_icon),
            padlock(art),
        ]),
    ] + count_buttons)
    return dialog_root("dialogRoot", box)


def normal_dialog(art):
    """DialogNormal.json: message (close), choice and confirm (yes / no)."""
    box = image("imgDialog", DIALOG_CENTRE, DIALOG_BOX, box_art(art, DIALOG_BOX), [
        # Looked up by code but never filled: an empty plate-sized holder.
        image("imgLabel", (BOTTOM_CENTRE_X, DIALOG_BOX[1] - 55), (360, 60)),
        wide_button(art, "btnClose", (BOTTOM_CENTRE_X, 90), "dialog_ok_close", "閉じる", "#8c6b4a"),
        wide_button(art, "btnYes", PAY_LEFT, "dialog_yes", "はい", "#3f8f4f"),
        wide_button(art, "btnNo", PAY_RIGHT, "dialog_no", "いいえ", "#8c6b4a"),
    ])
    return dialog_root("dialogRoot", box)


def tutorial_dialog(art):
    """DialogTutorial.json: not modal, so a tap outside the box reaches the screen below it."""
    box = image("imgDialog", (320, 620), SMALL_BOX, box_art(art, SMALL_BOX), [
        button("btnOk", (BOTTOM_CENTRE_X, 70), (200, 90), art.button("dialog_ok", DIALOG, (200, 90), "#3f8f4f", "OK")),
    ], touchEnabled=True)
    return dialog_root("dialogRoot", box, modal=False)


def movie_dialog(art):
    # Code's texts hang from h/2+127 and h/2-120; it lowers the play button by 15.
    box = image("imgDialog", DIALOG_CENTRE, SMALL_BOX, box_art(art, SMALL_BOX), [
        close_cross(art, SMALL_BOX),
        button("btnPlay", (BOTTOM_CENTRE_X, 270), (260, 90),
               art.button("dialog_play", DIALOG, (260, 90), "#d94f4f", "動画を見る")),
    ])
    return dialog_root("dialogRoot", box)


def share_dialog(art):
    box = image("imgDialog", DIALOG_CENTRE, SMALL_BOX, box_art(art, SMALL_BOX), [
        wide_button(art, "btnTwitter", PAY_LEFT, "dialog_twitter", "Twitter", "#1d9bf0"),
        wide_button(art, "btnFacebook", PAY_RIGHT, "dialog_facebook", "Facebook", "#3b5998"),
        close_cross(art, SMALL_BOX),
    ])
    return dialog_root("dialogRoot", box)


def review_dialog(art):
    box = image("imgDialog", DIALOG_CENTRE, SMALL_BOX, box_art(art, SMALL_BOX), [
        button("btnReview", (BOTTOM_CENTRE_X, 90), (260, 100),
               art.button("dialog_review", DIALOG, (260, 100), "#e09a20", "レビューする")),
        close_cross(art, SMALL_BOX),
    ])
    return dialog_root("dialogRoot", box)


def item_dialog(art):
    box = image("imgDialog", DIALOG_CENTRE, DIALOG_BOX, box_art(art, DIALOG_BOX), [
        name_plate(art),
        wide_button(art, "btnUse", (BOTTOM_CENTRE_X, 90), "dialog_use", "使う", "#3a6ea5", True),
        close_cross(art, DIALOG_BOX),
    ])
    return dialog_root("dialogRoot", box)


# --- story layers --------------------------------------------------------------------------------

STANDS = ["Mascot01", "Mascot02"] + [f"Chara{n:02d}" for n in range(1, 12)] + ["Boss", "Enemy"]
STAND_SIZE = (300, 480)
TEXT_BOX = (620, 210)      # code's text hangs from h-40 at x 20: 24 characters a line, 4 lines
TEXT_BOX_Y = 60            # still on screen after code's +120 raise on a 960-high window
STAND_Y = 220              # the stands' feet stay behind the text box


def scenario_layer(art):
    children = [image("imgBackground", (0, 0), (SCREEN_W, SCREEN_H), {"frame": "scenario_bg.png"}, anchor=(0, 0))]
    for side, x, flip in (("Left", 165, False), ("Right", 475, True)):
        for stand in STANDS:
            fields = {"flipX": True} if flip else {}
            children.append(image(f"img{side}{stand}", (x, STAND_Y), STAND_SIZE, {"frame": f"stand_{stand.lower()}.png"},
                                  anchor=(0.5, 0), z=1, visible=False, **fields))
    children += [
        image("imgNameFrame", (20, TEXT_BOX_Y + TEXT_BOX[1] + 6), (260, 56),
              art.frame("scenario_name_frame.png", DIALOG, (260, 56), "panel", "#222a3a"), anchor=(0, 0), z=3),
        image("imgTextBox", (10, TEXT_BOX_Y), TEXT_BOX,
              art.frame("scenario_text_box.png", DIALOG, TEXT_BOX, "panel", "#1a1f2b"), anchor=(0, 0), z=3,
              opacity=235),
        # Taps are read by code's own listener; this only keeps them from the screen below.
        button("btnTap", (0, 0), (SCREEN_W, SCREEN_H), anchor=(0, 0), z=4),
    ]
    return layout_file(full_screen_root("scenarioLayer", children, touchEnabled=True))


PICTURE = (560, 420)
PICTURE_CENTRE = (320, 895)
TEXT_PANEL = (560, 480)    # 14 lines of code's page text; all on screen on a 960-high window too


def story(art):
    """Prologue.json and Ending.json: pictures above a light text panel."""
    pictures = [image(f"imgPicture{i:02d}", PICTURE_CENTRE, PICTURE, {"frame": f"story_picture{i:02d}.png"},
                      opacity=0)
                for i in range(1, 7)]
    picture_frame = image("imgPictureFrame", PICTURE_CENTRE, (580, 440),
                          art.frame("story_picture_frame.png", DIALOG, (580, 440), "frame", "#c8a96a"))
    return layout_file(full_screen_root("storyLayout", [
        panel("bg", (0, 0), (SCREEN_W, SCREEN_H), pictures + [
            picture_frame,
            # Code hangs the black page text from the panel's top centre.
            panel("layoutText", (40, 180), TEXT_PANEL, background={"color": [250, 244, 228], "opacity": 235}),
        ], background={"color": [24, 28, 44]}),
    ]))


def all_layouts(art):
    """File name -> layout document, in a stable order."""
    return {
        "Header.json": header(art),
        "Footer.json": footer(art),
        "Main.json": main_screen(art),
        "Class.json": list_screen(art),
        "ClassHeader.json": class_header(art),
        "ClassProduction.json": class_production(art),
        "ClassLine.json": class_line(art),
        "Dialog.json": buy_dialog(art),
        "DialogNormal.json": normal_dialog(art),
        "DialogTutorial.json": tutorial_dialog(art),
        "DialogMovie.json": movie_dialog(art),
        "DialogShare.json": share_dialog(art),
        "DialogReview.json": review_dialog(art),
        "DialogItem.json": item_dialog(art),
        "ScenarioLayer.json": scenario_layer(art),
        "Prologue.json": story(art),
        "Ending.json": story(art),
        "RecordShare.json": record_share(art),
        "RecordEnemy.json": record_enemy(art),
        "RecordComplete.json": record_complete(art),
        "RecordStatus.json": record_status(art),
        "ShopHead.json": shop_head(art),
        "ShopBoost.json": shop_boost(art),
        "ShopDefense.json": shop_defense(art),
    }


def generated_files():
    """Path -> text of every file the generator owns."""
    art = Art()
    layouts = all_layouts(art)
    files = {LAYOUT_DIR / name: dumps(doc) for name, doc in layouts.items()}
    files[MANIFEST] = dumps(art.manifest(), limit=170)   # one frame a line
    return files


def main():
    for path, text in generated_files().items():
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        print(f"wrote {path.relative_to(REPO)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
