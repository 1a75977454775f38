"""How a script declares the pictures of its package."""

import sys as _sys

from .shapes import document, group

declared = []
"""Everything that the running script has declared, in order."""


def declare(item):
    """Records `item` with its line, unless it comes from a script that was only imported for its parts."""
    frame = _sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    if frame.f_globals["__name__"] == "__main__":
        item.line = frame.f_lineno
        declared.append(item)
    return item


class Picture:
    def __init__(self, name, size, part, slice=None, tile=False):
        self.name, self.part, self.tile = str(name), part, tile
        self.width, self.height = (size, size) if isinstance(size, (int, float)) else size
        insets = (slice,) if isinstance(slice, (int, float)) else slice
        self.slice = insets and tuple(insets) * (4 // len(insets))

    def svg(self):
        return document(self.part, self.width, self.height)

    def samples(self, wanted):
        """What a contact sheet shows of it, if its name is wanted: (label, drawing, width, height)."""
        if wanted(self.name):
            yield f"{self.name} {self.width}x{self.height}", self.part, self.width, self.height


def picture(name, size, *parts, centred=False, slice=None, tile=False):
    """Declares a picture of `size` (a number, or width and height) and returns its drawing.

    The origin is the top left corner, or the middle when `centred`. `slice` marks a nine-slice picture by the borders
    that do not stretch: one number, (sides, ends) or (left, top, right, bottom). `tile` repeats it instead.
    """
    drawing = group(parts)
    made = declare(Picture(name, size, drawing, slice, tile))
    if centred:
        made.part = drawing.at(made.width / 2, made.height / 2)
    return drawing


def icon(name, *parts, size=96, margin=5):
    """Declares a picture that is scaled and centred to fill its size, so it can be drawn in any coordinates."""
    drawing = group(parts)
    made = declare(Picture(name, size, drawing))
    made.part = drawing.fit(margin, margin, made.width - 2 * margin, made.height - 2 * margin)
    return drawing
