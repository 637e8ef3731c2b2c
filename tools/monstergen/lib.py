import os
"""Authoring helpers for Gatebreak character art: SVG parts, rigs, animations, previews."""
import json, math, os, base64, subprocess

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
OUTL = '#1b1424'
PPU = 100.0

# ---------------------------------------------------------------- path helpers
def fmt(v):
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s

def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)

def ellipse_d(cx, cy, rx, ry):
    return (f'M{fmt(cx-rx)},{fmt(cy)} A{fmt(rx)},{fmt(ry)} 0 1,0 {fmt(cx+rx)},{fmt(cy)} '
            f'A{fmt(rx)},{fmt(ry)} 0 1,0 {fmt(cx-rx)},{fmt(cy)} Z')

def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f'M{fmt(x+r)},{fmt(y)} H{fmt(x+w-r)} Q{fmt(x+w)},{fmt(y)} {fmt(x+w)},{fmt(y+r)} '
            f'V{fmt(y+h-r)} Q{fmt(x+w)},{fmt(y+h)} {fmt(x+w-r)},{fmt(y+h)} H{fmt(x+r)} '
            f'Q{fmt(x)},{fmt(y+h)} {fmt(x)},{fmt(y+h-r)} V{fmt(y+r)} Q{fmt(x)},{fmt(y)} {fmt(x+r)},{fmt(y)} Z')

def poly_d(pts, closed=True):
    s = 'M' + ' L'.join(f'{fmt(x)},{fmt(y)}' for x, y in pts)
    return s + (' Z' if closed else '')

def blob_d(pts, closed=True, t=1.0):
    """Smooth curve through points (Catmull-Rom converted to cubic Beziers).
    A point given as (x, y, 'c') is a sharp corner."""
    n = len(pts)
    P = [(p[0], p[1]) for p in pts]
    sharp = [len(p) > 2 for p in pts]
    def get(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]
    segs = n if closed else n - 1
    d = f'M{fmt(P[0][0])},{fmt(P[0][1])}'
    for i in range(segs):
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        k = t / 6.0
        if sharp[i % n]:
            c1 = p1
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        if sharp[(i + 1) % n]:
            c2 = p2
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += f' C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}'
    return d + (' Z' if closed else '')

# ---------------------------------------------------------------- SVG parts
class Part:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.n = [], [], 0

    def uid(self, p='i'):
        self.n += 1
        return f'{p}{self.n}'

    def raw(self, s):
        self.body.append(s)
        return self

    def defs_raw(self, s):
        self.defs.append(s)

    def shape(self, d, base, shadow=None, hi=None, sd=(6, 6), hd=(3, 3), stroke=3.0,
              outline=OUTL, details=None, fill_opacity=1.0, stroke_only_outer=True):
        """A flat-shaded shape: base colour, bottom-right shadow crescent, top-left highlight
        crescent, details clipped inside, outline on top."""
        cid = self.uid('c')
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        op = f' fill-opacity="{fill_opacity}"' if fill_opacity != 1.0 else ''
        g = [f'<g clip-path="url(#{cid})"{op}>']
        if shadow:
            g.append(f'<path d="{d}" fill="{shadow}"/>')
            g.append(f'<path d="{d}" fill="{base}" transform="translate({-sd[0]},{-sd[1]})"/>')
        else:
            g.append(f'<path d="{d}" fill="{base}"/>')
        if hi:
            mid = self.uid('m')
            self.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-10" y="-10" '
                             f'width="{self.w+20}" height="{self.h+20}">'
                             f'<rect x="-10" y="-10" width="{self.w+20}" height="{self.h+20}" fill="#fff"/>'
                             f'<path d="{d}" fill="#000" transform="translate({hd[0]},{hd[1]})"/></mask>')
            g.append(f'<path d="{d}" fill="{hi}" mask="url(#{mid})"/>')
        if details:
            g.extend(details if isinstance(details, list) else [details])
        g.append('</g>')
        self.body.append(''.join(g))
        if stroke:
            self.body.append(f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{stroke}" '
                             f'stroke-linejoin="round" stroke-linecap="round"/>')
        return self

    def line(self, d, color=OUTL, width=3.0, opacity=1.0, cap='round'):
        o = f' stroke-opacity="{opacity}"' if opacity != 1.0 else ''
        self.body.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
                         f'stroke-linejoin="round" stroke-linecap="{cap}"{o}/>')
        return self

    def fill(self, d, color, opacity=1.0, stroke=None, width=3.0):
        o = f' fill-opacity="{opacity}"' if opacity != 1.0 else ''
        s = (f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else '')
        self.body.append(f'<path d="{d}" fill="{color}"{o}{s}/>')
        return self

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self.uid('g')
        st = ''.join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        fxs = f' fx="{fx}" fy="{fy}"' if fx is not None else ''
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
                         f'r="{r}"{fxs}>{st}</radialGradient>')
        return f'url(#{gid})'

    def linear(self, stops, x1, y1, x2, y2):
        gid = self.uid('g')
        st = ''.join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
                         f'x2="{x2}" y2="{y2}">{st}</linearGradient>')
        return f'url(#{gid})'

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">'
                + (f'<defs>{"".join(self.defs)}</defs>' if self.defs else '')
                + ''.join(self.body) + '</svg>\n')

    def save(self, sprite):
        path = os.path.join(ROOT, 'art', sprite + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(self.svg())
        return path

# ---------------------------------------------------------------- affine (a b c d e f): x' = a x + c y + e
def mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a*A + c*B, b*A + d*B, a*C + c*D, b*C + d*D, a*E + c*F + e, b*E + d*F + f)

