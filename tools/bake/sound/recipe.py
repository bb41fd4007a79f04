"""Renders an effect's recipe: a list of layers, each made by the generator that one of its keys names."""

import re
import zlib

import numpy as np

from . import dsp, soundfont, voice

# The strengths of the harmonics 1, 2, 3...
WAVES = {
    "sine": [1],
    "round": [1, 0.25, 0.12],
    "hollow": [1, 0, 0.33, 0, 0.18, 0, 0.08],
    "buzzy": [1 / number for number in range(1, 11)],
}
# The modes of a struck thing: (frequency ratio, strength).
MATERIALS = {
    "wood": [(1, 1), (2.57, 0.45), (4.3, 0.2)],
    "bell": [(1, 1), (2.0, 0.35), (2.76, 0.3), (5.4, 0.08)],
    "coin": [(1, 1), (1.51, 0.6), (2.32, 0.4), (2.9, 0.2)],
    "pan": [(1, 1), (1.47, 0.8), (2.09, 0.7), (2.56, 0.5), (3.3, 0.4), (4.6, 0.25)],
}
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def render(layers, seed):
    """The same seed always gives the same sound."""
    return _mix(np.random.default_rng(zlib.crc32(seed.encode())), layers)


def _mix(rng, layers):
    return dsp.mix(_layer(rng, **layer) for layer in layers)


def _layer(rng, at=0, gain=0, repeat=1, every=0, scatter=0, speed=1, room=0, **settings):
    """Every layer is brought to one loudness first, so `gain` means the same whatever makes the sound."""
    kinds = settings.keys() & GENERATORS.keys()
    if len(kinds) != 1:
        raise ValueError(f"a layer needs exactly one of {', '.join(GENERATORS)}: {settings}")
    kind = kinds.pop()
    subject = settings.pop(kind)

    def once(index):
        sound = GENERATORS[kind](rng, subject, **settings)
        rate = speed * (1 + 0.2 * scatter * rng.uniform(-1, 1))
        start = every * (index + scatter * rng.uniform(0, 0.8) * (index > 0))
        return start, np.interp(np.arange(0, len(sound), rate), np.arange(len(sound)), sound)

    sound = dsp.mix(map(once, range(repeat)))
    if room:
        sound = dsp.mix([(0, sound), (0, 0.3 * dsp.reverberation(sound, room, rng))])
    return at, sound * dsp.amplitude(gain) / max(dsp.peak_loudness(sound), 1e-9)


def _envelope(sound, shape):
    x, seconds = np.linspace(0, 1, len(sound)), len(sound) / dsp.RATE
    if shape == "hold":
        return dsp.fade(sound, min(0.03, seconds / 8), seconds / 4)
    curves = {"strike": np.exp(-5 * x), "swell": np.sin(np.pi * x) ** 2, "rise": x**2}
    return dsp.fade(sound * curves[shape], 0.002, min(0.03, seconds / 4))


def _tone(rng, pitches, length, wave="sine", shape="strike", wobble=(0, 0)):
    rate, semitones = wobble
    t = dsp.times(length)
    phase = dsp.phase(dsp.glide(pitches, len(t)) * 2 ** (semitones / 12 * np.sin(2 * np.pi * rate * t)))
    return _envelope(sum(strength * np.sin(number * phase) for number, strength in enumerate(WAVES[wave], 1)), shape)


def _noise(rng, pitches, length, width=1.5, shape="strike"):
    centres = dsp.glide(pitches, dsp.samples(length))
    return _envelope(dsp.shaped_noise(len(centres), lambda at, f: dsp.band(f, centres[at, None], width), rng), shape)


def _knock(rng, pitch, length, material="wood"):
    t = dsp.times(length)
    modes = (
        strength * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-5 * np.sqrt(ratio) * t / length)
        for ratio, strength in MATERIALS[material]
    )
    return dsp.fade(sum(modes), 0.001, length / 4)


def _sizzle(rng, pitch, length, pops=80, shape="hold"):
    hiss = dsp.shaped_noise(dsp.samples(length), lambda at, f: np.tile(dsp.band(f, pitch, 2), (len(at), 1)), rng)
    impulses = (rng.random(len(hiss)) < pops / dsp.RATE) * rng.uniform(0.3, 1, len(hiss))
    spits = np.convolve(impulses, np.exp(-np.arange(500) / 100))[: len(hiss)]
    return _envelope(hiss * (0.3 + np.minimum(spits, 1)), shape)


def _bubbles(rng, pitch, length, rate=14):
    def bubble(start):
        size = 2 ** rng.uniform(-0.6, 0.6)
        return start, rng.uniform(0.4, 1) * _tone(rng, [pitch / size, 1.9 * pitch / size], 0.08 * size)

    return dsp.mix(map(bubble, [0, *rng.uniform(0, length, round(rate * length))]))


def _play(rng, instrument, notes, step=0.1, ring=0.5):
    """Notes are like "C5 E5+G5 . C6__": '+' joins a chord, '_' holds a further step, '.' rests."""
    played, start = [], 0
    for word in notes.split():
        length = step * (1 + word.count("_"))
        if word != ".":
            played += [soundfont.Note(start, length * 0.92, _key(name)) for name in word.rstrip("_").split("+")]
        start += length
    sound = soundfont.play(instrument, played)[: dsp.samples(start + ring)]
    return dsp.fade(sound, 0.001, ring)


def _drum(rng, names, step=0.1, ring=0.5):
    strokes = [
        soundfont.Note(index * step, step, soundfont.DRUMS[name])
        for index, word in enumerate(names.split())
        if word != "."
        for name in word.split("+")
    ]
    return dsp.fade(soundfont.play("drums", strokes)[: dsp.samples(strokes[-1].start + ring)], 0.001, ring / 2)


def _key(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return LETTERS[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def _say(rng, line, who):
    return voice.say(line, voice.Voice(**who), rng)


GENERATORS = {
    "tone": _tone,
    "noise": _noise,
    "knock": _knock,
    "sizzle": _sizzle,
    "bubbles": _bubbles,
    "play": _play,
    "drum": _drum,
    "say": _say,
    "use": _mix,
}
