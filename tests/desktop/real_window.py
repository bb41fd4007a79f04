"""Plays the real program in a real window with the mouse, under a display. The argument is the build's bin folder.

The game runs in real time here and tells only its scenes, in its log, so each step clicks until its scene comes.
"""

import http.server
import itertools
import os
import re
import resource
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
from contextlib import closing
from pathlib import Path

import numpy as np
from PIL import Image

TITLE_START, TITLE_MENU, HUB, BUSINESS_DAY, ITEM_SHOP = 1, 2, 5, 6, 11
PATIENCE = 120
STILL_UNDER_NOTICE = 4  # seconds; the title goes on to its menu by itself in less

# In design points.
SCREEN_CENTRE, TOUCH_TO_START, GUEST, GUEST_OK = (960, 540), (960, 180), (960, 299), (1082, 378)
SKIP_OR_START, SKIP_LESSON = (1810, 47), (660, 83)
CLOSE_BOARD, SHOP_BUTTON = (1656, 930), (474, 100)
TOOLS_TAB, POTIONS, BUY, YES, FINE, CLOSE_SHOP = (940, 830), (800, 680), (1610, 145), (1080, 420), (960, 420), (1780, 960)
DESIGN_WIDTH, DESIGN_HEIGHT = 1920, 1080
INK = (0x3A, 0x21, 0x18)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True, timeout=PATIENCE).stdout


