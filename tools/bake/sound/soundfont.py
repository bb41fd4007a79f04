"""Plays notes on the General MIDI sound font, through the FluidSynth library."""

import ctypes
from functools import cache
from typing import NamedTuple

import numpy as np

from . import dsp

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RELEASE_SECONDS = 1.5
DRUM_CHANNEL = 9

PROGRAMS = {
    "piano": 0, "honky_tonk": 3, "electric_piano": 4, "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11,
    "marimba": 12, "xylophone": 13, "tubular_bells": 14, "dulcimer": 15, "organ": 16, "percussive_organ": 17,
    "accordion": 21, "harmonica": 22, "bandoneon": 23, "nylon_guitar": 24, "steel_guitar": 25, "jazz_guitar": 26,
    "clean_guitar": 27, "muted_guitar": 28, "upright_bass": 32, "electric_bass": 33, "picked_bass": 34, "fretless_bass": 35,
    "synth_bass": 38, "violin": 40, "cello": 42, "tremolo_strings": 44, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "slow_strings": 49, "choir": 52, "orchestra_hit": 55, "trumpet": 56, "trombone": 57, "tuba": 58,
    "muted_trumpet": 59, "horn": 60, "brass": 61, "alto_sax": 65, "tenor_sax": 66, "oboe": 68, "english_horn": 69,
    "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "recorder": 74, "pan_flute": 75, "bamboo_flute": 77,
    "ocarina": 79, "square_lead": 80, "warm_pad": 89, "banjo": 105, "zither": 107, "kalimba": 108, "steel_drum": 114,
    "barrel_drum": 116,
}  # fmt: skip
UNTUNED = {"drums", "barrel_drum", "timpani", "orchestra_hit", "tubular_bells"}

# The keys of the instrument "drums".
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "pedal_hat": 44, "low_tom": 45, "open_hat": 46, "high_tom": 48,
    "crash": 49, "ride": 51, "gong": 52, "tambourine": 54, "cowbell": 56, "high_bongo": 60, "low_bongo": 61, "high_conga": 63,
    "low_conga": 64, "shaker": 70, "claves": 75, "high_block": 76, "low_block": 77, "triangle": 81, "sleigh_bells": 83,
}  # fmt: skip


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int = 96


@cache
def _synthesiser():
    fluid = ctypes.CDLL("libfluidsynth.so.3")
    fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(dsp.RATE))
    for switch in (b"synth.reverb.active", b"synth.chorus.active", b"synth.lock-memory"):
        fluid.fluid_settings_setint(settings, switch, 0)
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    if fluid.fluid_synth_sfload(synth, SOUND_FONT.encode(), 1) < 0:
        raise RuntimeError(f"cannot load {SOUND_FONT}; is timgm6mb-soundfont installed?")
    return fluid, synth


def play(instrument, notes):
    """The dry mono sound of the notes (timed in seconds), with their release."""
    if instrument != "drums" and instrument not in PROGRAMS:
        raise ValueError(f"unknown instrument '{instrument}'")
    keys = set() if instrument in UNTUNED else {note.key for note in notes}
    return _play(instrument, notes, {key: _cents_sharp(instrument, key) for key in keys})


@cache
def _cents_sharp(instrument, key):
    """Some of the font's samples are out of tune: the accordion's top notes by more than a quarter tone."""
    sound = _play(instrument, [Note(0, 0.5, key)], {})[: dsp.samples(0.5)]
    power = np.abs(np.fft.rfft(sound * np.hanning(len(sound)), 1 << 16))[1:] ** 2
    ratios = np.fft.rfftfreq(1 << 16, 1 / dsp.RATE)[1:] / (440 * 2 ** ((key - 69) / 12))
    cents = 1200 * np.log2(ratios / np.clip(np.round(ratios), 1, 3))  # from the nearest of the first three harmonics
    return np.average(cents, weights=power * (np.abs(cents) < 90))


def _play(instrument, notes, cents_sharp):
    fluid, synth = _synthesiser()
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    fluid.fluid_synth_program_change(synth, channel, PROGRAMS.get(instrument, 0))
    tuning = (ctypes.c_double * 128)(*(100 * key - cents_sharp.get(key, 0) for key in range(128)))
    fluid.fluid_synth_activate_key_tuning(synth, 0, 0, b"corrected", tuning, 0)
    fluid.fluid_synth_activate_tuning(synth, 0, 0, 0, 0)

    # Velocity 0 ends a note, and sorts before a new note on the same key.
    events = [(dsp.samples(note.start), note.velocity, note.key) for note in notes]
    events += [(dsp.samples(note.start + note.length), 0, note.key) for note in notes]
    events.sort()
    # Whole blocks of the synthesiser, so that nothing of this sound is left in it for the next.
    end = (events[-1][0] + dsp.samples(RELEASE_SECONDS)) // 64 * 64
    stereo = np.zeros((2, end + 1024), np.float32)
    done = 0

    def advance(to):
        nonlocal done
        left, right = (ctypes.c_void_p(side.ctypes.data) for side in stereo)
        fluid.fluid_synth_write_float(synth, to - done, left, done, 1, right, done, 1)
        done = to

    for at, velocity, key in events:
        advance(at)
        fluid.fluid_synth_noteon(synth, channel, key, velocity)
    advance(end)
    fluid.fluid_synth_all_sounds_off(synth, channel)
    advance(stereo.shape[1])

    mono = stereo[:, :end].mean(axis=0, dtype=float)
    if np.abs(mono).max() < 1e-4:
        raise ValueError(f"{instrument} is silent on these notes")
    tail = dsp.samples(RELEASE_SECONDS / 2)
    mono[-tail:] *= np.linspace(1, 0, tail)
    return mono
