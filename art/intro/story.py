"""The four shots. Places count from the middle of a shot's backdrop, in its pixels."""

import numpy as np

from allies.posing import carried, gun_place
from intro import atmosphere as air
from intro import cast, dead
from intro.reel import FRAMES, keys, sized, travel

MAN = 1.85  # Metres.


def spot(shot, point):
    """Where a point of a set appears, and the pixels that a metre takes there."""
    column, row, depth = shot.view.project(point)
    return np.array((column - shot.view.width / 2, shot.view.height / 2 - row)), shot.view.focal / depth


def living_lights(reel, shot):
    """Makes the fires of a set flicker, and its beacons and tanks throb."""
    for effect in shot.effects:
        at, metre = spot(shot, effect["point"])
        if effect["kind"] == "fire":
            size = effect["size"] * metre
            air.flicker(reel, "fire", at + (0, size * 0.6), size * 3.5)
            air.plume(reel, "fire", at, (0, size * 2), (size * 0.9, size * 0.3), 40, 4, 0.9, (size / 5, 0), light=True)
        elif effect.get("colour") == air.GLOWS["alarm"]:
            air.pulse(reel, "alarm", at, effect["radius"] * metre * 2.4, 50, 0, 0.9, start=25 * (at[0] > 0))
        elif effect.get("colour") == air.GLOWS["toxic"]:
            air.pulse(reel, "toxic", at, effect["radius"] * metre * 2, 90, 0.05, 0.5, start=reel.random.integers(45))


def walker(reel, shot, model, acts, *stops, flip=False):
    """A monster that crosses the ground of a set through (frame, x, y) stops."""
    track = []
    for frame, x, y in stops:
        at, metre = spot(shot, (x, y, 0))
        scale = metre * MAN / dead.HEIGHT
        track.append({"frame": frame, "x": at[0], "y": at[1], "scaleX": -scale if flip else scale, "scaleY": scale})
    dead.actor(reel, model, acts, track=track)


def arrival(reel, sets):
    """The Perpetua steams in with her twelve tanks."""
    with reel.shot([(0, 14, -16, 0.89), (FRAMES, 0, -10, 0.97)]):
        with reel.layer():
            reel.bone("bay")
            air.bank(reel, "mist", -92, 34, 0.3)
        with reel.layer(1.7), reel.group(track=travel((0, -120, 3), (FRAMES, 0, -2), ease="out")
                                         + sized((0, 0.86), (FRAMES, 0.94), ease="out")):
            air.plume(reel, "smoke", spot(sets["ship"], (-31.8, 104, 25))[0], (-230, 120), (16, 95), count=10)
            reel.bone("ship")
            living_lights(reel, sets["ship"])
            air.plume(reel, "mist", spot(sets["ship"], (24, 76, 0.3))[0], (-330, 8), (10, 20), 130, 14, 0.9, (4, 1))
        with reel.layer(2):
            air.bank(reel, "mist", -178, 46, 0.2, -90)
            for x, y, size in ((260, 190, 20), (330, 215, 15), (400, 170, 17), (560, 120, 34)):
                air.bird(reel, (x, y), (x - size * 16, y + 30), size)
        with reel.layer(2.2):
            reel.bone("quay", (6, -6))


def leak(reel, sets):
    """Tank seven splits, and those who died of it get up again."""
    dock = sets["leak"]
    tear = spot(dock, (2.1, 8, 1.4))[0]
    with reel.shot([(0, 150, -10, 1.25), (150, 0, -24, 0.92), (FRAMES, -20, -20, 0.98)], jolts=[(262, 9)]):
        with reel.layer():
            reel.bone("leak")
            living_lights(reel, dock)
            air.flicker(reel, "toxic", tear, 260, 0.25)
            air.plume(reel, "gas", tear, (-300, 170), (35, 190), 190, 9, 0.3, light=True)
            for model, x, y, start in ((dead.FISHWIFE, -1.2, 10.5, 135), (dead.NURSE, -2.4, 8, 100),
                                       (dead.SAILOR, 0.2, 6.6, 62)):
                walker(reel, dock, model, [dead.rise(start), dead.walk(start + 80, 0.8)], (start + 80, x, y),
                       (FRAMES, x * 0.95, y - 1.1))
            air.bank(reel, "gas", -235, 85, 0.3, -80)
            air.embers(reel, "toxic", tear - (60, 170), (150, 30))
        with reel.layer(1.6):
            dead.actor(reel, dead.DOCKER, [dead.walk(0, 0), dead.lunge(240, 0.2)], scale=5.2,
                       track=travel((240, -380, -1620), (266, -250, -900), (FRAMES, -230, -910), ease="out"))


