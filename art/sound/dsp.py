"""Oscillators, envelopes, filters and rooms. A mono signal is a 1-D array; a stereo one has the shape (2, n)."""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi

_random = np.random.default_rng(0)


def reseed(name):
    """Makes all the noise that follows depend on `name` alone, so that a piece bakes the same by itself."""
    _random.bit_generator.state = np.random.default_rng(list(name.encode())).bit_generator.state


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(ratio):
    return 20 * np.log10(np.maximum(ratio, 1e-9))


def unit(sound):
    """The sound with a peak of 1."""
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def gate(seconds, attack, release):
    """An envelope that rises, holds and is back at nothing at its end."""
    time = clock(seconds)
    return np.sin(np.clip(np.minimum(time / attack, (seconds - time) / release), 0, 1) * np.pi / 2) ** 2


def decay(seconds, attack=0.0005):
    """The envelope of something struck, which has lost 50 dB at its end."""
    return gain(-50 * clock(seconds) / seconds) * gate(seconds, attack, seconds / 8)


def noise(seconds):
    return _random.standard_normal(samples(seconds))


def wander(seconds, speed):
    """A random drift about zero that turns `speed` times a second."""
    return curve(seconds, *_random.standard_normal(int(seconds * speed) + 2))


def cycles(hertz, seconds):
    """The running phase of a pitch, which may be a curve."""
    return np.cumsum(np.broadcast_to(hertz, samples(seconds))) / RATE


def sine(hertz, seconds):
    return np.sin(TAU * cycles(hertz, seconds))


def saw(hertz, seconds):
    """A sawtooth whose step is rounded over two samples, against aliasing."""
    phase = (cycles(hertz, seconds) + between(0, 1)) % 1
    step = hertz / RATE
    return 2 * phase - 1 + np.maximum(1 - phase / step, 0) ** 2 - np.maximum(1 - (1 - phase) / step, 0) ** 2


def _butterworth(sound, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound)


def lowpass(sound, hertz, order=2):
    return _butterworth(sound, "lowpass", hertz, order)


def highpass(sound, hertz, order=2):
    return _butterworth(sound, "highpass", hertz, order)


def bandpass(sound, low, high, order=2):
    return _butterworth(sound, "bandpass", (low, high), order)


def resonate(sound, hertz, sharpness):
    """What a resonance at `hertz`, which may be a curve, lets through."""
    if np.isscalar(hertz):
        return signal.lfilter(*signal.iirpeak(hertz, sharpness, fs=RATE), sound)
    block = 64
    result, state = np.empty_like(sound), np.zeros(2)
    for start in range(0, len(sound), block):
        span = slice(start, start + block)
        result[span], state = signal.lfilter(*signal.iirpeak(hertz[start], sharpness, fs=RATE), sound[span], zi=state)
    return result


def saturate(sound, drive):
    return np.tanh(unit(sound) * drive) / np.tanh(drive)


def layer(*parts):
    """Mixes mono parts, each (start in seconds, level, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, level, sound in parts:
        result[samples(start):samples(start) + len(sound)] += level * sound
    return result


def burst(seconds, low, high, attack=0.0005):
    """A dying puff of noise in a band."""
    return unit(bandpass(noise(seconds), low, high) * decay(seconds, attack))


def thump(seconds, start, end):
    """A dying tone whose pitch drops at once, as of a drum skin or a pressure wave."""
    return sine(end + (start - end) * np.exp(-9 * clock(seconds) / seconds), seconds) * decay(seconds)


def ring(seconds, hertz, ratios):
    """A struck body with modes at `ratios` times its pitch; the higher ones die first."""
    return unit(layer(*((0, ratio ** -0.7, sine(hertz * ratio, seconds / ratio ** 0.5) * decay(seconds / ratio ** 0.5))
                        for ratio in ratios if hertz * ratio < 16000)))


def whoosh(seconds, *path, sharpness=2):
    """Air that swells and fades while its pitch follows `path`."""
    return unit(resonate(noise(seconds), curve(seconds, *path), sharpness) * gate(seconds, seconds / 2, seconds / 2))


def room(seconds, brightness=5000):
    """The stereo impulse response of a space, which answers middle pitches at about full level; highs die first."""
    def side():
        tail = layer((0.018, 1, bandpass(noise(seconds), 120, brightness / 4) * decay(seconds, 0.015)),
                     (0.012, 0.7, bandpass(noise(seconds / 2), brightness / 4, brightness) * decay(seconds / 2, 0.01)))
        return tail / np.linalg.norm(tail) * np.sqrt(brightness / RATE)
    return np.stack([side(), side()])


def reverberate(sound, seconds, wet, brightness=5000):
    """A mono sound in the middle of a stereo space."""
    result = wet * signal.fftconvolve(sound[None], room(seconds, brightness), axes=1)
    result[:, :len(sound)] += sound
    return result
