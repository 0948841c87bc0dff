"""Words baked as pictures, one for each language."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from common.pictures import save_png
from kit.canvas import Canvas
from kit.palette import Finish

# In the order of the language ids.
LANGUAGES = ("China", "English", "Character", "Japanese", "Spain", "Italy", "France", "Portugal", "German")

_CJK_FACES = {"Japanese": 0, "China": 2, "Character": 3}
_CJK_SHRINK = 0.8  # Ideographs fill their em square, where capitals take seven tenths of it.
_ACCENT_STRETCH = 1.35
_LAST_LATIN = "\u2e7f"
# A word drawn smaller than this share of its size looks like a mistake beside the words around it.
SMALLEST_SHARE = 0.8


def _with_strong_accents(sheet, cap_line, em):
    """The display face's accents are hairlines, which a bevel and an outline swallow: makes them taller and fatter."""
    cut = round(cap_line - 0.02 * em)  # Round capitals rise a little above the flat ones.
    accents = sheet.crop((0, 0, sheet.width, cut))
    if not accents.getbbox():
        return sheet
    accents = accents.resize((sheet.width, round(cut * _ACCENT_STRETCH)), Image.BICUBIC)
    accents = accents.filter(ImageFilter.GaussianBlur(0.012 * em)).point(lambda ink: min(255, max(0, ink - 24) * 6))
    sheet.paste(accents, (0, cut - accents.height))
    return sheet


def _words(text, size, language, slant, scale):
    """The ink of `text` at `size`, cropped to it, at `scale` file pixels per design pixel."""
    latin = max(text) <= _LAST_LATIN
    if not latin:
        font = ImageFont.truetype("NotoSansCJK-Bold.ttc", round(size * _CJK_SHRINK * scale),
                                  index=_CJK_FACES.get(language, 0))
    else:
        font = ImageFont.truetype("BebasNeue-Bold.otf", round(size * scale))
    sheet = Image.new("L", (font.size * (len(text) + 3), font.size * 2 * (text.count("\n") + 1)))
    ImageDraw.Draw(sheet).multiline_text((font.size, font.size // 2), text, 255, font, align="center")
    if latin and not text.isascii():
        sheet = _with_strong_accents(sheet, font.size // 2 + font.getbbox("H")[1], font.size)
    sheet = sheet.transform(sheet.size, Image.AFFINE, (1, slant, 0, 0, 1, 0), Image.BICUBIC)
    return sheet.crop(sheet.getbbox())


def ink_size(canvas, text, size, language="English", slant=0.0):
    """The width and height of `text` at full size on `canvas`, in design pixels."""
    words = _words(text, size, language, slant, canvas.scale)
    return words.width / canvas.scale, words.height / canvas.scale


def text_mask(canvas, text, x, y, size, width=None, language="English", slant=0.0):
    """The mask of `text` centred on (x, y), shrunk to `width` if need be and leaning right by `slant`."""
    words = _words(text, size, language, slant, canvas.scale)
    words.thumbnail(((width or canvas.width) * canvas.scale, canvas.shape[0]), Image.LANCZOS)
    mask = Image.new("L", canvas.shape[::-1])
    mask.paste(words, (round(x * canvas.scale - words.width / 2), round(y * canvas.scale - words.height / 2)))
    return np.asarray(mask, np.float32) / 255


def lettering(relative, words, size, material=Finish.BONE, font_size=None, margin=8, slant=0.0, backing=None,
              widen=False):
    """Bakes `words` (nine, in the order of LANGUAGES) as `relative` in each language's folder.

    `backing(canvas)` paints what lies behind the word. With `widen`, a language's picture grows wider than `size`
    where its word needs the room at full size, so its backing must draw from the canvas's own width. A word that
    would still shrink below SMALLEST_SHARE of its size is refused. Answers {language: image}.
    """
    width, height = size
    font_size = font_size or height * 0.85
    images = {}
    for language, word in zip(LANGUAGES, words, strict=True):
        canvas = Canvas(width, height)
        ink_width, ink_height = ink_size(canvas, word, font_size, language, slant)
        if widen and ink_width > width - 2 * margin:
            canvas = Canvas(math.ceil(ink_width) + 2 * margin, height)
        share = min(1, (canvas.width - 2 * margin) / ink_width, height / ink_height)
        if share < SMALLEST_SHARE:
            raise ValueError(f"{relative}: {word!r} would shrink to {share:.0%} of its size")
        if backing:
            backing(canvas)
        mask = text_mask(canvas, word, canvas.width / 2, height / 2, font_size, canvas.width - 2 * margin, language,
                         slant)
        canvas.emboss(mask, material, bevel=font_size / 45, outline=1 + font_size / 40)
        images[language] = canvas.image()
        save_png(images[language], f"CUI/game/Font/{language}/{relative}")
    return images