def no_room():
    """No file may grow: the disk is as good as full."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))


class Game:
    def __init__(self, bin_dir, folder, *options, locale="C", full_disk=False, data=None):
        self.folder, self.log = folder, folder / "log"
        environment = os.environ | {"LC_ALL": locale, "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(folder / "heard.raw")}
        # The X and desktop-bus libraries under SDL keep a little memory to the end of the process, where the leak
        # checker can no longer name them. The game's own leaks are looked for in playtest, under the same sanitizers.
        environment["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        with self.log.open("w") as log:
            command = [bin_dir / "tabbernook", "--data-dir", data or folder / "data", *options]
            # Where no file may grow, nor may the log: it comes through a pipe.
            output = subprocess.PIPE if full_disk else log
            limits = no_room if full_disk else None
            self.process = subprocess.Popen(command, env=environment, stderr=output, text=True, preexec_fn=limits)

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        self.process.kill()
        self.process.wait()
        if failure:
            print(self.log.read_text())

    def scene(self):
        return int(([0] + re.findall(r"Scene (\d+)", self.log.read_text()))[-1])

    def window(self):
        search = ("search", "--sync", "--all", "--onlyvisible", "--pid", self.process.pid, "--name", "^Tabbernook$")
        window = xdotool(*search).split()[0]
        return window, tuple(map(int, re.search(r"(\d+)x(\d+)", xdotool("getwindowgeometry", window)).groups()))

    def resize(self, width, height):
        window, _ = self.window()
        xdotool("windowmove", "--sync", window, 0, 0, "windowsize", "--sync", window, width, height)  # All on the screen.
        time.sleep(0.5)
        assert self.window()[1] == (width, height)

    def click(self, point):
        _, size = self.window()
        self.click_window(*PictureArea(*size).to_window(point))

    def click_window(self, x, y):
        window, _ = self.window()
        xdotool("mousemove", "--window", window, x, y, "click", 1)
        time.sleep(0.7)

    def screenshot(self, png):
        """The window's pixels as rows of RGB, also kept as a picture to look at."""
        window, _ = self.window()
        dump = subprocess.run(["xwd", "-silent", "-id", window], check=True, capture_output=True, timeout=PATIENCE).stdout
        header = np.frombuffer(dump[:100], ">u4")
        header_size, width, height, byte_order, bytes_per_line, ncolors = (header[i] for i in (0, 4, 5, 7, 12, 19))
        assert header[11] == 32, "a 24-bit display is expected"
        start = header_size + 12 * ncolors
        words = np.frombuffer(dump[start : start + height * bytes_per_line], "<u4" if byte_order == 0 else ">u4")
        words = words.reshape(height, bytes_per_line // 4)[:, :width]
        shot = np.stack([(words & mask) >> (int(mask).bit_length() - 8) for mask in header[14:17]], axis=-1).astype(np.uint8)
        Image.fromarray(shot).save(png)
        return shot

    def reach(self, scene, *clicks):
        deadline = time.monotonic() + PATIENCE
        for point in itertools.cycle(clicks or [None]):
            if self.scene() == scene:
                return
            assert self.process.poll() is None, f"the game ended before scene {scene}"
            assert time.monotonic() < deadline, f"scene {scene} never came"
            self.click(point) if point else time.sleep(0.1)

    def told(self, kept_as, still=0):
        """Waits for the notice of a file set aside; the game stands still under it until a click."""
        deadline = time.monotonic() + PATIENCE
        while not re.search("Told the player: .*" + re.escape(str(kept_as)), self.log.read_text()):
            assert self.process.poll() is None and time.monotonic() < deadline, "the player was never told"
            time.sleep(0.1)
        time.sleep(still)
        assert self.scene() == TITLE_START, self.scene()
        self.click(SCREEN_CENTRE)
        assert self.log.read_text().count("Told the player: ") == 1

    def expect_clean_end(self):
        assert self.process.wait(PATIENCE) == 0
        assert "Missing" not in self.log.read_text()


def saved(folder, **changes):
    with closing(sqlite3.connect(folder / "data/save.db")) as store, store:
        store.executemany("INSERT OR REPLACE INTO entries VALUES (?, ?)", changes.items())
        return dict(store.execute("SELECT key, value FROM entries"))


def likeness(heard, mp3):
    """How well the first half second of a sound matches the best place in the mixed output, from 0 to 1."""
    decoded = subprocess.run(["lame", "--quiet", "--decode", mp3, "-"], check=True, capture_output=True).stdout
    channels = int.from_bytes(decoded[22:24], "little")
    wanted = np.frombuffer(decoded[44:], "<i2").reshape(-1, channels).mean(axis=1)[:22050]
    size = 1 << (len(heard) + len(wanted)).bit_length()
    products = np.fft.irfft(np.fft.rfft(heard, size) * np.fft.rfft(wanted, size).conj())[: len(heard) - len(wanted)]
    energy = np.cumsum(heard**2)
    return (products / np.sqrt((energy[len(wanted) :] - energy[: -len(wanted)] + 1e4) * (wanted**2).sum())).max()


def truncated_database(path):
    """A file of the game's cut short, as a full disk or a copy that broke off leaves it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with closing(sqlite3.connect(path)) as database, database:
        database.execute("CREATE TABLE members (uid TEXT, record BLOB)")
        database.execute("INSERT INTO members VALUES ('mom', ?)", (bytes(20_000),))
    os.truncate(path, 1000)
    return path.read_bytes()


def first_run(bin_dir, folder):
    """The in-process server's file is damaged: the player is told, and plays her first day."""
    damaged = truncated_database(folder / "data/server.db")
    with Game(bin_dir, folder) as game:
        game.told(folder / "data/server.db.damaged", still=STILL_UNDER_NOTICE)
        game.reach(TITLE_MENU)
        game.reach(HUB, TOUCH_TO_START, GUEST, GUEST_OK)
        game.reach(BUSINESS_DAY, SKIP_OR_START)
        day_begins = (folder / "heard.raw").stat().st_size // 4
        time.sleep(5)
        game.reach(HUB, SKIP_LESSON)
        time.sleep(1)
        game.process.terminate()  # As closing the window does.
        game.expect_clean_end()
    assert saved(folder)["TUTO"] == 1 and saved(folder)["GDATA_MONEY"] == 10_000
    assert (folder / "data/server.db.damaged").read_bytes() == damaged

    heard = np.fromfile(folder / "heard.raw", "<i2").reshape(-1, 2).mean(axis=1)[day_begins:]
    sounds = bin_dir.parent / "res/sound/bus"
    music, effect, neither = (likeness(heard, sounds / f"{stem}.mp3") for stem in ("busSmallBgm4", "busReadyEff6", "busCrackBg1"))
    print(f"The day's output is like its music {music:.2f}, like its opening effect {effect:.2f}, like another tune {neither:.2f}")
    assert effect > 0.6 and music > 1.5 * neither


def second_run(bin_dir, folder):
    saved(folder, GDATA_MONEY=50_000.0, BRIEF_WEEK=20)
    with Game(bin_dir, folder) as game:
        game.reach(HUB, TOUCH_TO_START)
        game.click(SKIP_OR_START)
        game.reach(ITEM_SHOP, CLOSE_BOARD, SHOP_BUTTON, SHOP_BUTTON)
        for point in (TOOLS_TAB, TOOLS_TAB, POTIONS, BUY, YES, FINE):
            game.click(point)
        game.reach(HUB, CLOSE_SHOP)
        game.click(CLOSE_BOARD)
        game.click(CLOSE_BOARD)
        xdotool("key", "Escape")
        time.sleep(1)
        game.click(YES)
        game.expect_clean_end()
    assert saved(folder)["GDATA_MONEY"] == 20_000 and saved(folder)["GDATA_ITEMSTAMINA"] == 35


class PictureArea:
    """Where the design picture lies in a window: as large as fits, centred, in its own proportions."""

    def __init__(self, width, height):
        self.scale = min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT)
        self.left = (width - DESIGN_WIDTH * self.scale) / 2
        self.top = (height - DESIGN_HEIGHT * self.scale) / 2

    def to_window(self, point):
        return round(self.left + point[0] * self.scale), round(self.top + (DESIGN_HEIGHT - point[1]) * self.scale)

    def check(self, shot):
        """The bars beside the picture are ink, and the picture fills its place."""
        height, width = shot.shape[:2]
        left, top = round(self.left), round(self.top)
        right, bottom = width - left, height - top
        ink = (shot == INK).all(axis=-1)
        inside = np.zeros_like(ink)
        inside[top:bottom, left:right] = True
        margin = np.zeros_like(ink)
        margin[max(top - 1, 0) : bottom + 1, max(left - 1, 0) : right + 1] = True
        assert ink[~margin].all(), f"the bars of a {width} x {height} window are not all ink"
        assert ink[inside].mean() < 0.5, f"the picture of a {width} x {height} window is missing"
        assert left > 0 or top > 0, "a window of the picture's own proportions has no bars to check"


