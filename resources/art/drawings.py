# The drawings of every picture, icon, cursor and the logo, as SVG text or pixel maps.
#
# Each picture function returns a complete SVG document; resources/make-art renders them
# with rsvg-convert and writes the binary files the program carries.
import math
import random

INK = '#2a2135'  # the outline colour shared by every drawing


def doc(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def tile(body, background):
    return doc(55, 55, f'<rect width="55" height="55" fill="{background}"/>{body}')


def poly(points):
    return ' '.join(f'{x:.2f},{y:.2f}' for x, y in points)


def star_points(cx, cy, outer, inner, count=5, turn=-90):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def outlined(shape, fill, width=2.0, extra=''):
    return shape.replace('/>', f' fill="{fill}" stroke="{INK}" stroke-width="{width}" '
                         f'stroke-linejoin="round" {extra}/>')


# ---------------------------------------------------------------- set 1: solid colours
# A palette chosen to stay apart for the common kinds of colour blindness.
SOLID_COLOURS = ['#E69F00', '#56B4E9', '#009E73', '#F0E442',
                 '#0072B2', '#D55E00', '#CC79A7', '#000000']


def solid(n):
    return tile('', SOLID_COLOURS[n - 1])


# ---------------------------------------------------------------- set 2: letters and numbers
GLYPHS = [('A', '#E53935', '#fff'), ('B', '#1E88E5', '#fff'), ('C', '#FDD835', INK),
          ('D', '#8E24AA', '#fff'), ('1', '#43A047', '#fff'), ('2', '#FB8C00', '#fff'),
          ('3', '#00ACC1', '#fff'), ('4', '#D81B60', '#fff')]


def glyph(n):
    text, background, colour = GLYPHS[n - 1]
    edge = INK if colour == '#fff' else '#fff8d0'
    label = (f'<text x="27.5" y="44" font-family="Liberation Sans" font-weight="bold" '
             f'font-size="46" text-anchor="middle" fill="{colour}" stroke="{edge}" '
             f'stroke-width="3.2" stroke-linejoin="round" paint-order="stroke">{text}</text>')
    frame = '<rect x="2" y="2" width="51" height="51" rx="7" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="2"/>'
    return tile(frame + label, background)


# ---------------------------------------------------------------- set 3: shapes
SHAPE_BACKGROUND = '#FFF8E7'


def shape(n):
    c = 27.5
    if n == 1:
        body = outlined(f'<circle cx="{c}" cy="{c}" r="21"/>', '#E53935', 2.5)
    elif n == 2:
        body = outlined('<rect x="8.5" y="8.5" width="38" height="38" rx="2"/>', '#1E88E5', 2.5)
    elif n == 3:
        body = outlined(f'<polygon points="{poly([(27.5, 5), (50, 47), (5, 47)])}"/>', '#43A047', 2.5)
    elif n == 4:
        body = outlined(f'<polygon points="{poly(star_points(c, 29, 24, 10))}"/>', '#FDD835', 2.5)
    elif n == 5:
        body = outlined('<path d="M27.5 48 C12 37 5 28 5 19 C5 11 11 6 17.5 6 C22 6 25.5 9 27.5 13 '
                        'C29.5 9 33 6 37.5 6 C44 6 50 11 50 19 C50 28 43 37 27.5 48 Z"/>', '#EC407A', 2.5)
    elif n == 6:
        body = outlined(f'<polygon points="{poly([(27.5, 4), (47, 27.5), (27.5, 51), (8, 27.5)])}"/>',
                        '#FB8C00', 2.5)
    elif n == 7:
        hexagon = [(c + 22 * math.cos(math.radians(a)), c + 22 * math.sin(math.radians(a)))
                   for a in range(0, 360, 60)]
        body = outlined(f'<polygon points="{poly(hexagon)}"/>', '#8E24AA', 2.5)
    else:
        body = outlined('<path d="M33 6 A22 22 0 1 0 49 38 A17 17 0 1 1 33 6 Z"/>', '#00ACC1', 2.5)
    shine = ''
    return tile(body + shine, SHAPE_BACKGROUND)


# ---------------------------------------------------------------- set 4: Christmas
NIGHT = '#1B2F5E'


def snow(seed):
    rng = random.Random(seed)
    dots = ''.join(f'<circle cx="{rng.uniform(2, 53):.1f}" cy="{rng.uniform(2, 53):.1f}" '
                   f'r="{rng.choice([0.8, 1.0, 1.3])}" fill="#ffffff" opacity="0.75"/>' for _ in range(14))
    return dots


def xmas(n):
    if n == 1:  # tree
        body = (outlined('<rect x="24" y="42" width="7" height="9"/>', '#8D5524', 1.8) +
                outlined(f'<polygon points="{poly([(27.5, 8), (44, 30), (36, 30), (49, 45), (6, 45), (19, 30), (11, 30)])}"/>',
                         '#2E9E44', 2.0) +
                ''.join(f'<circle cx="{x}" cy="{y}" r="2.3" fill="{f}" stroke="{INK}" stroke-width="0.8"/>'
                        for x, y, f in [(22, 26, '#E53935'), (32, 24, '#FDD835'), (17, 40, '#42A5F5'),
                                        (28, 37, '#E53935'), (38, 41, '#FDD835')]) +
                outlined(f'<polygon points="{poly(star_points(27.5, 8, 7, 3))}"/>', '#FFD54F', 1.4))
    elif n == 2:  # star
        body = (outlined(f'<polygon points="{poly(star_points(27.5, 29.5, 24, 10))}"/>', '#FFC928', 2.2) +
                f'<polygon points="{poly(star_points(27.5, 29.5, 12, 5))}" fill="#FFF3A0"/>')
    elif n == 3:  # bell
        body = (outlined('<path d="M27.5 10 C18 10 15 18 15 27 C15 34 12 38 8 42 L47 42 '
                         'C43 38 40 34 40 27 C40 18 37 10 27.5 10 Z"/>', '#F5B82E', 2.0) +
                outlined('<circle cx="27.5" cy="45" r="4.5"/>', '#C98A12', 1.8) +
                '<path d="M20 20 C19 25 19 30 18 35" stroke="#FFF1B8" stroke-width="2.5" fill="none" stroke-linecap="round"/>' +
                outlined('<path d="M27.5 10 L18 4 L18 14 Z M27.5 10 L37 4 L37 14 Z"/>', '#E53935', 1.6) +
                outlined('<circle cx="27.5" cy="10" r="3"/>', '#C62828', 1.4))
    elif n == 4:  # candy cane
        path = 'M21 50 L21 19 A9.5 9.5 0 0 1 40 19 L40 24'
        body = (f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
                f'<path d="{path}" fill="none" stroke="#ffffff" stroke-width="7.5" stroke-linecap="round"/>'
                f'<path d="{path}" fill="none" stroke="#E53935" stroke-width="7.5" stroke-dasharray="4 4"/>')
    elif n == 5:  # snowman
        body = (outlined('<circle cx="27.5" cy="40" r="12"/>', '#ffffff', 2.0) +
                outlined('<circle cx="27.5" cy="22" r="9"/>', '#ffffff', 2.0) +
                outlined('<rect x="18" y="28.5" width="19" height="4.5" rx="2"/>', '#E53935', 1.4) +
                outlined('<rect x="31" y="30" width="4.5" height="9" rx="1.5"/>', '#E53935', 1.4) +
                outlined('<rect x="20" y="12" width="15" height="3"/>', '#333344', 1.2) +
                outlined('<rect x="22.5" y="3" width="10" height="10"/>', '#333344', 1.2) +
                f'<circle cx="24.3" cy="20" r="1.4" fill="{INK}"/><circle cx="30.7" cy="20" r="1.4" fill="{INK}"/>'
                '<polygon points="27.5,22.5 35,24.5 27.5,25.5" fill="#FB8C00"/>' +
                ''.join(f'<circle cx="27.5" cy="{y}" r="1.4" fill="{INK}"/>' for y in (37, 42, 47)))
    elif n == 6:  # present
        body = (outlined('<rect x="9" y="22" width="37" height="28" rx="1.5"/>', '#E53935', 2.0) +
                outlined('<rect x="7" y="16" width="41" height="9" rx="1.5"/>', '#EF5350', 2.0) +
                outlined('<rect x="24.5" y="16" width="6" height="34"/>', '#FFD54F', 1.6) +
                outlined('<path d="M27.5 16 C20 6 12 9 16 14 C18 16.5 23 16 27.5 16 Z"/>', '#FFD54F', 1.6) +
                outlined('<path d="M27.5 16 C35 6 43 9 39 14 C37 16.5 32 16 27.5 16 Z"/>', '#FFD54F', 1.6))
    elif n == 7:  # gingerbread figure
        figure = ('M27.5 5 a8 8 0 0 1 5.5 13.8 L43 20 a4 4 0 0 1 0 8 L36 27 L38 44 L42 47 a3.5 3.5 0 0 1 -4 5 '
                  'L27.5 44 L17 52 a3.5 3.5 0 0 1 -4 -5 L17 44 L19 27 L12 28 a4 4 0 0 1 0 -8 L22 18.8 '
                  'A8 8 0 0 1 27.5 5 Z')
        body = (outlined(f'<path d="{figure}"/>', '#B86B2E', 2.0) +
                f'<circle cx="24.8" cy="12" r="1.5" fill="{INK}"/><circle cx="30.2" cy="12" r="1.5" fill="{INK}"/>'
                '<path d="M24 15.5 Q27.5 18.5 31 15.5" stroke="#ffffff" stroke-width="1.4" fill="none" stroke-linecap="round"/>'
                + ''.join(f'<circle cx="27.5" cy="{y}" r="1.8" fill="{c}"/>'
                          for y, c in ((26, '#E53935'), (32, '#43A047'), (38, '#E53935'))) +
                '<path d="M12 22 l2 2 l2 -2 l2 2 M37 22 l2 2 l2 -2 l2 2" stroke="#ffffff" stroke-width="1.2" fill="none"/>')
    else:  # bauble
        body = (outlined('<circle cx="27.5" cy="31" r="19"/>', '#D81B9A', 2.0) +
                '<path d="M9.5 31 l4.5 -5 l4.5 5 l4.5 -5 l4.5 5 l4.5 -5 l4.5 5 l4.5 -5 l4.5 5" '
                'stroke="#ffffff" stroke-width="2.4" fill="none" stroke-linejoin="round"/>' +
                '<ellipse cx="20" cy="21" rx="4" ry="2.5" fill="#ffffff" opacity="0.6" transform="rotate(-35 20 21)"/>' +
                outlined('<rect x="22.5" y="8" width="10" height="6" rx="1"/>', '#FFC928', 1.6) +
                f'<path d="M25 8 A3 3 0 0 1 30 8" stroke="{INK}" stroke-width="1.6" fill="none"/>')
    return tile(snow(n) + body, NIGHT)


# ---------------------------------------------------------------- set 5: puppet monsters
def fuzzy(cx, cy, rx, ry, seed, tufts=34, depth=2.2):
    """A furry outline: an ellipse whose edge is broken into soft tufts."""
    rng = random.Random(seed)
    d = ''
    for i in range(tufts):
        a0 = 2 * math.pi * i / tufts
        a1 = 2 * math.pi * (i + 1) / tufts
        am = (a0 + a1) / 2
        k = 1 + depth * rng.uniform(0.7, 1.3) / max(rx, ry)
        x0, y0 = cx + rx * math.cos(a0), cy + ry * math.sin(a0)
        x1, y1 = cx + rx * math.cos(a1), cy + ry * math.sin(a1)
        xm, ym = cx + rx * k * math.cos(am), cy + ry * k * math.sin(am)
        d += (f'M{x0:.2f} {y0:.2f} ' if i == 0 else '') + f'Q{xm:.2f} {ym:.2f} {x1:.2f} {y1:.2f} '
    return d + 'Z'


def eye(x, y, r, look=(0.35, 0.3)):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="1.5"/>'
            f'<circle cx="{x + look[0] * r:.2f}" cy="{y + look[1] * r:.2f}" r="{r * 0.48:.2f}" fill="{INK}"/>'
            f'<circle cx="{x + look[0] * r - r * 0.15:.2f}" cy="{y + look[1] * r - r * 0.2:.2f}" r="{r * 0.15:.2f}" fill="#ffffff"/>')