def trs(x, y, rot, sx=1.0, sy=1.0):
    r = math.radians(rot)
    cs, sn = math.cos(r), math.sin(r)
    return (cs*sx, sn*sx, -sn*sy, cs*sy, x, y)

def inv(m):
    a, b, c, d, e, f = m
    det = a*d - b*c
    ia, ib, ic, id_ = d/det, -b/det, -c/det, a/det
    return (ia, ib, ic, id_, -(ia*e + ic*f), -(ib*e + id_*f))

def apply(m, x, y):
    a, b, c, d, e, f = m
    return (a*x + c*y + e, b*x + d*y + f)

def r4(v):
    v = round(v, 4)
    return 0 if v == 0 else v

# ---------------------------------------------------------------- rig
class Rig:
    def __init__(self, name):
        self.name = name
        self.bones = []      # dicts with world setup
        self.bmap = {}
        self.slots = []
        self.skin = {}
        self.anims = {}

    def bone(self, name, parent, x, y, angle=0.0, length=0.0):
        """Joint at world (x, y) in units, pointing at world angle (degrees, CCW)."""
        b = dict(name=name, parent=parent, wx=x, wy=y, wa=angle, length=length)
        pw = self.bmap[parent]['world'] if parent else (1, 0, 0, 1, 0, 0)
        b['world'] = trs(x, y, angle)
        local = mul(inv(pw), b['world'])
        b['lx'], b['ly'] = local[4], local[5]
        b['lr'] = angle - (self.bmap[parent]['wa'] if parent else 0.0)
        self.bones.append(b)
        self.bmap[name] = b
        return self

    def attachment(self, bone, sprite, at, pivot, size, rot=0.0, scale=1.0):
        """Sprite of pixel size `size` whose pixel `pivot` sits at world point `at`, turned by `rot`."""
        W, H = size
        off = ((W / 2 - pivot[0]) / PPU * scale, -(H / 2 - pivot[1]) / PPU * scale)
        cx, cy = apply(trs(at[0], at[1], rot), *off)
        bw = self.bmap[bone]['world']
        lx, ly = apply(inv(bw), cx, cy)
        a = {'sprite': sprite, 'x': r4(lx), 'y': r4(ly), 'rotation': r4(rot - self.bmap[bone]['wa'])}
        if scale != 1.0:
            a['width'] = r4(W / PPU * scale)
            a['height'] = r4(H / PPU * scale)
        return a

    def slot(self, name, bone, sprite=None, at=(0, 0), pivot=(0, 0), size=(1, 1), rot=0.0,
             scale=1.0, attachments=None, default=None, color='ffffffff'):
        atts = dict(attachments or {})
        if sprite is not None:
            atts[name] = self.attachment(bone, sprite, at, pivot, size, rot, scale)
            if default is None:
                default = name
        self.slots.append(dict(name=name, bone=bone, attachment=default, color=color))
        self.skin[name] = atts
        return self

    def anim(self, name, duration):
        a = Anim(self, name, duration)
        self.anims[name] = a
        return a

    def to_json(self):
        bones = []
        for b in self.bones:
            j = {'name': b['name']}
            if b['parent']:
                j['parent'] = b['parent']
                j['x'] = r4(b['lx'])
                j['y'] = r4(b['ly'])
                j['rotation'] = r4(b['lr'])
            else:
                j['x'] = r4(b['wx']); j['y'] = r4(b['wy']); j['rotation'] = r4(b['wa'])
                if b.get('scale', 1) != 1:
                    j['scaleX'] = j['scaleY'] = b['scale']
            if b['length']:
                j['length'] = r4(b['length'])
            bones.append(j)
        slots = []
        for s in self.slots:
            j = {'name': s['name'], 'bone': s['bone'], 'attachment': s['attachment']}
            if s['color'] != 'ffffffff':
                j['color'] = s['color']
            slots.append(j)
        return {'name': self.name, 'bones': bones, 'slots': slots,
                'skins': {'default': self.skin},
                'animations': {n: a.to_json() for n, a in self.anims.items()}}

    def validate(self):
        bn = {b['name'] for b in self.bones}
        for n, a in self.anims.items():
            j = a.to_json()
            D = j['duration']
            for b, tl in j.get('bones', {}).items():
                assert b in bn, (n, b)
                for kind, ks in tl.items():
                    ts = [k['time'] for k in ks]
                    assert all(x < y for x, y in zip(ts, ts[1:])), (n, b, kind, ts)
                    assert all(0 <= x <= D + 1e-9 for x in ts), (n, b, kind, ts, D)
            for sl, tl in j.get('slots', {}).items():
                assert sl in self.skin, (n, sl)
                for kind, ks in tl.items():
                    ts = [k['time'] for k in ks]
                    assert all(x < y for x, y in zip(ts, ts[1:])), (n, sl, kind, ts)
                    assert all(0 <= x <= D + 1e-9 for x in ts), (n, sl, kind, ts, D)
                    if kind == 'attachment':
                        for k in ks:
                            assert k['name'] is None or k['name'] in self.skin[sl], (n, sl, k)
            for e in j.get('events', []):
                assert 0 <= e['time'] <= D, (n, e)

    def save(self):
        self.validate()
        path = os.path.join(ROOT, 'skeletons', self.name + '.json')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            json.dump(self.to_json(), f, indent=1)
            f.write('\n')
        return path

