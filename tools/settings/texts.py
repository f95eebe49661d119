"""Screen and dialog texts, in the voice of Homura, the ember fox who keeps the
door.  Texts that the game fills with printf take exactly the directives listed
in formats.json; the others hold no '%'.  Multi-line texts carry their own line
breaks so they never depend on the label's wrapping."""

import economy

UNIT = "匹"            # after counts
UNIT_POWER = "匹"      # after production values; the header adds "/秒"
CLASS_UNIT = "匹"      # after the units of one class

CLASSES_TEXTS = {
    "heading01": "なかまの成長",
    "heading02": "扉のパワーアップ",
    "unknow": "？？？",
    "dialog_text1": "必要：%s",
    "dialog_text2": "なかま：%d匹",
    "dialog_text3": "%sの力が%d倍に！",
    "dialog_text4": "%sを%s集めて\nひとつ前のレベルを\n解放するとひらくよ",
    "head_left": "%s %d%s",
    "head_right": "%s/秒",
}

PRODUCTION_TEXTS = {
    "dialog_text1": "%sで強化できるよ",
    "dialog_text2": "扉を%d回タップすると\n強化できるよ",
}

CLASS_ITEM_TEXTS = {
    "dialog_text1": "%sのレベル2を\n解放すると買えるよ",
    "dialog_text2": "必要：%s",
    "dialog_text3": "%sがよぶ\n毎秒の%s数が%.1f倍に！",
}

BOOST_TEXTS = {
    "1": {"name": "にぎわいの太鼓", "label": "2倍ブースト",
          "dialog_text": "毎秒の%s数が\n%d分間 %.1f倍になるよ\n所持数：%d個"},
    "2": {"name": "おまつりの花火", "label": "3倍ブースト",
          "dialog_text": "毎秒の%s数が\n%d分間 %.1f倍になるよ\n所持数：%d個"},
    "99": {"dialog_text": "シェアすると%d分間\n毎秒の%s数が%.1f倍！"},
    "common_text": "残り%d分%d秒",
}

AD_DELETE = {"name": "広告オフ",
             "dialog_text": "バナーや広告が\nずっと出なくなるよ"}
ENEMY_DELETE = {"name": "巨人よけ",
                "dialog_text": "いたずら巨人が\nもうやってこなくなるよ"}

SHIELD_TEXTS = {
    "1": {"name": "ほのおのおまもり",
          "dialog_text": "留守中の襲撃を1回ふせぐよ（いま%d個）"},
    "2": {"name": "おまもり袋",
          "dialog_text": "おまもりを%d個まで持てるよ"},
}

CHARGES_TEXT = "%s秒（%d分）ぶんの\nなかま%sをよびこむ\n所持数：%d個"

DIALOG = {
    "movie": "動画を見ると%d秒ぶん\n%sのなかまが\nやってくるよ！",
    "movie2": "再生ボタンを押すと\n動画がはじまるよ",
    "movie_res": "見てくれてありがとう！\nなかまがどっと来たよ！",
    "heart_confirm": "ハートをつかって\n手に入れますか？",
    "reincarnation": "転生すると集めた匹と\nなかまはリセットされるけど\n生産力がずっとアップ！\n転生しますか？",
    "review": "楽しんでもらえたら\nレビューで応援してね！",
    "review_res_text": "応援ありがとう！\nこれからもよろしくね",
    "charges_confirm": "よびこみ笛を\nつかいますか？",
    "charges_res_text": "なかまがどっと\nやってきたよ！",
}

TUTORIAL = {
    "dialog_text1": "ようこそ、まねきの扉へ！\n"
                    f"集まった{economy.TUTORIAL_START_COUNT}匹をつかって\n"
                    "下の矢印のボタンから\n最初のなかまをよぼう！",
    "dialog_text2": "こぎつねが仲間になったよ！\nこの扉をタップすると\nなかまがやってくるよ",
    "dialog_text3": "いい調子！\nタップするたびに\nなかまが増えていくよ",
    "dialog_text4": "こぎつねを育てよう！\n下の矢印のタブで\nレベル2を解放してね",
    "dialog_text5": "これでひととおりおしまい！\n"
                    f"お祝いになかまを{economy.COMMON['TUTORIAL_BONUS']}匹\n"
                    "プレゼントするね",
    "dialog_text10": "エンディングまで\nあそんでくれてありがとう！\n記録の画面から転生すると\nもっと強くなって\n新しい旅に出られるよ",
}

NOTICE = {
    "routine_notice_text": "今夜もまねきの扉はにぎやか！ホムラがまってるよ",
    "notice_text": "たいへん！いたずら巨人が扉にせまってるよ！",
    "notice_text_item": "巨人が来たけど、ほのおのおまもりが守ってくれたよ！",
}

RECORD = {
    "heading01": "転生とランキング",
    "heading02": "巨人の襲撃",
    "heading03": "コレクション",
    "heading04": "ステータス",
    "complete": {"list": "クラス", "door": "扉", "item": "アイテム"},
    "limit": {"list": "44", "door": "8", "item": "11"},
    "status": {
        "1": "これまでに集めた数",
        "2": "いちばん多かった数",
        "3": "タップで集めた数",
        "4": "扉をタップした回数",
        "5": "巨人の襲撃",
        "6": "タップで撃退",
        "7": "おまもりで撃退",
        "8": "巨人にとられた数",
        "9": "転生した回数",
        "10": "生産ボーナス",
    },
}

SHOP = {
    "heading01": "ショップ",
    "heading02": "ブースト",
    "heading03": "おまもり",
    "defense": "おまもり：%d個",
    "defense_limit": "最大%d個まで持てるよ",
}

SHARE = {
    "twitter_text_android": "まねきの扉に仲間がどんどん集まってるよ！ほのぎつねと巨人の扉 #ほのぎつね",
    "facebook_text_android": "まねきの扉に仲間がどんどん集まってるよ！いっしょに扉をタップしよう。ほのぎつねと巨人の扉",
}

# Speech balloon of the home mascot: "0" for any moment, then one set per class.
BALLOON = {
    "0": ["きょうも\nにぎやか！", "扉をタップ\nしてね", "巨人に\n気をつけて！"],
    "1": ["こぎつねが\nしっぽふってる", "狐火って\nあったかいね"],
    "2": ["ぽんぽこ\n聞こえる？", "たぬきが\n化けてるかも"],
    "3": ["うさぎが\nぴょんぴょん", "お月見\nしたいね"],
    "4": ["どんぐり\nひとつどう？", "りすは\nはたらき者"],
    "5": ["ふくろうは\n夜の見張り", "ほー、ほー"],
    "6": ["けろけろ\n雨がふるかも", "かえるの歌が\n聞こえる"],
    "7": ["とげとげで\n守ってくれる", "はりねずみは\nたのもしい"],
    "8": ["こじかが\nかけてくよ", "花の角\nきれいだね"],
    "9": ["はちみつの\nにおいがする", "くまさん\n力もち！"],
    "10": ["ちび竜が\nあくびしてる", "火の粉に\nご注意"],
    "11": ["火の鳥の羽\nあったかい", "不死鳥って\nほんとにいた！"],
}
