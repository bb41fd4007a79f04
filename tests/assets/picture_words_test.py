"""Holds pictures against the words drawn on them, where the words count what the picture shows.

The argument is the folder res.
"""

import json
import plistlib
import re
import sys
import unittest
from pathlib import Path

from PIL import Image

RES = Path(sys.argv[1])


def baked_frame(sheet, name):
    """The frame at its untrimmed size."""
    path = RES / sheet
    index = plistlib.loads(path.read_bytes())
    frame = index["frames"][name]
    with Image.open(path.with_name(index["pages"][frame["page"]]["file"])) as page:
        packed = frame.get("packedWidth", frame["width"]), frame.get("packedHeight", frame["height"])
        part = page.convert("RGBA").crop((frame["x"], frame["y"], frame["x"] + packed[0], frame["y"] + packed[1]))
        part = part.resize((frame["width"], frame["height"]))
    picture = Image.new("RGBA", (frame["sourceWidth"], frame["sourceHeight"]))
    picture.paste(part, (frame["offsetX"], frame["offsetY"]))
    return picture


def things_in_a_row(picture, box, paper_at, gap=4):
    """How many drawings stand side by side in the box, apart by at least `gap` columns of bare paper."""
    pixels = picture.load()
    paper = pixels[paper_at][:3]
    left, top, right, bottom = box

    def drawn(x):
        return sum(sum(abs(a - b) for a, b in zip(pixels[x, y][:3], paper)) > 90 for y in range(top, bottom)) >= 3

    count, bare = 0, gap
    for x in range(left, right):
        if drawn(x):
            count += bare >= gap
            bare = 0
        else:
            bare += 1
    return count


def texts(key):
    return {path.stem: json.loads(path.read_text())[key] for path in sorted((RES / "lang").glob("*.lang"))}


class PictureWords(unittest.TestCase):
    def test_the_attendance_poster_shows_as_many_gifts_as_it_says(self):
        poster = baked_frame("New/up5/up5Daily2.plist", "dailyBoardBottomEn.png")
        gifts = things_in_a_row(poster, (36, 84, poster.width - 36, 196), (40, 96))
        for language, text in texts("DAILY_BOARD_BOTTOM").items():
            with self.subTest(language):
                self.assertEqual([int(number) for number in re.findall(r"\d+", text)], [gifts], text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
