"""Character rig builder: parts -> SVG files, skeleton JSON, and SVG-composed previews.

Characters are authored facing right, y up, in pixels (100 px = 1 world unit). A character with
mirror=True (monsters) is written facing left: bone x and rotations are negated and the art is
mirrored (the kit keeps the light at the top-left).
"""
import hashlib
import json
import math
import os
import subprocess
import concurrent.futures as cf

import svgkit as K

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = f"{ROOT}/assets/art/characters"
SKEL = f"{ROOT}/assets/skeletons"
CACHE = os.path.join(ROOT, "build-art_chars1", "gen", "cache")
os.makedirs(CACHE, exist_ok=True)

# The shared humanoid rig: name -> parent
HUMANOID = [
    ("root", None), ("hip", "root"), ("torso", "hip"), ("chest", "torso"), ("neck", "chest"),
    ("head", "neck"), ("upper_arm_f", "chest"), ("lower_arm_f", "upper_arm_f"), ("hand_f", "lower_arm_f"),
    ("upper_arm_b", "chest"), ("lower_arm_b", "upper_arm_b"), ("hand_b", "lower_arm_b"),
    ("thigh_f", "hip"), ("shin_f", "thigh_f"), ("foot_f", "shin_f"),
    ("thigh_b", "hip"), ("shin_b", "thigh_b"), ("foot_b", "shin_b"),
]


def measure(body):
    """Bounding box (x0, y0, w, h) in part pixels of the drawn part, found by rasterising."""
    doc = K.svg_doc(body, -600, -600, 1200, 1200)
    key = hashlib.sha1(doc.encode()).hexdigest()
    cf_ = f"{CACHE}/{key}.bbox"
    if os.path.exists(cf_):
        return tuple(json.load(open(cf_)))
    svgp, pngp = f"{CACHE}/{key}.svg", f"{CACHE}/{key}.png"
    open(svgp, "w").write(doc)
    subprocess.run(["rsvg-convert", "-o", pngp, svgp], check=True)
    r = subprocess.run(["convert", pngp, "-alpha", "extract", "-threshold", "1%", "-format", "%@", "info:"],
                       check=True, capture_output=True, text=True).stdout.strip()
    wh, x, y = r.split("+")
    w, h = wh.split("x")
    m = 2
    box = (int(x) - 600 - m, int(y) - 600 - m, int(w) + 2 * m, int(h) + 2 * m)
    json.dump(box, open(cf_, "w"))
    os.remove(pngp)
    os.remove(svgp)
    return box


