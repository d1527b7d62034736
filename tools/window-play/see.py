"""Perception: what a player reads off the picture. Every function takes a height x width x 3 RGB array and nothing else.

Positions are in screen pixels. The figures are drawn with thick, nearly black outlines, which the moor's scenery,
drawn in softer purples and greens, does not have; so the outlines in the band where fighters stand give the fighters.
The hero is the one with the red cape.
"""

from dataclasses import dataclass

import numpy as np


@dataclass
class Figure:
    x: int  # middle
    left: int
    right: int
    top: int
    bottom: int
    facing: int = 0  # 1 right, -1 left, 0 unknown


def channels(rgb):
    pixels = rgb.astype(np.int16)
    return pixels[..., 0], pixels[..., 1], pixels[..., 2]


def scale(rgb):
    """The game lays out a 1280 x 720 design; a window of another size shows it scaled to its height."""
    return rgb.shape[0] / 720


# The band of the screen where fighters' heads and bodies are, above the bottom row of battle buttons.
def fight_band(rgb):
    k = scale(rgb)
    return int(190 * k), int(458 * k)


BAR_LEFT = 90  # a little left of where the fill starts, so that the last sliver of hp is read too


def hp_bar_extent(rgb):
    """Left end and right end of the red fill of the hero's hp bar, at the HUD's top left, or None."""
    height, width, _ = rgb.shape
    k = scale(rgb)
    rows = rgb[int(30 * k) : int(50 * k), int(BAR_LEFT * k) : width // 2]
    r, g, b = channels(rows)
    red = ((r > 150) & (g < 100) & (b < 110)).mean(0) > 0.6
    xs = np.nonzero(red)[0]
    if len(xs) == 0:
        return None
    return int(xs[0] + BAR_LEFT * k), int(xs[-1] + BAR_LEFT * k)


def hud_bar_frame(rgb):
    """Whether the hp bar's frame is there (a long dark strip at the top left), whatever the hp."""
    k = scale(rgb)
    row = rgb[int(40 * k), int(100 * k) : int(420 * k)].astype(np.int16)
    r, g, b = row[:, 0], row[:, 1], row[:, 2]
    filled = ((r > 150) & (g < 100)) | ((row.max(1) < 70) & (row.max(1) > 10))
    return filled.mean() > 0.8


def brightness(rgb):
    return float(rgb[::8, ::8].mean())


def is_battle(rgb):
    """The battle HUD is up and not dimmed by a dialog."""
    return hud_bar_frame(rgb) and brightness(rgb) > 60


def hero(rgb):
    """The hero, found by his white hair, tinged blue where the bones of the dead are tinged yellow; his red cape trails
    behind him and his pale blue sword points ahead."""
    k = scale(rgb)
    top, bottom = int(150 * k), int(560 * k)
    r, g, b = channels(rgb[top:bottom])
    hair = (np.minimum(np.minimum(r, g), b) > 215) & (b - r >= 8) & (b >= 235)
    columns = hair.sum(0)
    if columns.sum() < 300 * k * k:
        return None
    window = int(80 * k)
    middle = int(np.convolve(columns, np.ones(window), "same").argmax())
    lo, hi = max(0, middle - window), middle + window
    xs = np.nonzero(columns[lo:hi])[0] + lo
    x = int(np.median(np.repeat(xs, columns[xs])))
    ys = np.nonzero(hair[:, lo:hi].any(1))[0]
    reach = int(170 * k)
    near = slice(max(0, x - reach), x + reach)
    blade = ((b > 225) & (g > 190) & (r < 205) & (b - r > 40))[:, near]
    cape = ((r > 150) & (g < 75) & (b < 95) & (r - b > 90))[:, near]
    facing = 0
    blade_xs, cape_xs = np.nonzero(blade)[1], np.nonzero(cape)[1]
    offset = max(0, x - reach)
    if len(blade_xs) > 80 * k * k:
        ahead = np.median(blade_xs) + offset - x
        facing = 1 if ahead > 10 * k else -1 if ahead < -10 * k else 0
    if not facing and len(cape_xs) > 150 * k * k:
        behind = np.median(cape_xs) + offset - x
        facing = -1 if behind > 10 * k else 1 if behind < -10 * k else 0
    half = int(45 * k)
    return Figure(x, x - half, x + half, top + int(ys[0]), top + int(ys[0] + 190 * k), facing)


def hero_span(rgb, the_hero):
    """The columns the hero's own outlines fill: his body, his sword ahead and his cape behind."""
    k = scale(rgb)
    ahead, behind = int(105 * k), int(60 * k)
    if the_hero.facing < 0:
        ahead, behind = behind, ahead
    if the_hero.facing == 0:
        ahead = behind = int(80 * k)
    return max(0, the_hero.x - behind), the_hero.x + ahead


def outline_columns(rgb):
    top, bottom = fight_band(rgb)
    dark = rgb[top:bottom].max(2) < 40
    return dark.sum(0).astype(float)


def portal_span(rgb):
    """Left and right of the portal that foes step out of, with the rocks that float around it, or None. Its rocks have
    outlines too, so they would pass for a foe."""
    k = scale(rgb)
    r, g, b = channels(rgb[int(150 * k) : int(520 * k)])
    swirl = ((r > 130) & (b > 200) & (b - g > 110)).sum(0)
    xs = np.nonzero(swirl > 3)[0]
    if swirl.sum() < 1500 * k * k:
        return None
    return int(xs.min() - 60 * k), int(xs.max() + 60 * k)


def portal_share(portal, left, right):
    """How much of the portal lies between left and right, from 0 to 1."""
    if not portal:
        return 0.0
    return max(0, min(right, portal[1]) - max(left, portal[0])) / (portal[1] - portal[0])


def foes(rgb, the_hero=None):
    """Fighters other than the hero: runs of columns dense with outlines in the fight band."""
    k = scale(rgb)
    columns = outline_columns(rgb)
    if the_hero is not None:
        # The hero's own outlines; a foe that stands right on him still shows beyond this span.
        lo, hi = hero_span(rgb, the_hero)
        columns[lo:hi] = 0
    portal = portal_span(rgb)
    smooth = np.convolve(columns, np.ones(int(15 * k)) / int(15 * k), "same")
    inside = smooth > 1.5
    found = []
    x = 0
    width = len(inside)
    while x < width:
        if not inside[x]:
            x += 1
            continue
        start = x
        while x < width and inside[x]:
            x += 1
        mass = columns[start:x].sum()
        mass -= portal_share(portal, start, x) * 900 * k * k
        if mass > 350 * k * k and x - start > 25 * k:
            found.append(Figure((start + x) // 2, start, x, fight_band(rgb)[0], fight_band(rgb)[1]))
    # Bits of one fighter (an axe held out) closer than a body's width belong together.
    merged = []
    for figure in found:
        if merged and figure.left - merged[-1].right < 30 * k:
            last = merged[-1]
            merged[-1] = Figure((last.left + figure.right) // 2, last.left, figure.right, last.top, last.bottom)
        else:
            merged.append(figure)
    return merged


def yellow_blocks(rgb, block=4):
    r, g, b = channels(rgb)
    yellow = (r > 215) & (g > 160) & (b < 100) & (r - b > 150)
    height, width = yellow.shape
    cut = yellow[: height - height % block, : width - width % block]
    return cut.reshape(height // block, block, width // block, block).mean((1, 3)) > 0.8


def arrow(rgb):
    """The guide's arrow: the largest solid yellow shape. Returns its middle, the direction it points (dx, dy) and its
    length along that direction, or None."""
    block = 4
    solid = yellow_blocks(rgb, block)
    best = _largest_blob(solid)
    if best is None or len(best) < 60 * scale(rgb) ** 2:
        return None
    ys, xs = np.array(best).T
    width, height = xs.max() - xs.min() + 1, ys.max() - ys.min() + 1
    if max(width, height) < 1.3 * min(width, height) or max(width, height) > 40 * scale(rgb):
        return None
    # The head is the wide end.
    if height > width:
        middle = (ys.min() + ys.max()) / 2
        spread = lambda part: max((part == y).sum() for y in np.unique(part)) if len(part) else 0
        head_low = spread(ys[ys > middle]) > spread(ys[ys < middle])
        direction = (0, 1 if head_low else -1)
        length = height
    else:
        middle = (xs.min() + xs.max()) / 2
        spread = lambda part: max((part == x).sum() for x in np.unique(part)) if len(part) else 0
        head_right = spread(xs[xs > middle]) > spread(xs[xs < middle])
        direction = (1 if head_right else -1, 0)
        length = width
    centre = (int((xs.min() + xs.max() + 1) / 2 * block), int((ys.min() + ys.max() + 1) / 2 * block))
    return centre, direction, int(length * block)


def _largest_blob(mask):
    seen = np.zeros_like(mask)
    best = None
    for y, x in zip(*np.nonzero(mask)):
        if seen[y, x]:
            continue
        stack, blob = [(y, x)], []
        seen[y, x] = True
        while stack:
            cy, cx = stack.pop()
            blob.append((cy, cx))
            for ny, nx in ((cy + 1, cx), (cy - 1, cx), (cy, cx + 1), (cy, cx - 1)):
                if 0 <= ny < mask.shape[0] and 0 <= nx < mask.shape[1] and mask[ny, nx] and not seen[ny, nx]:
                    seen[ny, nx] = True
                    stack.append((ny, nx))
        if best is None or len(blob) > len(best):
            best = blob
    return best


def coloured_shapes(rgb, kind):
    """Solid shapes of one colour ("green" for yes and go on, "red" for no and close): (x, y, width, height) of each,
    largest first."""
    r, g, b = channels(rgb)
    if kind == "green":
        mask = (g > 90) & (g - r > 40) & (g - b > 25)
    else:
        mask = (r > 120) & (r - g > 70) & (r - b > 45)
    solid = mask[: mask.shape[0] // 8 * 8, : mask.shape[1] // 8 * 8]
    blocks = solid.reshape(solid.shape[0] // 8, 8, solid.shape[1] // 8, 8).mean((1, 3)) > 0.75
    found = []
    while True:
        blob = _largest_blob(blocks)
        if blob is None or len(blob) < 12 * scale(rgb) ** 2:
            break
        ys, xs = np.array(blob).T
        blocks[ys, xs] = False
        found.append((int(xs.mean() * 8 + 4), int(ys.mean() * 8 + 4), int(np.ptp(xs) + 1) * 8, int(np.ptp(ys) + 1) * 8))
    return found


def wide_buttons(rgb, kind):
    k = scale(rgb)
    return [(x, y) for x, y, w, h in coloured_shapes(rgb, kind) if w > 1.8 * h and w > 120 * k and h > 30 * k]


def close_button(rgb):
    """The round red button with a white cross that shuts a panel, in the top half. The cross cuts its red into four
    wedges, so the red is grown a little to join them again."""
    k = scale(rgb)
    r, g, b = channels(rgb)
    red = (r > 120) & (r - g > 70) & (r - b > 45)
    height, width = red.shape
    cut = red[: height // 2 // 4 * 4, : width // 4 * 4]
    blocks = cut.reshape(cut.shape[0] // 4, 4, cut.shape[1] // 4, 4).mean((1, 3)) > 0.5
    grown = blocks.copy()
    for dy, dx in ((1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0), (0, 2), (0, -2)):
        grown |= np.roll(np.roll(blocks, dy, 0), dx, 1)
    while True:
        blob = _largest_blob(grown)
        if blob is None or len(blob) < 20:
            return None
        ys, xs = np.array(blob).T
        grown[ys, xs] = False
        w, h = (np.ptp(xs) + 1) * 4, (np.ptp(ys) + 1) * 4
        x, y = int(xs.mean() * 4 + 2), int(ys.mean() * 4 + 2)
        round_ = 0.5 < len(blob) * 16 / (w * h) < 0.9
        # Red banners hang at the screen's sides; a panel's cross is inside it.
        inside = 70 * k < x < width - 70 * k
        if 34 * k < w < 100 * k and 0.7 < w / h < 1.4 and round_ and inside:
            middle = rgb[y - int(6 * k) : y + int(6 * k), x - int(6 * k) : x + int(6 * k)]
            if (middle.min(2) > 190).mean() > 0.3:
                return x, y


def foe_on_hero(rgb, the_hero):
    """Whether a foe stands right on the hero: more outlines around him than he has alone."""
    k = scale(rgb)
    columns = outline_columns(rgb)
    lo, hi = hero_span(rgb, the_hero)
    mass = columns[lo:hi].sum()
    mass -= portal_share(portal_span(rgb), lo, hi) * 900 * k * k
    return mass > 1650 * k * k
