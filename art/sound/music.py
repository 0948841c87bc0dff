"""The three loops."""

from sound import instruments as band
from sound.score import Player, Tape, intervals, root, voicing

_DUSK_THEME = ("A3:1.5 D4:.5 F4:1.5 E4:.5 | D4:3 r:.5 C4:.5 | Bb3:1.5 D4:.5 G4:1.5 F4:.5 | E4:3 r |"
               "A3:1.5 D4:.5 F4 G4 | A4:2 C5 A4 | G4:1.5 F4:.5 Eb4 D4 | C#4:3 r")
_DUSK_ANSWER = ("D5:2 Bb4 G4 | A4:1.5 G4:.5 F4:2 | F5:2 D5 Bb4 | C5:1.5 Bb4:.5 A4:2 |"
                "Bb4 D5 G5:1.5 F5:.5 | F5 E5 D5 A4 | Bb4:1.5 G4:.5 Eb4 G4 | E4:2 C#4 r")
_DUSK_COUNTER = "G3:2 Bb3:2 | D4:2 A3:2 | Bb3:2 D4:2 | F4:2 C4:2 | D4:2 Bb3:2 | A3:2 F3:2 | G3:2 Bb3:2 | A3:4"
_DUSK_ECHO = "A4:1.5 D5:.5 F5:1.5 E5:.5 | D5:3 r | Bb4:1.5 D5:.5 G5:1.5 F5:.5 | E5:2 C#5:2"


def harbour_at_dusk():
    """The menu, in D minor: the harbour alone, a cello's theme, a fuller answer, and the theme's echo on a guitar."""
    chords = "Dm Dm  Dm Bb Gm A Dm F Eb A  Gm Dm Bb F Gm Dm Eb A  Dm Bb Gm A".split()
    theme, answer, echo = 2, 10, 18
    tape = Tape(tempo=72, meter=4, bars=len(chords))
    picking = [Player(tape, band.guitar, -11, pan, 0.45) for pan in (-0.5, -0.2)]
    strings = [Player(tape, band.strings, -21, pan, 0.7) for pan in (-0.7, 0.1, 0.7)]
    bass = Player(tape, band.bass, -18, wet=0.05)
    for bar, chord in enumerate(chords):
        swell = 4 if answer <= bar < echo else 0 if theme <= bar < answer else -2
        third = intervals(chord)[1]
        for step, rise in enumerate((0, 7, 12, 12 + third, 19, 12 + third, 12, 7)):
            picking[step % 2].notes(bar, step / 2, [root(chord, "G2") + rise], 1, swell / 2 - 3 * (step % 2))
        for desk, number in zip(strings, voicing(chord, "F3")):
            desk.notes(bar, 0, [number, number + 12] if swell > 0 else [number], 4, swell)
        bass.notes(bar, 0, [root(chord, "A1")], 4, swell / 2)

    cello = Player(tape, band.cello, -7, 0.2, 0.5)
    cello.line(theme, _DUSK_THEME)
    cello.line(answer, _DUSK_ANSWER, accent=1)
    Player(tape, band.brass, -16, -0.4, 0.8).line(answer, _DUSK_COUNTER)
    Player(tape, band.guitar, -6, 0.35, 0.7).line(echo, _DUSK_ECHO)

    drum = Player(tape, band.war_drum, -13, wet=0.6)
    drum.drum(range(theme + 4, answer), "X.......", -4)
    drum.drum(range(answer, echo), "X..xX..x")
    Player(tape, band.cymbal_swell, -25, 0.3, 0.6).play(answer - 1, 0.9)
    buoy = Player(tape, band.bell, -14, 0.65, 0.9)
    for bar in (0, answer + 1, echo):
        buoy.line(bar, "D5:2.5 D5:1.5")
    Player(tape, band.foghorn, -12, -0.6, 1).line(0, "r:2 A2:2 | D2:4")
    for bar in range(0, len(chords), 2):
        Player(tape, band.surf, -21, 0.7 if bar % 4 else -0.7).play(bar, 1, 8)
    return tape.mix(hall_seconds=3.6)


