"""The text styles: the kit's own, and those that the label tables name in each language's folder."""

import json

from common.paths import asset
from kit.lettering import LANGUAGES
from kit.palette import BONE

_BONE = ["#FFFDF4", "#DDD3BC"]
_AMBER = ["#FFEDB0", "#F2A324"]
_RED = ["#FF9A78", "#D62B1E"]

# name: face, size, fill, outline
SHARED = {
    "title": ("display", 44, _BONE, 2.5),
    "heading": ("display", 32, _AMBER, 2),
    "caption": ("display", 36, _BONE, 2.5),
    "number": ("display", 30, _BONE, 2),
    "gold": ("display", 30, ["#FFF4BC", "#FFC22E"], 2),
    "green": ("display", 30, ["#DBF7A6", "#7FBF3F"], 2),
    "red": ("display", 30, _RED, 2),
    "body": ("body", 22, BONE, 1),
    "bold": ("bold", 22, BONE, 1.5),
    "small": ("body", 17, "#B9C2C6", 1),
    "wr_55": ("display", 150, _AMBER, 6),
    "wy_60": ("display", 150, _RED, 6),
}

# path: size, the languages that have it
LOCAL = {
    "fon2/wr_30": (30, "China Character English Japanese Spain Italy"),
    "fon2/wr_36": (36, " ".join(LANGUAGES)),
    "fon2/wr_45": (40, " ".join(LANGUAGES)),
    "fon2/ht_40": (40, "Character English Japanese France Portugal"),
    "allbuttonFont/ht_40": (40, "China Spain Italy German"),
    "allbuttonFont/wr_45": (40, "China"),
    "wr_30": (30, "English"),
    "wr_50": (36, "China Character Spain Italy German"),
    "wr_60": (30, "China Character Spain Italy France Portugal German"),
    "Font30": (30, "Japanese"),
    "Font50": (36, "English Japanese France"),
    "Font55": (30, "Japanese"),
}


def _write(name, face, size, fill, outline):
    style = {"face": face, "size": size, "fill": fill, "outline": outline, "outlineColor": "#14100C"}
    asset(f"CUI/game/Font/{name}.fnt").write_text(json.dumps(style) + "\n")


def bake_fonts():
    for name, style in SHARED.items():
        _write(name, *style)
    for name, (size, languages) in LOCAL.items():
        for language in languages.split():
            _write(f"{language}/{name}", "display", size, _BONE, 2.5)
