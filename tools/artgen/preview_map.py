import subprocess, os, sys
A = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'art')
P = '/tmp/pv/png'
def png(name):
    out = f'{P}/{name}.png'
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(['rsvg-convert', '-o', out, f'{A}/{name}.svg'], check=True)
    return out
def size(name):
    import re
    t = open(f'{A}/{name}.svg').read(400)
    w = int(re.search(r'width="(\d+)"', t).group(1)); h = int(re.search(r'height="(\d+)"', t).group(1))
    return w, h
styles = ['forest', 'desert', 'frozen', 'volcano', 'shadow']
for i, st in enumerate(styles):
    hero = sys.argv[1] if len(sys.argv) > 1 else 'spartan'
    W, H = 1600, 900
    items = []
    far = png(f'maps/bg/map{i+1}_{hero}_far'); near = png(f'maps/bg/map{i+1}_{hero}_near')
    items.append(f'<image href="{far}" x="0" y="0" width="{W}" height="{H}" preserveAspectRatio="none"/>')
    items.append(f'<image href="{near}" x="0" y="{H-900}" width="2560" height="900"/>')
    gy = 700  # ground surface
    g = png(f'maps/{st}/ground'); fl = png(f'maps/{st}/ground_fill')
    for k in range(4):
        items.append(f'<image href="{fl}" x="{k*256*2}" y="{gy+216}" width="256" height="256"/>')
        items.append(f'<image href="{fl}" x="{k*256*2+256}" y="{gy+216}" width="256" height="256"/>')
    deco = sorted(os.listdir(f'{A}/maps/{st}'))
    deco = [d[:-4] for d in deco if d[:-4] not in ('ground', 'ground_fill', 'platform', 'platform_small', 'wall')]
    x = 300
    for d in deco:
        w, h = size(f'maps/{st}/{d}')
        items.append(f'<image href="{png(f"maps/{st}/{d}")}" x="{x}" y="{gy - h + 4}" width="{w}" height="{h}"/>')
        x += w + 20
    for k in range(4):
        items.append(f'<image href="{g}" x="{k*512}" y="{gy-40}" width="512" height="256"/>')
    pw, ph = size(f'maps/{st}/platform')
    items.append(f'<image href="{png(f"maps/{st}/platform")}" x="700" y="380" width="{pw}" height="{ph}"/>')
    items.append(f'<image href="{png(f"maps/{st}/platform_small")}" x="1200" y="300" width="192" height="130"/>')
    items.append(f'<image href="{png(f"maps/{st}/wall")}" x="0" y="{gy-300}" width="256" height="1024"/>')
    pf = png('maps/common/portal_frame'); sw = png('maps/common/portal_swirl')
    items.append(f'<image href="{sw}" x="{1300 - 150}" y="{gy - 500 + 220 - 150 + 10}" width="300" height="300" opacity="0.8"/>')
    items.append(f'<image href="{pf}" x="{1300 - 210}" y="{gy - 500 + 10}" width="420" height="500"/>')
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">' + ''.join(items) + '</svg>'
    open('/tmp/pv/map.svg', 'w').write(svg)
    subprocess.run(['rsvg-convert', '-o', f'/tmp/pv/map_{st}_{hero}.png', '/tmp/pv/map.svg'], check=True)
