"""The band. A pitched instrument is `play(hertz, seconds)` and rings on past its note; a drum takes nothing."""

import numpy as np

from sound.dsp import (bandpass, between, burst, clock, curve, decay, gate, highpass, layer, lowpass, noise, resonate,
                       ring, saturate, saw, sine, thump, unit, wander)

METAL = (1, 1.47, 2.09, 2.56, 3.39, 4.18)
WOOD = (1, 2.57, 4.2)


def _vibrato(hertz, seconds, depth, speed=5.2):
    """A pitch that starts straight and begins to sing."""
    swing = sine(speed + 0.3 * wander(seconds, 2), seconds) * np.minimum(clock(seconds) / 0.6, 1)
    return hertz * (1 + depth * swing + 0.001 * wander(seconds, 12))


def _section(hertz, seconds, spread):
    """Three players, not quite in tune with each other."""
    return sum(saw(_vibrato(hertz * (1 + spread * seat), seconds, 0.003, between(4, 6)), seconds)
               for seat in (-1, 0.1, 0.9))


def cello(hertz, seconds):
    length = seconds + 0.25
    string = saw(_vibrato(hertz, length, 0.008), length) + 0.06 * noise(length)
    body = sum(level * resonate(string, mode, 3) for mode, level in ((220, 1), (480, 0.9), (1050, 0.5), (2300, 0.35)))
    return unit(lowpass(body, 4200)) * gate(length, 0.11, 0.3) * curve(length, 0.75, 1, 0.9, 0.65)


def strings(hertz, seconds):
    length = seconds + 0.9
    return unit(lowpass(_section(hertz, length, 0.004), 1700)) * gate(length, 0.8, 1.1)


def spiccato(hertz, seconds):
    length = seconds + 0.2
    return unit(bandpass(_section(hertz, length, 0.005), 250, 4500) * decay(length, 0.008))


def brass(hertz, seconds):
    """Horns, which scoop up to the note and brighten as they get louder."""
    length = seconds + 0.12
    lips = _section(hertz * (1 - 0.025 * np.exp(-clock(length) / 0.035)), length, 0.003)
    blare = gate(length, 0.07, 0.15) * curve(length, 1, 0.55, 0.7, 0.5)
    return unit(lowpass(lips, hertz * 2) + blare * bandpass(lips, 600, 3200)) * gate(length, 0.025, 0.14)


def muted_horn(hertz, seconds):
    """A slurring horn that says "wah" through a plunger."""
    length = seconds + 0.08
    lips = saw(_vibrato(hertz, length, 0.016) * (1 - 0.07 * np.exp(-clock(length) / 0.07)), length)
    return unit(lowpass(resonate(lips, curve(length, 500, 1500, 1250, 650), 3), 4000)) * gate(length, 0.03, 0.1)


def tuba(hertz, seconds):
    length = seconds + 0.06
    return unit(lowpass(saw(hertz, length), 420)) * gate(length, 0.02, 0.1) * curve(length, 1, 0.55)


def calliope(hertz, seconds):
    """Steam whistles on an unsteady boiler."""
    length = seconds + 0.04
    pitch = hertz * between(0.996, 1.004) * (1 + 0.008 * sine(6.4, length))
    pipes = sum(level * sine(pitch * partial, length) for partial, level in ((1, 1), (2.005, 0.4), (3, 0.3), (5, 0.07)))
    return unit(pipes + 1.2 * resonate(noise(length), hertz * 2, 9)) * gate(length, 0.018, 0.07)


def accordion(hertz, seconds):
    reeds = saw(hertz * 0.995, seconds) + saw(hertz * 1.005, seconds)
    return unit(bandpass(reeds, 250, 2600)) * gate(seconds, 0.015, 0.06)


def guitar(hertz, seconds):
    """A steel string plucked near the bridge, a little stiff."""
    length = seconds + 2.2
    partials = [(0, np.sin(number * 0.55) / number ** 1.3,
                 sine(hertz * number * (1 + 0.00006 * number ** 2), length / number ** 0.55)
                 * decay(length / number ** 0.55, 0.002)) for number in range(1, 15)]
    return unit(layer(*partials, (0, 0.04, burst(0.03, 1200, 4000))))


def power_chord(hertz, seconds):
    """Root and fifth through an overdriven amplifier; short notes are muted with the palm."""
    length = seconds + 0.03
    chord = sum(saw(hertz * ratio * between(0.997, 1.003), length) for ratio in (1, 1.498, 2))
    driven = saturate(lowpass(chord, 2500 if seconds > 0.2 else 700) * decay(length, 0.002) ** 0.4, 12)
    return unit(lowpass(highpass(driven, 110), 3600, 4)) * gate(length, 0.003, 0.04)


def bass(hertz, seconds):
    tone = sine(hertz, seconds) + 0.7 * lowpass(saw(hertz, seconds), 600)
    return saturate(tone, 1.5) * gate(seconds, 0.006, seconds / 3) * curve(seconds, 1, 0.6)


def bell(hertz, seconds):
    """A buoy's bell, with the minor third of a cast one."""
    return ring(seconds + 4, hertz / 2, (1, 2, 2.006, 2.38, 3, 4, 5.33, 8.1))


def chime(hertz, seconds):
    return ring(seconds + 0.8, hertz, (1, 1.002, 2.76, 5.4))


def foghorn(hertz, seconds):
    horn = _section(hertz * curve(seconds, 0.985, 1, 1, 1, 1, 0.97), seconds, 0.004)
    return unit(lowpass(horn, 380)) * gate(seconds, 0.5, 1)


def surf(seconds):
    """One wave that climbs the sea wall and hisses back."""
    water = bandpass(noise(seconds), 120, 700) * curve(seconds, 0, 1, 0.5, 0.15, 0)
    foam = bandpass(noise(seconds), 900, 5000, 1) * curve(seconds, 0, 0.05, 0.25, 0.1, 0)
    return unit(water + foam)


def kick():
    return saturate(layer((0, 1, thump(0.32, 170, 48)), (0, 0.3, burst(0.02, 1500, 5000))), 1.8)


def snare():
    return saturate(layer((0, 0.8, thump(0.16, 290, 180)), (0, 1, burst(0.28, 900, 8000))), 1.8)


def war_drum(hertz=68):
    return saturate(layer((0, 1, thump(0.9, hertz * 1.7, hertz)), (0, 0.5, ring(0.45, hertz * 1.59, (1, 1.35, 1.8))),
                          (0, 0.45, burst(0.12, 200, 2200))), 1.6)


def tom():
    return war_drum(between(115, 130))


def hat():
    return burst(0.08, 6000, 12000)


def cymbal():
    return unit(layer((0, 1, burst(2.6, 3000, 11000, 0.003)), (0, 0.15, ring(1.8, 1370, METAL))))


def cymbal_swell():
    return cymbal()[::-1] * gate(2.6, 0.1, 0.02)


def anvil():
    return unit(layer((0, 1, ring(0.45, 659, METAL)), (0, 0.7, burst(0.04, 1500, 7000))))


def woodblock():
    return ring(0.09, 880, WOOD)
