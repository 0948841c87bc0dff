"""Pictures of sounds, to judge a set at a glance."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import signal

from sound.dsp import RATE, decibels

_HEAT = np.array([(8, 10, 20), (40, 40, 110), (180, 40, 70), (242, 163, 36), (255, 255, 230)])


def portrait(sound, width, height):
    """A spectrogram from 40 Hz to 16 kHz, in octaves, above the waveform."""
    wave_height = height // 3
    mono = np.pad(sound.mean(axis=0), (256, 1024))
    window = 4096 if len(mono) > 10 * RATE else 512
    hop = min(max(len(mono) // width, 1), window)
    bins, _, spectrum = signal.stft(mono, RATE, nperseg=window, noverlap=window - hop, nfft=4096)
    rows = np.searchsorted(bins, np.geomspace(16000, 40, height - wave_height))
    heat = (decibels(np.abs(spectrum[rows])) + 90) / 70
    colours = np.dstack([np.interp(heat, np.linspace(0, 1, len(_HEAT)), channel) for channel in _HEAT.T])
    picture = Image.new("RGBA", (width, height), "black")
    picture.paste(Image.fromarray(colours.astype(np.uint8)).resize((width, len(rows))))
    pen, middle = ImageDraw.Draw(picture), height - wave_height / 2
    for x, column in enumerate(np.array_split(mono * wave_height / 2, width)):
        pen.line((x, middle - column.max(), x, middle - column.min()), "#7FBF3F")
    return picture
