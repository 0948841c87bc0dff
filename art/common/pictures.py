"""Writing pictures, atlas pages and armatures in the formats of docs/formats.md."""

import io
import json
import subprocess

import numpy
from PIL import Image, ImageDraw
from scipy import ndimage

from common.paths import asset


def save_png(image, relative, density=2, palette=False):
    """Writes a PNG asset of `density` file pixels per design pixel; `palette` trades colours for size."""
    if palette:
        plain = io.BytesIO()
        image.save(plain, "PNG", compress_level=1)
        result = subprocess.run(["pngquant", "--speed", "3", "-"], input=plain.getvalue(),
                                stdout=subprocess.PIPE, check=True)
        image = Image.open(io.BytesIO(result.stdout))
    image.save(asset(relative), "PNG", dpi=(72 * density, 72 * density))


def save_jpeg(image, relative, quality=90):
    image.convert("RGB").save(asset(relative), "JPEG", quality=quality, subsampling=0)


def render_svg(source, density=2):
    """Rasterises SVG text whose units are design pixels."""
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=source.encode(),
                            stdout=subprocess.PIPE, check=True)
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def trim(image, pivot):
    """Cuts the empty margin off a part, and answers it with its pivot moved to match."""
    left, top, right, bottom = image.getchannel("A").getbbox()
    return image.crop((left, top, right, bottom)), (pivot[0] - left, pivot[1] - top)


def outlined(image, width, color="#0C0E11"):
    """The picture over a line `width` pixels wide round its silhouette."""
    distance = ndimage.distance_transform_edt(numpy.asarray(image.getchannel("A")) < 128)
    cover = ndimage.gaussian_filter(numpy.clip(width + 1 - distance, 0, 1), 0.6)
    result = Image.new("RGBA", image.size, color)
    result.putalpha(Image.fromarray((cover * 255).round().astype(numpy.uint8)))
    result.alpha_composite(image)
    return result


def pack(images, width, padding=8):
    """Packs {name: image} onto one page. Answers the page and {name: [x, y, w, h]}."""
    skyline = [padding] * width
    rects = {}
    for name, image in sorted(images.items(), key=lambda item: (-item[1].height, item[0])):
        span = image.width + padding
        y, x = min((max(skyline[x:x + span]), x) for x in range(padding, width - span + 1, 4))
        skyline[x:x + span] = [y + image.height + padding] * span
        rects[name] = [x, y, image.width, image.height]
    page = Image.new("RGBA", (width, max(skyline)))
    for name, rect in rects.items():
        page.paste(images[name], tuple(rect[:2]))
    return page, rects


def save_armature(armature, relative):
    """Writes an armature with its numbers rounded to what can be seen."""
    rounded = json.loads(json.dumps(armature), parse_float=lambda text: round(float(text), 3))
    asset(relative).write_text(json.dumps(rounded, separators=(",", ":")) + "\n")


def contact_sheet(images, path, columns=6, cell=(300, 300)):
    """Lays {name: image} out on one captioned sheet, to judge a set at a glance."""
    rows = -(-len(images) // columns)
    sheet = Image.new("RGBA", (columns * cell[0], rows * cell[1]), "#39424C")
    for index, (name, image) in enumerate(images.items()):
        x, y = index % columns * cell[0], index // columns * cell[1]
        shown = image.convert("RGBA")
        shown.thumbnail((cell[0] - 8, cell[1] - 20), Image.LANCZOS)
        sheet.alpha_composite(shown, (x + (cell[0] - shown.width) // 2, y + (cell[1] + 12 - shown.height) // 2))
        ImageDraw.Draw(sheet).text((x + 4, y + 2), str(name), fill="#EFE8D8")
    sheet.convert("RGB").save(path)
