"""Shared humanoid rig: root, hip, torso, chest, neck, head, arms (_f near, _b far), legs."""
import math
from lib import Rig

def ang(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))

def dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])

def build(name, J):
    """J: joint points in world units:
    pelvis, chest, neck, head, head_top, shoulder_f, elbow_f, wrist_f, hand_f,
    shoulder_b, elbow_b, wrist_b, hand_b, hip_f, knee_f, ankle_f, toe_f, hip_b, knee_b, ankle_b, toe_b"""
    r = Rig(name)
    r.bone('root', None, 0, 0, 0)
    r.bone('hip', 'root', *J['pelvis'], angle=90, length=0.2)
    r.bone('torso', 'hip', *J['pelvis'], angle=ang(J['pelvis'], J['chest']), length=dist(J['pelvis'], J['chest']))
    r.bone('chest', 'torso', *J['chest'], angle=ang(J['chest'], J['neck']), length=dist(J['chest'], J['neck']))
    r.bone('neck', 'chest', *J['neck'], angle=ang(J['neck'], J['head']), length=dist(J['neck'], J['head']))
    r.bone('head', 'neck', *J['head'], angle=ang(J['head'], J['head_top']), length=dist(J['head'], J['head_top']))
    for s in 'fb':
        r.bone(f'upper_arm_{s}', 'chest', *J[f'shoulder_{s}'], angle=ang(J[f'shoulder_{s}'], J[f'elbow_{s}']), length=dist(J[f'shoulder_{s}'], J[f'elbow_{s}']))
        r.bone(f'lower_arm_{s}', f'upper_arm_{s}', *J[f'elbow_{s}'], angle=ang(J[f'elbow_{s}'], J[f'wrist_{s}']), length=dist(J[f'elbow_{s}'], J[f'wrist_{s}']))
        r.bone(f'hand_{s}', f'lower_arm_{s}', *J[f'wrist_{s}'], angle=ang(J[f'wrist_{s}'], J[f'hand_{s}']), length=dist(J[f'wrist_{s}'], J[f'hand_{s}']))
    for s in 'fb':
        r.bone(f'thigh_{s}', 'hip', *J[f'hip_{s}'], angle=ang(J[f'hip_{s}'], J[f'knee_{s}']), length=dist(J[f'hip_{s}'], J[f'knee_{s}']))
        r.bone(f'shin_{s}', f'thigh_{s}', *J[f'knee_{s}'], angle=ang(J[f'knee_{s}'], J[f'ankle_{s}']), length=dist(J[f'knee_{s}'], J[f'ankle_{s}']))
        r.bone(f'foot_{s}', f'shin_{s}', *J[f'ankle_{s}'], angle=ang(J[f'ankle_{s}'], J[f'toe_{s}']), length=dist(J[f'ankle_{s}'], J[f'toe_{s}']))
    return r

BACK_TINT = 'b4acbcff'   # far limbs sit in a little shade

def limbs_slots(r, J, P, side, kind, tint=None, along=False, skip=()):
    """Standard limb slots for one side. P: dict part -> (sprite, pivot_px, size_px).
    kind 'arm' or 'leg'. Drawn hand/lower/upper (arms) and foot/shin/thigh (legs)."""
    col = tint or (BACK_TINT if side == 'b' else 'ffffffff')
    if kind == 'arm':
        seq = [('hand', 'hand', 'wrist'), ('lower_arm', 'lower_arm', 'elbow'), ('upper_arm', 'upper_arm', 'shoulder')]
    else:
        seq = [('foot', 'foot', 'ankle'), ('shin', 'shin', 'knee'), ('thigh', 'thigh', 'hip')]
    for part, bone, joint in seq:
        key = f'{part}_{side}' if f'{part}_{side}' in P else part
        if key not in P or part in skip:
            continue
        spr, piv, size = P[key][:3]
        rot = 0.0
        if along and part not in ('foot', 'hand'):
            rot = r.bmap[f'{bone}_{side}']['wa'] + 90
        if len(P[key]) > 3:
            rot += P[key][3]
        r.slot(f'{part}_{side}', f'{bone}_{side}', spr, at=J[f'{joint}_{side}'], pivot=piv, size=size, color=col, rot=rot)

TAU = 2 * math.pi