def quarantine(reel, sets):
    """The army shuts the gate on the town."""
    wall, slam = sets["wall"], 232
    with reel.shot([(0, 0, 0, 0.88), (slam, 0, 6, 0.97), (FRAMES, 0, 0, 1.0)], jolts=[(slam, 12), (slam + 8, 5)]):
        with reel.layer():
            reel.bone("wall")
            living_lights(reel, wall)
            for index, (x, y) in enumerate(((1.9, 25), (-2.3, 24), (-0.6, 23), (2.5, 22), (-1.6, 21), (0.6, 20))):
                walker(reel, wall, dead.MODELS[index % 4], [dead.walk(-17 * index)], (0, x, y),
                       (slam, x * 0.85, y - 3.4), flip=index > 3)
            for side, leaf in ((-1, "left leaf"), (1, "right leaf")):
                reel.bone(leaf, track=keys("x", (60, side * 215), (slam, 0), ease="in")
                          + keys("x", (slam + 4, side * 4), (slam + 9, 0)))
            foot = spot(wall, (0, 16, 0))[0]
            for way in (-1, 0, 1):
                reel.bone("mist", track=travel((slam, *foot), (FRAMES, foot[0] + way * 190, foot[1] + 24), ease="out")
                          + sized((slam, 0.5), (FRAMES, 2), ease="out")
                          + keys("opacity", (slam - 1, 0), (slam + 2, 0.7), (FRAMES, 0.1)))
            for side, angles in ((-1, (24, 48, 30)), (1, (132, 158, 148))):
                air.searchlight(reel, spot(wall, (side * 11, 18.4, 6.9))[0], angles)
            air.embers(reel, "fire", (60, 60), (220, 50))
        with reel.layer(2.1):
            for side, y in ((-1, -24), (1, -48)):
                breaths = [(frame, side * 390, y + 4 * (frame % 160 > 0)) for frame in range(0, FRAMES, 80)]
                reel.bone("soldier", track=travel(*breaths), scale=(-side * 0.8, 0.8))


def last_stand(reel, sets):
    """Somebody is still inside, and he has a rifle."""
    street, cut = sets["street"], 236
    bursts = (88, 136, 184)
    rounds = [burst + 7 * index for burst in bursts for index in range(3)]
    camera = cast.OVER_SHOULDER
    muzzle = camera.project(carried(gun_place(cast.RIFLE, cast.AIMING), (cast.RIFLE.muzzle + 4, 0, 0))) - camera.centre
    with reel.shot([(0, -26, 0, 0.9), (cut, 10, 0, 0.99)], jolts=[(frame, 4) for frame in rounds]):
        with reel.group(track=keys("opacity", (0, 1), (cut, 0), ease="step")):
            with reel.layer():
                reel.bone("street")
                living_lights(reel, street)
                crowd = ((-1.2, 19, None), (2.4, 17, None), (0.4, 15, None), (2.3, 11.5, bursts[2]),
                         (-0.3, 10.2, bursts[1]), (0.9, 8.6, bursts[0]))
                for index, (x, y, shot_at) in enumerate(crowd):
                    end = shot_at + 7 if shot_at else cut
                    walker(reel, street, dead.MODELS[(index + 3) % 4], [dead.walk(-23 * index), dead.fall(end)],
                           (0, x, y), (end, x * 0.9, y - end / 90))
                air.bank(reel, "mist", -150, 60, 0.14)
            with reel.layer(2):
                recoil = [stop for frame in rounds for stop in ((frame, -300, 60), (frame + 2, -310, 56))]
                with reel.group(track=travel((0, -420, -60), (70, -300, 60), *recoil, (cut, -300, 60))):
                    air.gunfire(reel, muzzle, rounds)
                    reel.bone("gunman")
        with reel.group(track=keys("opacity", (0, 0), (cut, 1), ease="step")):
            reel.bone("street blurred", track=travel((cut, 40, 0), (FRAMES, -10, 0), ease="out"), scale=4.2)
            air.flicker(reel, "fire", (330, -60), 520, 0.5)
            reel.bone("close-up", track=travel((cut, -110, 84), (FRAMES, -60, 92), ease="out")
                      + sized((cut, 0.94), (FRAMES, 1.04), ease="out"))
            air.embers(reel, "fire", (120, -220), (330, 90), 24)
            reel.bone("paper", track=keys("opacity", (cut, 0.8), (cut + 10, 0), ease="out"), scale=400, light=True)


SHOTS = (arrival, leak, quarantine, last_stand)
