"""Throats: an unsteady glottis, breath, and three moving formants."""

import numpy as np

from sound.dsp import (TAU, burst, curve, cycles, gate, highpass, layer, lowpass, noise, resonate, reverberate,
                       saturate, saw, thump, unit, wander)
from sound.foley import splat

_FORMANTS = {"a": (760, 1180, 2550), "e": (540, 1800, 2500), "i": (320, 2200, 2950), "o": (500, 850, 2500),
             "u": (330, 750, 2350), "r": (480, 1300, 1750)}


def cry(seconds, pitches, vowels, size=1, growl=0.6, breath=0.35, gurgle=0.3):
    """One utterance that glides through `pitches` and `vowels`, from a throat `size` times a man's."""
    pitch = curve(seconds, *pitches) * (1 + 0.025 * wander(seconds, 14) + 0.05 * growl * wander(seconds, 160))
    folds = saw(pitch, seconds)
    # Slack folds close harder on every second and third beat, which is heard as a growl below the pitch.
    phase = TAU * cycles(pitch, seconds)
    rattle = 1 + growl * (0.7 * np.sin(phase / 2) + 0.5 * np.sin(phase / 3))
    source = highpass(folds + breath * noise(seconds) * (0.6 + 0.4 * folds), 500, 1) * rattle
    tracks = zip(*(_FORMANTS[vowel] for vowel in vowels))
    mouth = sum(level * resonate(source, curve(seconds, *track) / size, sharpness)
                for track, level, sharpness in zip(tracks, (1, 0.8, 0.45), (6, 9, 11)))
    bubbles = 1 + np.tanh(wander(seconds, 45)) * curve(seconds, gurgle / 3, gurgle / 2, gurgle)
    voice = saturate((mouth + 0.12 * lowpass(folds, 260) * rattle) * bubbles, 2.5)
    return lowpass(voice, 5000) * gate(seconds, 0.02, seconds / 3) * curve(seconds, 1, 1, 0.8, 0.5)


def _death(voice, falls_at, weight=1):
    """A last cry, and the body meeting the street."""
    fall = layer((0, 1, thump(0.25 * weight, 130, 55 / weight ** 0.4)), (0, 0.5, burst(0.2 * weight, 120, 1300)),
                 (0.13, 0.3, burst(0.12, 150, 900)))
    return reverberate(layer((0, 1, voice), (falls_at, 0.7, fall)), 0.7 * weight, 0.4)


def _yelp(seconds, pitches, vowels, size):
    """A flying thing that has been hit; short, since every bullet plays it."""
    return lambda: layer((0, 1, splat(0.12, 1100)), (0.02, 0.5, cry(seconds, pitches, vowels, size)))


def _hound():
    bark = cry(0.16, (420, 760, 560), "ea", 0.75, growl=0.3)
    whine = cry(0.55, (640, 820, 600, 430, 300), "aiou", 0.75, growl=0.15, breath=0.15)
    return _death(layer((0, 1, bark), (0.17, 0.75, whine)), 0.5, 0.7)


def _giant():
    roar = layer((0, 1, cry(1.9, (62, 96, 88, 66, 38), "oaaru", 1.5, growl=1, gurgle=0.8)),
                 (0.04, 0.5, cry(1.5, (130, 185, 150, 80), "raou", 1.15, growl=0.9, breath=0.7)))
    return _death(roar, 1.15, 2.2)


def _grunt():
    """The player takes a blow."""
    return unit(layer((0, 0.9, thump(0.18, 170, 60)), (0, 0.5, burst(0.09, 400, 3500)),
                      (0.04, 0.8, cry(0.27, (165, 150, 100), "aru", growl=0.2, breath=0.4, gurgle=0.1))))


def horde():
    """Many throats, some streets away."""
    throats = [(index * 0.17, 1, cry(1.7, (pitch, pitch * 1.35, pitch * 1.2, pitch * 0.8), "uoao", 1.25 - index * 0.07))
               for index, pitch in enumerate((68, 91, 117, 80, 160, 205))]
    return reverberate(lowpass(layer(*throats, (0, 2.5, thump(1.4, 110, 42))), 1900), 2, 1.5)


VOICES = {
    "deathSoundn1.mp3": (lambda: _death(cry(0.85, (115, 140, 100, 58), "raou", 1.1, 0.8, gurgle=0.7), 0.6), -17),
    "deathSoundn2.mp3": (lambda: _death(cry(0.75, (165, 128, 112, 66), "earu", 1, 0.9, 0.6, 0.9), 0.55), -17),
    "deathSoundw1.mp3": (lambda: _death(cry(0.8, (330, 470, 380, 190), "eaar", 0.84, 0.5, 0.5), 0.6), -17),
    "deathSoundw2.mp3": (lambda: _death(cry(0.7, (440, 390, 270, 150), "ieao", 0.87, 0.7, 0.7, 0.7), 0.5), -17),
    "deathSoundd1.mp3": (_hound, -17),
    "deathSoundb1.mp3": (_giant, -17),
    "attackSound1.mp3": (_yelp(0.17, (520, 680, 430), "ea", 0.7), -21),
    "attackSound2.mp3": (_yelp(0.19, (380, 460, 270), "ar", 0.8), -21.5),
    "attackSound3.mp3": (_yelp(0.15, (760, 880, 600), "ie", 0.65), -21),
    "attackSound4.mp3": (_yelp(0.21, (260, 330, 190), "ro", 0.9), -21.5),
    "attackSoundb1.mp3": (_yelp(0.32, (85, 110, 62), "oar", 1.4), -20.5),
    "injuredSound2.mp3": (_grunt, -17),
    "warning.mp3": (horde, -17),
}
