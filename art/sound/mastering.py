"""Brings sounds to their loudness, keeps their peaks down, and encodes them.

Loudness is integrated loudness in LUFS: the signal weighted as the ear hears it, in 400 ms blocks a quarter apart,
leaving out silence and what lies 10 LU under the rest. A sound shorter than a block is measured as if silence
followed it. Peaks are true peaks, found between the samples too, and checked again on what the encoder wrote.
"""

import subprocess

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from common.paths import asset, scratch
from sound.dsp import RATE, decibels, gain, gate, highpass, samples

CEILING = -1.2  # The highest true peak in dBFS that an encoded file may reach: the reports, blasts and music.
SOFT_CEILING = -4  # The same for everything else, which is heard under them.
_OVERSHOOT = 0.8  # The room left for the encoder, which rounds peaks up.
_OVERSAMPLING = 4
_RUN_UP = 1152  # One MP3 frame, in samples.


def _biquad_k_weighting():
    """The ear's weighting as two filters at this rate: a shelf that lifts the presence, and a cut of the rumble."""
    shelf_hertz, shelf_gain, shelf_q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * shelf_hertz / RATE)
    high, band = gain(shelf_gain), gain(shelf_gain) ** 0.4996667741545416
    norm = 1 + k / shelf_q + k * k
    shelf = ([(high + band * k / shelf_q + k * k) / norm, 2 * (k * k - high) / norm,
              (high - band * k / shelf_q + k * k) / norm], [1, 2 * (k * k - 1) / norm, (1 - k / shelf_q + k * k) / norm])
    cut_hertz, cut_q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * cut_hertz / RATE)
    norm = 1 + k / cut_q + k * k
    cut = ([1, -2, 1], [1, 2 * (k * k - 1) / norm, (1 - k / cut_q + k * k) / norm])
    return shelf, cut


_SHELF, _CUT = _biquad_k_weighting()


def loudness(sound):
    """Integrated loudness in LUFS of a mono or stereo sound."""
    sound = np.atleast_2d(sound)
    block, step = samples(0.4), samples(0.1)
    sound = np.pad(sound, ((0, 0), (0, max(block - sound.shape[1], 0))))
    weighted = signal.lfilter(*_CUT, signal.lfilter(*_SHELF, sound, axis=1), axis=1)
    running = np.pad(np.cumsum(weighted ** 2, axis=1).sum(axis=0), (1, 0))
    starts = np.arange(0, len(running) - block, step)
    power = (running[starts + block] - running[starts]) / block
    kept = power > gain(-70 + 0.691) ** 2
    if not kept.any():
        return -70.0
    kept &= power > power[kept].mean() * gain(-10) ** 2
    return float(-0.691 + 10 * np.log10(power[kept].mean()))


def true_peak(sound):
    """The highest level in dBFS that the wave reaches, between samples as well."""
    between = signal.resample_poly(np.atleast_2d(sound), _OVERSAMPLING, 1, axis=1)
    return float(decibels(max(np.abs(between).max(), np.abs(sound).max())))


def _limit(sound, edges, ceiling):
    """Ducks smoothly round every peak above the ceiling, less the encoder's room."""
    width = samples(0.006) | 1
    limit = gain(ceiling - _OVERSHOOT)
    needed = limit / np.maximum(np.abs(sound).max(axis=0), limit)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, width, mode=edges), width, mode=edges)


def _to_loudness(sound, target, edges, ceiling):
    """Gains and limits until the sound is at `target`, which the limiter alone would leave short."""
    result = sound
    for _ in range(12):
        result = _limit(sound * gain(target - loudness(sound)), edges, ceiling)
        shortfall = target - loudness(result)
        if abs(shortfall) < 0.05:
            break
        sound = sound * gain(shortfall)
    return result


def master_effect(sound, target, ceiling=SOFT_CEILING):
    """The effect at `target` LUFS with true peaks under `ceiling`, cut where it is no longer heard so as to free its channel."""
    sound = highpass(np.atleast_2d(sound), 30)
    level = np.abs(sound).max(axis=0)
    end = np.flatnonzero(level > level.max() * gain(-50))[-1]
    sound = sound[:, :end] * gate(end / RATE, 0.0002, end / RATE / 8)
    return _to_loudness(sound, target, "nearest", ceiling)


