"""The layout self-check passes the committed files and catches each kind of fault it is for."""

import copy
import unittest

import check_layouts


def find(node, name):
    """The first widget named `name` in the tree under node (depth first)."""
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found is not None:
            return found
    return None


def widget(file_name, name):
    return lambda docs, manifest: find(docs[file_name]["root"], name)


def set_field(file_name, name, field, value):
    def mutate(docs, manifest):
        widget(file_name, name)(docs, manifest)[field] = value
    return mutate


def drop_field(file_name, name, field):
    def mutate(docs, manifest):
        widget(file_name, name)(docs, manifest).pop(field, None)
    return mutate


def add_child(file_name, name):
    def mutate(docs, manifest):
        target = widget(file_name, name)(docs, manifest)
        target.setdefault("children", []).append(
            {"kind": "ImageView", "name": "imgExtra", "position": [10, 10], "size": [4, 4]})
    return mutate


def set_manifest(index, field, value):
    def mutate(docs, manifest):
        manifest["frames"][index][field] = value
    return mutate


def duplicate_manifest_entry(docs, manifest):
    manifest["frames"].append(dict(manifest["frames"][0]))


def remove_layout(file_name):
    return lambda docs, manifest: docs.pop(file_name)


# (what breaks, how, a piece of the message it must produce)
FAULTS = [
    ("btnHeart hidden at load", set_field("Dialog.json", "btnHeart", "visible", False), "must be visible"),
    ("a pay button visible at load", drop_field("Dialog.json", "btnUse", "visible"), "btnUse: must be hidden"),
    ("a padlock visible at load", drop_field("Dialog.json", "imgLock", "visible"), "imgLock: must be hidden"),
    ("a raid picture visible at load", drop_field("RecordEnemy.json", "imgBatch", "visible"), "must be hidden"),
    ("a sold-out mark visible at load", drop_field("ShopBoost.json", "imgSoldOut", "visible"), "must be hidden"),
    ("a stand image visible at load", drop_field("ScenarioLayer.json", "imgRightBoss", "visible"), "must be hidden"),
    ("a story picture opaque at load", drop_field("Ending.json", "imgPicture03", "opacity"), "opacity 0"),
    ("a story picture hidden at load", set_field("Prologue.json", "imgPicture01", "visible", False), "visible"),
    ("a child in a tab button", add_child("Footer.json", "btnShop"), "must have none"),
    ("a child in the scenario text box", add_child("ScenarioLayer.json", "imgTextBox"), "must have none"),
    ("a child in the ending's text panel", add_child("Ending.json", "layoutText"), "must have none"),
    ("a child in the boost overlay", add_child("ShopHead.json", "imgBoost"), "must have none"),
    ("a renamed class panel", set_field("Main.json", "imgClass07", "name", "imgClass7"), "missing widget bg/scrollMain/imgClass07"),
    ("a widget of the wrong kind", set_field("Main.json", "imgSquare", "kind", "Panel"), "expected ImageView"),
    ("an unknown kind", set_field("ScenarioLayer.json", "imgLeftBoss", "kind", "Image"), "unknown kind"),
    ("an unknown field", set_field("Header.json", "btnBd", "colour", [1, 2, 3]), "unknown field 'colour'"),
    ("a field of another kind", set_field("Header.json", "btnBd", "flipX", True), "unknown field 'flipX'"),
    ("an opacity out of range", set_field("Dialog.json", "imgLock", "opacity", 300), "bad value for 'opacity'"),
    ("a fractional z", set_field("Dialog.json", "btnClose", "z", 1.5), "bad value for 'z'"),
    ("an image reference with two names", set_field("Dialog.json", "imgLabel", "image", {"frame": "a.png", "file": "b.png"}), "exactly one"),
    ("a tag code uses", set_field("ShopHead.json", "btnShare", "tag", 2005), "tag 2005"),
    ("a tag among the walkers'", set_field("Main.json", "btnDoor", "tag", 6123), "tag 6123"),
    ("a moved footer tab", set_field("Footer.json", "btnChara", "position", [200, 50]), "centred at x 195"),
    ("a tab without a disabled look", drop_field("Footer.json", "btnHome", "disabled"), "distinct normal"),
    ("a record button anchor", set_field("RecordShare.json", "btnRanking", "anchor", [0.5, 0.5]), "anchor must be [0, 1]"),
    ("a class row of the wrong height", lambda d, m: d["ClassLine.json"]["root"].__setitem__("size", [640, 200]), "size must be [640, 193]"),
    ("a block taller than its slot", lambda d, m: d["ShopBoost.json"]["root"].__setitem__("size", [640, 400]), "exceeds the 340"),
    ("a modal tutorial dialog", lambda d, m: d["DialogTutorial.json"]["root"].__setitem__("touchEnabled", True), "must not take"),
    ("a dialog that lets taps through", lambda d, m: d["DialogShare.json"]["root"].pop("touchEnabled"), "must take"),
    ("a message dialog of another size", set_field("DialogNormal.json", "imgDialog", "size", [500, 700]), "must be the size of"),
    ("a door without its level-1 picture", set_field("Main.json", "btnDoor", "normal", {"frame": "door.png"}), "mein_upitem01.png"),
    ("a widget outside its parent", set_field("Dialog.json", "btnClose", "position", [600, 700]), "outside its parent"),
    ("a frame nobody draws", set_field("ShopBoost.json", "btnItem02", "normal", {"frame": "nope.png"}), "drawn by nobody"),
    ("a layout missing", remove_layout("DialogItem.json"), "DialogItem.json: missing"),
    ("a wrong version", lambda d, m: d["Class.json"].__setitem__("version", 2), "version must be 1"),
    ("a manifest frame used twice", duplicate_manifest_entry, "frame name used twice"),
    ("a manifest frame named like a code frame", set_manifest(0, "name", "box_on.png"), "clashes"),
    ("a manifest frame on an unknown sheet", set_manifest(0, "sheet", "uilayout/other"), "unknown sheet"),
    ("a manifest frame of an unknown kind", set_manifest(0, "kind", "circle"), "unknown kind 'circle'"),
    ("a manifest colour in another form", set_manifest(0, "color", "red"), "colour must be"),
    ("a manifest frame no layout uses", set_manifest(0, "name", "unused_art.png"), "used by no layout"),
    ("a caption box past the frame", set_manifest(3, "caption_box", [0, 0, 500, 20]), "caption_box must be"),
    ("a caption box without a caption", set_manifest(0, "caption_box", [0, 0, 10, 10]), "without a caption"),
    ("a padlock box of no size", set_manifest(0, "padlock", [4, 4, 0, 10]), "padlock must be"),
]


class CheckLayoutsTest(unittest.TestCase):
    def setUp(self):
        self.docs, self.manifest, self.expected, problems = check_layouts.load_committed()
        self.assertEqual(problems, [])

    def test_committed_files_pass(self):
        self.assertEqual(check_layouts.check(self.docs, self.manifest, self.expected,
                                             check_layouts.settings_frame_names()), [])

    def test_each_fault_is_reported(self):
        for description, mutate, message in FAULTS:
            with self.subTest(description):
                docs, manifest = copy.deepcopy(self.docs), copy.deepcopy(self.manifest)
                mutate(docs, manifest)
                problems = check_layouts.check(docs, manifest, self.expected)
                self.assertTrue(any(message in p for p in problems), f"{message!r} not in {problems}")

    def test_settings_picture_names_are_reserved(self):
        manifest = copy.deepcopy(self.manifest)
        manifest["frames"][0]["name"] = "boost01_icon.png"
        problems = check_layouts.check(self.docs, manifest, self.expected, {"boost01_icon.png"})
        self.assertTrue(any("clashes" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