def mouth(d, tongue=None, teeth=''):
    out = f'<path d="{d}" fill="#6B1530" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>'
    if tongue:
        out += f'<clipPath id="m"><path d="{d}"/></clipPath><g clip-path="url(#m)">{tongue}</g>'
    return out + teeth


TONGUE = '<ellipse cx="27.5" cy="{y}" rx="7" ry="5" fill="#F06292"/>'


def monster(n):
    if n == 1:  # blue blob with curly horns and eyes on stalks
        back = '#E8F4FF'
        body = (outlined('<path d="M14 20 C8 16 8 8 13 6 C12 10 14 14 18 16 Z"/>', '#FFF1C4', 1.4) +
                outlined('<path d="M41 20 C47 16 47 8 42 6 C43 10 41 14 37 16 Z"/>', '#FFF1C4', 1.4) +
                outlined(f'<path d="{fuzzy(27.5, 33, 20, 18, 1)}"/>', '#3F7FE0', 1.8) +
                eye(20, 27, 6) + eye(35, 27, 6, (-0.3, 0.3)) +
                mouth('M15 38 Q27.5 52 40 38 Q27.5 43 15 38 Z', None,
                      f'<path d="M20 40 l2 4 l2 -3.5 M31 40.5 l2 3.5 l2 -4" fill="#fff" stroke="{INK}" stroke-width="0.8"/>'))
    elif n == 2:  # red, wide, three eyes, big open mouth with tongue
        back = '#FFF0EC'
        body = (outlined(f'<path d="{fuzzy(27.5, 31, 23, 19, 2)}"/>', '#E53935', 1.8) +
                eye(17, 22, 5) + eye(27.5, 19, 5.5, (0, 0.4)) + eye(38, 22, 5, (-0.35, 0.3)) +
                mouth('M13 33 Q27.5 30 42 33 Q40 50 27.5 50 Q15 50 13 33 Z',
                      TONGUE.format(y=49)))
    elif n == 3:  # green pear with a spiky tuft and a toothy grin
        back = '#F1FBE9'
        body = (outlined('<path d="M22 12 L20 3 L26 9 L28 1 L31 9 L37 3 L34 12 Z"/>', '#2E7D32', 1.4) +
                outlined(f'<path d="{fuzzy(27.5, 32, 17, 20, 3)}"/>', '#66BB33', 1.8) +
                eye(21.5, 25, 5.5) + eye(33.5, 25, 4.2, (0.2, 0.4)) +
                mouth('M17 36 Q27.5 48 38 36 Z', None,
                      f'<rect x="25" y="36" width="5" height="4" fill="#fff" stroke="{INK}" stroke-width="0.8"/>'))
    elif n == 4:  # orange box with antennae and one big eye
        back = '#FFF5E6'
        body = (f'<path d="M21 14 L15 4 M34 14 L40 4" stroke="{INK}" stroke-width="1.8"/>' +
                outlined('<circle cx="15" cy="4" r="3"/>', '#FFEB3B', 1.4) +
                outlined('<circle cx="40" cy="4" r="3"/>', '#FFEB3B', 1.4) +
                outlined('<path d="M9 18 Q9 11 16 11 L39 11 Q46 11 46 18 L46 44 Q46 51 39 51 L16 51 Q9 51 9 44 Z"/>',
                         '#FB8C00', 1.8) +
                '<path d="M12 48 l3 -3 l3 3 l3 -3 l3 3 l3 -3 l3 3 l3 -3 l3 3 l3 -3 l3 3" stroke="#E65100" stroke-width="1.2" fill="none"/>' +
                eye(27.5, 24, 8.5, (0.25, 0.25)) +
                mouth('M16 37 Q27.5 48 39 37 Q27.5 40 16 37 Z', None))
    elif n == 5:  # purple, lumpy, little horns, tongue out
        back = '#F6EEFF'
        body = (outlined('<path d="M15 17 L12 6 L21 13 Z M40 17 L43 6 L34 13 Z"/>', '#FFF1C4', 1.4) +
                outlined(f'<path d="{fuzzy(27.5, 32, 21, 19, 5, tufts=16, depth=3)}"/>', '#8E44CF', 1.8) +
                eye(20.5, 27, 4.5) + eye(34.5, 27, 4.5, (-0.3, 0.3)) +
                mouth('M18 37 Q27.5 44 37 37 Q27.5 40 18 37 Z', None) +
                outlined('<path d="M24 40 Q24 48 27.5 48 Q31 48 31 40 Z"/>', '#F06292', 1.4))
    elif n == 6:  # yellow, tall, with a big ring of hair and buck teeth
        back = '#FFFDE6'
        body = (outlined(f'<path d="{fuzzy(27.5, 11, 13, 8, 6, tufts=18, depth=4)}"/>', '#F57C00', 1.6) +
                outlined(f'<path d="{fuzzy(27.5, 32, 16, 20, 16)}"/>', '#FDD835', 1.8) +
                eye(21, 23, 4) + eye(34, 23, 5.5, (-0.25, 0.35)) +
                '<ellipse cx="27.5" cy="31.5" rx="3" ry="2.2" fill="#F57C00" stroke="#2a2135" stroke-width="1.2"/>' +
                mouth('M18 36 Q27.5 46 37 36 Q27.5 38 18 36 Z', None,
                      f'<rect x="24" y="36.5" width="3.5" height="4.5" fill="#fff" stroke="{INK}" stroke-width="0.8"/>'
                      f'<rect x="27.5" y="36.5" width="3.5" height="4.5" fill="#fff" stroke="{INK}" stroke-width="0.8"/>'))
    elif n == 7:  # pink, round ears, sleepy-happy grin
        back = '#FFF0F6'
        body = (outlined('<circle cx="12" cy="16" r="7"/>', '#F48FB1', 1.6) +
                outlined('<circle cx="43" cy="16" r="7"/>', '#F48FB1', 1.6) +
                '<circle cx="12" cy="16" r="3.5" fill="#F8BBD0"/><circle cx="43" cy="16" r="3.5" fill="#F8BBD0"/>' +
                outlined(f'<path d="{fuzzy(27.5, 33, 19, 17, 7)}"/>', '#EC6FA6', 1.8) +
                eye(21, 28, 4.5, (0.2, -0.3)) + eye(34, 28, 4.5, (-0.2, -0.3)) +
                '<circle cx="15" cy="36" r="2.5" fill="#FF8A80" opacity="0.8"/><circle cx="40" cy="36" r="2.5" fill="#FF8A80" opacity="0.8"/>' +
                mouth('M19 37 Q27.5 49 36 37 Z', TONGUE.format(y=46)))
    else:  # teal, squat and wide, with fangs of an underbite
        back = '#E9FBFA'
        body = (outlined(f'<path d="{fuzzy(27.5, 35, 24, 15, 8)}"/>', '#1FB5A8', 1.8) +
                outlined(f'<path d="{fuzzy(27.5, 20, 5, 4, 18, tufts=10, depth=3)}"/>', '#1FB5A8', 1.6) +
                eye(18, 28, 5.5, (0.3, 0.1)) + eye(37, 28, 5.5, (0.3, 0.1)) +
                mouth('M14 38 Q27.5 34 41 38 Q27.5 47 14 38 Z', None,
                      f'<path d="M19 40 l2 -6 l2 6.5 Z M32 40.5 l2 -6.5 l2 6 Z" fill="#fff" stroke="{INK}" stroke-width="0.9" stroke-linejoin="round"/>'))
    return tile(body, back)


