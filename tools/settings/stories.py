"""The story: the prologue, the tutorial talk, one release story per class, the
great giant's arrival and defeat, and the ending.

Scenario scripts are written as lists of beats.  A beat is (who, text) or
(who, text, extra): who is "L" (the left character speaks: the right one is
greyed), "R" (the right one speaks), or None (a narrator: both are greyed once
both sides stand, neither otherwise).  The first beat brings in the background,
and a side's character when the script names one for it; the last beat ends the
script.  extra holds further line keys (sounds, a character swap)."""

HOMURA = ("imgLeftMascot01", "ホムラ")
HINOKO = ("imgRightMascot02", "ヒノコ")
ENEMY = ("imgRightEnemy", "いたずら巨人")
BOSS = ("imgRightBoss", "大巨人ドンガラ")

SE_HIT = 20
SE_EVOLUTION = 23
BGM_STORY = 3
BGM_RAID = 4


def enter(image):
    return {"image": image, "actionId": 1}


def swap(image):
    return {"image": image, "actionId": 3}


def scenario(left, right, beats, opening=None):
    """Build the lines of one script.  left/right are (image, speaker) standing
    from the first line, or None when that side enters later through a beat's
    extra keys (a character map there may carry "speaker", the name it speaks
    under)."""
    speakers = {"L": left and left[1], "R": right and right[1]}
    standing = {"L": left is not None, "R": right is not None}
    lines = {}
    for index, (who, text, *rest) in enumerate(beats, start=1):
        extra = dict(rest[0]) if rest else {}
        line = {"contents": text}
        if index == 1:
            line["background"] = True
            if left is not None:
                line["leftCharacter"] = enter(left[0])
            if right is not None:
                line["rightCharacter"] = enter(right[0])
            line.update(opening or {})
        for key, side in (("leftCharacter", "L"), ("rightCharacter", "R")):
            if key in extra:
                character = dict(extra[key])
                speakers[side] = character.pop("speaker", speakers[side])
                standing[side] = True
                extra[key] = character
        line.update(extra)
        if who is not None:
            line["name"] = speakers[who]
        if standing["L"] and standing["R"]:
            if who is not None:
                line["grayout"] = who == "L"
            else:
                line["all_grayout"] = True
        lines[str(index)] = line
    lines[str(len(beats))]["finished"] = True
    return lines


def class_story(image, name, beats):
    """A release story: Homura on the left greets the new class on the right."""
    return scenario(HOMURA, (image, name), beats,
                    opening={"playSeId": SE_EVOLUTION})


PROLOGUE = scenario(None, None, [
    (None, "森のおくの小さな村に\nふしぎな扉がありました。"),
    (None, "扉をたたくと、どこからか\nちいさななかまたちが\nやってくるのです。"),
    ("L", "わたしはホムラ！\nこの「まねきの扉」を\n守るほのぎつねだよ。",
     {"leftCharacter": dict(enter(HOMURA[0]), speaker=HOMURA[1])}),
    ("R", "おねえちゃん、\n山のほうから\n大きな足音が…",
     {"rightCharacter": dict(enter(HINOKO[0]), speaker=HINOKO[1])}),
    ("L", "いたずら巨人だね。\nにぎやかな扉がうらやましくて\nなかまをさらいに来るんだ。"),
    ("R", "こわいよう…"),
    ("L", "だいじょうぶ！\nなかまをたくさん集めて\nみんなで扉を守ろう！"),
    ("R", "がっはっは！\nその扉、いただきに行くぞ！",
     {"rightCharacter": dict(swap(ENEMY[0]), speaker=ENEMY[1]),
      "playSeId": SE_HIT}),
    ("L", "さあ、扉をたたいて\nなかまをよぼう！"),
])

TUTORIAL_TALK = scenario(HOMURA, HINOKO, [
    ("L", "レベル2の解放、おめでとう！\nこぎつねがぐんと\n強くなったね。"),
    ("R", "おねえちゃん、これで\n巨人が来てもへいき？"),
    ("L", "ときどき、いたずら巨人が\nなかまをさらいに来るの。\nタップして追いはらってね。"),
    ("R", "お店のおまもりがあれば\n留守のあいだも守れるね！"),
    ("L", "そのとおり！\nさあ、こぎつねたちの\nお話を聞いてみよう。"),
])

