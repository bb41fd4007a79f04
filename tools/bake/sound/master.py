"""The last step of every sound: an even loudness, clean ends, and the MP3 file."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from . import dsp

# dB below full scale. A business day plays its music at a fifth of this, under a steady stream of effects.
MUSIC_LEVEL, EFFECT_LEVEL, QUIET_EFFECT_LEVEL = -20, -18, -22
CEILING = 0.8  # MP3 coding overshoots a little
MOST_LIMITING = 6  # dB; more would be heard as distortion
SILENCE = 1e-3
EFFECT_TREBLE = 7000  # Hz; what lies above tires the ear in a sound that is heard hundreds of times
BASS_FLOOR = 20  # Hz; below it lies only an offset, which would thump when a sound starts or stops
HEARD = -30  # dB under its peak; an effect that rises from below this seems late to the ear, so it starts here
MP3_FRAME = 1152


def write_effect(sound, path, quiet, wait=0):
    """`wait` is silence kept before the sound, for one that the game starts together with another and that answers it."""
    _reject_silence(sound)
    sound = dsp.highpass(dsp.lowpass(sound, EFFECT_TREBLE), BASS_FLOOR)
    level = np.abs(sound) / np.abs(sound).max()
    start = max(0, np.flatnonzero(level > dsp.amplitude(HEARD))[0] - dsp.samples(0.001))
    end = np.flatnonzero(level > dsp.amplitude(-46))[-1]
    sound = dsp.fade(sound[start:end], 0.001, 0.02)
    sound *= dsp.amplitude(QUIET_EFFECT_LEVEL if quiet else EFFECT_LEVEL) / dsp.peak_loudness(sound)
    # The coder smears a sharp attack backwards; without a moment of silence first, the file would start in mid-smear.
    Path(path).write_bytes(_encode(_limit(np.pad(sound, (dsp.samples(0.01 + wait), dsp.samples(0.01)))[None])))


def write_loop(stereo, path):
    """The decoder drops as many samples at each end as the file's header says, so a loop keeps its exact length.

    That alone still clicks, because the coder smears the sudden start and end. So it is given the loop with some of its
    own end before it and of its start after it, and the header is told to drop those too.
    """
    _reject_silence(stereo)
    stereo = dsp.highpass(stereo, BASS_FLOOR, loop=True)
    stereo = _limit(stereo * dsp.amplitude(MUSIC_LEVEL) / dsp.loudness(stereo.mean(axis=0)))
    mp3 = _encode(np.pad(stereo, ((0, 0), (MP3_FRAME, MP3_FRAME)), mode="wrap"))
    Path(path).write_bytes(_drop_at_both_ends(mp3, MP3_FRAME))


def _reject_silence(sound):
    if not np.isfinite(sound).all() or np.abs(sound).max() < SILENCE:
        raise ValueError("the sound is silent")


def _limit(channels):
    """Ducks smoothly round the few peaks above the ceiling. Treats the sound as a loop."""
    peaks = np.abs(channels).max(axis=0)
    if peaks.max() > CEILING * dsp.amplitude(MOST_LIMITING):
        raise ValueError(f"the sound would clip: at its loudness it peaks at {peaks.max():.1f} of full scale")
    block = 256
    starts = np.arange(0, len(peaks), block)
    gains = CEILING / np.maximum(np.maximum.reduceat(peaks, starts), CEILING)
    gains = np.min([np.roll(gains, shift) for shift in (-1, 0, 1)], axis=0)
    return channels * np.interp(np.arange(len(peaks)), starts, gains, period=len(peaks))


def _encode(channels):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(source), "wb") as file:
            file.setparams((len(channels), 2, dsp.RATE, 0, "NONE", ""))
            file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V4", "--resample", "44.1", source, target], check=True)
        return target.read_bytes()


def _drop_at_both_ends(mp3, count):
    """Adds to the encoder delay and padding (12 bits each) in LAME's header, and renews the header's checksum."""
    mp3 = bytearray(mp3)
    tag = mp3.index(b"LAME")
    gaps, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    mp3[gaps] = (int.from_bytes(mp3[gaps], "big") + (count << 12 | count)).to_bytes(3, "big")
    crc = 0
    for byte in mp3[: checksum.start]:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    mp3[checksum] = crc.to_bytes(2, "big")
    return mp3