_RIFF = ("E2:.5 E2:.25 E2:.25 E2:.25 E2:.25 G2:.75 E2:.25 E2:.25 E2:.25 F2 |"
         "E2:.5 E2:.25 E2:.25 E2:.25 E2:.25 Bb2:.75 A2:.75 G2:.5 F2:.5")
_STAND_THEME = ("E4:1.5 B3:.5 E4 F#4 | G4:3 F#4:.5 E4:.5 | G4:1.5 E4:.5 C4 E4 | F#4:3 r |"
                "E4:1.5 B3:.5 E4 G4 | C5:2 B4 G4 | A4:1.5 G4:.5 F4 A4 | F#4:2 D#4:2")
_STAND_CLIMAX = ("C5:1.5 B4:.5 A4 E4 | G4:1.5 A4:.5 B4:2 | E5:1.5 D5:.5 C5 G4 | A4:1.5 B4:.5 D5:2 |"
                 "E5:1.5 D5:.5 C5 A4 | B4:1.5 A4:.5 G4 E4 | F4 A4 C5 A4 | B4:3 r")


def last_stand():
    """The fight, in E minor: a riff, the horns' theme, a breakdown on drums and scrap, and a climax."""
    chords = ("Em " * 8 + "Em Em C D Em C F B  Em Em F Em Em F F B  Am Em C D Am Em F B").split()
    riff, theme, breakdown, climax = (range(start, start + 8) for start in (0, 8, 16, 24))
    tape = Tape(tempo=140, meter=4, bars=len(chords))
    guitars = [Player(tape, band.power_chord, -12, pan, 0.1) for pan in (-0.8, 0.8)]
    bass = Player(tape, band.bass, -14, wet=0)
    violins = Player(tape, band.spiccato, -13, 0.4, 0.4)
    pad = Player(tape, band.strings, -19, -0.4, 0.6)
    for bar in riff[::2]:
        bass.line(bar, _RIFF, shift=-12)
        for guitar in guitars:
            guitar.line(bar, _RIFF)
    for bar, chord in enumerate(chords):
        if bar >= riff[4]:
            low, middle, high = voicing(chord, "B4" if bar in climax else "E4")
            for step, number in enumerate((high, low, middle) * 4 + (high, middle, low, middle)):
                violins.notes(bar, step / 4, [number], 0.25, -4 if step % 3 else 0)
        if bar in breakdown or bar in climax:
            pad.notes(bar, 0, voicing(chord, "G3"), 4)
        if bar not in riff:
            for step in range(8):
                bass.notes(bar, step / 2, [root(chord, "E1")], 0.5, -4 if bar in breakdown else 0)
        if bar in theme or bar in climax:
            for beat, beats in ((0, 1), (1, 0.25), (1.25, 0.25), (1.5, 1), (2.5, 0.25), (2.75, 0.25), (3, 1)):
                for guitar in guitars:
                    guitar.notes(bar, beat, [root(chord, "E2")], beats, -2)

    horns = Player(tape, band.brass, -8, -0.1, 0.45)
    horns.line(theme[0], _STAND_THEME)
    horns.line(breakdown[4], "E3:4 | F3:4 | A3:4 | B3:4", accent=-3)
    horns.line(climax[0], _STAND_CLIMAX)
    horns.line(climax[0], _STAND_CLIMAX, shift=-12, accent=-5)
    _fight_drums(tape, [*riff, *theme, *climax], breakdown)
    return tape.mix(hall_seconds=1.9)


def _fight_drums(tape, driving, breakdown):
    grooves = [bar for bar in driving if bar % 8 != 7]
    fills = [bar for bar in driving if bar % 8 == 7]
    Player(tape, band.kick, -7, wet=0.03).drum(driving, "X..x..X.X.x...x.")
    Player(tape, band.hat, -16, 0.45, 0.1).drum(driving, "X.xxX.x.X.xxX.xx")
    snare = Player(tape, band.snare, -6, wet=0.3)
    snare.drum(grooves, "....X.......X...")
    snare.drum(fills, "....X...XxxXxxXX")
    snare.drum(breakdown[-1:], "X" * 16, accent=-15, crescendo=14)
    toms = Player(tape, band.tom, -11, -0.45, 0.35)
    toms.drum(fills, "......XX..X..X.X")
    toms.drum(breakdown[2:], "..x.xx.X..x.Xx.x")
    war_drums = Player(tape, band.war_drum, -7, 0.2, 0.45)
    war_drums.drum(breakdown, "X..x..X...X.....")
    war_drums.drum(grooves[::2], "X.......")
    Player(tape, band.anvil, -12, 0.6, 0.5).drum([*breakdown, *driving[-8:]], "....X..x....X...")
    Player(tape, band.cymbal, -15, -0.4).drum(driving[::4], "X")
    Player(tape, band.cymbal_swell, -16, 0.4).play(breakdown[-2], 1.9)


