"""Reusable body parts (limbs, hands, feet) shared by several characters."""
import svgkit as K
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir
from pal import *


def limb(length, r0, r1, fill, shadow, hl, front_bulge=0.0, back_bulge=0.0, extra="", sd=(4, 3), hd=(2, 2)):
    """A limb segment hanging from its joint at (0,0) to (0,length). Front is +x (direction of facing)."""
    d = capsule(0, 0, r0, 0, length, r1, ba=back_bulge, bb=front_bulge)
    return shape(d, fill, shadow, hl, sd=sd, hd=hd, extra=extra)


def fist(fill, shadow, hl, r=7.5, cx=1.0, cy=8.0, glove=None):
    """A closed fist below the wrist joint; the grip axis passes through (cx, cy)."""
    d = smooth([(cx - r, cy - 3), (cx - r * 0.6, cy - r - 1), (cx + r * 0.5, cy - r), (cx + r + 1, cy - 2),
                (cx + r * 0.8, cy + r * 0.7), (cx, cy + r + 0.5), (cx - r * 0.9, cy + r * 0.5)])
    det = (curve(f"M{cx + r * 0.9:.1f},{cy - 3:.1f} Q{cx + 3:.1f},{cy - 1:.1f} {cx + 1:.1f},{cy + 3:.1f}", OUT, 1.6)
           + curve(f"M{cx + r * 0.9:.1f},{cy + 2:.1f} Q{cx + 4:.1f},{cy + 3:.1f} {cx + 3:.1f},{cy + 6:.1f}", OUT, 1.4))
    return shape(d, fill, shadow, hl, sd=(3, 2.5), hd=(1.5, 1.5), extra=det)


def claw_hand(fill, shadow, hl, nail=BONE, r=9):
    """An open clawed hand hanging below the wrist."""
    pts = [(-r, 0), (-r * 0.9, 10), (-7, 16), (-4, 20), (0, 17), (2, 22), (5, 18), (8, 21), (9, 14), (r + 1, 6),
           (r, -2)]
    d = smooth(pts, t=0.4)
    claws = ""
    for (x, y, a) in [(-4, 20, -0.3), (2, 22, 0.0), (8, 21, 0.4)]:
        claws += blob(f"M{x - 2.5},{y - 1} L{x + a * 6},{y + 8} L{x + 2.5},{y - 1} Z", nail)
    return (shape(d, fill, shadow, hl, sd=(3, 3), hd=(1.5, 1.5))
            + f'<g stroke="{OUT}" stroke-width="{1.6 * K.SWF[0]:.2f}" stroke-linejoin="round">' + claws + "</g>")


def simple_foot(fill, shadow, hl, toe=22, heel=-9, sole=13, extra="", boot_top=-4):
    """A foot below the ankle joint pointing forward (+x)."""
    d = smooth([(heel + 2, boot_top), (heel - 1, sole * 0.5), (heel + 1, sole), (toe - 2, sole + 0.5),
                (toe + 1, sole - 4), (toe - 6, sole - 9), (6, boot_top - 1)], t=0.45)
    return shape(d, fill, shadow, hl, sd=(3, 3), hd=(1.5, 1.5), extra=extra)
