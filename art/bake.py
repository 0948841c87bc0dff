"""Bakes assets/ from the recipes in this folder: `./run art [NAME [PIECE...]]`.

`./run art --check [NAME...]` bakes instead into a scratch folder and compares; see check.py.

A recipe is a folder with a bake.py whose `bake(pieces)` writes its assets. `pieces` narrows the work
to the named ones; an empty list means all of them.
"""

import importlib
import sys
from pathlib import Path

# These recipes read what others have baked, so they come last.
LAST = ("intro",)


def main(arguments):
    if arguments[:1] == ["--check"]:
        sys.exit(importlib.import_module("check").main(arguments[1:]))
    recipes = sorted(path.parent.name for path in Path(__file__).parent.glob("*/bake.py"))
    if arguments and arguments[0] not in recipes:
        sys.exit(f"No recipe '{arguments[0]}'. There are: {', '.join(recipes)}")
    for name in arguments[:1] or sorted(recipes, key=lambda name: name in LAST):
        print(f"Baking {name}", flush=True)
        importlib.import_module(f"{name}.bake").bake(arguments[1:])


if __name__ == "__main__":
    main(sys.argv[1:])