CLASS_STORIES = [
    class_story("imgRightChara01", "こぎつね", [
        ("R", "こんこん！扉の音に\nさそわれて来ちゃった！"),
        ("L", "ようこそ、こぎつねちゃん！\nいっしょに扉を守ろうね。"),
        ("R", "まかせて！しっぽをふって\n森のみんなをよんでくるよ。"),
        ("L", "たのもしいね！\nこれからよろしく！"),
    ]),
    class_story("imgRightChara02", "こだぬき", [
        ("R", "ぽんぽこぽん！\nにぎやかな音がしたから\n来てみたよ。"),
        ("L", "たぬきくん、いらっしゃい！\nお祭りは好き？"),
        ("R", "だーいすき！おなかの太鼓で\nもっとなかまをよんじゃうよ。"),
        ("L", "わあ、扉がもっと\nにぎやかになるね！"),
    ]),
    class_story("imgRightChara03", "ちびうさぎ", [
        ("R", "ぴょん！\n遠くから扉の明かりが\n見えたんだ。"),
        ("L", "うさぎさん、\nはねるのが上手だね！"),
        ("R", "月の出る夜には\nもっと高くとべるんだよ。"),
        ("L", "じゃあ満月の夜は\nみんなでお月見しよう！"),
    ]),
    class_story("imgRightChara04", "こりす", [
        ("R", "どんぐり、\nいっぱい持ってきたよ！"),
        ("L", "ありがとう！\nみんなでわけっこしよう。"),
        ("R", "冬じたくは得意なの。\n巨人にとられないように\nかくしておくね。"),
        ("L", "さすがりすさん、\nたよりになる！"),
    ]),
    class_story("imgRightChara05", "ひなふくろう", [
        ("R", "ほー…ほー…\n夜の見張りならおまかせ。"),
        ("L", "ふくろうさんがいれば\n夜も安心だね。"),
        ("R", "巨人の足音がしたら\nすぐに知らせるよ。"),
        ("L", "よろしくね、\n森の見張り番さん！"),
    ]),
    class_story("imgRightChara06", "おたまじゃくし", [
        ("R", "すいすい…\nぼくもいつか歌えるかな？"),
        ("L", "きっと歌えるよ！\n扉の池で大きくなってね。"),
        ("R", "大きくなったら\nけろけろ合唱団を\nつくるんだ！"),
        ("L", "たのしみにしてるね！"),
    ]),
    class_story("imgRightChara07", "ちびはり", [
        ("R", "とげとげだけど、\nこわくないよ！"),
        ("L", "まるくなるのが\n上手だね。"),
        ("R", "このとげで、巨人から\n扉を守ってみせる！"),
        ("L", "小さいのに勇かんだね。\nありがとう！"),
    ]),
    class_story("imgRightChara08", "こじか", [
        ("R", "草原のむこうから\nかけてきたよ！"),
        ("L", "はやい！\n風みたいだったね。"),
        ("R", "この足で、遠くのなかまにも\n扉のことを知らせるね。"),
        ("L", "うれしい！\nみんな来てくれるといいな。"),
    ]),
    class_story("imgRightChara09", "こぐま", [
        ("R", "はちみつのにおいを\nたどってきたら、\nここに着いたよ。"),
        ("L", "くまさん、ようこそ！\nおなかすいてる？"),
        ("R", "ぺこぺこ！\nでも力しごとなら\nまかせてね。"),
        ("L", "たのもしい！\nいっしょにがんばろう。"),
    ]),
    class_story("imgRightChara10", "たまご竜", [
        ("R", "…からから。\nからから。"),
        ("L", "わっ、たまごが\nしゃべった！？"),
        ("R", "ぼく、竜のこども。\nあったかい扉のそばで\nうまれたいんだ。"),
        ("L", "ほのぎつねの火で\nあたためてあげるね。"),
    ]),
    class_story("imgRightChara11", "ひよこ火鳥", [
        ("R", "ぴよっ！\nほのおのにおいがする！"),
        ("L", "あなたも\n火のなかまなんだね。"),
        ("R", "いつか大きな火の鳥になって\n空から扉を守るよ！"),
        ("L", "火の鳥さん、あなたの火は\nみんなの希望だよ。"),
    ]),
]