# ---------------------------------------------------------------- set 6: food
FOOD_BACKGROUND = '#FFF8EC'


def food(n):
    if n == 1:  # apple
        body = (outlined('<path d="M27.5 17 C20 11 8 14 9 28 C10 40 18 50 23 49 C25.5 48.5 26 47.5 27.5 47.5 '
                         'C29 47.5 29.5 48.5 32 49 C37 50 45 40 46 28 C47 14 35 11 27.5 17 Z"/>', '#E53935', 2.0) +
                f'<path d="M27.5 17 Q27 11 30 6" stroke="{INK}" stroke-width="2.4" fill="none" stroke-linecap="round"/>' +
                outlined('<path d="M30 10 Q37 3 43 8 Q36 14 30 10 Z"/>', '#66BB33', 1.4) +
                '<ellipse cx="17" cy="25" rx="3" ry="5" fill="#ffffff" opacity="0.5" transform="rotate(20 17 25)"/>')
    elif n == 2:  # banana
        body = (outlined('<path d="M9 12 C5 36 24 50 47 43 C49 42 49 38.5 46.5 38.5 C29 38 21 30 18 11 Z"/>',
                         '#FFD93B', 2.0) +
                '<path d="M13 20 C14 33 24 40 39 41" stroke="#E6B800" stroke-width="1.5" fill="none"/>' +
                outlined('<path d="M9.5 13 L9.5 6.5 L17 6.5 L17.5 12 Z"/>', '#7A5C1E', 1.4) +
                f'<circle cx="46.5" cy="40.5" r="1.6" fill="{INK}"/>')
    elif n == 3:  # carrot
        body = (outlined('<path d="M27 18 Q22 8 16 6 Q24 6 28.5 15 Q30 5 36 3 Q33 10 31 17 Q38 9 44 10 Q37 14 32 20 Z"/>',
                         '#43A047', 1.4) +
                outlined('<path d="M16 21 Q29 10 40 23 L21 51 Q17 54 15.5 49.5 Z"/>', '#FB8C00', 2.0) +
                f'<path d="M22 27 l5 2 M20 35 l5 2 M27 38 l4 1.5 M19 43 l3 1" stroke="#C25E00" stroke-width="1.3" stroke-linecap="round"/>')
    elif n == 4:  # grapes
        grapes = [(21, 20), (29, 19), (37, 21), (17, 28), (25, 28), (33, 28), (21, 36), (29, 36), (25, 44)]
        body = (f'<path d="M28 19 Q28 11 32 6" stroke="{INK}" stroke-width="2.2" fill="none" stroke-linecap="round"/>' +
                outlined('<path d="M29 12 Q38 4 45 10 Q37 17 29 12 Z"/>', '#66BB33', 1.4) +
                ''.join(outlined(f'<circle cx="{x}" cy="{y}" r="5.4"/>', '#8E44CF', 1.6) +
                        f'<circle cx="{x - 1.8}" cy="{y - 1.8}" r="1.4" fill="#ffffff" opacity="0.55"/>'
                        for x, y in grapes))
    elif n == 5:  # broccoli
        body = (outlined('<path d="M23 30 L21 50 Q27.5 52 34 50 L32 30 Z"/>', '#9CCC65', 2.0) +
                ''.join(outlined(f'<circle cx="{x}" cy="{y}" r="{r}"/>', '#2E8B3A', 1.8)
                        for x, y, r in [(16, 27, 8), (39, 27, 8), (22, 17, 9), (34, 16, 9), (27.5, 27, 8)]) +
                ''.join(f'<circle cx="{x}" cy="{y}" r="1.3" fill="#1B5E20"/>'
                        for x, y in [(14, 25), (19, 29), (21, 14), (25, 19), (33, 13), (37, 18), (40, 25), (28, 27), (31, 31)]))
    elif n == 6:  # donut with sprinkles
        sprinkles = [(17, 22, 30, '#FDD835'), (24, 14, -20, '#42A5F5'), (35, 15, 40, '#66BB33'), (40, 25, -30, '#FDD835'),
                     (38, 36, 10, '#42A5F5'), (27, 41, 60, '#ffffff'), (16, 33, -50, '#66BB33'), (31, 17, 80, '#ffffff')]
        body = (outlined('<circle cx="27.5" cy="28.5" r="22"/>', '#E0A060', 2.0) +
                outlined('<path d="M27.5 9 C39 9 47 16 47 27 C47 30 45 31 43 33 C40 37 44 41 39 43 '
                         'C35 46 31 44 27.5 46 C23 44 19 47 15 43 C12 40 13 36 10 33 C8 30 8 29 8 27 C8 16 16 9 27.5 9 Z"/>',
                         '#F48FB1', 1.6) +
                ''.join(f'<rect x="{x - 2.2}" y="{y - 0.8}" width="4.4" height="1.6" rx="0.8" fill="{c}" transform="rotate({a} {x} {y})"/>'
                        for x, y, a, c in sprinkles) +
                outlined('<circle cx="27.5" cy="28.5" r="6.5"/>', FOOD_BACKGROUND, 1.8))
    elif n == 7:  # pizza slice
        body = (outlined('<path d="M8 13 Q27.5 2 47 13 L27.5 52 Z"/>', '#FFCA6B', 2.0) +
                outlined('<path d="M8 13 Q27.5 2 47 13 L45 17 Q27.5 7 10 17 Z"/>', '#C98A3A', 1.6) +
                ''.join(outlined(f'<circle cx="{x}" cy="{y}" r="{r}"/>', '#D84315', 1.3)
                        for x, y, r in [(20, 20, 4), (33, 21, 4), (27, 33, 3.6)]) +
                '<path d="M16 27 l3 1 M36 29 l-2 3 M24 42 l3 -1" stroke="#43A047" stroke-width="2" stroke-linecap="round"/>')
    else:  # ice cream cone
        body = (outlined('<path d="M15 27 L27.5 52 L40 27 Z"/>', '#E8A95A', 2.0) +
                '<path d="M19 30 L30 48 M25 28 L34 39 M31 28 L36 33 M36 29 L25 48 M30 28 L21 40 M24 28 L18 33" '
                'stroke="#B9772E" stroke-width="1.2"/>' +
                outlined('<path d="M13 28 C9 27 10 19 15 19 C14 10 24 7 27.5 12 C31 7 41 10 40 19 C45 19 46 27 42 28 Z"/>',
                         '#F8BBD0', 1.8) +
                outlined('<circle cx="27.5" cy="8.5" r="3.8"/>', '#E53935', 1.4) +
                '<ellipse cx="20" cy="19" rx="2.5" ry="1.6" fill="#ffffff" opacity="0.7"/>')
    return tile(body, FOOD_BACKGROUND)


