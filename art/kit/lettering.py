"""Words baked as pictures, one for each language."""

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


def text_mask(canvas, text, x, y, size, width=None, language="English", slant=0.0):
    """The mask of `text` centred on (x, y), shrunk to `width` if need be and leaning right by `slant`."""
    latin = max(text) <= _LAST_LATIN
    if not latin:
        font = ImageFont.truetype("NotoSansCJK-Bold.ttc", round(size * _CJK_SHRINK * canvas.scale),
                                  index=_CJK_FACES.get(language, 0))
    else:
        font = ImageFont.truetype("BebasNeue-Bold.otf", round(size * canvas.scale))
    sheet = Image.new("L", (font.size * (len(text) + 3), font.size * 2 * (text.count("\n") + 1)))
    ImageDraw.Draw(sheet).multiline_text((font.size, font.size // 2), text, 255, font, align="center")
    if latin and not text.isascii():
        sheet = _with_strong_accents(sheet, font.size // 2 + font.getbbox("H")[1], font.size)
    sheet = sheet.transform(sheet.size, Image.AFFINE, (1, slant, 0, 0, 1, 0), Image.BICUBIC)
    words = sheet.crop(sheet.getbbox())
    words.thumbnail(((width or canvas.width) * canvas.scale, canvas.shape[0]), Image.LANCZOS)
    mask = Image.new("L", canvas.shape[::-1])
    mask.paste(words, (round(x * canvas.scale - words.width / 2), round(y * canvas.scale - words.height / 2)))
    return np.asarray(mask, np.float32) / 255


def lettering(relative, words, size, material=Finish.BONE, font_size=None, margin=8, slant=0.0, backing=None):
    """Bakes `words` (nine, in the order of LANGUAGES) as `relative` in each language's folder.

    `backing(canvas)` paints what lies behind the word. Answers {language: image}.
    """
    width, height = size
    font_size = font_size or height * 0.85
    images = {}
    for language, word in zip(LANGUAGES, words, strict=True):
        canvas = Canvas(width, height)
        if backing:
            backing(canvas)
        mask = text_mask(canvas, word, width / 2, height / 2, font_size, width - 2 * margin, language, slant)
        canvas.emboss(mask, material, bevel=font_size / 45, outline=1 + font_size / 40)
        images[language] = canvas.image()
        save_png(images[language], f"CUI/game/Font/{language}/{relative}")
    return images
