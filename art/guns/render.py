"""Runs inside Blender: renders the named guns into a folder, in the views named, "display" (from the side) and
"hands" (in first person), separated by commas. "muzzles" only writes where in the hands each upgrade that goes on
the barrel ends, which "hands" writes as well."""

import json
import sys
from pathlib import Path

import bpy
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Matrix, Vector

from common import studio
from common.hardsurface import Model
from guns import hands, heavies, rifles, sidearms
from guns.catalogue import DISPLAY_DENSITY, DISPLAY_SIZE, FILE_PIXELS_PER_SCREEN_PIXEL, GUNS, STAGE

SAMPLES = 28
# A bake shares the machine, so it takes no more than this.
THREADS = 4
BARE = ("body", "action")
# In first person, in screen pixels. Barrels run through AIM, which puts their sights on the crosshair, and
# vanish well beyond it: that still reads as aiming there, and shows the gun's flank instead of its butt.
FOCAL_LENGTH = 1000
AIM = Vector((568, 280))
VANISHING_DISTANCE = 400


def build(name):
    model = Model()
    maker = next(getattr(module, name.lower()) for module in (sidearms, rifles, heavies)
                 if hasattr(module, name.lower()))
    hold = maker(model)
    hands.hold(model, hold)
    model.freeze()
    return model, hold


def show(model, groups, masks=()):
    """Renders only `groups`, of which `masks` merely hide what is behind them."""
    for group, parts in model.groups.items():
        for part in parts:
            part.hide_render, part.is_holdout = group not in groups, group in masks


def clear_lamps():
    for lamp in [thing for thing in bpy.data.objects if thing.type == "LIGHT"]:
        bpy.data.objects.remove(lamp)


def render_side(model, gun, folder):
    """The bare gun, then each upgrade as far as it shows on the look before it."""
    upgrades = [f"level{level}" for level in range(2, gun.upgrades + 2)]
    size = [round(side * DISPLAY_DENSITY) for side in DISPLAY_SIZE]
    centre, span = studio.frame(model.corners(*BARE, *upgrades), (0.16, -1, 0.14), size, margin=8, distance=2.2)
    clear_lamps()
    studio.lamp(centre, (-0.3 * span, -0.8 * span, 0.8 * span), studio.WARM, 3.6, softness=0.7)
    studio.lamp(centre, (0.1 * span, -1.2 * span, 0.16 * span), studio.WARM, 0.5, softness=0.35)
    studio.lamp(centre, (-0.2 * span, -span, 0.14 * span), "#E4EEFF", 0.9, softness=0.3)
    studio.lamp(centre, (0.7 * span, 0.5 * span, 0.8 * span), studio.COLD, 3.5)
    studio.lamp(centre, (0.3 * span, -0.3 * span, -span), studio.COLD, 0.7, softness=0.8)
    show(model, BARE)
    studio.shoot(folder / f"{gun.name}-level1.png")
    for index, upgrade in enumerate(upgrades):
        fitted = (*BARE, *upgrades[:index])
        show(model, (*fitted, upgrade), masks=fitted)
        studio.shoot(folder / f"{gun.name}-{upgrade}.png")


def aim_first_person(gun, hold):
    """Stands the eye so that the muzzle falls on its point of the screen."""
    muzzle = Vector(gun.muzzle_on_screen)
    beyond = (AIM - muzzle).normalized() * VANISHING_DISTANCE
    vanishing, spread = muzzle + beyond, hold.reach / FOCAL_LENGTH
    eye = Vector((hold.muzzle - hold.reach, -beyond.x * spread, beyond.y * spread))
    left, bottom, right, top = STAGE
    zoom = FILE_PIXELS_PER_SCREEN_PIXEL
    studio.camera(eye, eye + Vector((1, 0, 0)), FOCAL_LENGTH * zoom,
                  (round((right - left) * zoom), round((top - bottom) * zoom)),
                  ((vanishing.x - left) * zoom, (vanishing.y - bottom) * zoom))


