"""Wordless speech: a buzz of harmonics under the moving resonances (formants) of a mouth.

A line is a row of syllables such as "o0 ho7 nya5>9__~": letters, a pitch in semitones from the speaker's own (gliding
on at each '>'), a '_' for each further beat and a '~' for a wide vibrato. A lone '.' is a short rest.
"""

import re
from dataclasses import dataclass

import numpy as np

from . import dsp

FRAME = 64  # samples between two settings of the mouth
FRAMES_PER_SECOND = dsp.RATE / FRAME
HIGHEST_HARMONIC = 6000  # Hz

# The first three formants in Hz, for a grown man.
VOWELS = {"a": (760, 1250, 2600), "e": (520, 1820, 2550), "i": (310, 2200, 2950), "o": (480, 850, 2550), "u": (340, 820, 2350)}
LIPS, TEETH, PALATE = (260, 850, 2300), (270, 1650, 2650), (290, 2000, 2500)


@dataclass(frozen=True)
class Consonant:
    seconds: float
    mouth: tuple = None  # None: already shaped for the vowel
    buzz: float = 0
    breath: float = 0
    hiss: float = 0
    hiss_pitch: float = 3000


CONSONANTS = {
    "m": Consonant(0.06, LIPS, buzz=0.45),
    "n": Consonant(0.05, TEETH, buzz=0.45),
    "l": Consonant(0.04, (360, 1300, 2800), buzz=0.6),
    "r": Consonant(0.03, (380, 1250, 1700), buzz=0.5),
    "w": Consonant(0.05, (300, 650, 2300), buzz=0.6),
    "y": Consonant(0.05, (270, 2250, 3000), buzz=0.6),
    "b": Consonant(0.04, LIPS, buzz=0.08),
    "d": Consonant(0.035, TEETH, buzz=0.08, hiss=0.04),
    "g": Consonant(0.04, PALATE, buzz=0.08, hiss=0.04, hiss_pitch=1800),
    "p": Consonant(0.04, LIPS, hiss=0.12, hiss_pitch=900),
    "t": Consonant(0.035, TEETH, hiss=0.12, hiss_pitch=3800),
    "k": Consonant(0.04, PALATE, hiss=0.14, hiss_pitch=1900),
    "c": Consonant(0.06, PALATE, hiss=0.17, hiss_pitch=3200),  # as in "cello"
    "s": Consonant(0.07, TEETH, hiss=0.12, hiss_pitch=5000),
    "h": Consonant(0.055, breath=0.3),
}
SYLLABLE = re.compile(r"([b-df-hj-np-tv-z]*)([aeiou]*)([a-z]?)(-?\d+(?:>-?\d+)*)(_*)(~?)")


@dataclass(frozen=True)
class Voice:
    pitch: float  # Hz
    mouth: float = 1.0  # scales the formants: about 1.17 for a woman, 1.3 for a child
    beat: float = 0.13  # seconds of a short syllable
    soft: float = 1.0  # how fast the harmonics fall off: 0.6 is brassy, 1.5 is mellow
    breath: float = 0.04
    vibrato: float = 0.1  # semitones
    vibrato_speed: float = 6.0  # Hz: an old voice quavers fast, a singer sways slowly
    rasp: float = 0.0
    nasal: float = 0.0
    ring: tuple = (0, 0)  # a resonance of the speaker's own in Hz, and its strength: a singer's ring, a hollow chest