def resized_run(bin_dir, folder):
    """In a window of other proportions the picture stays whole and centred, and the mouse goes through the same scale."""
    with Game(bin_dir, folder) as game:
        game.resize(1000, 900)
        game.reach(HUB, TOUCH_TO_START)
        game.click(SKIP_OR_START)
        PictureArea(1000, 900).check(game.screenshot(folder / "hub-1000x900.png"))
        game.reach(ITEM_SHOP, CLOSE_BOARD, SHOP_BUTTON, SHOP_BUTTON)

        game.resize(1900, 500)
        game.reach(HUB, CLOSE_SHOP)
        game.click(CLOSE_BOARD)
        game.click(CLOSE_BOARD)
        wide = PictureArea(1900, 500)
        wide.check(game.screenshot(folder / "hub-1900x500.png"))
        # Where a picture stretched over the whole window would have its shop button, there is a bar.
        stretched = round(SHOP_BUTTON[0] * 1900 / DESIGN_WIDTH), round((DESIGN_HEIGHT - SHOP_BUTTON[1]) * 500 / DESIGN_HEIGHT)
        assert stretched[0] < wide.left
        game.click_window(*stretched)
        time.sleep(1)
        assert game.scene() == HUB, "a click on the bar went through"
        game.reach(ITEM_SHOP, SHOP_BUTTON)
        game.reach(HUB, CLOSE_SHOP)
        xdotool("key", "Escape")
        time.sleep(1)
        game.click(YES)
        game.expect_clean_end()


