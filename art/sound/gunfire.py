"""The guns' reports: a crack, the blast of the barrel, the action cycling, and the street answering.

Every report is made the same way, so that the guns sound of one world. A family of guns shares the shape of its
blast (the body) and the way the street answers it (the tail); each gun then has its own pitch, barrel and action.
"""

from dataclasses import dataclass

from sound.dsp import (bandpass, burst, curve, decay, layer, lowpass, resonate, reverberate, ring, saturate, saw, thump,
                       unit, whoosh)
from sound.foley import clack, slide


@dataclass(frozen=True)
class Family:
    body: float  # Seconds of blast.
    crack: float  # How much of the bullet's snap is heard.
    weight: float  # How much of the pressure wave's thump is heard.
    gas: tuple  # The band of the muzzle's gas, in hertz.
    echoes: tuple  # Each wall that answers: (after how long, how loud, how dull in hertz).
    tail: float  # Seconds of the space's decay.
    wet: float  # How loud the space answers.
    roll: tuple  # The low roll after the shot: (seconds, level).
    brightness: float  # Where the space's answer loses its highs.
    loudness: float  # In LUFS, at least: a report whose peak still has room under the ceiling is raised to it.


_DENSITY = 5  # How hard the muzzle squeezes the blast, which keeps a report loud without a higher peak.

# Fast guns have short bodies and tails, so that each shot of a burst stands clear of the last. A pistol cracks in a
# narrow street and is gone; a rifle's crack comes back off buildings far away; a machine gun thuds, dark and short; a
# shotgun rolls on low; a launcher coughs and its round hisses away; a rotary gun buzzes over its motor's whine.
PISTOL = Family(0.1, 0.8, 0.4, (400, 8000), ((0.03, 0.25, 4000), (0.06, 0.12, 3000)), 0.4, 0.25, (0.2, 0.03), 4500,
                -12)
RIFLE = Family(0.08, 1.6, 0.5, (300, 11000), ((0.19, 0.22, 2500), (0.43, 0.13, 1800), (0.72, 0.07, 1200)), 1.1, 0.15,
               (0.9, 0.08), 3500, -13)
MACHINE_GUN = Family(0.06, 0.6, 1.0, (150, 3500), (), 0.5, 0.15, (0.4, 0.12), 2000, -12)
SHOTGUN = Family(0.25, 0.4, 1.3, (100, 4000), ((0.26, 0.16, 1200), (0.56, 0.09, 800)), 1.0, 0.25, (1.0, 0.3), 1800,
                 -11.5)
LAUNCHER = Family(0.2, 0.15, 1.2, (80, 1800), (), 0.8, 0.3, (0.5, 0.1), 2000, -11)
ROTARY = Family(0.035, 0.5, 0.3, (500, 9000), (), 0.3, 0.15, (0.2, 0.04), 3000, -12.5)


@dataclass(frozen=True)
class Report:
    family: Family
    punch: float  # The pitch that the pressure wave settles on.
    bark: float  # The barrel's resonance.
    action: tuple  # When the bolt closes, and at what pitch it rings.
    drive: float = 3
    size: float = 1  # Scales the family's body and tail.
    extra: object = None  # Makes the (start, level, sound) of what only this gun does.

    @property
    def loudness(self):
        return self.family.loudness

    def __call__(self):
        family = self.family
        body, tail = family.body * self.size, family.tail * self.size
        gas = burst(body * 1.4, *family.gas)
        barrel = unit(resonate(gas, self.bark, 4) + 0.6 * resonate(gas, self.bark * 2.3, 5))
        blast = saturate(layer((0, family.crack * 0.6, burst(body * 0.7, 2000, 9000)), (0, 0.8, gas), (0, 1, barrel),
                               (0.001, family.weight, thump(body * 1.1, self.punch * 3.2, self.punch))), self.drive)
        # The crack and the blast go through the barrel's mouth together, which rounds the crack into the blast.
        front = saturate(layer((0, family.crack, burst(0.014, 900, 12000, 0.0001)), (0.001, 1, blast)), _DENSITY)
        parts = [(0, 1, front), (self.action[0], 0.35, clack(self.action[1])),
                 (0.02, family.roll[1], burst(family.roll[0] * self.size, 40, self.bark * 1.2, 0.02))]
        parts += [(after, level, lowpass(bandpass(blast, 200, 4000), dull))
                  for after, level, dull in family.echoes]
        if self.extra:
            parts.append(self.extra())
        return reverberate(layer(*parts), tail, family.wet, family.brightness + self.bark)


def _casing():
    return 0.3, 0.04, layer(*((at, level, ring(0.14, 3900, (1, 1.58, 2.3))) for at, level in ((0, 1), (0.11, 0.5))))


def _pump():
    return 0.24, 0.5, layer((0, 0.6, slide(0.08, 900, 1700)), (0.07, 0.8, clack(780)), (0.17, 1, clack(1050)))


def _belt():
    return 0.025, 0.1, layer(*((link * 0.017, 1, clack(2300 + link * 370)) for link in range(3)))


def _spring():
    return 0.02, 0.05, ring(0.25, 520, (1, 2.02, 3.1, 4.3))


def _tube():
    """The tube's hollow ring, and the grenade flying off down the street."""
    return 0, 0.9, layer((0, 1, ring(0.24, 190, (1, 3, 5))), (0.03, 0.35, whoosh(0.7, 3000, 1200)))


def _rotor(hertz):
    """The motor's whine running down, and the further barrels that fire before the next report."""
    barrels = [(shot * 0.022, 0.8, saturate(burst(0.04, 140, 2600), 2)) for shot in (1,)]
    whine = lowpass(saw(curve(0.7, hertz, hertz * 0.6), 0.7), 3000) * decay(0.7, 0.01)
    return lambda: (0, 0.7, layer((0, 0.6, whine), *barrels))


REPORTS = {
    "q_M92F.mp3": Report(PISTOL, 105, 1150, (0.055, 1900), extra=_casing),
    "q_DE.mp3": Report(PISTOL, 66, 680, (0.075, 1300), 4.5, 1.3, _casing),
    "q_M4.mp3": Report(RIFLE, 98, 1250, (0.04, 2100), 3, 0.95),
    "q_M16.mp3": Report(RIFLE, 90, 1650, (0.045, 1800), 3, 1.05, _spring),
    "q_SCAR.mp3": Report(RIFLE, 72, 880, (0.055, 1400), 3.6, 1.2),
    "q_AK47.mp3": Report(RIFLE, 80, 700, (0.062, 950), 5),
    "q_AUG.mp3": Report(RIFLE, 112, 1000, (0.03, 2800), 4, 0.85),
    "q_MP5.mp3": Report(MACHINE_GUN, 125, 1450, (0.035, 2400), 2.2, 0.65),
    "q_UMP.mp3": Report(MACHINE_GUN, 88, 620, (0.05, 1500), 2.5, 0.8),
    "q_M249.mp3": Report(MACHINE_GUN, 84, 800, (0.035, 1150), 3.6, extra=_belt),
    "q_AAT.mp3": Report(MACHINE_GUN, 60, 520, (0.03, 820), 5, 0.9, _belt),
    "q_FN.mp3": Report(SHOTGUN, 54, 480, (0.02, 700), 5, extra=_pump),
    "q_M32.mp3": Report(LAUNCHER, 62, 300, (0.2, 1100), 2, extra=_tube),
    "q_AAX.mp3": Report(ROTARY, 70, 740, (0.011, 1600), 4, extra=_rotor(600)),
    "q_MINIGUN.mp3": Report(ROTARY, 95, 1050, (0.011, 2000), 3, extra=_rotor(840)),
}
