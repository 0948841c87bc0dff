"""The reload ring: round the crosshair, cartridges light up one by one as the magazine fills."""

import math

from common.pictures import pack, render_svg, save_armature, save_png

FOLDER = "CUI/WQanimation"
NAME = "pelterno_effect"
FRAMES = 30
ROUNDS = 15
SIZE = 130
RADIUS = 47

RING = """<svg xmlns="http://www.w3.org/2000/svg" width="130" height="130" viewBox="-65 -65 130 130" fill="none">
  <circle r="47" stroke="#0C0E11" stroke-opacity="0.6" stroke-width="30"/>
  <circle r="62" stroke="#EFE8D8" stroke-opacity="0.55" stroke-width="1.2"/>
  <circle r="32" stroke="#EFE8D8" stroke-opacity="0.3"/>
</svg>"""

CARTRIDGE = """<svg xmlns="http://www.w3.org/2000/svg" width="12" height="26" viewBox="-6 -13 12 26">
  <linearGradient id="case">
    <stop stop-color="#C47A14"/><stop offset="0.35" stop-color="#FFF0B8"/><stop offset="1" stop-color="#D8860F"/>
  </linearGradient>
  <g stroke="#14100C" stroke-width="0.8" stroke-linejoin="round">
    <path d="M-2.6 -4 Q-2.6 -9 0 -12 Q2.6 -9 2.6 -4Z" fill="#F08A4A"/>
    <path d="M-2.8 -4 H2.8 L4 -1.5 V8.5 L3 9.5 H4.2 V11.5 H-4.2 V9.5 H-3 L-4 8.5 V-1.5Z" fill="url(#case)"/>
  </g>
</svg>"""


def write():
    page, rects = pack({"ring": render_svg(RING), "cartridge": render_svg(CARTRIDGE)}, 320)
    save_png(page, f"{FOLDER}/{NAME}.png")
    bones, tracks = [{"name": "ring", "picture": "ring"}], {}
    for index in range(ROUNDS):
        angle, start = 360 * index / ROUNDS, FRAMES * index // ROUNDS
        bones.append({"name": f"round{index}", "parent": "ring", "picture": "cartridge", "rotation": angle,
                      "x": RADIUS * math.sin(math.radians(angle)), "y": RADIUS * math.cos(math.radians(angle))})
        tracks[f"round{index}"] = [
            {"frame": start, "opacity": 0.2, "scaleX": 0.85, "scaleY": 0.85, "ease": "out"},
            {"frame": start + 1, "opacity": 1, "scaleX": 1.3, "scaleY": 1.3},
            {"frame": start + 2, "scaleX": 1, "scaleY": 1}]
    save_armature({
        "name": NAME,
        "size": [SIZE, SIZE],
        "pictures": {name: {"file": f"{NAME}.png", "rect": rect} for name, rect in rects.items()},
        "bones": bones,
        "animations": {"reload": {"frames": FRAMES, "loop": False, "events": [[FRAMES, "reload_end"]],
                                  "tracks": tracks}},
    }, f"{FOLDER}/{NAME}.armature.json")