class Display:
    """A screen of its own size, with no window manager, for the while of a run."""

    def __init__(self, width, height):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", f"{width}x{height}x24"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        self.name = ":" + self.server.stdout.readline().strip()

    def __enter__(self):
        self.outer, os.environ["DISPLAY"] = os.environ.get("DISPLAY"), self.name
        return self

    def __exit__(self, *_):
        os.environ.pop("DISPLAY")
        if self.outer:
            os.environ["DISPLAY"] = self.outer
        self.server.terminate()
        self.server.wait()


def fullscreen_run(bin_dir, folder):
    """Full screen with nobody to make it so: the window covers the screen, the picture fills it between its bars, and a
    click lands on the button it shows."""
    for width, height in ((1920, 1080), (1280, 1024)):
        with Display(width, height), Game(bin_dir, folder, "--fullscreen") as game:
            assert game.window()[1] == (width, height), game.window()
            game.reach(HUB, TOUCH_TO_START)
            game.click(SKIP_OR_START)
            game.click(CLOSE_BOARD)
            area = PictureArea(width, height)
            shot = game.screenshot(folder / f"hub-fullscreen-{width}x{height}.png")
            if area.left > 0 or area.top > 0:
                area.check(shot)
            else:
                assert not (shot == INK).all(axis=-1).all(axis=0).any(), "a column of the picture is missing"
            game.reach(ITEM_SHOP, CLOSE_BOARD, SHOP_BUTTON, SHOP_BUTTON)
            game.reach(HUB, CLOSE_SHOP)
            xdotool("key", "Escape")
            time.sleep(1)
            game.click(YES)
            game.expect_clean_end()


def damaged_run(bin_dir, folder):
    """A damaged save is kept under another name, and a notice in the player's own language waits for her click."""
    folder /= "damaged"
    (folder / "data").mkdir(parents=True)
    (folder / "data/save.db").write_bytes(b"x" * 4096)
    with Game(bin_dir, folder, locale="ko_KR.UTF-8") as game:
        game.told(folder / "data/save.db.damaged")
        assert "저장된 게임이 손상되었어요." in game.log.read_text()
        game.reach(TITLE_MENU)
        game.process.terminate()
        game.expect_clean_end()
    assert (folder / "data/save.db.damaged").read_bytes() == b"x" * 4096
    assert saved(folder)["KEY_LANG"] == "ko", saved(folder)


def full_disk_run(bin_dir, folder):
    """Where the save cannot be made, the window says so, and a click or closing the window ends the game."""
    for end in ("click", "close"):
        (folder / f"full-{end}/data").mkdir(parents=True)
        with Game(bin_dir, folder / f"full-{end}", full_disk=True) as game:
            for line in game.process.stderr:
                if "Told the player: The disk is full, so the game cannot write" in line:
                    break
            game.click(SCREEN_CENTRE) if end == "click" else game.process.terminate()
            game.process.communicate(timeout=PATIENCE)
            assert game.process.returncode == 1, (end, game.process.returncode)


def second_copy_run(bin_dir, folder):
    """A second copy on the same data folder is refused in a window of its own, in the player's language, and ends at a
    click with status 1; the first plays on."""
    folder /= "two"
    (folder / "first").mkdir(parents=True)
    with Game(bin_dir, folder / "first", data=folder / "data") as first:
        first.reach(TITLE_MENU)
        for locale, told in (("C", "The game is already running with the data folder"), ("ko_KR.UTF-8", "게임이 이미 실행 중이에요")):
            (folder / locale).mkdir(parents=True)
            with Game(bin_dir, folder / locale, locale=locale, data=folder / "data") as second:
                deadline = time.monotonic() + PATIENCE
                while not re.search(f"Told the player: .*{told}", second.log.read_text()):
                    assert second.process.poll() is None and time.monotonic() < deadline, "the second copy was never told"
                    time.sleep(0.1)
                time.sleep(1)
                second.screenshot(folder / f"second-copy-{locale}.png")
                second.click(SCREEN_CENTRE)
                assert second.process.wait(PATIENCE) == 1
            assert first.process.poll() is None, "the first copy ended"
        first.reach(HUB, TOUCH_TO_START, GUEST, GUEST_OK)
        first.process.terminate()
        first.expect_clean_end()


