"""Things that click, slide, splash and blow up."""

from sound.dsp import (bandpass, between, burst, curve, decay, gate, layer, lowpass, noise, resonate, reverberate, ring,
                       saturate, saw, sine, thump, unit, wander, whoosh)
from sound.instruments import METAL, WOOD


def clack(hertz, seconds=0.07):
    """Steel meeting steel."""
    return unit(layer((0, 0.7, ring(seconds, hertz, METAL)), (0, 1, burst(0.025, hertz * 0.7, min(hertz * 5, 12000))),
                      (0, 0.5, thump(0.04, hertz / 3, hertz / 5))))


def slide(seconds, start, end):
    """Steel scraping along steel."""
    return unit(whoosh(seconds, start, end, sharpness=4) * (1 + 0.5 * wander(seconds, 300)))


def tap(hertz):
    """A soft, dull key."""
    return unit(layer((0, 1, ring(0.06, hertz, WOOD)), (0, 0.4, burst(0.012, 1200, 5000)),
                      (0, 0.6, thump(0.06, hertz / 2, hertz / 4))))


def coin():
    return ring(between(0.15, 0.35), between(2300, 3500), (1, 1.51, 2.32))


def bubble(seconds, hertz):
    return sine(curve(seconds, hertz, hertz * 2.4), seconds) * decay(seconds, 0.002)


def scatter(count, seconds, make):
    """Small sounds that come thick at first, then thinner and softer."""
    moments = [between(0, 1) ** 1.6 for _ in range(count)]
    return unit(layer(*((moment * seconds, between(0.5, 1) * (1 - 0.85 * moment), make()) for moment in moments)))


def splat(seconds, hertz):
    wet = resonate(noise(seconds), curve(seconds, hertz * 1.8, hertz, hertz / 2), 3) * (1 + wander(seconds, 120))
    return unit(layer((0, 1, unit(wet * decay(seconds))), (0, 0.7, thump(0.1, 260, 90)),
                      (0.02, 0.25, scatter(6, seconds * 0.7, lambda: bubble(0.035, between(400, 1100))))))


def skull(hertz):
    """A head hit: bone, then the rest."""
    bone = scatter(6, 0.05, lambda: ring(0.03, hertz * between(1, 2.4), WOOD))
    return saturate(layer((0, 0.9, bone), (0.008, 1, splat(0.32, hertz))), 2.2)


def explosion(seconds):
    rumble = unit(bandpass(noise(seconds), 35, 260) * (1 + 0.4 * wander(seconds, 14)) * decay(seconds, 0.01))
    blast = layer((0, 0.8, burst(0.08, 800, 9000)), (0, 0.9, burst(seconds * 0.45, 150, 1800)), (0, 1, rumble),
                  (0, 1, thump(seconds / 2, 140, 38)))
    debris = scatter(45, seconds * 0.6, lambda: burst(between(0.02, 0.06), between(500, 1800), 5000))
    return reverberate(layer((0, 1, saturate(blast, 3.5)), (0.2, 0.12, debris)), seconds * 0.7, 0.8, 3000)


def rack():
    """A bolt drawn back and let go."""
    return layer((0, 0.35, slide(0.09, 1300, 2600)), (0.08, 0.6, clack(1700)), (0.19, 1, clack(1050, 0.12)),
                 (0.19, 0.5, thump(0.1, 220, 100)))


def reload():
    """Magazine out, magazine in, bolt; over within the quickest gun's reload."""
    return reverberate(layer((0, 0.5, clack(2100)), (0.03, 0.3, slide(0.15, 1900, 900)),
                             (0.33, 0.3, slide(0.1, 800, 1600)), (0.42, 0.9, clack(760)),
                             (0.42, 0.6, thump(0.1, 200, 90)), (0.62, 1, rack())), 0.25, 0.25)


def dry_fire():
    return layer((0, 0.4, clack(2900, 0.03)), (0.035, 1, clack(1750, 0.05)))


def change_gun():
    return layer((0, 0.4, whoosh(0.18, 500, 1500)), (0.13, 0.7, clack(900)), (0.21, 1, clack(1400)))


def ammunition():
    return layer((0, 1, clack(620, 0.12)), (0.03, 0.5, scatter(12, 0.25, lambda: clack(between(1900, 3200)))))


def quench():
    """Water on a hot barrel."""
    steam = unit(bandpass(noise(1.1), 2200, 7000) * decay(1.1, 0.03) ** 0.6 * gate(1.1, 0.01, 0.5))
    return layer((0, 0.8, clack(800)), (0.03, 1, steam),
                 (0.1, 0.3, scatter(18, 0.7, lambda: bubble(0.03, between(700, 1900)))))


def siren():
    """Three whoops of the quarantine alarm, across the harbour."""
    pitch = curve(0.95, 294, 415, 440, 440, 392)
    horn = bandpass(saw(pitch, 0.95) + 0.7 * saw(pitch * 1.19, 0.95), 350, 1900) * gate(0.95, 0.08, 0.3)
    return reverberate(lowpass(layer((0, 1, horn), (1.2, 1, horn), (2.4, 0.7, horn)), 3000), 1.6, 0.9)


FOLEY = {
    "headshotSound1_1.mp3": (lambda: skull(900), -20.5),
    "headshotSound1_2.mp3": (lambda: skull(1250), -20.5),
    "headshotSound1_3.mp3": (lambda: skull(660), -20.5),
    "FightBoom.mp3": (lambda: explosion(2.4), -10),
    "reloadSound.mp3": (reload, -20),
    "emptyBulletSound.mp3": (dry_fire, -26.5),
    "FightSelect.mp3": (change_gun, -22),
    "FightButtle.mp3": (ammunition, -21),
    "FightCooling.mp3": (quench, -22),
    "waring.mp3": (siren, -17),
    "Props_Bomb.ogg": (lambda: explosion(0.9), -11),
}
