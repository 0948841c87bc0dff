"""Rigs turn a pose into the place of every picture. Bones that point at the viewer are drawn shortened."""

from dataclasses import dataclass, replace
from typing import NamedTuple

import numpy as np

from common.figures.anatomy import Build
from monsters.poses import Pose

SIDE_NAMES = {-1: "Left", 1: "Right"}
UP, DOWN = 0, 180
# Open hands are drawn larger than they hang, because they are mostly seen close up.
CLAW_ZOOM = 1.35


class Placement(NamedTuple):
    picture: str
    x: float
    y: float
    rotation: float = 0
    scaleX: float = 1
    scaleY: float = 1
    opacity: float = 1

    def matrix(self):
        """From the picture's space, about its pivot, to the model's."""
        sine, cosine = np.sin(np.radians(self.rotation)), np.cos(np.radians(self.rotation))
        return np.array([[cosine * self.scaleX, sine * self.scaleY, self.x],
                         [-sine * self.scaleX, cosine * self.scaleY, self.y], [0, 0, 1]])


def heading(vector):
    """Degrees clockwise from straight up."""
    return np.degrees(np.arctan2(vector[0], vector[1]))


def _across(degrees):
    """The right-hand direction of something turned clockwise."""
    return np.array((np.cos(np.radians(degrees)), -np.sin(np.radians(degrees))))


def _spanning(picture, start, end, length, drawn=DOWN, width=1.0, shortest=0.55):
    """Places a picture `length` long from one joint to the next; it overshoots rather than squash past `shortest`."""
    span = end - start
    return Placement(picture, *start, heading(span if drawn == UP else -span), width,
                     max(np.hypot(*span) / length, shortest))


def _middle_joint(start, end, upper, lower, bend):
    """An elbow or knee. Part of a limb's slack goes toward `bend`, and the rest toward the viewer."""
    slack = np.sqrt(max((upper + lower) ** 2 - np.sum((end - start) ** 2), 0) + 60) / 2
    return start + (end - start) * upper / (upper + lower) + slack * np.asarray(bend)


def _shadow(pose, width):
    feet = np.asarray(pose.feet, float)
    left, right = min(*feet[:, 0], pose.waist[0], pose.head[0]), max(*feet[:, 0], pose.waist[0], pose.head[0])
    return Placement("shadow", 0.6 * (left + right) / 2 + 0.4 * feet[:, 0].mean(), min(feet[:, 1].mean() - 6, 30), 0,
                     (width + right - left) / 100, 1.3, np.clip(1 - pose.lift, 0, 1))


@dataclass(frozen=True)
class Biped:
    build: Build
    armed: bool = False  # The left hand holds the picture "weapon".
    laden: bool = False  # The picture "load" rides on the back.
    neck: float = 19  # From the line of the shoulders to the middle of the head.

    def waist_under(self, head, feet):
        middle = np.mean(feet, 0)
        standing = middle[1] + 0.94 * (self.build.thigh + self.build.shin) + 12
        hanging = head[1] - self.neck - self.build.trunk
        return 0.42 * head[0] + 0.58 * middle[0], min(standing, 0.35 * standing + 0.65 * hanging)

    def place(self, pose):
        """Answers {bone: Placement}, from back to front."""
        head, waist = np.asarray(pose.head, float), np.asarray(pose.waist, float)
        spine = head - waist
        length = np.hypot(*spine)
        # Leaning at the viewer sinks the head between the shoulders.
        neck = self.neck * np.clip(2 * length / (self.build.trunk + self.neck) - 1, 0.2, 1.1)
        collar = head - spine / length * neck - (0.1 * spine[0], 0)
        chest = _spanning("chest", waist, collar, self.build.trunk, UP, pose.twist)
        stance = np.mean(pose.feet, 0) + (2.6 * np.mean(pose.knees), 0)
        sway = 0.2 * chest.rotation + 0.65 * heading(waist - stance)
        bones = {"shadow": _shadow(pose, 78)}
        if self.laden:
            bones["load"] = Placement("load", *(collar + pose.load), 0.85 * chest.rotation)
        for side in (-1, 1):
            bones |= self._leg(pose, side, waist + 12 * _across(sway + 90) + side * self.build.hips * _across(sway))
        bones["hips"] = Placement("hips", *waist, sway)
        yoke = collar + 3 * _across(chest.rotation + 90)
        arms = [self._arm(pose, side, yoke + side * self.build.shoulders * pose.twist * _across(chest.rotation))
                for side in (-1, 1)]
        bones["chest"] = chest
        for arm in arms:
            bones |= dict(arm[:1])
        bones["head"] = Placement(pose.mood, *head, 0.55 * chest.rotation + pose.tilt)
        for arm in reversed(arms):
            bones |= dict(arm[1:])
        return bones

    def _leg(self, pose, side, hip):
        build, name, index = self.build, SIDE_NAMES[side], int(side > 0)
        ankle = np.asarray(pose.feet[index], float)
        knee = _middle_joint(hip, ankle, build.thigh, build.shin, (0.12 * side, 0.1)) + (pose.knees[index], 0)
        return {f"shin{name}": _spanning(f"shin{name}", knee, ankle, build.shin),
                f"thigh{name}": _spanning(f"thigh{name}", hip, knee, build.thigh)}

    def _arm(self, pose, side, shoulder):
        build, name, index = self.build, SIDE_NAMES[side], int(side > 0)
        wrist, grow = np.asarray(pose.hands[index], float), pose.grow[index]
        elbow = _middle_joint(shoulder, wrist, build.upper_arm, build.forearm, (0.36 * side, -0.5))
        forearm = _spanning(f"forearm{name}", elbow, wrist, build.forearm, width=(2 + grow) / 3, shortest=0.2)
        # A forearm that points at the viewer has no clear direction, so the whole arm and gravity have a say.
        outward = (wrist - elbow) / build.forearm + (wrist - shoulder) / (build.upper_arm + build.forearm)
        hanging = heading(-outward - (0.1 * side, -0.75)) + pose.wrists[index]
        hand = Placement(f"hand{name}", *wrist, hanging, grow, grow)
        if self.armed and side < 0:
            hand = hand._replace(picture="weapon")
        elif side in pose.claws:
            raised = heading(outward + (0.3 * side, 2.8)) + pose.wrists[index]
            hand = Placement(f"claw{name}", *wrist, raised, grow / CLAW_ZOOM, grow / CLAW_ZOOM)
        return [(f"arm{name}", _spanning(f"arm{name}", shoulder, elbow, build.upper_arm)),
                (f"forearm{name}", forearm), (f"hand{name}", hand)]

    def fall(self, standing, side):
        """(frame, pose) keys: thrown back by the shot, to the knees, and over toward `side`."""
        height, (x, _) = standing.head[1], standing.waist
        ground = np.mean(standing.feet, 0)[1] - 6
        body, legs = self.build.trunk + self.neck, self.build.thigh + self.build.shin

        def key(head, waist, hands, feet=None, **rest):
            """Points are given for a fall to the right, from the ground under the waist."""
            def placed(*points):
                return [(x + side * across, ground + up) for across, up in points][::side]
            return Pose(head=placed(head)[0], waist=placed(waist)[0], hands=placed(*hands),
                        feet=placed(*feet) if feet else standing.feet, **rest)

        top, hip = height - ground, standing.waist[1] - ground
        down = dict(hands=((18, 6), (body + 42, -4)), feet=((-0.75 * legs, -6), (-0.6 * legs, -12)), mood="slack")
        return [
            (0, key((-4, top), (0, hip), ((-44, top - 52), (44, top - 58)), mood="roar")),
            (7, key((-13, top + 3), (4, hip), ((-66, top - 14), (52, top - 24)), mood="roar", tilt=-20 * side)),
            (18, key((10, 48 + body), (-3, 50), ((-34, 52), (46, 50)), mood="slack", tilt=14 * side, knees=(-9, 9))),
            (26, key((0.75 * body, 30 + 0.7 * body), (6, 34), ((8, 50), (body + 16, 24)),
                     ((-0.5 * legs, 0), (-0.25 * legs, -8)), mood="slack", tilt=10 * side)),
            (33, key((14 + body, 2), (14, 6), tilt=38 * side, twist=0.8, **down)),
            (38, key((14 + body, 13), (15, 9), tilt=24 * side, twist=0.85, **down)),
            (44, key((15 + body, 3), (15, 6), tilt=42 * side, twist=0.8, **down)),
        ]


