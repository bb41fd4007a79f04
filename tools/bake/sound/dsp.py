"""Signal helpers. A signal is an array of samples at RATE with full scale 1; stereo has the shape (2, samples)."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def glide(points, count):
    """`count` values that pass through the given frequency or frequencies, evenly in pitch."""
    points = np.log(np.atleast_1d(points))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points))


def phase(frequency):
    return 2 * np.pi * np.cumsum(frequency) / RATE


def smooth(values, width):
    """A moving average that keeps the length."""
    total = np.cumsum(np.pad(values, (width // 2 + 1, width - width // 2 - 1), mode="edge"))
    return (total[width:] - total[:-width]) / width


def fade(signal, rise, fall):
    """Eases the first `rise` and the last `fall` seconds from and to nothing."""
    t = np.arange(len(signal)) / RATE
    return signal * np.sin(np.pi / 2 * np.minimum(1, np.minimum(t / rise, t[::-1] / fall))) ** 2


def mix(placed):
    """The sum of (start in seconds, signal) pairs."""
    placed = [(samples(start), signal) for start, signal in placed]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total


def fold(signal, length):
    """Wraps whatever rings on past the end of a loop round onto its start."""
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def band(frequencies, centre, octaves):
    """A bell-shaped filter gain."""
    return np.exp(-2 * (np.log2(np.maximum(frequencies, 1) / centre) / octaves) ** 2)


def lowpass(signal, cutoff):
    return _filtered(signal, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** 4), 256)


def highpass(signal, cutoff, loop=False):
    """Takes away what lies below `cutoff`, an offset that drifts with it. A loop is filtered round, so it stays seamless."""
    return _filtered(signal, lambda f: (f / cutoff) ** 2 / np.sqrt(1 + (f / cutoff) ** 4), None if loop else RATE // 2)


def _filtered(signal, gain, margin):
    """Applies a gain for each frequency along the last axis; with a margin, to a signal that is silent on either side."""
    length = signal.shape[-1]
    size = length if margin is None else 1 << (length + margin).bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * gain(np.fft.rfftfreq(size, 1 / RATE)), size)[..., :length]


def shaped_noise(count, gain, rng):
    """Noise under a moving filter: gain(sample indices, frequencies) gives one row of gains for each index."""
    hop = 256
    centres = np.minimum(np.arange(count // hop + 2) * hop, count - 1)
    gains = gain(centres, np.fft.rfftfreq(2 * hop, 1 / RATE))
    gains = gains / np.sqrt(np.mean(gains**2, axis=1, keepdims=True))
    frames = np.fft.irfft(np.fft.rfft(rng.standard_normal((len(centres), 2 * hop))) * gains)
    frames *= np.sin(np.pi * (np.arange(2 * hop) + 0.5) / (2 * hop))
    return (frames[:-1, hop:] + frames[1:, :hop]).ravel()[:count]


def reverberation(signal, seconds, rng):
    """Only the echo of `signal` in a soft room, at about the signal's own power."""
    t = times(seconds)
    response = shaped_noise(len(t), lambda at, f: (f > 150) / (1 + (f / glide([5000, 1500], len(t))[at, None]) ** 2), rng)
    response *= amplitude(-60 * t / seconds) * (t > 0.015)
    response /= 2 * np.linalg.norm(response)
    size = 1 << 18
    block, spectrum = size - len(t), np.fft.rfft(response, size)
    echo = np.zeros(len(signal) + size)
    for start in range(0, len(signal), block):
        echo[start : start + size] += np.fft.irfft(np.fft.rfft(signal[start : start + block], size) * spectrum)
    return echo[: len(signal) + len(t)]


def _powers(signal):
    """The power of each 12 ms, weighted roughly as the ear does: less for the lows, more above 2 kHz."""
    size = 512
    padded = np.pad(signal, (size, size + -len(signal) % size))
    frames = np.lib.stride_tricks.sliding_window_view(padded, 2 * size)[::size]
    window = np.sin(np.pi * (np.arange(2 * size) + 0.5) / (2 * size))
    f = np.fft.rfftfreq(2 * size, 1 / RATE)
    weight = f**2 / (f**2 + 80**2) * (1 + 1.5 * f**2 / (f**2 + 2000**2))
    return (np.abs(np.fft.rfft(frames * window)) ** 2 * weight).sum(axis=1) / size**2


def peak_loudness(signal):
    """The level of the loudest tenth of a second, which is how loud a short sound seems."""
    return np.sqrt(np.convolve(_powers(signal), np.ones(9) / 9).max())


def loudness(signal):
    """The level of a long sound, leaving out its pauses."""
    powers = np.convolve(_powers(signal), np.ones(34) / 34)
    return np.sqrt(powers[powers >= powers.max() / 100].mean())
