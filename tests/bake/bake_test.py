"""Runs the baker on a tiny asset folder."""

import os
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SHEET = '{%% call sheet("res/%s.plist") %%}{%% call frame("dot.png", 40, 40) %%}%s{%% endcall %%}{%% endcall %%}'


class Baking(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out = folder / "assets", folder / "res"
        for name in ["music/tracks.toml", "music/styles.toml", "effects/voices.toml", "effects/parts.toml"]:
            self.write(name, "")
        shutil.copy(ROOT / "assets/fonts.json", self.assets)
        self.write("lang/en/all.json", '{"HELLO": "Hi"}')
        self.write("lang/ko/all.json", '{"HELLO": "안녕"}')
        self.write("art/plain.svg.j2", SHEET % ("plain", '<circle cx="20" cy="20" r="9"/>'))
        self.write("art/worded.svg.j2", SHEET % ("worded", '{{ words("HELLO", 0, 0, 40, 40) }}'))

    def write(self, name, text):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_text(text, encoding="utf-8")

    def bake(self):
        environment = {name: value for name, value in os.environ.items() if not name.startswith("TABBERNOOK")}
        command = [sys.executable, ROOT / "tools/bake", "--assets", self.assets, "--out", self.out]
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def test_bakes_only_what_changed_and_removes_what_is_gone(self):
        self.assertIn("art 2/2", self.bake().stdout)
        self.assertIn("dot.png@ko", (self.out / "worded.plist").read_text())
        self.assertEqual(self.bake().stdout, "")

        self.write("lang/ko/all.json", '{"HELLO": "어서 와"}')
        self.assertIn("art 1/1", self.bake().stdout)

        (self.assets / "art/plain.svg.j2").unlink()
        self.bake()
        self.assertEqual(list(self.out.glob("plain*")), [])

    def test_every_frame_lies_whole_where_the_index_says(self):
        self.write("art/plain.svg.j2", """{% call sheet("res/plain.plist") %}{% for n in range(60) %}
            {% call frame(n | string, 700, 600) %}
              <rect x="3" y="{{ n }}" width="{{ 690 - 11 * n }}" height="{{ 20 + 8 * n }}" fill="rgb({{ n }},0,0)"/>
            {% endcall %}{% endfor %}{% endcall %}""")
        self.bake()
        index = plistlib.loads((self.out / "plain.plist").read_bytes())
        pages = [Image.open(self.out / page["file"]).copy() for page in index["pages"]]
        self.assertLessEqual(max(max(page.size) for page in pages), 2048)
        for n in range(60):
            entry = index["frames"][str(n)]
            page, x, y, *geometry = map(entry.get, ["page", "x", "y", "width", "height", "offsetX", "offsetY"])
            self.assertEqual(geometry, [690 - 11 * n, 20 + 8 * n, 3, n])
            width, height = entry.get("packedWidth", geometry[0]), entry.get("packedHeight", geometry[1])
            padded = pages[page].crop((x - 2, y - 2, x + width + 2, y + height + 2))
            self.assertEqual([colour for _, colour in padded.getcolors()], [(n, 0, 0, 255)])

    def test_a_large_frame_of_one_colour_is_packed_as_a_swatch_and_others_whole(self):
        veil = '<rect width="600" height="400" fill="rgb(16,32,48)" fill-opacity="0.8"/>'
        self.write("art/plain.svg.j2", """{% call sheet("res/plain.plist") %}
            {% call frame("veil.png", 600, 400) %}""" + veil + """{% endcall %}
            {% call frame("small.png", 200, 200) %}<rect width="200" height="200" fill="red"/>{% endcall %}
            {% call frame("drawn.png", 600, 400) %}""" + veil + """<circle cx="300" cy="200" r="50"/>{% endcall %}
            {% endcall %}""")
        self.bake()
        index = plistlib.loads((self.out / "plain.plist").read_bytes())
        frames = index["frames"]
        self.assertEqual([frames["veil.png"][key] for key in ["width", "height", "packedWidth", "packedHeight"]], [600, 400, 2, 2])
        self.assertNotIn("packedWidth", frames["small.png"])
        self.assertNotIn("packedWidth", frames["drawn.png"])
        pages = [Image.open(self.out / page["file"]).copy() for page in index["pages"]]
        veil, drawn = frames["veil.png"], frames["drawn.png"]
        swatch = pages[veil["page"]].crop((veil["x"] - 2, veil["y"] - 2, veil["x"] + 4, veil["y"] + 4)).getcolors()
        # The same colour as the veil's corner where it is packed whole.
        self.assertEqual([colour for _, colour in swatch], [pages[drawn["page"]].getpixel((drawn["x"], drawn["y"]))])

    def test_a_long_line_is_drawn_to_its_end(self):
        self.write("art/plain.svg.j2", SHEET.replace("40, 40", "900, 40") % ("plain", '{{ glyphs("W" * 60, 0, 0, 900, 40) }}'))
        self.bake()
        self.assertGreater(plistlib.loads((self.out / "plain.plist").read_bytes())["frames"]["dot.png"]["width"], 840)

    def test_a_bad_source_fails_with_its_name(self):
        for name, source, complaint in [
            ("art/bad.svg.j2", SHEET % ("bad", "{{ no_such_macro() }}"), "no_such_macro"),
            ("art/bad.svg.j2", SHEET % ("bad", "<circle"), ""),
            ("effects/bad.toml", "[normal]\nbad = [{ tone = [440], length = 0.3, gain = -400 }]", "silent"),
            ("effects/bad.toml", "[normal]\nbad = [{ noise = [3000], length = 0.001 }, { tone = [440], length = 1, gain = -60 }]", "clip"),
        ]:
            with self.subTest(source):
                self.write(name, source)
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, f"{name}.*{complaint}")
                (self.assets / name).unlink()


if __name__ == "__main__":
    unittest.main()