@dataclass(frozen=True)
class Quadruped:
    """A beast seen head on: the waist is its rump, the hands its forepaws, and `wrists[0]` swings its tail."""
    foreleg: tuple = (24, 30)
    hind_leg: tuple = (22, 26)

    def place(self, pose):
        head, rump = np.asarray(pose.head, float), np.asarray(pose.waist, float)
        chest = head + (0.4 * (rump[0] - head[0]), -np.clip(22 + 0.25 * (head[1] - rump[1]), 6, 38))
        lean = 0.5 * (head[0] - chest[0])
        bones = {"shadow": _shadow(pose, 66)._replace(y=12, scaleY=1.3),
                 "tail": Placement("tail", *(rump + (0, 8)), pose.wrists[0])}
        for side, paw in zip((-1, 1), pose.feet):
            bones |= self._leg("thigh", "shin", side, rump + (side * 9.5, -2), paw, self.hind_leg, 0.45)
        bones["rump"] = Placement("rump", *rump, -lean)
        bones["flank"] = Placement("flank", *(chest + rump) / 2, lean, pose.twist,
                                   0.75 + abs(rump[1] - chest[1]) / 90)
        bones["chest"] = Placement("chest", *chest, lean, pose.twist)
        for side, paw, grow in zip((-1, 1), pose.hands, pose.grow):
            shoulder = chest + side * 13.5 * pose.twist * _across(lean) + (0, 2)
            bones |= self._leg("arm", "forearm", side, shoulder, paw, self.foreleg, 0.12, grow)
        zoom = np.mean(pose.grow)
        bones["head"] = Placement(pose.mood, *head, lean + pose.tilt, zoom, zoom)
        return bones

    @staticmethod
    def _leg(upper, lower, side, root, paw, lengths, splay, width=1.0):
        upper, lower, paw = upper + SIDE_NAMES[side], lower + SIDE_NAMES[side], np.asarray(paw, float)
        joint = _middle_joint(root, paw, *lengths, (splay * side, 0.1))
        return {lower: _spanning(lower, joint, paw, lengths[1], width=width),
                upper: _spanning(upper, root, joint, lengths[0])}

    @staticmethod
    def fall(standing, side):
        down = Pose(head=(side * 22, 14), waist=(-side * 20, 26), hands=((-34, 2), (48, 4)), feet=((-56, 16), (8, 14)),
                    tilt=55 * side, wrists=(-80 * side, 0), mood="slack")
        yelp = replace(standing, head=np.add(standing.head, (-side * 6, 14)), hands=((-30, 44), (24, 52)),
                       tilt=-22 * side, mood="roar")
        return [(0, replace(standing, mood="roar")), (7, yelp), (22, down),
                (28, replace(down, head=(side * 24, 22), tilt=42 * side)), (35, down)]
