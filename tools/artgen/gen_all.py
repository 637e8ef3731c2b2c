"""Regenerate every sprite of assets/art/{maps,ui,icons,effects,loot} and the folder READMEs."""
import os, shutil, collections
import lib
ROOT = lib.ROOT
for d in ('maps', 'ui', 'icons', 'effects', 'loot'):
    p = os.path.join(ROOT, d)
    if os.path.isdir(p):
        shutil.rmtree(p)
import maps_bg, maps_scenery, ui, icons, effects, screens, menus_art
maps_bg.build(); maps_scenery.build(); ui.build(); icons.build(); effects.build(); screens.build(); menus_art.build()

INTRO = {
    'maps': 'World art at 100 px per world unit: battle backgrounds (`bg/`), per-style scenery (`forest` = map style 1, '
            '`desert` = 2, `frozen` = 3, `volcano` = 4, `shadow` = 5) and shared pieces (`common/`). Decorations stand on their '
            'bottom edge (pivot bottom-centre unless noted).',
    'ui': 'Interface skin at its on-screen size on the 1280 x 720 canvas. "9-slice" sprites keep the stated border and '
          'stretch the middle; "fill" sprites are drawn with a horizontal fill amount. No text is baked in.',
    'icons': 'Icons, 128 x 128. Skill icons: actives (skills 1, 8, 14) are round gold medallions, passives are steel-rimmed '
             'squares; Spartan icons are crimson, Warrior icons blue. Weapon and gem icons have transparent backgrounds.',
    'effects': 'Effects at 100 px per world unit. White sprites are meant to be tinted. Projectiles (`projectiles/`) point '
               'LEFT, like monsters at scale +1.',
    'loot': 'Loot particle images at 100 px per world unit (the particle system sets their drawn size).',
}
groups = collections.OrderedDict()
for name, w, h, note in lib.REG:
    groups.setdefault(name.split('/')[0], []).append((name, w, h, note))
for top, items in groups.items():
    lines = [f'# art/{top}', '', INTRO[top], '',
             'The SVG files here are generated; each is plain, hand-editable SVG.', '',
             '| sprite | size (px) | notes |', '|---|---|---|']
    for name, w, h, note in sorted(items):
        lines.append(f'| `{name}` | {w} x {h} | {note} |')
    with open(os.path.join(ROOT, top, 'README.md'), 'w') as fh:
        fh.write('\n'.join(lines) + '\n')
print(len(lib.REG), 'sprites')
for top, items in groups.items():
    print(top, len(items))