class Anim:
    def __init__(self, rig, name, duration):
        self.rig, self.name, self.duration = rig, name, duration
        self.bones, self.slots, self.events = {}, {}, []

    def _keys(self, bone, kind, keys):
        assert bone in self.rig.bmap, bone
        self.bones.setdefault(bone, {})[kind] = keys
        return self

    def rot(self, bone, *keys):
        """keys: (t, value[, curve])"""
        return self._keys(bone, 'rotate', [dict(time=k[0], value=k[1], curve=(k[2] if len(k) > 2 else 'easeInOut')) for k in keys])

    def tr(self, bone, *keys):
        return self._keys(bone, 'translate', [dict(time=k[0], x=k[1], y=k[2], curve=(k[3] if len(k) > 3 else 'easeInOut')) for k in keys])

    def sc(self, bone, *keys):
        return self._keys(bone, 'scale', [dict(time=k[0], x=k[1], y=k[2], curve=(k[3] if len(k) > 3 else 'easeInOut')) for k in keys])

    def color(self, slot, *keys):
        self.slots.setdefault(slot, {})['color'] = [dict(time=k[0], color=k[1], **({'curve': k[2]} if len(k) > 2 and k[2] != 'linear' else {})) for k in keys]
        return self

    def attach(self, slot, *keys):
        self.slots.setdefault(slot, {})['attachment'] = [dict(time=k[0], name=k[1]) for k in keys]
        return self

    def event(self, t, name):
        self.events.append(dict(time=t, name=name))
        return self

    def to_json(self):
        j = {'duration': self.duration}
        if self.bones:
            bj = {}
            for b, tl in self.bones.items():
                bj[b] = {}
                for kind, keys in tl.items():
                    ks = []
                    for k in keys:
                        k2 = {kk: (r4(v) if isinstance(v, float) else v) for kk, v in k.items()}
                        if k2.get('curve') == 'linear':
                            del k2['curve']
                        ks.append(k2)
                    bj[b][kind] = ks
            j['bones'] = bj
        if self.slots:
            j['slots'] = self.slots
        if self.events:
            j['events'] = sorted(self.events, key=lambda e: e['time'])
        return j

