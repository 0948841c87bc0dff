"""The main menu, its stage map's furniture and the briefing. The pieces are markers, emblems, signs and words."""

from menu import emblems, markers, signs, words

PIECES = {"markers": markers.bake, "emblems": emblems.bake, "signs": signs.bake, "words": words.bake}


def bake(pieces):
    for name in pieces or PIECES:
        PIECES[name]()
