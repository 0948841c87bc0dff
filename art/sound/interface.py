"""Clicks and short musical cues. The cues keep to the key of the music that they are heard over."""

from sound import instruments as band
from sound.dsp import between, burst, layer, reverberate, ring, thump, whoosh
from sound.foley import bubble, clack, coin, rack, scatter, splat, tap
from sound.score import hertz, key


def _run(instrument, notes, step, seconds):
    """Notes one after another, or a chord when `step` is 0."""
    return layer(*((index * step, 1, instrument(hertz(key(note)), seconds))
                   for index, note in enumerate(notes.split())))


def _in_hall(*parts):
    return reverberate(layer(*parts), 1.2, 0.5)


def _ticks(seconds, interval, make):
    """`make(progress)` over and over, `interval(progress)` seconds apart."""
    parts, moment = [], 0
    while moment < seconds:
        parts.append((moment, between(0.7, 1), make(moment / seconds)))
        moment += interval(moment / seconds)
    return layer(*parts)


def prompt():
    return layer((0, 0.3, whoosh(0.12, 500, 1400)), (0.05, 0.8, ring(0.3, hertz(key("A4")), (1, 4))),
                 (0.13, 1, ring(0.45, hertz(key("D5")), (1, 4))))


def victory():
    return _in_hall((0, 0.9, band.war_drum()), (0, 0.7, _run(band.brass, "A3 D4 E4", 0.13, 0.1)),
                    (0.39, 0.45, _run(band.brass, "Bb2 F4 D4", 0, 0.3)),
                    (0.75, 0.45, _run(band.brass, "C3 G4 E4", 0, 0.3)),
                    (1.11, 0.45, _run(band.brass, "D3 D4 F#4 A4", 0, 1.1)),
                    (1.11, 1, band.war_drum()), (1.11, 0.3, band.cymbal()))


def defeat():
    return _in_hall((0, 1, band.war_drum(52)), (0, 0.5, _run(band.bell, "D4", 0, 0)),
                    (0.1, 0.7, _run(band.cello, "A3 F3 Eb3", 0.42, 0.42)),
                    (1.36, 0.5, _run(band.cello, "D2 A2 D3", 0, 1.3)), (1.36, 0.9, band.war_drum(46)))


def count_up():
    return _ticks(1.8, lambda _: 0.055, lambda progress: tap(900 + 600 * progress))


def stamp():
    return _in_hall((0, 1, band.war_drum(58)), (0, 0.8, burst(0.16, 300, 3500)), (0, 0.4, clack(440, 0.6)))


def level_up():
    return _in_hall((0, 0.5, _run(band.chime, "D5 F5 A5 D6", 0.075, 0.3)), (0.22, 0.6, band.tom()),
                    (0.22, 0.3, _run(band.brass, "D4 A4 D5", 0, 0.6)), (0.22, 0.15, band.cymbal()))


def unlock():
    return _in_hall((0, 0.7, clack(1500)), (0.09, 1, clack(640, 0.2)), (0.09, 0.7, band.war_drum()),
                    (0.15, 0.25, _run(band.brass, "D3 A3 D4", 0, 0.5)),
                    (0.2, 0.35, _run(band.chime, "A5 D6 E6 A6", 0.07, 0.3)))


def upgrade():
    """A ratchet while the star falls, and a hammer as it lands."""
    ratchet = _ticks(0.33, lambda _: 0.045, lambda progress: clack(1300 + 900 * progress, 0.03))
    return _in_hall((0, 0.4, ratchet), (0.4, 1, ring(0.9, 587, band.METAL)), (0.4, 0.8, band.kick()),
                    (0.46, 0.3, _run(band.chime, "A5 D6", 0.07, 0.2)))


def start():
    return _in_hall((0, 1, rack()), (0.3, 0.9, band.war_drum()), (0.3, 0.3, _run(band.brass, "E2 B2 E3", 0, 0.4)))


def reel():
    """A pawl on a wheel that gathers speed and runs down; it lasts as long as the longest roll."""
    pawl = _ticks(4.3, lambda progress: 0.083 + 1.4 * max(0.12 - progress, 0) + 0.3 * max(progress - 0.65, 0),
                  lambda _: layer((0, 1, tap(between(700, 780))), (0.012, 0.3, clack(2100, 0.03))))
    return layer((0, 1.3, clack(520, 0.15)), (0.06, 1, pawl))


def prize():
    return _in_hall((0, 0.7, _run(band.chime, "G5 C6 G6 C7", 0.08, 0.2)), (0.15, 0.6, scatter(26, 0.9, coin)))


def rainbow():
    return _in_hall((0, 1, _run(band.chime, "C5 D5 E5 G5 A5 C6 D6 E6", 0.05, 0)), (0, 0.4, whoosh(0.5, 900, 5000)))


INTERFACE = {
    "Button.mp3": (lambda: layer((0, 1, tap(620)), (0.028, 0.3, tap(930))), -29.5),
    "key.wav": (lambda: tap(820), -30.5),
    "buttle.mp3": (lambda: layer((0, 1, tap(480)), (0, 0.4, clack(1500))), -29.5),
    "WeaponButton.mp3": (lambda: layer((0, 0.6, clack(1250, 0.05)), (0.04, 1, clack(780))), -28),
    "WeaponSelect.mp3": (lambda: layer((0, 0.3, whoosh(0.07, 900, 2000)), (0.045, 1, clack(1100))), -29),
    "PartnerSlide.mp3": (lambda: layer((0, 1, whoosh(0.2, 500, 1700, 900)), (0.15, 0.5, tap(520))), -25),
    "Tips.mp3": (prompt, -23),
    "headshot.mp3": (lambda: layer((0, 1, ring(0.4, hertz(key("E6")), (1, 1.5, 2, 3))), (0, 0.5, tap(660))), -22),
    "FightHP.mp3": (lambda: _in_hall((0, 0.8, clack(1200)), (0.03, 0.5, whoosh(0.3, 2500, 5000)),
                                     (0.15, 0.5, _run(band.chime, "E5 B5 E6", 0.09, 0.1))), -17),
    "ReadyStrat.mp3": (start, -17),
    "EndWin.mp3": (victory, -17),
    "EndLost.mp3": (defeat, -17),
    "EndRise.mp3": (count_up, -23.5),
    "EndScore.mp3": (stamp, -17),
    "LevelUp.mp3": (level_up, -17),
    "WeaponUnlock.mp3": (unlock, -17),
    "weaponUpgrade.mp3": (upgrade, -17),
    "LuckRoll.mp3": (reel, -23),
    "LuckReward.mp3": (prize, -17),
    "pop.ogg": (lambda: layer((0, 1, bubble(0.09, 420)), (0, 0.4, thump(0.04, 500, 200))), -24.5),
    "Props_Paint.ogg": (lambda: layer((0, 0.5, whoosh(0.16, 700, 2400)), (0.11, 1, splat(0.25, 1400))), -21),
    "Props_Rainbow.ogg": (rainbow, -17),
}