# ---------------------------------------------------------------- preview (own pose maths, rendered by rsvg)
def ease(curve, u):
    if curve == 'stepped':
        return 0.0
    if curve == 'easeIn':
        return u * u
    if curve == 'easeOut':
        return 1 - (1 - u) * (1 - u)
    if curve == 'easeInOut':
        return 2 * u * u if u < 0.5 else 1 - 2 * (1 - u) * (1 - u)
    return u

def sample(keys, t, fields):
    if not keys:
        return None
    if t <= keys[0]['time']:
        return [keys[0][f] for f in fields]
    for a, b in zip(keys, keys[1:]):
        if a['time'] <= t < b['time']:
            u = (t - a['time']) / (b['time'] - a['time'])
            u = ease(a.get('curve', 'linear'), u)
            return [a[f] + (b[f] - a[f]) * u for f in fields]
    return [keys[-1][f] for f in fields]

def pose(sk, anim, t):
    world = {}
    A = sk['animations'].get(anim, {}) if anim else {}
    for b in sk['bones']:
        x, y, r = b.get('x', 0), b.get('y', 0), b.get('rotation', 0)
        sx, sy = b.get('scaleX', 1), b.get('scaleY', 1)
        tl = A.get('bones', {}).get(b['name'], {})
        v = sample(tl.get('rotate'), t, ['value'])
        if v: r += v[0]
        v = sample(tl.get('translate'), t, ['x', 'y'])
        if v: x += v[0]; y += v[1]
        v = sample(tl.get('scale'), t, ['x', 'y'])
        if v: sx *= v[0]; sy *= v[1]
        m = trs(x, y, r, sx, sy)
        world[b['name']] = mul(world[b['parent']], m) if b.get('parent') else m
    return world

_png_cache = {}
def png_b64(sprite):
    if sprite not in _png_cache:
        src = os.path.join(ROOT, 'art', sprite + '.svg')
        data = subprocess.run(['rsvg-convert', src], check=True, capture_output=True).stdout
        _png_cache[sprite] = (base64.b64encode(data).decode(), data)
    return _png_cache[sprite][0]

def png_size(sprite):
    png_b64(sprite)
    data = _png_cache[sprite][1]
    return int.from_bytes(data[16:20], 'big'), int.from_bytes(data[20:24], 'big')

