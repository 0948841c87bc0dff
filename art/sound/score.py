"""Notation, and the circular tape that a loop is recorded on.

A line is notes such as "F#4:1.5": a pitch, or "r" for a rest, and its beats (one when left out). Bar lines "|" are
checked. A chord is a root with "m" or "7" after it. A drum pattern has a character a step: "X" loud, "x" soft.
"""

import numpy as np
from scipy import fft

from sound.dsp import between, gain, room, samples

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_STROKES = {"X": 0, "x": -7}
_TAKES = 3  # How many recordings of each note take turns.


def _semitone(name):
    return _LETTERS[name[0]] + name.count("#") - name.count("b")


def key(note):
    """The number of a note such as "Bb3", in semitones, with middle C at 60."""
    return _semitone(note) + 12 * (int(note[-1]) + 1)


def hertz(number):
    return 440 * 2 ** ((number - 69) / 12)


def root(chord, lowest):
    """The chord's root in the octave from the note `lowest` up."""
    return key(lowest) + (_semitone(chord) - key(lowest)) % 12


def intervals(chord):
    return (0, 3, 7) if chord.endswith("m") else (0, 4, 7, 10) if chord.endswith("7") else (0, 4, 7)


def voicing(chord, lowest):
    """The chord folded into the octave from `lowest` up, so that its voices move little between chords."""
    return sorted(key(lowest) + (_semitone(chord) + step - key(lowest)) % 12 for step in intervals(chord))


class Tape:
    """A stereo loop: whatever rings past its end, reverberation included, sounds on at its start."""

    def __init__(self, tempo, meter, bars):
        self.beat = 60 / tempo
        self.meter = meter
        self._dry = np.zeros((2, samples(bars * meter * self.beat)))
        self._send = np.zeros(self._dry.shape[1])

    def record(self, sound, bar, beat, pan, wet):
        start = samples((bar * self.meter + beat) * self.beat)
        span = np.arange(start, start + len(sound)) % len(self._send)
        angle = (pan + 1) * np.pi / 4
        self._dry[0, span] += np.cos(angle) * sound
        self._dry[1, span] += np.sin(angle) * sound
        self._send[span] += wet * sound

    def mix(self, hall_seconds):
        length = len(self._send)
        return self._dry + fft.irfft(fft.rfft(self._send) * fft.rfft(room(hall_seconds), length), length)


class Player:
    """An instrument at its place in the mix. `level` and each `accent` are in decibels; bars count from 0."""

    def __init__(self, tape, instrument, level, pan=0, wet=0.3):
        self._tape, self._instrument, self._level, self._pan, self._wet = tape, instrument, level, pan, wet
        self._takes = {}

    def play(self, bar, beat, *arguments, accent=0):
        take = (int(between(0, _TAKES)), *arguments)
        if take not in self._takes:
            self._takes[take] = self._instrument(*arguments)
        level = gain(self._level + accent + between(-0.8, 0.8))
        self._tape.record(level * self._takes[take], bar, beat + between(0, 0.012), self._pan, self._wet)

    def notes(self, bar, beat, numbers, beats, accent=0):
        for number in numbers:
            self.play(bar, beat, hertz(number), beats * self._tape.beat, accent=accent)

    def line(self, first_bar, text, shift=0, accent=0):
        for bar, measure in enumerate(text.split("|"), first_bar):
            beat = 0
            for word in measure.split():
                note, _, length = word.partition(":")
                beats = float(length or 1)
                if note != "r":
                    self.notes(bar, beat, [key(note) + shift], beats, accent)
                beat += beats
            if beat != self._tape.meter:
                raise ValueError(f"'{measure}' has {beat} beats")

    def drum(self, bars, pattern, accent=0, crescendo=0):
        """Repeats a bar's pattern, growing by `crescendo` decibels in each bar."""
        for bar in bars:
            for step, stroke in enumerate(pattern):
                if stroke in _STROKES:
                    along = step / len(pattern)
                    self.play(bar, along * self._tape.meter, accent=accent + _STROKES[stroke] + crescendo * along)