def member_run(bin_dir, folder):
    """A member quits while her post box is slow to come: the upload of her game waits behind it, and so does the game."""
    folder /= "member"
    signing_up = folder / "sign_up.play"
    folder.mkdir()
    signing_up.write_text(MEMBER_SIGNS_UP)
    subprocess.run([bin_dir / "playtest", "--data-dir", folder / "data", signing_up], check=True, capture_output=True)
    database = folder / "data/server.db"

    def record():
        with closing(sqlite3.connect(database)) as server:
            return dict(server.execute("SELECT key, value FROM records WHERE key IN ('MHappy', 'mMiss10')"))

    # A game from before attendance counted is brought up to date when it is loaded, which the next save shows.
    with closing(sqlite3.connect(database)) as server, server:
        server.executemany("UPDATE records SET value = ? WHERE key = ?", [("5", "MHappy"), ("0", "mMiss10")])
    door = SlowPostBox(bin_dir, database)
    with door as address, Game(bin_dir, folder, "--server", address) as game:
        game.reach(TITLE_MENU)
        game.reach(HUB, TOUCH_TO_START)
        game.process.terminate()  # As closing the window does.
        game.expect_clean_end()
    assert record() == {"MHappy": "15", "mMiss10": "11111110"}, record()
    assert door.keys == [], door.keys  # The key of a server inside the game is for that server alone.


class SlowPostBox:
    """The game server, behind a door that holds up the post box for a while."""

    def __init__(self, bin_dir, database):
        self.server = subprocess.Popen([bin_dir / "tabbernook-server", "--db", database], stdout=subprocess.PIPE, text=True)
        backend = self.server.stdout.readline().split()[-1]
        self.keys = []
        keys = self.keys

        class Door(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                keys.extend(self.headers.get_all("X-Tabbernook-Key", []))
                body = self.rfile.read(int(self.headers["Content-Length"]))
                if self.path.endswith("LoadPostData"):
                    time.sleep(2)
                request = urllib.request.Request(backend + self.path, body, {"Content-Type": self.headers["Content-Type"]})
                with urllib.request.urlopen(request) as reply:
                    answer = reply.read()
                self.send_response(200)
                self.send_header("Content-Length", str(len(answer)))
                self.end_headers()
                self.wfile.write(answer)

            def log_message(self, *_):
                pass

        self.door = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Door)
        threading.Thread(target=self.door.serve_forever, daemon=True).start()

    def __enter__(self):
        return f"http://127.0.0.1:{self.door.server_port}"

    def __exit__(self, *_):
        self.door.shutdown()
        self.server.terminate()
        self.server.wait()


MEMBER_SIGNS_UP = """
store TUTO 1
store BRIEF_WEEK 20
launch
until scene 2
tap 960 180
until frame tmLoginT.png
tap f_tmGuestNor.png
tap 980 643
type "mom@example.org"
tap 980 544
type "tteokbokki"
tap 980 462
type "tteokbokki"
tap f_gOk0.png
until frame tmShop.png
tap 960 483
type "Our Cart"
tap f_gOk0.png
until scene 5
"""


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        for run in (first_run, second_run, resized_run, fullscreen_run, damaged_run, full_disk_run, second_copy_run, member_run):
            run(Path(sys.argv[1]), Path(scratch))