def wave(a, bone, kind, fn, n=8, D=None, t0=0.0, cycles=1, pre=None, post=None):
    """Sample fn(phase) at evenly spaced keys over [t0, t0 + cycles * D] (linear between);
    pre/post add neutral keys at those times (blend in from / out to the setup pose)."""
    D = D if D is not None else a.duration
    keys = []
    if pre is not None:
        keys.append((pre, 0.0) if kind == 'rotate' else (pre, (0.0, 0.0) if kind == 'translate' else (1.0, 1.0)))
    for i in range(n * cycles + 1):
        ph = i / n
        keys.append((round(t0 + D * ph, 4), fn(ph % 1.0 if i < n * cycles else (1.0 if cycles else 0))))
    if post is not None:
        keys.append((post, 0.0) if kind == 'rotate' else (post, (0.0, 0.0) if kind == 'translate' else (1.0, 1.0)))
    if kind == 'rotate':
        a.rot(bone, *[(t, round(v, 3), 'linear') for t, v in keys])
    elif kind == 'translate':
        a.tr(bone, *[(t, round(v[0], 4), round(v[1], 4), 'linear') for t, v in keys])
    else:
        a.sc(bone, *[(t, round(v[0], 4), round(v[1], 4), 'linear') for t, v in keys])

def breathe(a, chest=1.5, head=-1.5, arm=2.5, forearm=-2.0, hip_y=-0.03, legs=True):
    s = lambda ph: math.sin(TAU * ph)
    wave(a, 'chest', 'rotate', lambda ph: chest * s(ph))
    wave(a, 'head', 'rotate', lambda ph: head * s(ph))
    for sd in 'fb':
        wave(a, f'upper_arm_{sd}', 'rotate', lambda ph: arm * s(ph + 0.1))
        wave(a, f'lower_arm_{sd}', 'rotate', lambda ph: forearm * s(ph + 0.2))
    wave(a, 'hip', 'translate', lambda ph: (0, hip_y * (1 - math.cos(TAU * ph)) / 2))
    if legs and hip_y:
        # knees give a little as the hips sink, feet stay flat
        k = abs(hip_y) * 60
        wave(a, 'thigh_f', 'rotate', lambda ph: -k * (1 - math.cos(TAU * ph)) / 2)
        wave(a, 'shin_f', 'rotate', lambda ph: 2 * k * (1 - math.cos(TAU * ph)) / 2)
        wave(a, 'foot_f', 'rotate', lambda ph: -k * (1 - math.cos(TAU * ph)) / 2)
        wave(a, 'thigh_b', 'rotate', lambda ph: -k * (1 - math.cos(TAU * ph)) / 2)
        wave(a, 'shin_b', 'rotate', lambda ph: 2 * k * (1 - math.cos(TAU * ph)) / 2)
        wave(a, 'foot_b', 'rotate', lambda ph: -k * (1 - math.cos(TAU * ph)) / 2)

def walk(a, thigh=22, knee=38, arm=14, forearm=-10, bob=0.06, lean=4, head=-2, back=False, D=None, t0=0.0, n=8,
         arms=True, body=True, chest_twist=2.0, cycles=1, pre=None, post=None):
    """Walk cycle for a character facing left (forward = negative rotation of a hanging limb)."""
    sgn = -1 if back else 1
    kw = dict(n=n, D=D, t0=t0, cycles=cycles, pre=pre, post=post)
    def leg(ph, off):
        p = (sgn * ph + off) % 1.0
        th = -thigh * math.cos(TAU * p)              # p=0 forward, p=.5 back
        # knee bends while the leg swings forward (p in .5..1)
        kn = knee * max(0.0, math.sin(TAU * (p - 0.5))) + 0.15 * knee
        ft = -(th + kn) * 0.9
        return th, kn, ft
    for sd, off in (('f', 0.0), ('b', 0.5)):
        wave(a, f'thigh_{sd}', 'rotate', lambda ph, off=off: leg(ph, off)[0], **kw)
        wave(a, f'shin_{sd}', 'rotate', lambda ph, off=off: leg(ph, off)[1], **kw)
        wave(a, f'foot_{sd}', 'rotate', lambda ph, off=off: leg(ph, off)[2], **kw)
        if arms:
            wave(a, f'upper_arm_{sd}', 'rotate', lambda ph, off=off: arm * math.cos(TAU * (sgn * ph + off)), **kw)
            wave(a, f'lower_arm_{sd}', 'rotate', lambda ph, off=off: forearm * (1 + math.cos(TAU * (sgn * ph + off + 0.5))) / 2, **kw)
    wave(a, 'hip', 'translate', lambda ph: (0, -bob * (1 + math.cos(TAU * 2 * ph)) / 2), **kw)
    if body:
        wave(a, 'torso', 'rotate', lambda ph: lean + 1.0 * math.cos(TAU * 2 * ph), **kw)
        wave(a, 'chest', 'rotate', lambda ph: chest_twist * math.cos(TAU * ph), **kw)
        wave(a, 'head', 'rotate', lambda ph: head - lean * 0.5 + 1.0 * math.cos(TAU * 2 * ph + 1), **kw)

