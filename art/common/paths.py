"""Where recipes read and write."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"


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
