"""Widget helpers for the menu scenes and templates: nodes, images, labels, buttons, actions."""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
sys.path.insert(0, os.path.join(HERE, "..", "battlescenegen"))
from jsonfmt import fmt  # noqa: E402  (the battle generator's readable JSON layout)

TEXT = [255, 244, 224, 255]
INK = [27, 20, 36, 255]
GOLD = [240, 193, 75, 255]
DIM = [182, 170, 200, 255]
GREENTXT = [143, 232, 160, 255]
REDTXT = [255, 138, 128, 255]
STRETCH = dict(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))
# A 16:9 picture grown to cover every screen from 4:3 to a little past 21:9 (cropped at the edges).
COVER = (1760, 990)


def W(name, comps=None, children=None, anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100), pos=(0, 0),
      active=None, scale=None, rot=None):
    """An interface node: a RectWidget first, then the given components."""
    rw = {"type": "RectWidget", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
          "size": list(size), "anchoredPosition": list(pos)}
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if scale is not None:
        n["scale"] = list(scale) + [1] if isinstance(scale, (list, tuple)) else [scale, scale, 1]
    if rot is not None:
        n["rot"] = rot
    n["components"] = [rw] + (comps or [])
    if children:
        n["children"] = children
    return n


def img(sprite, color=None, hit=False, **kw):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not hit:
        c["raycastTarget"] = False
    c.update(kw)
    return c


def sliced(sprite, border, color=None, hit=False):
    return img(sprite, color, hit, imageType="sliced", border=[border] * 4)


def txt(text, size=24, bold=True, color=TEXT, align="center", effect="outline", effect_size=2, **kw):
    c = {"type": "Text", "text": text, "fontSize": size, "bold": bold, "color": color, "alignment": align,
         "effect": effect, "effectColor": INK, "effectSize": effect_size, "raycastTarget": False}
    c.update(kw)
    return c


def tr(eng, vni):
    """A static label's two texts, chosen on its first frame."""
    return {"type": "TranslateLanguage", "ENG": eng, "VNI": vni}


def label(name, eng, vni, size=24, **kw):
    """A static bilingual label filling its parent."""
    color = kw.pop("color", TEXT)
    return W(name, [txt(eng, size, color=color, **kw), tr(eng, vni)], **STRETCH)


def act(target, message, argument=None):
    a = {"target": target, "message": message}
    if argument is not None:
        a["argument"] = argument
    return a


def button(*actions, **kw):
    c = {"type": "Button", "normalColor": [255, 255, 255, 255], "pressedColor": [190, 182, 205, 255],
         "disabledColor": [150, 146, 160, 235]}
    if actions:
        c["onClick"] = list(actions)
    c.update(kw)
    return c


def text_button(name, eng, vni, colour, actions, size=(260, 92), pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5),
                font=32, active=None, children=None):
    """A 9-slice coloured button with a bilingual label."""
    kids = [label("Label", eng, vni, font, effect="shadow")] + (children or [])
    return W(name, [sliced(f"ui/buttons/btn_{colour}", 28, hit=True), button(*actions)], kids,
             anchor=anchor, pivot=pivot, size=size, pos=pos, active=active)


def icon_button(name, icon, actions, size=(92, 92), pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), active=None,
                children=None):
    return W(name, [img(f"ui/buttons/{icon}", hit=True), button(*actions)], children, anchor=anchor, pivot=pivot,
             size=size, pos=pos, active=active)


def scope(back=None, first=None):
    """Where the keys' focus moves: a screen or a dialog, with its back action."""
    c = {"type": "FocusScope"}
    if first:
        c["firstFocus"] = first
    if back:
        c["onBack"] = back
    return c


def canvas(name, order, children, comps=None):
    return {"name": name, "components": [{"type": "Canvas", "sortOrder": order}] + (comps or []), "children": children}


def check_references(obj, rel):
    """A field's path finds the first object of its name breadth first: a name it starts with must
    be one object's only, or the field may reach another one (a list's pattern cell, say)."""
    counts, refs = {}, set()

    def walk(n):
        counts[n.get("name")] = counts.get(n.get("name"), 0) + 1
        for c in n.get("components", []):
            for k, v in c.items():
                vals = v if isinstance(v, list) else [v]
                for e in vals:
                    if isinstance(e, str) and k not in ("type", "text", "ENG", "VNI"):
                        refs.add(e.split("/")[0])
                    if isinstance(e, dict) and isinstance(e.get("target"), str):
                        refs.add(e["target"].split("/")[0])
        for ch in n.get("children", []):
            walk(ch)
    for o in obj.get("objects", [obj]):
        walk(o)
    # Template instances bring their own names: the cell pattern's.
    for o in obj.get("objects", [obj]):
        stack = [o]
        while stack:
            n = stack.pop()
            if "template" in n:
                for name in TEMPLATE_NAMES.get(n["template"], ()):
                    counts[name] = counts.get(name, 0) + 1
            stack.extend(n.get("children", []))
    clashes = sorted(r for r in refs if counts.get(r, 0) > 1)
    if clashes:
        raise SystemExit(f"{rel}: names referenced by fields but used more than once: {', '.join(clashes)}")


TEMPLATE_NAMES = {}  # template name -> the names inside it, for the check above


def names_in(node):
    out = [node.get("name")]
    for ch in node.get("children", []):
        out += names_in(ch)
    return out


def write(rel, obj):
    if rel.startswith("templates/"):
        TEMPLATE_NAMES[os.path.splitext(os.path.basename(rel))[0]] = names_in(obj)
    check_references(obj, rel)
    path = os.path.join(ASSETS, rel)
    with open(path, "w") as fh:
        fh.write(fmt(obj) + "\n")
    print("wrote", rel)


def sound_and_music():
    return {"name": "SoundAndMusic", "components": [{"type": "SoundAndMusic",
            "backGroundMusic": [f"audio/music_{i}.wav" for i in range(3)],
            "sound": [f"audio/sfx_{i}.wav" for i in range(10)]}]}


def scene_services():
    """What every menu scene carries: its DataGame, its language, the audio player, the video holder."""
    return [{"name": "DataGame", "components": [{"type": "DataGame", "ThongBao": "ThongBao"}]},
            {"name": "LanguageController", "components": [{"type": "LanguageController"}]},
            sound_and_music(),
            {"name": "MobileRewardAd", "components": [{"type": "MobileRewardAd"}]},
            {"name": "MenuKeys", "components": [{"type": "MenuKeys"}]}]
