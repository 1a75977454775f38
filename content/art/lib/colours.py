"""The palette, colour arithmetic and gradients. A colour is "#rgb", "#rrggbb" or "#rrggbbaa"."""

INK, PAPER, RED, GOLD = "#3a2a22", "#f8eed6", "#c8452f", "#f2b93b"
JADE, INDIGO, WOOD = "#4f9d7c", "#3f5a8a", "#9a6238"

WHITE, CREAM, SAND, STRAW = "#ffffff", "#fffaea", "#ead7ae", "#d9b26a"
WINE, AMBER, PINE, NAVY, BARK = "#962e20", "#c4821c", "#33705a", "#2c3f66", "#6e4226"
NIGHT, COAL, IRON, STONE, STEEL = "#2b1f19", "#2e2630", "#5d6470", "#b9b2a4", "#dfe8ec"
SKIN, TAN, BLUSH, PINK, ROSE = "#ffdcb8", "#e9b48a", "#f59a86", "#f9c7c6", "#e87f93"
LEAF, MOSS, TEAL, WATER, ICE = "#7fb35a", "#55704f", "#3f9aa0", "#6fb4c4", "#6fc7e8"
FLAME, BRONZE, PLUM, MIST = "#f47b2a", "#b07c3c", "#75528f", "#e6efd6"
GREEN, BLUE, PURPLE, ORANGE, SCARLET = QUALITY = ("#6fb583", "#5c9bd1", "#9a6cc4", "#ee9a3a", "#dc5a48")


def channels(colour):
    """(red, green, blue, alpha), each from 0 to 255."""
    digits = colour[1:] if isinstance(colour, str) and colour.startswith("#") else ""
    if len(digits) in (3, 4):
        digits = "".join(digit * 2 for digit in digits)
    if len(digits) not in (6, 8):
        raise ValueError(f"{colour!r} is not a colour")
    return tuple(bytes.fromhex(digits.ljust(8, "f")))


def _colour(values):
    return "#" + bytes(max(0, min(255, round(value))) for value in values).hex()


def mix(a, b, amount=0.5):
    """`a` moved towards `b`; it keeps its own alpha."""
    first, second = channels(a), channels(b)
    return _colour([x + (y - x) * amount for x, y in zip(first[:3], second)] + [first[3]])


def dark(colour, amount=0.2):
    """The colour in shadow, which is warm and never grey."""
    red, green, blue, opacity = channels(colour)
    return _colour((red * (1 - amount * 0.8), green * (1 - amount * 1.1), blue * (1 - amount), opacity))


def light(colour, amount=0.3):
    return mix(colour, "#fffbe8", amount)


def alpha(colour, opacity):
    return _colour(channels(colour)[:3] + (opacity * 255,))


class Gradient:
    """A fill of evenly spaced colours; a stop may also be (position from 0 to 1, colour)."""

    def __init__(self, tag, attributes, stops):
        self.tag, self.attributes = tag, attributes
        last = max(1, len(stops) - 1)
        self.stops = [stop if isinstance(stop, tuple) else (i / last, stop) for i, stop in enumerate(stops)]

    def recoloured(self, change):
        return Gradient(self.tag, self.attributes, [(at, change(colour)) for at, colour in self.stops])


def down(*stops):
    return Gradient("linearGradient", 'x2="0" y2="1"', stops)


def across(*stops):
    return Gradient("linearGradient", "", stops)


def radial(*stops):
    return Gradient("radialGradient", "", stops)


def gloss(colour):
    """The lacquered look of buttons and ribbons."""
    return down(light(colour, 0.24), (0.6, colour), dark(colour, 0.06))


DAY = down("#a9d3cf", "#e6efd6", "#fbeccb")
DUSK = down("#5d5a8f", "#e58f6b", "#fbdfa6")
DAWN = down("#9db8d9", "#f6cfc4", "#fff0cf")
MIDNIGHT = down("#1b2140", "#34467a", "#6f7fae")
