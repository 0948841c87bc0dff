"""Where recipes read and write."""

import os
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
# MARROWGATE_ASSETS sends a bake elsewhere, so that it can be compared with what is committed.
ASSETS = Path(os.environ.get("MARROWGATE_ASSETS") or ART.parent / "assets")


def asset(relative):
    """The full path of an asset, with its folder made."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def scratch(recipe):
    """A recipe's folder for renders and contact sheets, which are never committed."""
    path = ART.parent / "build" / "art" / recipe
    path.mkdir(parents=True, exist_ok=True)
    return path