def say(line, voice, rng):
    frames = np.concatenate([_rest(0.01), *(_syllable(text, voice) for text in line.split()), _rest(0.04)])
    spoken = np.flatnonzero(~np.isnan(frames[:, 0]))
    for column in range(6):  # through a rest, pitch and mouth move on towards the next syllable
        frames[:, column] = np.interp(np.arange(len(frames)), spoken, frames[spoken, column])
    semitones, vibrato, hiss_pitch, *formants = (dsp.smooth(dsp.smooth(column, 17), 9) for column in frames.T[:6])
    formants = np.transpose(formants) * voice.mouth

    t = np.arange(len(frames)) / FRAMES_PER_SECOND
    wander = 0.6 * dsp.smooth(rng.standard_normal(len(t)), 25)
    pitch = voice.pitch * 2 ** ((semitones + vibrato * np.sin(2 * np.pi * voice.vibrato_speed * t) + wander) / 12)

    count = len(frames) * FRAME
    buzz, breath, hiss = (_per_sample(dsp.smooth(dsp.smooth(column, 9), 5)) for column in frames.T[6:])
    breath_noise = dsp.shaped_noise(count, lambda at, f: _resonance(f, formants[at // FRAME], voice) * (f > 400), rng)
    hiss_noise = dsp.shaped_noise(count, lambda at, f: dsp.band(f, hiss_pitch[at // FRAME, None], 0.9), rng)
    return buzz * _buzz(pitch, formants, voice) + (breath + voice.breath * buzz) * breath_noise + hiss * hiss_noise


def _per_sample(track):
    return np.interp(np.arange(len(track) * FRAME) / FRAME, np.arange(len(track)), track)


def _rest(seconds):
    """Frames are rows of: semitones, vibrato, hiss pitch, three formants, buzz, breath, hiss."""
    return np.tile([np.nan] * 6 + [0] * 3, (round(seconds * FRAMES_PER_SECOND), 1))


def _syllable(text, voice):
    if text == ".":
        return _rest(voice.beat * 0.7)
    match = SYLLABLE.fullmatch(text)
    if not match:
        raise ValueError(f"cannot say '{text}'")
    onset, vowels, coda, tune, held, wide = match.groups()
    pitches = [int(pitch) for pitch in tune.split(">")]
    # Without a vowel the syllable is hummed.
    mouths = np.array([VOWELS[vowel] for vowel in vowels] or [LIPS])

    def consonant(letter, pitch, vowel):
        sound = CONSONANTS[letter]
        row = [pitch, 0, sound.hiss_pitch, *(sound.mouth or vowel), sound.buzz, sound.breath, sound.hiss]
        return np.tile(row, (round(sound.seconds * FRAMES_PER_SECOND), 1))

    x = np.linspace(0, 1, round(voice.beat * (0.75 + len(held)) * FRAMES_PER_SECOND))

    def through(points):
        return np.interp(x, np.linspace(0, 1, len(points)), points)

    # A spoken pitch is never level: it is scooped up to, and sags as the breath runs out.
    semitones = through(pitches) + np.interp(x, [0, 0.25, 1], [-0.9, 0.2, -0.3])
    vibrato = (voice.vibrato + 0.8 * bool(wide)) * np.minimum(1, 2 * x)
    force = np.interp(x, [0, 0.15, 0.7, 1], [0.75, 1, 0.85, 0.3])
    body = np.column_stack([semitones, vibrato, 0 * x + 3000, *map(through, mouths.T), force, 0 * x, 0 * x])
    before = [consonant(letter, pitches[0] - 1, mouths[0]) for letter in onset] or [_rest(0.025)]
    return np.concatenate([*before, body, *(consonant(letter, pitches[-1], mouths[-1]) for letter in coda)])


def _resonance(frequencies, formants, voice):
    """The mouth's gain, one row for each row of formants."""
    gain = 1 + 3 * voice.nasal * dsp.band(frequencies, 1150 * voice.mouth, 0.5)
    if voice.ring[1]:
        gain = gain * (1 + voice.ring[1] * dsp.band(frequencies, voice.ring[0], 0.45))
    # Wider than in life, so that no single harmonic of a high voice whistles.
    for centre, width in zip([*formants.T[:, :, None], 3400 * voice.mouth, 4300 * voice.mouth], (110, 140, 240, 400, 600)):
        width += voice.pitch / 4
        gain = gain * centre**2 / np.hypot(centre**2 - frequencies**2, width * frequencies)
    return gain


def _buzz(pitch, formants, voice):
    numbers = np.arange(1, HIGHEST_HARMONIC // pitch.min() + 1)
    frequencies = pitch[:, None] * numbers
    gains = _resonance(frequencies, formants, voice) / numbers**voice.soft / (1 + (frequencies / 4000) ** 4)
    gains /= np.linalg.norm(gains, axis=1, keepdims=True)
    phase = dsp.phase(_per_sample(pitch))
    # Staggered phases keep the harmonics from piling up into a spike in every period.
    buzz = sum(_per_sample(gain) * np.sin(number * phase + 0.2 * number**2) for number, gain in zip(numbers, gains.T))
    return buzz * (1 + voice.rasp * np.sin(phase / 2))