# ---------------------------------------------------------------- the card back
def back():
    lattice = ''.join(f'<path d="M{x} 0 L{x + 55} 55 M{x + 55} 0 L{x} 55" stroke="#6F8FE8" stroke-width="1.2"/>'
                      for x in range(-55, 56, 7))
    body = (f'<rect width="55" height="55" fill="#ffffff"/>'
            f'<rect x="3" y="3" width="49" height="49" rx="3" fill="#1F3A93"/>'
            f'<clipPath id="inner"><rect x="6" y="6" width="43" height="43" rx="1.5"/></clipPath>'
            f'<g clip-path="url(#inner)"><rect width="55" height="55" fill="#2747B0"/>{lattice}</g>'
            f'<rect x="6" y="6" width="43" height="43" rx="1.5" fill="none" stroke="#ffffff" stroke-width="1"/>'
            + flower(27.5, 27.5, 1.2, ring='#ffffff'))
    return doc(55, 55, body)


# ---------------------------------------------------------------- the Tilebloom flower
PETALS = ['#E53935', '#FB8C00', '#FDD835', '#43A047', '#1E88E5', '#8E24AA']


def flower(cx, cy, scale, ring=INK):
    """Six rounded tiles set round a centre tile like the petals of a flower."""
    s = scale
    out = ''
    for i, colour in enumerate(PETALS):
        a = -90 + i * 60
        x = cx + 10.5 * s * math.cos(math.radians(a))
        y = cy + 10.5 * s * math.sin(math.radians(a))
        out += (f'<rect x="{x - 4.2 * s:.2f}" y="{y - 4.2 * s:.2f}" width="{8.4 * s:.2f}" height="{8.4 * s:.2f}" '
                f'rx="{2.2 * s:.2f}" fill="{colour}" stroke="{ring}" stroke-width="{1.1 * s:.2f}" '
                f'transform="rotate({a} {x:.2f} {y:.2f})"/>')
    out += (f'<rect x="{cx - 4.2 * s:.2f}" y="{cy - 4.2 * s:.2f}" width="{8.4 * s:.2f}" height="{8.4 * s:.2f}" '
            f'rx="{2.2 * s:.2f}" fill="#FFE082" stroke="{ring}" stroke-width="{1.1 * s:.2f}" '
            f'transform="rotate(45 {cx} {cy})"/>')
    return out


