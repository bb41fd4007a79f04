"""Turns a lead sheet into a band's performance: one stereo loop."""

import re
from collections import defaultdict

import numpy as np

from . import dsp, soundfont
from .leadsheet import SECTION_BARS, SECTIONS
from .soundfont import DRUMS, Note

SHORTEST, LONGEST = 30, 60  # seconds

# Each player is measured and set to this level (dB), so that changing an instrument never upsets the balance.
#          level, pan, share sent to the room
DESK = {
    "lead": (0, 0.0, 1.0),
    "counter": (-7, 0.45, 1.0),
    "chords": (-7, -0.4, 0.7),
    "pad": (-13, 0.2, 1.3),
    "bass": (-5, 0.0, 0.1),
    "drums": (-9, 0.05, 0.4),
}
LOWEST_BASS, LOWEST_CHORD_TONE = 33, 53
STROKES = {"X": 108, "x": 84, "o": 58}


def perform(sheet, track, style):
    score = Score(sheet, track, style)
    seconds = score.seconds(score.bars)
    if not SHORTEST <= seconds <= LONGEST:
        raise ValueError(f"the track lasts {seconds:.0f} s, not {SHORTEST} to {LONGEST}")

    length = dsp.samples(seconds)
    stereo, send = np.zeros((2, length)), np.zeros(length)
    for (role, instrument), notes in score.players.items():
        level, pan, room = DESK[role]
        if role == "drums":
            level += style.get("drum_gain", 0)
        sound = dsp.fold(soundfont.play(instrument, notes), length)
        sound *= dsp.amplitude(level) / dsp.loudness(sound)
        stereo += np.sqrt([[1 - pan], [1 + pan]]) * sound
        send += room * sound

    room = style["room"]
    for side in stereo:
        side += (0.15 + 0.13 * room) * dsp.fold(dsp.reverberation(send, room, score.rng), length)
    return stereo


class Score:
    """What everybody plays: `players` maps (role, instrument) to notes. Until `add` they are timed in bars."""

    def __init__(self, sheet, track, style):
        self.sheet, self.track, self.style = sheet, track, style
        self.beats = style.get("beats", 4)
        self.shift = track.get("transpose", 0)
        self.bars = SECTION_BARS * len(track["form"])
        self.rng = np.random.default_rng(track["tempo"])
        self.players = defaultdict(list)
        if sheet.beats == 3 and self.beats != 3:
            raise ValueError("a theme in 3/4 needs a style with three beats")

        for index, (section, lead) in enumerate(zip(track["form"], track["lead"], strict=True)):
            source, target = SECTIONS.index(section) * SECTION_BARS, index * SECTION_BARS
            self.tune("lead", lead, sheet.melody, source, target)
            # The first section is kept plain, so that the track has somewhere to go.
            if index > 0:
                self.tune("counter", track["counter"], sheet.counter, source, target)
            for bar in range(SECTION_BARS):
                self.accompany(source + bar, target + bar, section)
                self.drum(target + bar, section, fill=bar == SECTION_BARS - 1)

    def seconds(self, time):
        beat, within = divmod(time * self.beats, 1)
        swung = np.interp(within, [0, 0.5, 1], [0, self.style.get("swing", 0.5), 1])
        return (beat + swung) * 60 / self.track["tempo"]

    def add(self, role, instrument, start, length, key, velocity):
        begin, end = self.seconds(start), self.seconds(start + length)
        velocity = int(np.clip(velocity + self.rng.normal(0, 3), 1, 127))
        self.players[role, instrument].append(Note(begin, (end - begin) * 0.94, key, velocity))

    def in_metre(self, time):
        """A tune in four becomes a waltz by fitting the second half of each bar into the third beat."""
        if self.sheet.beats == self.beats:
            return time
        return time // 1 + np.interp(time % 1, [0, 0.5, 1], [0, 2 / 3, 1])

    def tune(self, role, player, notes, source, target):
        instrument, octaves = re.fullmatch(r"(\w+)([+-]\d)?", player).groups("0")
        for note in notes:
            if source <= note.start < source + SECTION_BARS:
                start, end = (self.in_metre(time - source) for time in (note.start, note.start + note.length))
                # Four-bar phrases swell towards their middle, and lean on the downbeats.
                velocity = 82 + 12 * np.sin(np.pi * (start % 4) / 4) + 6 * (start % 1 == 0)
                self.add(role, instrument, target + start, end - start, note.key + self.shift + 12 * int(octaves), velocity)

    def setting(self, name, section):
        """A style may give its B section patterns of its own."""
        return self.style.get(section, {}).get(name, self.style.get(name))

    def accompany(self, source, target, section):
        def chord(offset):
            found = self.sheet.chord_at(source + offset if self.sheet.beats == self.beats else source + offset * 0.75)
            return (found.root + self.shift) % 12, {(tone + self.shift) % 12 for tone in found.tones}

        for offset, length, symbol in steps(self.setting("bass", section)):
            root, tones = chord(offset)
            # A new chord in mid-bar is announced by its root, whatever the pattern asks for.
            if chord(max(0, offset - 0.25))[0] != root:
                symbol = "1"
            third = 4 if (root + 4) % 12 in tones else 3
            key = LOWEST_BASS + (root - LOWEST_BASS) % 12 + {"1": 0, "3": third, "5": 7, "8": 12}[symbol]
            self.add("bass", self.track["bass"], target + offset, length, key, 100 if offset == 0 else 90)

        for offset, length, symbol in steps(self.setting("chords", section)):
            tones = chord(offset)[1]
            keys = voicing(tones, len(tones)) if symbol in STROKES else [voicing(tones, int(symbol))[-1]]
            self.add_chord("chords", target + offset, length, keys, STROKES.get(symbol, 78))

        if "pad" in self.track and (section == "B" or target >= SECTION_BARS):
            change = 0.5 if self.beats == 4 else 2 / 3
            spans = [(0, 1)] if chord(0) == chord(change) else [(0, change), (change, 1 - change)]
            for offset, length in spans:
                self.add_chord("pad", target + offset, length, voicing(chord(offset)[1], 4), 70)

    def add_chord(self, role, start, length, keys, velocity):
        for key in keys:
            self.add(role, self.track[role], start, length, key, velocity)

    def drum(self, bar, section, fill):
        patterns = self.style.get("drums", {}) | self.style.get(section, {}).get("drums", {})
        for name, pattern in (patterns | self.style.get("fill", {}) if fill else patterns).items():
            for offset, length, symbol in steps(pattern):
                self.add("drums", "drums", bar + offset, length, DRUMS[name], STROKES[symbol])


def steps(pattern):
    """Yields (offset, length, symbol) in bars for a one-bar pattern, in which '-' holds and '.' rests."""
    pattern = pattern.replace(" ", "")
    for stroke in re.finditer(r"[^.-]-*", pattern):
        yield stroke.start() / len(pattern), len(stroke[0]) / len(pattern), stroke[0][0]


def voicing(tones, count):
    """The lowest chord tones above a fixed floor: each chord lies close to the last, and under the melody."""
    return [key for key in range(LOWEST_CHORD_TONE, 128) if key % 12 in tones][:count]
