"""The monsters: twelve armatures on one atlas page, and the hit outlines traced from their poses.

Pieces are model names ("monster1", "dog1"). They narrow the rendering; the rest comes from the last bake's renders.
"""

import multiprocessing

from PIL import ImageDraw

from common.figures.cutouts import load_cutout, render_cutouts
from common.paths import scratch
from common.pictures import contact_sheet, pack, save_armature, save_png
from monsters import animation, drawing, tracing
from monsters.cast.diver import DIVER, WRECKER
from monsters.cast.docker import DOCKER
from monsters.cast.fishwife import FISHWIFE
from monsters.cast.flyers import FLYER_SIZE, FLYERS
from monsters.cast.hound import HOUND
from monsters.cast.nurse import NURSE
from monsters.cast.sailor import SAILOR
from monsters.fitting import fitted_poses
from monsters.targets import BOUNDS, fixed_outline, head_centres

FOLDER = "CUI/Armature"
ATLAS = "monsters.png"
ATLAS_SIZE = (4096, 2048)
WALKERS = (DOCKER, SAILOR, FISHWIFE, NURSE, HOUND, DIVER, WRECKER)
# Models that the game loads but never shows: whose pictures they borrow, and whose whole armature.
BORROWED_PARTS = {"boss2": "boss1"}
DOUBLES = {"monster3": "monster12", "monster4": "monster13"}


def bake(pieces):
    sculpted = [model for model in WALKERS + FLYERS if model.model not in BORROWED_PARTS]
    cutouts = {model.model: _cutouts(model, model.model in pieces or not pieces) for model in sculpted}
    cutouts |= {borrower: cutouts[lender] for borrower, lender in BORROWED_PARTS.items()}
    with multiprocessing.Pool(4) as pool:
        results = pool.starmap(_pose_walker, [(walker, cutouts[walker.model]) for walker in WALKERS])
    results += [_pose_flyer(flyer, cutouts[flyer.model]) for flyer in FLYERS]
    models = [model.model for model in WALKERS + FLYERS]
    clips = {model: result[0] for model, result in zip(models, results)}
    _save_armatures(clips, cutouts)
    tracing.write_header({model: result[1] for model, result in zip(models, results) if result[1]})


def _cutouts(model, render):
    folder = scratch(f"monsters/{model.model}")
    if render or not all((folder / f"{name}.png").exists() for name in model.parts):
        render_cutouts(model.parts, folder, drawing.DENSITY)
    return {name: drawing.tint_ready(load_cutout(folder, name, drawing.DENSITY)) for name in model.parts} | {
        "shadow": drawing.contact_shadow()}


def _pose_walker(walker, cutouts):
    """Answers a walker's clips and outlines, and leaves a contact sheet of both."""
    poses = fitted_poses(walker, cutouts)
    outlines, sheet = {}, {}
    for number, pose in poses.items():
        bones = walker.rig.place(pose)
        mask = drawing.silhouette(bones, cutouts)
        outlines[number] = (fixed_outline(walker.model, number) or outlines.get(dict(walker.same_outline).get(number))
                            or tracing.trace(mask, BOUNDS[walker.model][number - 1]))
        sheet[f"{number}: overlap {tracing.overlap(mask, outlines[number]):.2f}"] = _proof(
            bones, cutouts, outlines[number], head_centres(walker.model)[number - 1])
    clips = animation.walker_clips(walker, poses)
    sheet |= {f"death {frame}": drawing.draw(bones, cutouts)
              for frame, bones in list(enumerate(clips["Death_action"].frames))[1::7]}
    contact_sheet(sheet, scratch("monsters") / f"{walker.model}.png", columns=7, cell=(280, 310))
    return clips, [None if fixed_outline(walker.model, number) else outline for number, outline in outlines.items()]


def _proof(bones, cutouts, outline, head):
    image = drawing.draw(bones, cutouts)
    left, _, _, top = drawing.WINDOW
    pen = ImageDraw.Draw(image)
    pen.polygon([(x - left, top - y) for x, y in outline], outline="#7FBF3F")
    pen.regular_polygon((head[0] - left, top - head[1], 3), 4, fill="#FF00FF")
    return image


def _pose_flyer(flyer, cutouts):
    """No shot tests a flyer's outlines, so each is simply a frame of its flight, stretched to that pose's bounds."""
    clips = flyer.clips()
    flight, all_bounds = clips["Walk_action"].frames, BOUNDS.get(flyer.model, ())
    outlines = []
    for index, bounds in enumerate(all_bounds):
        mask = drawing.silhouette(flight[index * len(flight) // len(all_bounds)], cutouts)
        fixed = fixed_outline(flyer.model, index + 1)
        outlines.append(None if fixed else tracing.trace(drawing.stretched(mask, bounds), bounds, 15))
    return clips, outlines


def _save_armatures(clips, cutouts):
    def key(model, picture):
        return picture if picture == "shadow" else f"{BORROWED_PARTS.get(model, model)}/{picture}"

    shown = {model: {bone.picture for clip in own.values() for frame in clip.frames for bone in frame.values()}
             for model, own in clips.items()}
    page, rects = pack({key(model, name): cutouts[model][name].image for model in shown for name in shown[model]},
                       ATLAS_SIZE[0])
    assert page.height <= ATLAS_SIZE[1], "the parts no longer fit one page"
    save_png(page, f"{FOLDER}/{ATLAS}", drawing.DENSITY)
    flying = [flyer.model for flyer in FLYERS]
    for model, own in clips.items():
        pictures = {name: {"file": ATLAS, "rect": rects[key(model, name)], "pivot": cutouts[model][name].pivot}
                    for name in sorted(shown[model])}
        size = (FLYER_SIZE, FLYER_SIZE) if model in flying else _standing_size(model)
        for name in filter(None, (model, DOUBLES.get(model))):
            save_armature(animation.armature(f"pelterno_{name}", size, own, pictures),
                          f"{FOLDER}/pelterno_{name}.armature.json")


def _standing_size(model):
    left, right, _, top = BOUNDS[model][0]
    return right - left, top