def logo():
    body = ('<rect width="72" height="76" fill="#000000"/>' + flower(36, 30, 1.75, ring='#ffffff') +
            '<text x="36" y="73" font-family="Liberation Sans" font-weight="bold" font-size="12" '
            'text-anchor="middle" fill="#ffffff">Tilebloom</text>')
    return doc(72, 76, body)


def app_icon(size=32):
    return doc(size, size, f'<g transform="scale({size / 32})">{flower(16, 16, 0.93)}</g>')



# The flower at 16 and 24 pixels, drawn pixel by pixel: rendered that small it smears.
# Each map is the top-left quarter; the other quarters mirror it. 'k' ink, 'c' the centre tile,
# 't' the petal above (below) the centre, 's' the side petal of that quarter, '.' see-through.
APP_ICON_16 = """
......kk
.....ktt
.kkk.ktt
kssskktt
ksssk.kk
ksssk..k
.kkk..kc
.....kcc
"""

APP_ICON_24 = """
............
..........kk
.........ktt
........kttt
...kkk..kttt
..kssskkkttt
..kssssskktt
.kssssssskkk
.kssssssk..k
..ksssssk.kc
..kssssk.kcc
...kkkkkkccc
"""


def small_app_icon(quarter):
    """RGBA pixels of a hand-drawn app icon from the map of its top-left quarter."""
    rows = quarter.strip('\n').split('\n')
    half = len(rows)
    assert all(len(r) == half for r in rows), 'the quarter is square'
    size = 2 * half

    def rgba(colour):
        return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
    # PETALS go round from the top: top, upper right, lower right, bottom, lower left, upper left.
    sides = {(False, False): PETALS[5], (True, False): PETALS[1], (False, True): PETALS[4], (True, True): PETALS[2]}
    pixels = []
    for y in range(size):
        lower = y >= half
        for x in range(size):
            right = x >= half
            ch = rows[size - 1 - y if lower else y][size - 1 - x if right else x]
            colour = {'k': INK, 'c': '#FFE082', 't': PETALS[3] if lower else PETALS[0],
                      's': sides[(right, lower)]}.get(ch)
            pixels.append(rgba(colour) if colour else (0, 0, 0, 0))
    return size, pixels


