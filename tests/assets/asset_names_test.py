"""Holds the names in the game's sources against what is baked, so that no rare road leads to a missing picture or text.

The arguments are the folders src and res.
"""

import json
import plistlib
import re
import sys
import unittest
from collections import defaultdict
from itertools import combinations
from pathlib import Path

from PIL import Image

SRC, RES = (Path(argument) for argument in sys.argv[1:3])
SHARED_FOLDERS = {"app", "ui"}

COMMENT_OR_LITERAL = re.compile(r"""//[^\n]*|'(?:[^'\\\n]|\\.)'|("(?:[^"\\\n]|\\.)*")""")
PLACEHOLDER = re.compile(r"\{\{\}\}|\{[^{}]*\}")
WHOLE_LITERAL = r'(?<!\+ )"([^"\s]+)"(?! \+)'
NUMBERED = re.compile(r'numbered\("([^"]+)",\s*(?:(\d+),\s*(\d+)\)|\{([\d,\s]+)\})')
# What is handed to these by its Korean name is also asked for with "f_" in front.
TWINNED = re.compile(r"localFrame\((?:(?:fmt::)?format\()?(\"[^\"]+\")|addCaptioned(?:Sprite|Menu)\([^{;]*\{([^;]*?)\.at\b")


def read_sources():
    """The code of each folder, without its comments."""
    code = defaultdict(str)
    for path in sorted([*SRC.rglob("*.cpp"), *SRC.rglob("*.h")]):
        code[path.relative_to(SRC).parts[0]] += COMMENT_OR_LITERAL.sub(lambda match: match[1] or "", path.read_text())
    return code


def game_path(path):
    return "res/" + path.relative_to(RES).as_posix()


CODE = read_sources()
SHEETS = {game_path(path): plistlib.loads(path.read_bytes()) for path in RES.rglob("*.plist")}
PAGES = {f"{sheet.rpartition('/')[0]}/{page['file']}" for sheet, index in SHEETS.items() for page in index["pages"]}
PICTURES = {game_path(path) for path in RES.rglob("*.png")} - PAGES
FRAMES = {name for index in SHEETS.values() for name in index["frames"] if "@" not in name} | PICTURES
KEYS = set(json.loads((RES / "lang/en.lang").read_text()))


def matching(pattern, names, gap=r"\w*"):
    """The names that a literal or a format pattern can stand for."""
    if "{" not in pattern:
        return {pattern} & names
    return set(filter(re.compile(gap.join(map(re.escape, PLACEHOLDER.split(pattern)))).fullmatch, names))


def literals(code, suffix=""):
    """The code's names with this ending, and every name of its numbered runs."""
    names = set(re.findall(WHOLE_LITERAL, NUMBERED.sub("", code)))
    for pattern, first, last, listed in NUMBERED.findall(code):
        low, high = sorted((int(first or 0), int(last or 0)))
        names |= {pattern.format(int(number)) for number in re.findall(r"\d+", listed) or range(low, high + 1)}
    # One that begins with a gap says too little to be checked.
    return {name for name in names if name.endswith(suffix) and name[0].isalnum()}


def sheets_named_in(code):
    """A path may be spelt out, a pattern, or put together from its end, as "gStart/thief" or "thief"."""
    named = set().union(*(matching(path, SHEETS.keys()) for path in literals(code, ".plist")))
    ends = {text for text in literals(code) if re.fullmatch(r"\w[\w/{}]*", text)}
    stems = {(path, "/".join(path.removesuffix(".plist").split("/")[-depth:])) for path in SHEETS for depth in (1, 2)}
    wanted = set().union(*(matching(end, {stem for _, stem in stems}) for end in ends))
    return named | {path for path, stem in stems if stem in wanted}


SHARED_SHEETS = sheets_named_in("".join(CODE[folder] for folder in SHARED_FOLDERS))
LOADED = {folder: sheets_named_in(code) | SHARED_SHEETS for folder, code in CODE.items()}


def picture_of(sheet, name):
    frame = SHEETS[sheet]["frames"][name]
    place = [frame[field] for field in ("sourceWidth", "sourceHeight", "offsetX", "offsetY", "width", "height")]
    if frame["width"] == 0:
        return place
    with Image.open((RES.parent / sheet).with_name(SHEETS[sheet]["pages"][frame["page"]]["file"])) as page:
        packed = frame.get("packedWidth", frame["width"]), frame.get("packedHeight", frame["height"])
        return [*place, page.crop((frame["x"], frame["y"], frame["x"] + packed[0], frame["y"] + packed[1])).tobytes()]


class AssetNames(unittest.TestCase):
    def assert_none(self, faults):
        if faults := sorted(set(faults)):
            self.fail("\n" + "\n".join(faults))

    def test_every_sheet_is_baked(self):
        self.assert_none(
            f"{folder}: {path}"
            for folder, code in CODE.items()
            for path in literals(code, ".plist")
            if not matching(path, SHEETS.keys())
        )

    def test_every_frame_is_in_a_sheet_of_its_scene(self):
        faults = set()
        for folder, code in CODE.items():
            at_hand = PICTURES.union(*(SHEETS[sheet]["frames"] for sheet in LOADED[folder]))
            for name in literals(code, ".png"):
                if not matching(name, at_hand):
                    faults.add(f"{folder}: {name}")
            for arguments in TWINNED.findall(code):
                for pattern in literals(" ".join(arguments), ".png"):
                    korean = matching(pattern, at_hand, "[A-Za-z0-9]+")
                    faults |= {f"{folder}: f_{name}" for name in korean if f"f_{name}" not in at_hand}
        self.assert_none(faults)

    def test_every_text_key_is_in_the_english_table(self):
        families = {key.split("_")[0] for key in KEYS}
        store_keys = literals("".join((SRC / "core" / name).read_text() for name in ("store_keys.h", "local_save.cpp")))
        self.assert_none(
            f"{folder}: {key}"
            for folder, code in CODE.items()
            for key in literals(code) - store_keys
            if re.fullmatch(r"[A-Z0-9]+_[\w{}]+", key) and key.split("_")[0] in families and not matching(key, KEYS)
        )

    def test_within_a_scene_a_frame_name_means_one_picture(self):
        """A scene unloads its sheets when it ends, so two scenes may each have a picture of the same name."""
        self.assert_none(
            f"{name}: {one} and {other}"
            for sheets in LOADED.values()
            for one, other in combinations(sorted(sheets), 2)
            for name in SHEETS[one]["frames"].keys() & SHEETS[other]["frames"].keys()
            if picture_of(one, name) != picture_of(other, name)
        )


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
