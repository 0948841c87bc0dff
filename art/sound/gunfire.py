"""The guns' reports: a crack, the blast of the barrel, the action cycling, and the street answering."""

from dataclasses import dataclass

from sound.dsp import (bandpass, burst, decay, layer, lowpass, resonate, reverberate, ring, saturate, saw, thump, unit,
                       whoosh)
from sound.foley import clack, slide


@dataclass(frozen=True)
class Report:
    """Fast guns have short bodies and tails, so that each shot of a burst stands clear of the last."""

    punch: float  # The pitch that the pressure wave settles on.
    bark: float  # The barrel's resonance.
    body: float  # Seconds of blast.
    crack: float  # How much of the bullet's snap is heard.
    action: tuple  # When the bolt closes, and at what pitch it rings.
    tail: float  # Seconds of echo.
    loudness: float
    drive: float = 3
    extra: object = None  # Makes the (start, level, sound) of what only this gun does.

    def __call__(self):
        gas = burst(self.body * 1.4, 200, self.bark * 4)
        barrel = unit(resonate(gas, self.bark, 4) + 0.6 * resonate(gas, self.bark * 2.3, 5))
        blast = saturate(layer((0, self.crack * 0.6, burst(self.body * 0.7, 2000, 9000)), (0, 0.8, gas), (0, 1, barrel),
                               (0.001, 0.6, thump(self.body * 1.1, self.punch * 3.2, self.punch))), self.drive)
        wall = bandpass(blast, 250, 2200)
        parts = [(0, self.crack, burst(0.014, 900, 12000, 0.0001)), (0.001, 1, blast),
                 (self.action[0], 0.35, clack(self.action[1])),
                 (self.tail * 0.17, 0.09, wall), (self.tail * 0.31, 0.04, wall),
                 (0.02, 0.08, burst(self.tail, 90, self.bark * 1.5, 0.02))]
        if self.extra:
            parts.append(self.extra())
        return reverberate(layer(*parts), self.tail, 0.55, 3000 + self.bark * 3)


def _casing():
    return 0.3, 0.04, layer(*((at, level, ring(0.14, 3900, (1, 1.58, 2.3))) for at, level in ((0, 1), (0.11, 0.5))))


def _pump():
    return 0.24, 0.5, layer((0, 0.6, slide(0.08, 900, 1700)), (0.07, 0.8, clack(780)), (0.17, 1, clack(1050)))


def _belt():
    return 0.025, 0.1, layer(*((link * 0.017, 1, clack(2300 + link * 370)) for link in range(3)))


def _spring():
    return 0.02, 0.05, ring(0.25, 520, (1, 2.02, 3.1, 4.3))


def _tube():
    return 0, 0.9, layer((0, 1, ring(0.24, 190, (1, 3, 5))), (0.03, 0.15, whoosh(0.35, 1900, 700)))


def _rotor(hertz):
    """The motor's whine, and the further barrels that fire before the next report."""
    barrels = [(shot * 0.022, 0.8, saturate(burst(0.04, 140, 2600), 2)) for shot in (1, 2)]
    return lambda: (0, 0.7, layer((0, 0.2, lowpass(saw(hertz, 0.3), 3000) * decay(0.3, 0.01)), *barrels))


REPORTS = {
    "q_M92F.mp3": Report(105, 1150, 0.15, 1.0, (0.055, 1900), 0.7, -20, extra=_casing),
    "q_DE.mp3": Report(66, 680, 0.27, 1.0, (0.075, 1300), 1.0, -18, drive=4.5, extra=_casing),
    "q_MP5.mp3": Report(125, 1450, 0.09, 0.5, (0.035, 2400), 0.45, -23, drive=2.2),
    "q_UMP.mp3": Report(88, 620, 0.12, 0.35, (0.05, 1500), 0.5, -22, drive=2.5),
    "q_M4.mp3": Report(98, 1250, 0.13, 1.3, (0.04, 2100), 0.6, -21.5),
    "q_M16.mp3": Report(90, 1650, 0.15, 1.6, (0.045, 1800), 0.7, -21, extra=_spring),
    "q_SCAR.mp3": Report(72, 880, 0.18, 1.1, (0.055, 1400), 0.7, -20.5, drive=3.6),
    "q_AK47.mp3": Report(80, 560, 0.19, 1.2, (0.062, 950), 0.7, -20, drive=5),
    "q_AUG.mp3": Report(112, 1000, 0.11, 1.4, (0.03, 2800), 0.55, -21.5, drive=4),
    "q_FN.mp3": Report(54, 480, 0.4, 0.9, (0.02, 700), 1.2, -16.5, drive=5, extra=_pump),
    "q_M249.mp3": Report(84, 800, 0.13, 1.0, (0.035, 1150), 0.55, -21.5, drive=3.6, extra=_belt),
    "q_AAT.mp3": Report(60, 520, 0.14, 0.9, (0.03, 820), 0.5, -21.5, drive=4, extra=_belt),
    "q_M32.mp3": Report(62, 300, 0.22, 0.15, (0.2, 1100), 0.8, -18, drive=2, extra=_tube),
    "q_AAX.mp3": Report(70, 740, 0.09, 0.9, (0.011, 1600), 0.45, -21.5, drive=4, extra=_rotor(600)),
    "q_MINIGUN.mp3": Report(95, 1050, 0.07, 0.7, (0.011, 2000), 0.45, -23.5, extra=_rotor(840)),
}