# ---------------------------------------------------------------- button icons, 32 by 32
def icon(name):
    if name == 'colors':
        body = (outlined('<path d="M16 3 C25 3 30 9 30 15 C30 21 25 22 22 21 C19 20 17 22 18 25 C19 28 17 30 13 29 '
                         'C6 28 2 22 2 15 C2 8 8 3 16 3 Z"/>', '#E9C68C', 1.5) +
                ''.join(outlined(f'<circle cx="{x}" cy="{y}" r="2.8"/>', c, 1.0)
                        for x, y, c in [(9, 10, '#E53935'), (16, 7.5, '#FDD835'), (23, 10, '#43A047'),
                                        (25.5, 16, '#1E88E5'), (8, 18, '#8E24AA')]) +
                outlined('<circle cx="12" cy="23.5" r="2.2"/>', '#ffffff', 1.0))
    elif name == 'abc':
        body = ''.join(f'<text x="{x}" y="{y}" font-family="Liberation Sans" font-weight="bold" font-size="15" '
                       f'text-anchor="middle" fill="{c}" stroke="{INK}" stroke-width="1.6" paint-order="stroke" '
                       f'stroke-linejoin="round">{t}</text>'
                       for x, y, t, c in [(6.5, 15, 'a', '#E53935'), (16, 15, 'b', '#1E88E5'), (25.5, 15, 'c', '#43A047'),
                                          (6.5, 30, '1', '#FB8C00'), (16, 30, '2', '#8E24AA'), (25.5, 30, '3', '#D81B60')])
    elif name == 'shapes':
        body = (outlined('<rect x="15" y="14" width="15" height="15" rx="1"/>', '#1E88E5', 1.5) +
                outlined('<circle cx="10" cy="20" r="8"/>', '#E53935', 1.5) +
                outlined(f'<polygon points="{poly([(19, 1.5), (28, 16), (10, 16)])}"/>', '#FDD835', 1.5))
    elif name == 'muppets':
        body = (outlined(f'<path d="{fuzzy(16, 17, 13, 12.5, 21, tufts=22, depth=2)}"/>', '#8E44CF', 1.5) +
                eye(11, 13, 4.2) + eye(21, 13, 4.2, (-0.3, 0.3)) +
                mouth('M8 20 Q16 31 24 20 Q16 23 8 20 Z', None))
    elif name == 'food':
        body = (outlined('<path d="M16 10 C11 6 3 8 4 17 C5 25 10 31 13 30.5 C14.5 30 15 29.5 16 29.5 '
                         'C17 29.5 17.5 30 19 30.5 C22 31 27 25 28 17 C29 8 21 6 16 10 Z"/>', '#E53935', 1.5) +
                f'<path d="M16 10 Q15.5 6 18 2.5" stroke="{INK}" stroke-width="1.8" fill="none" stroke-linecap="round"/>' +
                outlined('<path d="M17.5 6 Q22 1 27 4 Q22 9 17.5 6 Z"/>', '#66BB33', 1.2) +
                '<ellipse cx="9.5" cy="15" rx="1.8" ry="3.2" fill="#ffffff" opacity="0.55" transform="rotate(20 9.5 15)"/>')
    elif name == 'xmas':
        body = (outlined('<rect x="13.5" y="25" width="5" height="6"/>', '#8D5524', 1.3) +
                outlined(f'<polygon points="{poly([(16, 3), (26, 15), (21.5, 15), (29, 26), (3, 26), (10.5, 15), (6, 15)])}"/>',
                         '#2E9E44', 1.5) +
                ''.join(f'<circle cx="{x}" cy="{y}" r="1.7" fill="{c}"/>'
                        for x, y, c in [(13, 13, '#E53935'), (19, 11.5, '#FDD835'), (10, 22, '#42A5F5'),
                                        (17, 20, '#E53935'), (23, 23, '#FDD835')]) +
                outlined(f'<polygon points="{poly(star_points(16, 4, 4.5, 2))}"/>', '#FFD54F', 1.0))
    elif name == 'exit':
        body = (outlined('<rect x="4" y="2.5" width="16" height="27" rx="1"/>', '#8D5524', 1.5) +
                outlined('<path d="M7 5 L16 7 L16 28 L7 27 Z"/>', '#C58B4E', 1.2) +
                f'<circle cx="14" cy="17.5" r="1.3" fill="{INK}"/>' +
                outlined('<path d="M17 13.5 L24 13.5 L24 9 L31 16.5 L24 24 L24 19.5 L17 19.5 Z"/>', '#43A047', 1.5))
    elif name == 'about':
        body = (outlined('<circle cx="16" cy="16" r="14"/>', '#1E88E5', 1.5) +
                '<circle cx="16" cy="9" r="2.6" fill="#ffffff"/>'
                '<path d="M12.5 13.5 L18.5 13.5 L18.5 23 L20.5 23 L20.5 25.5 L12 25.5 L12 23 L14 23 L14 16 L12.5 16 Z" fill="#ffffff"/>')
    elif name == 'trophy':
        body = (outlined('<path d="M9 6 C2 6 2 15 10 16 M23 6 C30 6 30 15 22 16" fill="none"/>', 'none', 2.2)
                .replace('fill="none" fill="none"', 'fill="none"') +
                outlined('<path d="M8 3 L24 3 L24 9 C24 15 20 18 16 18 C12 18 8 15 8 9 Z"/>', '#FFC928', 1.5) +
                outlined('<rect x="14" y="18" width="4" height="5"/>', '#E0A800', 1.2) +
                outlined('<rect x="9" y="23" width="14" height="6" rx="1"/>', '#8D5524', 1.4) +
                '<rect x="12" y="25" width="8" height="2" fill="#FFC928"/>'
                '<path d="M11 5.5 L11 10" stroke="#FFF3A0" stroke-width="1.6" stroke-linecap="round"/>')
    elif name == 'tilebloom':
        return app_icon()
    return doc(32, 32, body)


