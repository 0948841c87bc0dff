"""Every sound and the music, all synthesised. Pieces: guns, voices, foley, interface, music, or a file's name."""

from common.paths import scratch
from common.pictures import contact_sheet
from sound.dsp import RATE, reseed
from sound.foley import FOLEY
from sound.gunfire import REPORTS
from sound.interface import INTERFACE
from sound.mastering import CEILING, SOFT_CEILING, encode, encode_loop, master_effect, master_loop, measured, up_to
from sound.music import LOOPS
from sound.proofs import portrait
from sound.voices import VOICES

_MUSIC_LOUDNESS = -16
# What is heard over the music, and peaks as high as a file may; everything else keeps under them.
_LOUDEST = {*REPORTS, "FightBoom.mp3", "Props_Bomb.ogg"}
_NEAR_CEILING = 0.15  # How far under the ceiling in dB that those may peak.

# Each group is {file name: (what makes the sound, its integrated loudness in LUFS)}.
GROUPS = {
    "guns": {name: (report, report.loudness) for name, report in REPORTS.items()},
    "voices": VOICES,
    "foley": FOLEY,
    "interface": INTERFACE,
    "music": {name: (compose, _MUSIC_LOUDNESS) for name, compose in LOOPS.items()},
}


def _bake_group(group, names):
    columns, size = (1, (1800, 330)) if group == "music" else (6, (300, 200))
    proofs = {}
    for name in names:
        make, loudness = GROUPS[group][name]
        reseed(name)
        if group == "music":
            sound = master_loop(make(), loudness)
            encode_loop(sound, name)
        else:
            ceiling = CEILING if name in _LOUDEST else SOFT_CEILING
            sound = master_effect(make(), loudness, ceiling)
            if name in _LOUDEST:
                sound = up_to(sound, ceiling)
            encode(sound, name, ceiling, _NEAR_CEILING if name in _LOUDEST else None)
        loudness, peak = measured(name)
        figures = f"{sound.shape[1] / RATE:.2f}s {loudness:.1f} LUFS peak {peak:.2f}"
        print(f"  {name} {figures}", flush=True)
        proofs[f"{name} {figures}"] = portrait(sound, *size)
    contact_sheet(proofs, scratch("sound") / f"{group}.png", columns, (size[0] + 10, size[1] + 30))


def bake(pieces):
    for group, sounds in GROUPS.items():
        names = [name for name in sounds if not pieces or group in pieces or name in pieces]
        if names:
            _bake_group(group, names)
