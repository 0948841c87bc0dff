"""The intro of the first launch, and its skip button.

The pieces are the names of sets and people. They narrow the rendering; the rest comes from the last bake's renders.
"""

from PIL import Image

from allies.sitting import photograph
from common.paths import scratch
from common.pictures import pack, save_armature, save_jpeg, save_png
from intro import atmosphere, cast, dead, layers, story
from intro.reel import Reel
from kit.lettering import lettering
from kit.palette import Finish
from scenes.shot import Shot, passes_path, shoot
from scenes.textures import write_textures

FOLDER = "CUI/Plot"
NAME = "NewAnimation2"
BACKDROPS = ("bay", "leak", "wall", "street")
SETS = (*BACKDROPS, "ship", "quay", "leaves")
SKIP = ("跳过", "SKIP", "跳過", "スキップ", "OMITIR", "SALTA", "PASSER", "PULAR", "ÜBERSPRINGEN")


def _set(name, pieces):
    module = f"intro.sets.{name}"
    if not pieces or name in pieces or not passes_path(module).exists():
        return shoot(module)
    return Shot(passes_path(module))


def _people(pieces):
    renders, parts = scratch("intro"), {}
    for name, person, photos in (("soldier", cast.SOLDIER, cast.soldier_photos(renders)),
                                 ("gunman", cast.GUNMAN, cast.gunman_photos(renders))):
        if not pieces or name in pieces or not photos[-1].path.exists():
            photograph(person, photos)
        parts |= {photo.path.stem: layers.person(photo) for photo in photos}
    return parts


def _save_page(name, parts, width):
    """Answers the armature's entries for the pictures on the page."""
    page, rects = pack({part: image for part, (image, _) in parts.items()}, width, padding=4)
    save_png(page, f"{FOLDER}/{name}.png", density=1)
    return {part: {"file": f"{name}.png", "rect": rects[part], "pivot": list(map(float, parts[part][1]))}
            for part in parts}


def _save_pictures(sets, pieces):
    backdrops = {name: layers.backdrop(sets[name]) for name in BACKDROPS}
    pictures = {name: {"file": f"{name}.jpg"} for name in backdrops}
    for name, image in backdrops.items():
        save_jpeg(image, f"{FOLDER}/{name}.jpg")
    flats = {"black": "#000000", "paper": "#EFE8D8"}
    parts = {"ship": layers.afloat(sets["ship"]), "quay": layers.solid(sets["quay"]),
             "left leaf": layers.solid(sets["leaves"], -1), "right leaf": layers.solid(sets["leaves"], 1),
             "street blurred": layers.out_of_focus(backdrops["street"]),
             **{name: (Image.new("RGBA", (8, 8), colour), (2, 2)) for name, colour in flats.items()}}
    pictures |= _save_page("layers", parts | _people(pieces) | atmosphere.cutouts() | dead.cutouts(), 2048)
    for name in flats:
        # Stretched across the screen, a flat colour must not pick up the clear pixels round it.
        x, y, _, _ = pictures[name]["rect"]
        pictures[name]["rect"] = [x + 2, y + 2, 4, 4]
    return pictures


def _save_skip_button():
    """A plate that keeps its right edge where the layout puts it and grows to the left for a long word."""
    def backing(canvas):
        plate = canvas.box(3, cut=9)
        canvas.raised(plate, Finish.GUNMETAL, bevel=2)
        canvas.emboss(canvas.symbol("skip", canvas.width - 26, 25, 24), Finish.AMBER)

    lettering("ImageView/skip.png", SKIP, (186, 50), font_size=28, margin=46, backing=backing, widen=True)


def bake(pieces):
    write_textures()
    sets = {name: _set(name, pieces) for name in SETS}
    reel = Reel()
    for shot in story.SHOTS:
        shot(reel, sets)
    save_armature(reel.armature(NAME, _save_pictures(sets, pieces)), f"{FOLDER}/{NAME}.armature.json")
    _save_skip_button()
