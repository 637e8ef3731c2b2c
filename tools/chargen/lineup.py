import importlib, rig, svgkit as K, subprocess
mods = ["spartan", "warrior", "walker1", "walker2", "mutant1", "mutant2", "archer", "gunner", "fire_mage"]
body = ['<rect width="2400" height="420" fill="#d9d2e6"/>']
x = 120
for m in mods:
    c = importlib.import_module(m).make()
    sk = c.build(write=False)
    body.append('<line x1="0" y1="360" x2="2400" y2="360" stroke="#6a6280"/>')
    for y in range(0, 360, 50):
        body.append(f'<line x1="0" y1="{360 - y}" x2="2400" y2="{360 - y}" stroke="#c4bcd4" stroke-width="0.5"/>')
    body.append(rig.compose(c, sk, "stand", 0, x, 360, 1.0))
    x += 260
open("/tmp/lineup.svg", "w").write(K.svg_doc("".join(body), 0, 0, 2400, 420))
subprocess.run(["rsvg-convert", "-o", "/tmp/lineup.png", "/tmp/lineup.svg"], check=True)
