"""Brings sounds to their loudness, keeps their peaks down, and encodes them."""

import subprocess

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

from common.paths import asset, scratch
from sound.dsp import RATE, decibels, gain, gate, highpass, samples

_CEILING = gain(-4)  # Leaves room for the encoder's overshoot and for sounds that overlap.
_MOMENT = 0.2  # The seconds over which the ear sums up a short sound.
_RUN_UP = 1152  # One MP3 frame, in samples.


def _power(sound):
    """Power weighted roughly as the ear does: less for rumble, more for presence."""
    weighted = highpass(sound, 60) + 0.58 * highpass(sound, 1500, 1)
    return (weighted ** 2).mean(axis=0)


def loudest_moment(sound):
    padded = np.pad(_power(sound), samples(_MOMENT))
    return decibels(ndimage.uniform_filter1d(padded, samples(_MOMENT)).max()) / 2


def _limit(sound, edges):
    """Ducks smoothly round every peak above the ceiling."""
    width = samples(0.006) | 1
    needed = _CEILING / np.maximum(np.abs(sound).max(axis=0), _CEILING)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, width, mode=edges), width, mode=edges)


def master_effect(sound, loudness):
    """The effect with its loudest moment at `loudness`, cut where it is no longer heard so as to free its channel."""
    sound = highpass(np.atleast_2d(sound), 30)
    sound = _limit(sound * gain(loudness - loudest_moment(sound)), "nearest")
    level = np.abs(sound).max(axis=0)
    end = np.flatnonzero(level > level.max() * gain(-50))[-1]
    return sound[:, :end] * gate(end / RATE, 0.0002, end / RATE / 8)


def master_loop(sound, loudness):
    """The loop at an average of `loudness`; nothing here treats its join differently from its middle."""
    return _limit(sound * gain(loudness - decibels(_power(sound).mean()) / 2), "wrap")


def encode(sound, name):
    """Writes an asset in the format of its extension."""
    target = asset(f"sounds/{name}")
    source = target if target.suffix == ".wav" else scratch("sound") / f"{target.stem}.wav"
    wavfile.write(source, RATE, np.round(sound.T * 32767).astype(np.int16))
    if target.suffix == ".mp3":
        subprocess.run(["lame", "--quiet", "-V", "3", "--resample", "44.1", source, target], check=True)
    elif target.suffix == ".ogg":
        subprocess.run(["sox", "-R", source, "-C", "5", "--comment", "", target], check=True)


def encode_loop(sound, name):
    """Writes an MP3 that repeats without a seam.

    An encoder smears the edges of what it is given, so it is given a frame of the loop's other end on either side.
    Those frames are then added to the delay and padding in LAME's header, which a decoder drops.
    """
    encode(np.pad(sound, ((0, 0), (_RUN_UP, _RUN_UP)), "wrap"), name)
    target = asset(f"sounds/{name}")
    data = bytearray(target.read_bytes())
    header = data.index(b"LAME")
    trims, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    data[trims] = (int.from_bytes(data[trims], "big") + (_RUN_UP << 12) + _RUN_UP).to_bytes(3, "big")
    data[checksum] = _crc16(data[:checksum.start]).to_bytes(2, "big")
    target.write_bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