def globe():
    land = ('<path d="M7 9 Q11 6 14 8 Q15 11 12 12 Q13 15 10 17 Q7 16 6 13 Z" fill="#43A047"/>'
            '<path d="M15 15 Q19 13 21 16 Q20 20 18 23 Q15 22 15 19 Z" fill="#43A047"/>'
            '<path d="M17 6 Q20 5 21 8 Q19 9 17 8 Z" fill="#43A047"/>')
    body = (outlined('<circle cx="12.5" cy="14" r="11"/>', '#42A5F5', 1.4) +
            '<clipPath id="g"><circle cx="12.5" cy="14" r="10.3"/></clipPath>'
            f'<g clip-path="url(#g)">{land}'
            '<ellipse cx="12.5" cy="14" rx="5" ry="11" fill="none" stroke="#ffffff" stroke-width="0.7" opacity="0.8"/>'
            '<path d="M1.5 14 L23.5 14 M2.5 9 L22.5 9 M2.5 19 L22.5 19 M12.5 3 L12.5 25" stroke="#ffffff" stroke-width="0.7" opacity="0.8"/></g>'
            f'<circle cx="12.5" cy="1.6" r="1.3" fill="{INK}"/>'
            f'<path d="M12.5 1.6 L12.5 3" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M8 28 L17 28 M12.5 25 L12.5 28" stroke="{INK}" stroke-width="1.8"/>')
    return doc(32, 32, body)


