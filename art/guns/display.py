"""The "weapons" armature: every gun from the side, its upgrades flying on one after another."""

from PIL import Image, ImageEnhance

from common.pictures import outlined, pack, save_armature, save_png, trim
from guns.catalogue import DISPLAY_DENSITY, DISPLAY_SIZE, GUNS

FOLDER = "CUI/WQanimation"
FRAMES_PER_LEVEL = 20
TOP_LEVEL = 5
FLIGHT = 46


def _finish(render):
    """Brightens and outlines a render, since it is shown on panels as dark as gunmetal."""
    return outlined(ImageEnhance.Brightness(render).enhance(1.2), 1.6)


def _layers(gun, renders):
    """The bare gun and each upgrade, all on the whole canvas."""
    return [_finish(Image.open(renders / f"{gun.name}-level{level}.png")) for level in range(1, gun.upgrades + 2)]


def looks(gun, renders):
    """The gun as it stands at each level."""
    result = []
    for layer in _layers(gun, renders):
        result.append(Image.alpha_composite(result[-1], layer) if result else layer)
    return result


def _offset(image):
    """From the canvas's centre to the centre of what is on it, in design pixels."""
    left, top, right, bottom = image.getchannel("A").getbbox()
    return (left + right - image.width) / 2 / DISPLAY_DENSITY, (image.height - top - bottom) / 2 / DISPLAY_DENSITY


def _fitting(picture, level, layer):
    """The tracks of one upgrade: it flies in from outside, lands, and flashes."""
    start = FRAMES_PER_LEVEL * (level - 2)
    x, y = _offset(layer)
    away = {"x": FLIGHT, "y": 0} if x > DISPLAY_SIZE[0] / 4 else {"x": 0, "y": FLIGHT if y > 0 else -FLIGHT}
    return {
        f"level{level}": [{"frame": 0, "picture": None},
                          {"frame": start + 1, "picture": picture, "opacity": 0, "ease": "in", **away},
                          {"frame": start + 6, "opacity": 1}, {"frame": start + 11, "x": 0, "y": 0}],
        f"flash{level}": [{"frame": 0, "picture": None}, {"frame": start + 11, "picture": picture, "opacity": 1},
                          {"frame": start + FRAMES_PER_LEVEL - 1, "picture": None, "opacity": 0}],
    }


def _animation(gun, renders):
    # The whole gun shifts as it grows, so that every look is centred.
    centring = [{"frame": FRAMES_PER_LEVEL * index, "x": -x, "y": -y, "ease": "smooth"}
                for index, (x, y) in enumerate(map(_offset, looks(gun, renders)))]
    tracks = {"level1": [{**centring[0], "picture": f"{gun.name}-1"}, *centring[1:]]}
    for level, layer in enumerate(_layers(gun, renders)[1:], 2):
        tracks.update(_fitting(f"{gun.name}-{level}", level, layer))
    return {"frames": FRAMES_PER_LEVEL * (TOP_LEVEL - 1), "loop": False, "tracks": tracks,
            "events": [[FRAMES_PER_LEVEL * (level - 1), f"level{level}"] for level in range(2, gun.upgrades + 2)]}


def _write_page(gun, renders):
    """Writes a gun's own picture file, so that only the guns on show are decoded. Answers its pictures."""
    parts = {f"{gun.name}-{level}": trim(layer, (layer.width / 2, layer.height / 2))
             for level, layer in enumerate(_layers(gun, renders), 1)}
    images = {name: image for name, (image, _) in parts.items()}
    page, rects = pack(images, max(image.width for image in images.values()) + 20)
    save_png(page, f"{FOLDER}/{gun.name}.png", DISPLAY_DENSITY)
    return {name: {"file": f"{gun.name}.png", "rect": rects[name], "pivot": parts[name][1]} for name in parts}


def write(renders):
    bones = [{"name": "level1"}]
    for level in range(2, TOP_LEVEL + 1):
        bones += [{"name": f"level{level}", "parent": "level1"},
                  {"name": f"flash{level}", "parent": "level1", "blend": "add"}]
    save_armature({
        "name": "weapons",
        "size": DISPLAY_SIZE,
        "pictures": {name: picture for gun in GUNS.values() for name, picture in _write_page(gun, renders).items()},
        "bones": bones,
        "animations": {f"Animation-{gun.name}": _animation(gun, renders) for gun in GUNS.values()},
    }, f"{FOLDER}/weapons.armature.json")