def up_to(sound, ceiling):
    """The sound made louder or quieter until its true peak meets the ceiling.

    The game's mixer keeps what overlapping sounds add up to under full scale, so a sound heard over the rest
    may peak as high as a file can; the encoding takes back what the encoder's rounding needs.
    """
    return sound * gain(ceiling - true_peak(sound))


def master_loop(sound, target):
    """The loop at `target` LUFS; nothing here treats its join differently from its middle."""
    return _to_loudness(sound, target, "wrap", CEILING)


def _decoded(target):
    """What a player's decoder makes of an encoded file."""
    if target.suffix == ".wav":
        return wavfile.read(target)[1].T / 32768
    decoded = scratch("sound") / f"{target.stem}.decoded.wav"
    if target.suffix == ".mp3":
        subprocess.run(["lame", "--quiet", "--decode", target, decoded], check=True)
    else:
        subprocess.run(["sox", target, "-b", "16", decoded], check=True)
    return wavfile.read(decoded)[1].T / 32768


def _write(sound, name, pad):
    target = asset(f"sounds/{name}")
    source = target if target.suffix == ".wav" else scratch("sound") / f"{target.stem}.wav"
    wavfile.write(source, RATE, np.round(np.pad(sound, pad, "wrap").T * 32767).astype(np.int16))
    if target.suffix == ".mp3":
        subprocess.run(["lame", "--quiet", "-V", "3", "--resample", "44.1", source, target], check=True)
    elif target.suffix == ".ogg":
        subprocess.run(["sox", "-R", source, "-C", "5", "--comment", "", target], check=True)
    return target


def _encode_under_ceiling(sound, name, ceiling, pad=((0, 0), (0, 0)), within=None):
    """Encodes, and while what was written peaks above `ceiling`, encodes a little quieter.

    With `within`, what was written should also peak no more than that many dB under the ceiling. The encoder
    raises a sharp peak by anything from nothing to more than a decibel, differently at levels a hair apart, so
    levels a twentieth of a decibel apart are tried from a little above the given one down, until one peaks
    within reach; when none does, the one that came closest under the ceiling is written.
    """
    if within is not None:
        closest = None
        for level in 0.05 * np.arange(2, -21, -1):
            target = _write(sound * gain(level), name, pad)
            over = true_peak(_decoded(target)) - ceiling
            if -within <= over <= 0:
                return target
            if over <= 0 and (closest is None or over > closest[0]):
                closest = over, level
        if closest is not None:
            return _write(sound * gain(closest[1]), name, pad)
    while True:
        target = _write(sound, name, pad)
        over = true_peak(_decoded(target)) - ceiling
        if over <= 0:
            return target
        sound = sound * gain(-over - 0.05)


def encode(sound, name, ceiling=SOFT_CEILING, within=None):
    """Writes an asset in the format of its extension, peaking under `ceiling`, and with `within` that close to it."""
    _encode_under_ceiling(sound, name, ceiling, within=within)


def encode_loop(sound, name):
    """Writes an MP3 that repeats without a seam.

    An encoder smears the edges of what it is given, so it is given a frame of the loop's other end on either side.
    Those frames are then added to the delay and padding in LAME's header, which a decoder drops.
    """
    target = _encode_under_ceiling(sound, name, CEILING, ((0, 0), (_RUN_UP, _RUN_UP)))
    data = bytearray(target.read_bytes())
    header = data.index(b"LAME")
    trims, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    data[trims] = (int.from_bytes(data[trims], "big") + (_RUN_UP << 12) + _RUN_UP).to_bytes(3, "big")
    data[checksum] = _crc16(data[:checksum.start]).to_bytes(2, "big")
    target.write_bytes(data)


def measured(name):
    """The encoded file's loudness and true peak, as a player's decoder gives it."""
    sound = _decoded(asset(f"sounds/{name}"))
    return loudness(sound), true_peak(sound)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