def dump(v, ind=0):
    """JSON with one line per small object (a key, a bone, a slot, an attachment)."""
    pad = " " * ind
    if isinstance(v, dict):
        if all(not isinstance(x, (dict, list)) for x in v.values()):
            return json.dumps(v, separators=(", ", ": "))
        items = [f'{pad}  {json.dumps(k)}: {dump(x, ind + 2)}' for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        if all(not isinstance(x, (dict, list)) for x in v):
            return json.dumps(v)
        items = [f"{pad}  {dump(x, ind + 2)}" for x in v]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(v)


class Anim:
    def __init__(self, duration, keys, loop=True, events=(), slot_keys=(), curve="linear"):
        self.duration = duration
        self.keys = keys  # [(time, pose dict[, curve])]
        self.loop = loop
        self.events = list(events)
        self.slot_keys = list(slot_keys)  # [(time, slot, attachment or None)]
        self.curve = curve


def norm_pose_val(v):
    """Pose entry -> (rot, tx, ty, sx, sy)."""
    if isinstance(v, (int, float)):
        return (float(v), 0.0, 0.0, 1.0, 1.0)
    if isinstance(v, tuple):
        r = v + (0.0,) * (3 - len(v)) if len(v) < 3 else v
        return (float(r[0]), float(r[1]), float(r[2]), 1.0, 1.0)
    return (float(v.get("r", 0)), float(v.get("x", 0)), float(v.get("y", 0)), float(v.get("sx", 1)),
            float(v.get("sy", 1)))


class Char:
    def __init__(self, name, mirror=False, scale=1.0):
        self.name = name
        self.mirror = mirror
        self.scale = scale  # the whole character is drawn and rigged this much bigger than authored
        self.bones = []  # (name, parent, x, y)
        self.parts = {}  # part name -> body (svg)
        self.slots = []  # (slot, bone, default attachment, color)
        self.atts = {}  # slot -> {attachment name: part name}
        self.anims = {}

    # -- authoring -------------------------------------------------------------------------
    def bone(self, name, parent, x, y):
        self.bones.append((name, parent, x, y))

    def part(self, name, fn, *a, **kw):
        K.MIRROR[0] = self.mirror
        K.SWF[0] = 1.0 / self.scale
        body = fn(*a, **kw)
        if self.scale != 1.0:
            body = f'<g transform="scale({self.scale})">{body}</g>'
        self.parts[name] = body
        K.MIRROR[0] = False
        K.SWF[0] = 1.0

    def slot(self, slot, bone, default, atts=None, color="ffffffff"):
        self.slots.append((slot, bone, default, color))
        self.atts[slot] = atts if atts is not None else ({default: default} if default else {})

    # -- output ----------------------------------------------------------------------------
    def sprite(self, part):
        return f"characters/{self.name}/{part}"

    def build(self, write=True):
        used = set()
        for slot, atts in self.atts.items():
            used.update(atts.values())
        names = sorted(used)
        with cf.ThreadPoolExecutor(8) as ex:
            boxes = dict(zip(names, ex.map(lambda n: measure(self.parts[n]), names)))
        self.boxes = boxes
        if write:
            d = f"{ART}/{self.name}"
            os.makedirs(d, exist_ok=True)
            for f in os.listdir(d):
                if f.endswith(".svg") and f[:-4] not in used:
                    os.remove(os.path.join(d, f))
            for n in names:
                x0, y0, w, h = boxes[n]
                doc = K.svg_doc(self.parts[n], x0, y0, w, h)
                p = f"{d}/{n}.svg"
                if not os.path.exists(p) or open(p).read() != doc:
                    open(p, "w").write(doc)
        sk = self.skeleton_json()
        if write:
            open(f"{SKEL}/{self.name}.json", "w").write(dump(sk) + "\n")
        return sk

    def sx(self, x):
        return -x if self.mirror else x

    def skeleton_json(self):
        bones = []
        for n, p, x, y in self.bones:
            b = {"name": n}
            if p:
                b["parent"] = p
            b["x"] = round(self.sx(x) * self.scale / 100, 4)
            b["y"] = round(y * self.scale / 100, 4)
            b["rotation"] = 0
            bones.append(b)
        slots = []
        for s, b, dflt, col in self.slots:
            e = {"name": s, "bone": b, "attachment": dflt}
            if col != "ffffffff":
                e["color"] = col
            slots.append(e)
        skin = {}
        for s, b, dflt, col in self.slots:
            m = {}
            for an, pn in self.atts[s].items():
                x0, y0, w, h = self.boxes[pn]
                m[an] = {"sprite": self.sprite(pn), "x": round((x0 + w / 2) / 100, 4),
                         "y": round(-(y0 + h / 2) / 100, 4), "width": round(w / 100, 4), "height": round(h / 100, 4)}
            if m:
                skin[s] = m
        anims = {}
        for an, A in self.anims.items():
            anims[an] = self.anim_json(A)
        return {"name": self.name, "bones": bones, "slots": slots, "skins": {"default": skin}, "animations": anims}

    def anim_keys(self, A):
        keys = []
        for k in A.keys:
            t, pose = k[0], solve(self, k[1])
            c = k[2] if len(k) > 2 else A.curve
            keys.append((t, {b: norm_pose_val(v) for b, v in pose.items()}, c))
        return keys

    def anim_json(self, A):
        keys = self.anim_keys(A)
        bn = [b[0] for b in self.bones]
        out = {"duration": A.duration, "bones": {}}
        for b in bn:
            vals = [list(k[1].get(b, (0, 0, 0, 1, 1))) for k in keys]
            for i in range(1, len(vals)):  # no accidental spins: keep each rotation near the previous one
                while vals[i][0] - vals[i - 1][0] > 180:
                    vals[i][0] -= 360
                while vals[i][0] - vals[i - 1][0] < -180:
                    vals[i][0] += 360
            tl = {}
            if any(abs(v[0]) > 1e-6 for v in vals):
                tl["rotate"] = [dict(time=round(t, 4), value=round(-v[0] if self.mirror else v[0], 2), curve=c)
                                for (t, _, c), v in zip(keys, vals)]
            if any(abs(v[1]) > 1e-6 or abs(v[2]) > 1e-6 for v in vals):
                tl["translate"] = [dict(time=round(t, 4), x=round(self.sx(v[1]) * self.scale / 100, 4),
                                        y=round(v[2] * self.scale / 100, 4),
                                        curve=c) for (t, _, c), v in zip(keys, vals)]
            if any(abs(v[3] - 1) > 1e-6 or abs(v[4] - 1) > 1e-6 for v in vals):
                tl["scale"] = [dict(time=round(t, 4), x=round(v[3], 4), y=round(v[4], 4), curve=c)
                               for (t, _, c), v in zip(keys, vals)]
            if tl:
                out["bones"][b] = tl
        if A.slot_keys:
            sl = {}
            for t, s, a in sorted(A.slot_keys, key=lambda e: e[0]):
                sl.setdefault(s, {"attachment": []})["attachment"].append({"time": round(t, 4), "name": a})
            out["slots"] = sl
        if A.events:
            out["events"] = [{"time": round(t, 4), "name": n} for t, n in sorted(A.events)]
        return out


# -- evaluation (for previews) ---------------------------------------------------------------
def ease(c, u):
    if c == "stepped":
        return 0.0
    if c == "easeIn":
        return u * u
    if c == "easeOut":
        return 1 - (1 - u) * (1 - u)
    if c == "easeInOut":
        return 2 * u * u if u < 0.5 else 1 - 2 * (1 - u) * (1 - u)
    return u


def sample(tl, t, fields):
    if not tl:
        return None
    if t <= tl[0]["time"]:
        return [tl[0][f] for f in fields]
    for a, b in zip(tl, tl[1:]):
        if a["time"] <= t < b["time"]:
            u = (t - a["time"]) / (b["time"] - a["time"])
            u = ease(a.get("curve", "linear"), u)
            return [a[f] + (b[f] - a[f]) * u for f in fields]
    return [tl[-1][f] for f in fields]


def mat_mul(A, B):
    a, b, c, d, e, f = A
    A2, B2, C2, D2, E2, F2 = B
    return (a * A2 + c * B2, b * A2 + d * B2, a * C2 + c * D2, b * C2 + d * D2, a * E2 + c * F2 + e,
            b * E2 + d * F2 + f)


def pose_world(sk, anim, t):
    bones = {b["name"]: b for b in sk["bones"]}
    A = sk["animations"].get(anim) if anim else None
    world = {}
    for b in sk["bones"]:
        x, y, r = b["x"], b["y"], b.get("rotation", 0)
        sx = sy = 1.0
        if A and b["name"] in A["bones"]:
            tl = A["bones"][b["name"]]
            v = sample(tl.get("rotate"), t, ["value"])
            if v:
                r += v[0]
            v = sample(tl.get("translate"), t, ["x", "y"])
            if v:
                x += v[0]
                y += v[1]
            v = sample(tl.get("scale"), t, ["x", "y"])
            if v:
                sx *= v[0]
                sy *= v[1]
        c, s = math.cos(math.radians(r)), math.sin(math.radians(r))
        local = (c * sx, s * sx, -s * sy, c * sy, x, y)
        p = b.get("parent")
        world[b["name"]] = mat_mul(world[p], local) if p else local
    return world


def slot_atts(sk, anim, t):
    cur = {s["name"]: s["attachment"] for s in sk["slots"]}
    A = sk["animations"].get(anim) if anim else None
    if A and "slots" in A:
        for s, tl in A["slots"].items():
            for k in tl.get("attachment", []):
                if k["time"] <= t + 1e-9:
                    cur[s] = k["name"]
    return cur


def compose(ch, sk, anim, t, X0, Y0, scale=1.0, overrides=None):
    """SVG markup of the character posed at time t, feet at (X0, Y0) preview px."""
    world = pose_world(sk, anim, t)
    cur = slot_atts(sk, anim, t)
    if overrides:
        cur.update(overrides)
    out = []
    skin = sk["skins"]["default"]
    for s in sk["slots"]:
        a = cur[s["name"]]
        if not a:
            continue
        att = skin[s["name"]][a]
        pn = att["sprite"].split("/")[-1]
        W = world[s["bone"]]
        P = (scale * 100, 0, 0, -scale * 100, X0, Y0)
        D = (0.01, 0, 0, -0.01, 0, 0)
        M = mat_mul(mat_mul(P, W), D)
        col = s.get("color", "ffffffff")
        filt = ""
        if col != "ffffffff":
            rr, gg, bb = (int(col[i:i + 2], 16) / 255 for i in (0, 2, 4))
            fid = K.nid("f")
            out.append(f'<defs><filter id="{fid}"><feColorMatrix type="matrix" values="{rr} 0 0 0 0 0 {gg} 0 0 0 '
                       f'0 0 {bb} 0 0 0 0 0 1 0"/></filter></defs>')
            filt = f' filter="url(#{fid})"'
        out.append(f'<g transform="matrix({",".join(f"{v:.5f}" for v in M)})"{filt}>{ch.parts[pn]}</g>')
    return "".join(out)


def contact(ch, sk, frames, path, cell=(360, 340), cols=6, scale=1.0, label=True):
    """frames: list of (anim, t). Writes a PNG contact sheet."""
    cw, chh = cell
    rows = (len(frames) + cols - 1) // cols
    W, H = cw * min(cols, len(frames)), chh * rows
    body = [f'<rect width="{W}" height="{H}" fill="#8e86a0"/>']
    for i, fr in enumerate(frames):
        an, t = fr[0], fr[1]
        ov = fr[2] if len(fr) > 2 else None
        cx, cy = (i % cols) * cw, (i // cols) * chh
        body.append(f'<rect x="{cx + 1}" y="{cy + 1}" width="{cw - 2}" height="{chh - 2}" fill="#d9d2e6"/>')
        gy = cy + chh - 40
        body.append(f'<line x1="{cx}" y1="{gy}" x2="{cx + cw}" y2="{gy}" stroke="#6a6280" stroke-width="1"/>')
        body.append(compose(ch, sk, an, t, cx + cw / 2, gy, scale, ov))
        if label:
            body.append(f'<text x="{cx + 6}" y="{cy + 16}" font-family="DejaVu Sans" font-size="13" '
                        f'fill="#1b1424">{an} {t:.2f}</text>')
    svg = K.svg_doc("".join(body), 0, 0, W, H)
    sp = path[:-4] + ".svg"
    open(sp, "w").write(svg)
    subprocess.run(["rsvg-convert", "-o", path, sp], check=True)


# -- authoring helpers: forward kinematics, two-bone IK, aiming --------------------------------
def _fk(ch, pose):
    """World (authored, y up, px) matrices and world rotations of every bone for a resolved pose."""
    world, wrot = {}, {}
    for n, p, x, y in ch.bones:
        r, tx, ty, sx, sy = norm_pose_val(pose.get(n, 0))
        c, s = math.cos(math.radians(r)), math.sin(math.radians(r))
        local = (c * sx, s * sx, -s * sy, c * sy, x + tx, y + ty)
        world[n] = mat_mul(world[p], local) if p else local
        wrot[n] = (wrot[p] if p else 0.0) + r
    return world, wrot


def _set_rot(pose, b, r):
    v = pose.get(b, 0)
    if isinstance(v, tuple):
        pose[b] = (r,) + tuple(v[1:])
    elif isinstance(v, dict):
        v = dict(v)
        v["r"] = r
        pose[b] = v
    else:
        pose[b] = r


def _dir_angle(vx, vy):
    """Rotation that turns a hanging (0,-1) bone to point along (vx, vy)."""
    return math.degrees(math.atan2(vx, -vy))


def bone_len(ch, b):
    for n, p, x, y in ch.bones:
        if p == b and n != "shield":
            return math.hypot(x, y)
    return 0


def solve(ch, pose):
    pose = dict(pose)
    directives = [(k, pose.pop(k)) for k in list(pose) if k.startswith("@")]
    for k, v in directives:
        if k.startswith("@ik_"):
            up, lo, end, bend = ch.ik_chains[k[4:]]
            tx, ty = v[0], v[1]
            world, wrot = _fk(ch, pose)
            jx, jy = world[up][4], world[up][5]
            parent = [p for n, p, _, _ in ch.bones if n == up][0]
            L1 = [math.hypot(x, y) for n, p, x, y in ch.bones if n == lo][0]
            L2 = [math.hypot(x, y) for n, p, x, y in ch.bones if n == end][0]
            dx, dy = tx - jx, ty - jy
            d = max(1e-3, min(math.hypot(dx, dy), L1 + L2 - 0.05, ))
            d = max(d, abs(L1 - L2) + 0.05)
            a = math.degrees(math.acos(max(-1, min(1, (L1 * L1 + d * d - L2 * L2) / (2 * L1 * d)))))
            phi = _dir_angle(dx, dy)
            th1 = phi + bend * a
            kx = jx + L1 * math.sin(math.radians(th1))
            ky = jy - L1 * math.cos(math.radians(th1))
            th2 = _dir_angle(tx - kx, ty - ky)
            _set_rot(pose, up, th1 - wrot[parent])
            _set_rot(pose, lo, th2 - th1)
            if len(v) > 2 and v[2] is not None:
                _set_rot(pose, end, v[2] - th2)
        elif k.startswith("@aim_"):
            b = k[5:]
            world, wrot = _fk(ch, pose)
            parent = [p for n, p, _, _ in ch.bones if n == b][0]
            _set_rot(pose, b, v - wrot[parent])
    stab = dict(getattr(ch, "stab", {}))
    for k, v in directives:
        if k.startswith("@world_"):
            stab[k[7:]] = v
    for b, ang in stab.items():
        world, wrot = _fk(ch, pose)
        parent = [p for n, p, _, _ in ch.bones if n == b][0]
        _set_rot(pose, b, ang - wrot[parent])
    return pose


def world_point(ch, pose, bone, px, py):
    """Authored world position (px) of a point given in a bone's part coordinates (y down)."""
    world, _ = _fk(ch, solve(ch, pose))
    a, b, c, d, e, f = world[bone]
    return (a * px + c * (-py) + e, b * px + d * (-py) + f)