# ---------------------------------------------------------------- monochrome pointers
# '#' black, 'o' white, anything else see-through.  Each map is 32 rows of 32.
GLOVE = """
................................
................................
....##..........................
...#oo#.........................
...#oo#.........................
...#oo#.........................
...#oo#.........................
...#oo#.........................
...#oo####......................
...#oo#oo####...................
...#oo#oo#oo###.................
.###oo#oo#oo#oo#................
#oo#oooooooo#oo#................
#ooooooooooooooo#...............
#ooooooooooooooo#...............
.#oooooooooooooo#...............
.#oooooooooooooo#...............
..#ooooooooooooo#...............
..#oooo#oooo#ooo#...............
...#ooo#oooo#oo#................
...#oooooooooooo#...............
....#oooooooooo#................
....############................
....#o#o#o#o#oo#................
....#o#o#o#o#oo#................
....############................
................................
................................
................................
................................
................................
................................
................................
................................
"""

HAND = """
.
.
.
.............##
............#oo#
............#oo#
............#oo#
............#oo#
............#oo###
............#oo#oo###
............#oo#oo#oo##
............#oo#oo#oo#o#
........###.#oo#oo#oo#o#
........#oo##oooooooooo#
.........#oo#oooooooooo#
.........#ooooooooooooo#
..........#oooooooooooo#
..........#ooooooooooo#
...........#oooooooooo#
...........#oooooooooo#
...........############
"""
