"""Reads a theme: an ABC tune with a melody (voice 1), chord symbols and a counter-melody (voice 2)."""

import re
import subprocess
import tempfile
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from .soundfont import Note

SECTION_BARS = 8
SECTIONS = "AB"
# The channels that abc2midi gives to the two voices and to the chord symbols.
MELODY, ROOTS, CHORDS, COUNTER = range(4)


class Chord(NamedTuple):
    start: float
    root: int
    tones: frozenset  # pitch classes


@dataclass
class LeadSheet:
    """Times are in bars."""

    beats: int
    melody: list
    counter: list
    chords: list

    def chord_at(self, time):
        return next(chord for chord in reversed(self.chords) if chord.start <= time + 1e-6)


def read(abc):
    metre = re.search(r"^M: *([34])/4", abc, re.MULTILINE)
    if not metre:
        raise ValueError("a theme is in 3/4 or 4/4")
    beats = int(metre[1])
    # Sounding root and chord on every beat is how the chord symbols get into the MIDI file.
    abc = re.sub(r"^V: *1.*\n", lambda voice: f"{voice[0]}%%MIDI gchord {'b' * beats}\n", abc, count=1, flags=re.MULTILINE)
    channels = _notes_by_channel(_to_midi(abc), beats)

    bars = SECTION_BARS * len(SECTIONS)
    for voice in (MELODY, COUNTER):
        if not bars - 1 < max(note.start + note.length for note in channels[voice]) <= bars:
            raise ValueError(f"voice {voice + 1} of the theme is not {bars} bars long")
    chords = [
        Chord(root.start, root.key % 12, frozenset(note.key % 12 for note in channels[CHORDS] if note.start == root.start))
        for root in channels[ROOTS]
    ]
    return LeadSheet(beats, channels[MELODY], channels[COUNTER], chords)


def _to_midi(abc):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "theme.abc").write_text(abc, encoding="utf-8")
        run = subprocess.run(["abc2midi", "theme.abc", "-o", "theme.mid"], cwd=folder, capture_output=True, text=True)
        if run.returncode or re.search("warning|error", run.stdout, re.IGNORECASE):
            raise ValueError(f"abc2midi objects to the theme:\n{run.stdout}")
        return Path(folder, "theme.mid").read_bytes()


def _notes_by_channel(midi, beats):
    ticks_per_bar = int.from_bytes(midi[12:14], "big") * beats
    channels, sounding = defaultdict(list), {}
    for tick, status, data in _events(midi):
        channel = status & 0x0F
        time = round(tick / ticks_per_bar * 96) / 96  # abc2midi starts its notes a tick late
        if status >> 4 == 0x9 and data[1]:
            sounding[channel, data[0]] = time
        elif status >> 4 in (0x8, 0x9):
            start = sounding.pop((channel, data[0]))
            channels[channel].append(Note(start, time - start, data[0]))
    return channels


def _events(midi):
    """Yields (tick, status, data) for the channel messages of each track. abc2midi never uses running status."""
    at = 14

    def number():
        nonlocal at
        value = 0
        while True:
            value, at = value << 7 | midi[at] & 0x7F, at + 1
            if midi[at - 1] < 0x80:
                return value

    while at < len(midi):
        end = at + 8 + int.from_bytes(midi[at + 4 : at + 8], "big")
        at, tick = at + 8, 0
        while at < end:
            tick += number()
            status = midi[at]
            at += 2 if status == 0xFF else 1
            if status >= 0xF0:
                size = number()
            else:
                size = 1 if status >> 4 in (0xC, 0xD) else 2
                yield tick, status, midi[at : at + size]
            at += size
