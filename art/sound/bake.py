"""Every sound and the music, all synthesised. Pieces: guns, voices, foley, interface, music, or a file's name."""

from common.paths import scratch
from common.pictures import contact_sheet
from sound.dsp import RATE, decibels, reseed
from sound.foley import FOLEY
from sound.gunfire import REPORTS
from sound.interface import INTERFACE
from sound.mastering import encode, encode_loop, loudest_moment, master_effect, master_loop
from sound.music import LOOPS
from sound.proofs import portrait
from sound.voices import VOICES

_MUSIC_LOUDNESS = -25

# Each group is {file name: (what makes the sound, its loudness in decibels below full scale)}.
GROUPS = {
    "guns": {name: (report, report.loudness) for name, report in REPORTS.items()},
    "voices": VOICES,
    "foley": FOLEY,
    "interface": INTERFACE,
    "music": {name: (compose, _MUSIC_LOUDNESS) for name, compose in LOOPS.items()},
}


def _bake_group(group, names):
    master, write = (master_loop, encode_loop) if group == "music" else (master_effect, encode)
    columns, size = (1, (1800, 330)) if group == "music" else (6, (300, 200))
    proofs = {}
    for name in names:
        make, loudness = GROUPS[group][name]
        reseed(name)
        sound = master(make(), loudness)
        write(sound, name)
        figures = f"{sound.shape[1] / RATE:.2f}s loud {loudest_moment(sound):.0f} peak {decibels(abs(sound).max()):.0f}"
        proofs[f"{name} {figures}"] = portrait(sound, *size)
    contact_sheet(proofs, scratch("sound") / f"{group}.png", columns, (size[0] + 10, size[1] + 30))


def bake(pieces):
    for group, sounds in GROUPS.items():
        names = [name for name in sounds if not pieces or group in pieces or name in pieces]
        if names:
            _bake_group(group, names)
