"""Small SVG drawing kit for character parts.

Parts are drawn in pixels (100 px per world unit), y down, with the part's joint at (0, 0).
Flat fill + one shadow tone + one highlight, 3 px aubergine outline, light from the top-left.
When MIRROR is on (monsters, which face left), geometry is mirrored but the light stays top-left.
"""
import math

OUT = "#1b1424"
INK = "#2a1f3a"
SW = 3.0

_ids = [0]
MIRROR = [False]
SWF = [1.0]  # stroke width factor: keeps outlines at 3 px when a part is drawn scaled


def nid(prefix="p"):
    _ids[0] += 1
    return f"{prefix}{_ids[0]}"


def _mir_attr():
    return ' transform="scale(-1,1)"' if MIRROR[0] else ""


def mir(inner):
    """Wrap free-form detail so it mirrors with the part geometry."""
    if MIRROR[0]:
        return f'<g transform="scale(-1,1)">{inner}</g>'
    return inner


def shape(d, fill, shadow=None, hl=None, sd=(4.0, 3.5), hd=(2.0, 2.0), sw=SW, extra="", outline=OUT,
          opacity=None, elem=None):
    """A filled outlined shape with rim shading.

    shadow rim on the lower right (size sd), highlight rim on the upper left (size hd).
    `extra` is detail drawn clipped inside the shape (already in part coordinates; use mir()).
    `elem` may replace the path with another element's markup (e.g. '<ellipse .../>' without id).
    """
    i = nid()
    geom = elem.replace("/>", f' id="{i}"{_mir_attr()}/>', 1) if elem else f'<path id="{i}" d="{d}"{_mir_attr()}/>'
    op = f' opacity="{opacity}"' if opacity is not None else ""
    s = [f'<defs>{geom}<clipPath id="{i}c"><use xlink:href="#{i}"/></clipPath></defs>']
    s.append(f'<g{op}>')
    if shadow or hl or extra:
        s.append(f'<g clip-path="url(#{i}c)">')
        s.append(f'<use xlink:href="#{i}" fill="{shadow or fill}"/>')
        if hl:
            s.append(f'<use xlink:href="#{i}" fill="{hl}" transform="translate({-sd[0]:.2f},{-sd[1]:.2f})"/>')
            s.append(f'<use xlink:href="#{i}" fill="{fill}" '
                     f'transform="translate({-sd[0] + hd[0]:.2f},{-sd[1] + hd[1]:.2f})"/>')
        elif shadow:
            s.append(f'<use xlink:href="#{i}" fill="{fill}" transform="translate({-sd[0]:.2f},{-sd[1]:.2f})"/>')
        s.append(extra)
        s.append("</g>")
    else:
        s.append(f'<use xlink:href="#{i}" fill="{fill}"/>')
    if outline and sw > 0:
        s.append(f'<use xlink:href="#{i}" fill="none" stroke="{outline}" stroke-width="{sw * SWF[0]:.2f}" '
                 f'stroke-linejoin="round" stroke-linecap="round"/>')
    s.append("</g>")
    return "".join(s)


def line(pts, color=OUT, w=2.0, close=False, cap="round"):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + (" Z" if close else "")
    return mir(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w * SWF[0]:.2f}" '
               f'stroke-linecap="{cap}" stroke-linejoin="round"/>')


def curve(d, color=OUT, w=2.0, fill="none", opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return mir(f'<path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{w * SWF[0]:.2f}" '
               f'stroke-linecap="round" stroke-linejoin="round"{op}/>')


def blob(d, color, opacity=None):
    """Unoutlined fill (detail inside a shape)."""
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return mir(f'<path d="{d}" fill="{color}"{op}/>')


def circ(cx, cy, r, color, opacity=None, stroke=None, w=2.0):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    st = f' stroke="{stroke}" stroke-width="{w * SWF[0]:.2f}"' if stroke else ""
    if MIRROR[0]:
        cx = -cx
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{color}"{st}{op}/>'


def ell_d(cx, cy, rx, ry):
    return (f"M{cx - rx:.2f},{cy:.2f} A{rx:.2f},{ry:.2f} 0 1,1 {cx + rx:.2f},{cy:.2f} "
            f"A{rx:.2f},{ry:.2f} 0 1,1 {cx - rx:.2f},{cy:.2f} Z")


def glow(cx, cy, r, color, opacity=0.8):
    """Radial glow (gradients are allowed for glows)."""
    i = nid("g")
    if MIRROR[0]:
        cx = -cx
    return (f'<defs><radialGradient id="{i}"><stop offset="0" stop-color="{color}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="url(#{i})"/>')


def lin_grad(stops, x1=0, y1=0, x2=0, y2=1):
    """Returns (defs, url) for a linear gradient in object bounding box units."""
    i = nid("lg")
    st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}</linearGradient></defs>',
            f"url(#{i})")


def capsule(x0, y0, r0, x1, y1, r1, ba=0.0, bb=0.0):
    """Tapered capsule from circle (x0,y0,r0) to circle (x1,y1,r1).

    ba / bb bulge the side on the left / right of the direction of travel (muscle).
    """
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    a0 = (x0 + nx * r0, y0 + ny * r0)
    b0 = (x0 - nx * r0, y0 - ny * r0)
    a1 = (x1 + nx * r1, y1 + ny * r1)
    b1 = (x1 - nx * r1, y1 - ny * r1)
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    rm = (r0 + r1) / 2
    ca = (mx + nx * (rm + 2 * ba), my + ny * (rm + 2 * ba))
    cb = (mx - nx * (rm + 2 * bb), my - ny * (rm + 2 * bb))
    return (f"M{a0[0]:.2f},{a0[1]:.2f} Q{ca[0]:.2f},{ca[1]:.2f} {a1[0]:.2f},{a1[1]:.2f} "
            f"A{r1:.2f},{r1:.2f} 0 0,0 {b1[0]:.2f},{b1[1]:.2f} "
            f"Q{cb[0]:.2f},{cb[1]:.2f} {b0[0]:.2f},{b0[1]:.2f} "
            f"A{r0:.2f},{r0:.2f} 0 0,0 {a0[0]:.2f},{a0[1]:.2f} Z")


def poly(pts, close=True):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + (" Z" if close else "")


def smooth(pts, close=True, t=0.5):
    """Catmull-Rom through points, as cubic beziers."""
    n = len(pts)
    if n < 3:
        return poly(pts, close)
    P = pts
    s = f"M{P[0][0]:.2f},{P[0][1]:.2f}"
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = P[(i - 1) % n] if (close or i > 0) else P[0]
        p1 = P[i]
        p2 = P[(i + 1) % n]
        p3 = P[(i + 2) % n] if (close or i + 2 < n) else P[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        s += f" C{c1[0]:.2f},{c1[1]:.2f} {c2[0]:.2f},{c2[1]:.2f} {p2[0]:.2f},{p2[1]:.2f}"
    return s + (" Z" if close else "")


def svg_doc(body, x0, y0, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">{body}</svg>\n')