def keys(a, tracks, curve='easeInOut'):
    """tracks: {bone: {'r': [(t, v)], 't': [(t, x, y)], 's': [(t, x, y)]}}"""
    for bone, tl in tracks.items():
        if 'r' in tl:
            a.rot(bone, *[(k[0], float(k[1]), k[2] if len(k) > 2 else curve) for k in tl['r']])
        if 't' in tl:
            a.tr(bone, *[(k[0], float(k[1]), float(k[2]), k[3] if len(k) > 3 else curve) for k in tl['t']])
        if 's' in tl:
            a.sc(bone, *[(k[0], float(k[1]), float(k[2]), k[3] if len(k) > 3 else curve) for k in tl['s']])

def poses(a, times, table, curve='easeInOut'):
    """times: list of key times; table: {bone: [v per time] or [(x,y) per time]} for rotate,
    with bone names suffixed '.t' for translate and '.s' for scale. None skips a key."""
    for name, vals in table.items():
        bone, _, kind = name.partition('.')
        ks = [(t, v) for t, v in zip(times, vals) if v is not None]
        if kind == '':
            a.rot(bone, *[(t, float(v), curve) for t, v in ks])
        elif kind == 't':
            a.tr(bone, *[(t, float(v[0]), float(v[1]), curve) for t, v in ks])
        else:
            a.sc(bone, *[(t, float(v[0]), float(v[1]), curve) for t, v in ks])

def ik(J, side, dx, dy, fx=0.0, fy=0.0, frot=0.0, sign=1):
    """Rotation deltas (thigh, shin, foot) that put the ankle of leg `side` at its setup place
    + (fx, fy) while the pelvis is moved by (dx, dy). Knees bend forward (toward -x) when sign=1."""
    h = (J[f'hip_{side}'][0] + dx, J[f'hip_{side}'][1] + dy)
    k0, a0 = J[f'knee_{side}'], J[f'ankle_{side}']
    h0 = J[f'hip_{side}']
    l1, l2 = dist(h0, k0), dist(k0, a0)
    t = (a0[0] + fx, a0[1] + fy)
    d = min(dist(h, t), l1 + l2 - 1e-4)
    base = math.atan2(t[1] - h[1], t[0] - h[0])
    c = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    c = max(-1.0, min(1.0, c))
    off = math.acos(c)
    # knee forward: for a leg pointing down (base ~ -90deg) forward (-x) means rotating clockwise
    th = base - sign * off
    kx, ky = h[0] + l1 * math.cos(th), h[1] + l1 * math.sin(th)
    sh = math.atan2(t[1] - ky, t[0] - kx)
    th_d, sh_d = math.degrees(th), math.degrees(sh)
    th0, sh0 = ang(h0, k0), ang(k0, a0)
    dth = norm(th_d - th0)
    dsh = norm((sh_d - th_d) - (sh0 - th0))
    dft = -(dth + dsh) + frot
    return dth, dsh, dft

def norm(a):
    while a > 180: a -= 360
    while a < -180: a += 360
    return a

def legs(a, J, times, hip, ff=None, fb=None, rf=None, rb=None, curve='easeInOut', sign=1):
    """Writes hip translate and leg rotations from pelvis offsets and foot offsets per key."""
    n = len(times)
    ff = ff or [(0, 0)] * n
    fb = fb or [(0, 0)] * n
    rf = rf or [0] * n
    rb = rb or [0] * n
    a.tr('hip', *[(t, float(h[0]), float(h[1]), curve) for t, h in zip(times, hip)])
    for side, fo, ro in (('f', ff, rf), ('b', fb, rb)):
        res = [ik(J, side, h[0], h[1], f[0], f[1], r, sign) for h, f, r in zip(hip, fo, ro)]
        a.rot(f'thigh_{side}', *[(t, round(v[0], 2), curve) for t, v in zip(times, res)])
        a.rot(f'shin_{side}', *[(t, round(v[1], 2), curve) for t, v in zip(times, res)])
        a.rot(f'foot_{side}', *[(t, round(v[2], 2), curve) for t, v in zip(times, res)])