BOSS_ARRIVAL = scenario(HOMURA, BOSS, [
    ("R", "ずしーん！\nおまえたちか、\nいちばんにぎやかな扉は！"),
    ("L", "あなたが巨人たちの\nおやぶんね！"),
    ("R", "その扉もなかまも、\nぜんぶこのドンガラさまが\nいただくぞ！"),
    ("L", "そうはさせない！\nみんな、力をあわせて！"),
    (None, "大巨人をタップして\n追いはらおう！"),
], opening={"playSeId": SE_HIT, "playBgmId": BGM_RAID})

BOSS_DEFEAT = scenario(HOMURA, BOSS, [
    ("R", "ぐわーっ！\nま、まいった…"),
    ("L", "どうして扉を\nねらったりしたの？"),
    ("R", "…さびしかったんだ。\nにぎやかな声が、\nうらやましくてな。"),
    ("L", "それなら、さらわなくても\nいっしょにいればいいよ！"),
    ("R", "…いいのか？\nこんな大きなおれでも。", {"playBgmId": BGM_STORY}),
    ("L", "もちろん！\n扉はだれにでも\nひらいているんだから。"),
], opening={"playSeId": SE_HIT})

SCENARIOS = {
    "0": {"5": PROLOGUE, "2": TUTORIAL_TALK},
    "100": {"0": BOSS_ARRIVAL, "1": BOSS_DEFEAT},
}
for class_no, story in enumerate(CLASS_STORIES, start=1):
    SCENARIOS[str(class_no)] = {"1": story}


def pages(script):
    """Number the lines of an ending-style script given as a list of dicts."""
    return {str(index): line for index, line in enumerate(script, start=1)}


ENDING = pages([
    {"content": "大巨人ドンガラは\nまねきの扉の\nなかまになりました。",
     "show": "imgPicture01"},
    {"content": "巨人たちは力もち。\n扉のまわりに大きな\nお祭りの広場をつくりました。"},
    {"remove": True, "hide": "imgPicture01", "show": "imgPicture02",
     "content": "こぎつねも、たぬきも、\nうさぎも、くまも、\nみんな大よろこび。"},
    {"content": "竜と火の鳥が空に\nきれいな花火を\nうちあげました。"},
    {"remove": True, "hide": "imgPicture02", "show": "imgPicture03",
     "content": "ホムラとヒノコは\nにぎやかな広場を見て\nにっこり笑いました。"},
    {"content": "「扉をたたいてくれて\nありがとう」"},
    {"remove": True, "hide": "imgPicture03", "show": "imgPicture04",
     "content": "けれど扉は、\nもっと遠くのなかまも\nよびたがっています。"},
    {"content": "生まれ変わって\nもういちど旅に出れば、\n扉はもっと強くなるでしょう。"},
    {"remove": True, "hide": "imgPicture04", "show": "imgPicture05",
     "content": "記録の画面から転生すると\n新しい旅を\nはじめられます。"},
    {"remove": True, "hide": "imgPicture05", "show": "imgPicture06",
     "content": "ほのぎつねと巨人の扉\nおしまい"},
    {"end": True},
])

# The prologue scene's own copy of the ending player; nothing starts it.
PROLOGUE_COPY = pages([
    {"content": "森のおくに\nふしぎな扉がありました。", "show": "imgPicture01"},
    {"content": "たたくと、ちいさな\nなかまがやってくる\nまねきの扉です。",
     "show2": "imgPicture02"},
    {"remove": True, "hide": "imgPicture01",
     "content": "さあ、扉をたたいてみよう。"},
    {"end": True},
])