def _on_the_bore(part, hold):
    """Whether a part surrounds the barrel's line and reaches past its end, as what is screwed onto it does."""
    corners = [part.matrix_world @ Vector(corner) for corner in part.bound_box]
    low, high = (Vector([pick(corner[axis] for corner in corners) for axis in range(3)]) for pick in (min, max))
    return low.y < 0 < high.y and low.z < 0 < high.z and high.x > hold.muzzle + 0.5


def write_muzzles(model, hold, gun, folder):
    """Where the flash leaves each upgrade that lengthens the barrel, such as a suppressor: the middle of its front
    end, in pixels of the first-person render from its top left."""
    scene = bpy.context.scene
    bpy.context.view_layer.update()
    width, height = scene.render.resolution_x, scene.render.resolution_y
    muzzles = {}
    for level in range(2, gun.upgrades + 2):
        ends = [max((part.matrix_world @ Vector(corner)).x for corner in part.bound_box)
                for part in model.parts(f"level{level}") if _on_the_bore(part, hold)]
        if ends:
            seen = world_to_camera_view(scene, scene.camera, Vector((max(ends), 0, 0)))
            muzzles[f"level{level}"] = [round(seen.x * width, 1), round((1 - seen.y) * height, 1)]
    (folder / f"{gun.name}-muzzles.json").write_text(json.dumps(muzzles, indent=1) + "\n")


def upgrade_layers(model, gun, state, folder, fitted):
    """Each upgrade of a view as far as it shows over `fitted` and the upgrades before it."""
    for level in range(2, gun.upgrades + 2):
        show(model, (*fitted, f"level{level}"), masks=fitted)
        studio.shoot(folder / f"{gun.name}-level{level}-{state}.png")
        fitted = (*fitted, f"level{level}")


def render_first_person(model, hold, gun, folder):
    """The gun at rest, and at the instant of a shot: lit by its own flash, its action cycling. Each is followed
    by its upgrades, which the game lays over it as the player buys them."""
    aim_first_person(gun, hold)
    write_muzzles(model, hold, gun, folder)
    clear_lamps()
    centre = (hold.muzzle * 0.4, 0, 0)
    # A key from the upper left; three lamps ahead, which graze the flank and the top; a fill from behind.
    studio.lamp(centre, (-10, 70, 90), studio.WARM, 3.0)
    studio.lamp(centre, (100, 50, -22), studio.SUNSET, 0.25, softness=0.25)
    studio.lamp(centre, (50, -80, 60), studio.COLD, 4.0)
    studio.lamp(centre, (100, -38, 30), studio.COLD, 0.5, softness=0.3)
    studio.lamp(centre, (-100, 10, 10), studio.COLD, 0.5)
    studio.lamp(centre, (100, 36, -8), "#DCE8FF", 0.3, softness=0.2)
    show(model, (*BARE, "hands"))
    studio.shoot(folder / f"{gun.name}-rest.png")
    upgrade_layers(model, gun, "rest", folder, (*BARE, "hands"))

    cycle = Matrix.Rotation(0.5, 4, "X") if hold.support else Matrix.Translation((-3.2, 0, 0))
    for part in model.parts("action", *hold.riding):
        part.matrix_world = cycle @ part.matrix_world
    studio.lamp(centre, (hold.muzzle * 0.6 + 12, 22, 16), "#FFA040", 3.2)
    show(model, (*BARE, "hands"))
    studio.shoot(folder / f"{gun.name}-shot.png")
    upgrade_layers(model, gun, "shot", folder, (*BARE, "hands"))


def main(folder, views, *names):
    studio.open_studio(SAMPLES)
    bpy.context.scene.render.threads_mode, bpy.context.scene.render.threads = "FIXED", THREADS
    for name in names:
        model, hold = build(name)
        if "display" in views.split(","):
            render_side(model, GUNS[name], Path(folder))
        if "hands" in views.split(","):
            render_first_person(model, hold, GUNS[name], Path(folder))
        elif "muzzles" in views.split(","):
            aim_first_person(GUNS[name], hold)
            write_muzzles(model, hold, GUNS[name], Path(folder))


main(*sys.argv[sys.argv.index("--") + 1:])