def slot_state(sk, anim, t):
    A = sk['animations'].get(anim, {}) if anim else {}
    out = {}
    for s in sk['slots']:
        att = s.get('attachment')
        col = s.get('color', 'ffffffff')
        tl = A.get('slots', {}).get(s['name'], {})
        if 'attachment' in tl:
            for k in tl['attachment']:
                if k['time'] <= t or k is tl['attachment'][0]:
                    att = k['name']
        if 'color' in tl:
            ks = tl['color']
            cur = ks[0]['color']
            for a, b in zip(ks, ks[1:]):
                if a['time'] <= t < b['time']:
                    u = (t - a['time']) / (b['time'] - a['time'])
                    ca = [int(a['color'][i:i+2], 16) for i in range(0, 8, 2)]
                    cb = [int(b['color'][i:i+2], 16) for i in range(0, 8, 2)]
                    cur = ''.join(f'{int(round(p + (q - p) * u)):02x}' for p, q in zip(ca, cb))
                    break
                if t >= b['time']:
                    cur = b['color']
            col = cur
        out[s['name']] = (att, col)
    return out

def render_frames(skel_path, frames, out_png, scale=0.5, cell=(700, 640), ground=0.12, label=True, bones=False):
    """frames: list of (anim, t). Draws them side by side."""
    sk = json.load(open(skel_path))
    cw, ch = cell
    W = cw * len(frames)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{ch}">',
             f'<rect width="{W}" height="{ch}" fill="#8e9aa8"/>']
    k = PPU * scale
    for i, (anim, t) in enumerate(frames):
        ox, oy = cw * i + cw / 2, ch * (1 - ground)
        parts.append(f'<line x1="{cw*i}" y1="{oy}" x2="{cw*(i+1)}" y2="{oy}" stroke="#55606c" stroke-width="2"/>')
        parts.append(f'<rect x="{cw*i}" y="0" width="{cw}" height="{ch}" fill="none" stroke="#666" stroke-width="1"/>')
        world = pose(sk, anim, t)
        st = slot_state(sk, anim, t)
        F = (k, 0, 0, -k, ox, oy)
        for s in sk['slots']:
            att, col = st[s['name']]
            if not att:
                continue
            a = sk['skins']['default'][s['name']][att]
            Wp, Hp = png_size(a['sprite'])
            wu, hu = a.get('width', Wp / PPU), a.get('height', Hp / PPU)
            Am = (wu / Wp, 0, 0, -hu / Hp, -wu / 2, hu / 2)
            L = trs(a.get('x', 0), a.get('y', 0), a.get('rotation', 0), a.get('scaleX', 1), a.get('scaleY', 1))
            M = mul(F, mul(world[s['bone']], mul(L, Am)))
            alpha = int(col[6:8], 16) / 255
            parts.append(f'<image width="{Wp}" height="{Hp}" opacity="{alpha:.3f}" transform="matrix({" ".join(f"{v:.5f}" for v in M)})" '
                         f'href="data:image/png;base64,{png_b64(a["sprite"])}"/>')
        if bones:
            for b in sk['bones']:
                m = mul(F, world[b['name']])
                x0, y0 = m[4], m[5]
                L = b.get('length', 0.1)
                x1, y1 = apply(m, L, 0)
                parts.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="#0f0" stroke-width="2"/><circle cx="{x0:.1f}" cy="{y0:.1f}" r="3" fill="#f00"/>')
        if label:
            parts.append(f'<text x="{cw*i+8}" y="22" font-family="DejaVu Sans" font-size="18" fill="#fff">{anim} t={t:.2f}</text>')
    parts.append('</svg>')
    tmp = out_png + '.svg'
    open(tmp, 'w').write(''.join(parts))
    subprocess.run(['rsvg-convert', '-o', out_png, tmp], check=True)
    return out_png

def sheet(skel_path, out_png, per_anim=5, **kw):
    sk = json.load(open(skel_path))
    frames = []
    for n, a in sk['animations'].items():
        d = a['duration']
        frames += [(n, d * i / (per_anim - 1) if per_anim > 1 else 0) for i in range(per_anim)]
    return render_frames(skel_path, frames, out_png, **kw)

