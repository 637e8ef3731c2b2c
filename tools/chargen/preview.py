import sys, importlib, os, rig
mod = importlib.import_module(sys.argv[1])
anims = sys.argv[2].split(",") if len(sys.argv) > 2 and sys.argv[2] != "all" else None
n = int(sys.argv[3]) if len(sys.argv) > 3 else 6
scale = float(sys.argv[4]) if len(sys.argv) > 4 else 1.0
c = mod.make()
sk = c.build(write=True)
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-art_chars1", "preview")
os.makedirs(out, exist_ok=True)
for an in (anims or list(sk["animations"])):
    d = sk["animations"][an]["duration"]
    ts = [round(d * i / (n - 1), 3) for i in range(n)]
    ev = [e["time"] for e in sk["animations"][an].get("events", [])]
    ts = sorted(set(ts + ev))
    rig.contact(c, sk, [(an, t) for t in ts], f"{out}/{c.name}_{an.replace(' ', '_')}.png",
                cell=(int(420 * scale), int(330 * scale)), cols=min(len(ts), 8), scale=scale)
    print(an, ts)