_WHEEL_THEME = ("G4 C5 Eb5 | G5:1.5 F#5:.5 G5 | Ab5 G5 F#5 | G5:2 r | F5:1.5 E5:.5 F5 | D5 B4 G4 | Eb5:1.5 D5:.5 C5 |"
                "G4:2 r | G4 C5 Eb5 | G5:1.5 Ab5:.5 Bb5 | Ab5 G5 F5 | C5:2 Db5 | Eb5:1.5 D5:.5 C5 | D5 Ab4 B4 |"
                "C5:.5 B4:.5 C5 Eb5 | C5:2 r")
_WHEEL_TRIO = ("C4:2 Eb4 | Ab4:2 G4 | G4:2 F#4 | G4:3 | F4:2 D4 | Bb3 D4 Ab4 | G4:3 | Eb4:2 r |"
               "F4:2 Ab4 | C5:2 B4 | C5:2 G4 | Eb4:3 | D4 F#4 A4 | C5:2 A4 | B4 Bb4 A4 | Ab4 G4 r")


def crooked_wheel():
    """The lottery, a waltz in C minor: a calliope's tune, a leering trio on a muted horn, and the tune with bells."""
    tune = "Cm Cm Cm Cm G7 G7 Cm Cm Cm C7 Fm Fm Cm G7 Cm Cm "
    chords = (tune + "Ab Ab Eb Eb Bb7 Bb7 Eb Eb Fm Fm Cm Cm D7 D7 G7 G7 " + tune).split()
    trio, reprise = 16, 32
    tape = Tape(tempo=168, meter=3, bars=len(chords))
    tuba = Player(tape, band.tuba, -6, -0.1, 0.15)
    accordion = Player(tape, band.accordion, -14, -0.55)
    bells = Player(tape, band.chime, -13, 0.65, 0.5)
    for bar, chord in enumerate(chords):
        in_trio = trio <= bar < reprise
        on_fifth = bar % 2 and chord == chords[bar - 1]
        tuba.notes(bar, 0, [root(chord, "C2") - (5 if on_fifth else 0)], 0.9)
        for beat in (0.94, 2.03):  # The second beat comes early and the third late, which makes it lurch.
            accordion.notes(bar, beat, voicing(chord, "G3"), 0.5, -3 if in_trio else 0)
        if in_trio and bar % 4 == 3:
            for step, number in enumerate(voicing(chord, "G5")):
                bells.notes(bar, 1 + step / 2, [number], 0.5)

    calliope = Player(tape, band.calliope, -10, 0.2, 0.4)
    horn = Player(tape, band.muted_horn, -4, -0.2, 0.35)
    calliope.line(0, _WHEEL_THEME)
    horn.line(trio, _WHEEL_TRIO)
    calliope.line(reprise, _WHEEL_THEME)
    horn.line(reprise, _WHEEL_THEME, shift=-12, accent=-6)
    bells.line(reprise, _WHEEL_THEME, shift=12)

    outer = [*range(trio), *range(reprise, len(chords))]
    Player(tape, band.kick, -15).drum(outer, "X..")
    Player(tape, band.snare, -20, 0.3).drum(outer, "..x.Xx")
    Player(tape, band.woodblock, -20, 0.5).drum(range(trio, reprise), ".Xx")
    Player(tape, band.cymbal, -20, -0.4).drum((0, trio, reprise, reprise + 8), "X")
    return tape.mix(hall_seconds=1.7)


LOOPS = {"mainbgSound.mp3": harbour_at_dusk, "mainfightSound.mp3": last_stand, "LuckBG.mp3": crooked_wheel}