def sheet(skel_path, out_png, per_anim=5, anims=None, **kw):
    sk = json.load(open(skel_path))
    rows = []
    for n, a in sk['animations'].items():
        if anims and n not in anims:
            continue
        d = a['duration']
        ts = [round(d * i / (per_anim - 1), 3) for i in range(per_anim)]
        ev = [e['time'] for e in a.get('events', [])]
        rows.append(render_frames(skel_path, [(n, t) for t in ts] + [(n, t) for t in ev],
                                  f'/tmp/_row_{len(rows)}.png', **kw))
    subprocess.run(['convert'] + rows + ['-gravity', 'west', '-background', '#8e9aa8', '-append', out_png], check=True)
    return out_png

def setup_bounds(r):
    """World bounding box of every visible setup attachment (uses the PNG sizes)."""
    xs, ys = [], []
    for s in r.slots:
        att = s['attachment']
        if not att:
            continue
        a = r.skin[s['name']][att]
        W, H = png_size(a['sprite'])
        wu, hu = a.get('width', W / PPU), a.get('height', H / PPU)
        m = mul(r.bmap[s['bone']]['world'], trs(a['x'], a['y'], a['rotation']))
        for cx, cy in ((-wu / 2, -hu / 2), (wu / 2, -hu / 2), (wu / 2, hu / 2), (-wu / 2, hu / 2)):
            x, y = apply(m, cx, cy)
            xs.append(x); ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)

def ground(r, margin=0.0):
    """Lift everything so the lowest setup point sits on the root (y = 0)."""
    _, y0, _, _ = setup_bounds(r)
    dy = -y0 + margin
    for b in r.bones:
        if b['parent'] == r.bones[0]['name']:
            b['ly'] += dy
    return dy

def visible_bounds(r, slots=None, anim=None, t=0.0):
    """World bounding box of the opaque pixels of the given slots (all when None) in a pose."""
    import re
    sk = r.to_json()
    if slots is not None:
        sk['slots'] = [s for s in sk['slots'] if s['name'] in slots]
    tmp = '/tmp/_vb.json'
    json.dump(sk, open(tmp, 'w'))
    cw, ch, g = 1400, 1400, 0.3
    render_frames(tmp, [(anim, t)], '/tmp/_vb.png', scale=1.0, cell=(cw, ch), ground=g, label=False)
    svg = open('/tmp/_vb.png.svg').read().replace('fill="#8e9aa8"', 'fill="none"')
    svg = re.sub(r'<line[^>]*/>', '', svg)
    svg = re.sub(r'<rect x=[^>]*stroke="#666"[^>]*/>', '', svg)
    open('/tmp/_vb2.svg', 'w').write(svg)
    subprocess.run(['rsvg-convert', '-o', '/tmp/_vb2.png', '/tmp/_vb2.svg'], check=True)
    info = subprocess.run(['convert', '/tmp/_vb2.png', '-alpha', 'extract', '-threshold', '20%', '-format', '%@', 'info:'],
                          capture_output=True, text=True).stdout
    w, h, x, y = map(int, re.match(r'(\d+)x(\d+)\+(\d+)\+(\d+)', info).groups())
    ox, oy = cw / 2, ch * (1 - g)
    return ((x - ox) / PPU, (oy - (y + h)) / PPU, (x + w - ox) / PPU, (oy - y) / PPU)

# Fliers hang this far above their root, which the game keeps near the ground
# (they spawn at the portals' feet and bob down from there), so their bodies
# fly at the height of the hero's chest.
FLIER_HOVER = 0.55

def hover(r, lift=FLIER_HOVER):
    """Raise the whole body above the root (the root's own place stays)."""
    r.bones[0]['wy'] += lift

def plant_feet(r, feet=('foot_f', 'foot_b')):
    """Lift the body so the soles of the feet (opaque pixels) touch y = 0."""
    _, y0, _, _ = visible_bounds(r, feet)
    sc = r.bones[0].get('scale', 1.0)
    for b in r.bones:
        if b['parent'] == r.bones[0]['name']:
            b['ly'] += -y0 / sc
    return -y0
