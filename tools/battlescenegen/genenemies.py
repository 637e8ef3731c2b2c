"""Writes the monster, boss, projectile and battle-effect templates of every
kind after the walkers: mutants, archers and gunners, the fire mage, the four
fliers, their shots and impacts, and the six bosses with their hit volumes
and spells. Run from anywhere: python3 tools/battlescenegen/genenemies.py

Geometry, in world units with y up and the feet (or, for fliers, the root
they hover above) at y = 0; every character looks left at scale +1, so what
lies in front of it has negative x. Hit kinds (BoxDamagePlayer.Loai): 0 a
monster's blow, 2 a shot, 3 anything of a boss."""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfmt import ASSETS, fmt, num

OUT = ASSETS + '/templates'
MELEE, SHOT, BOSS = 0, 2, 3


def write(name, node):
    with open(f"{OUT}/{name}.json", 'w') as f:
        f.write(fmt(node) + '\n')


def v(*xs):
    return [num(x) for x in xs]


def point(name, x, y):
    return {"name": name, "pos": v(x, y, 0)}


def sprite(sprite, size, color=None, order=0, layer="Effects", pivot=None):
    c = {"type": "SpriteRenderer", "sprite": sprite, "size": v(*size)}
    if color:
        c["color"] = color
    if pivot:
        c["pivot"] = v(*pivot)
    c["sortingLayer"] = layer
    c["sortingOrder"] = order
    return c


def motion(duration, s0=1, s1=1, a0=1, a1=1, spin=0, loop=False, ping=False, travel=0):
    m = {"type": "EffectMotion", "duration": num(duration), "scaleFrom": num(s0), "scaleTo": num(s1),
         "alphaFrom": num(a0), "alphaTo": num(a1)}
    if spin:
        m["spin"] = num(spin)
    if travel:
        m["travel"] = num(travel)
    if loop:
        m["loop"] = True
    if ping:
        m["pingPong"] = True
    return m


def burst(texture, count, life, speed, size, color=None, gravity=None, shape=1, radius=0.3, angle=None,
          direction=None, material="additive", duration=None, fade=True, grow=None, order=2, world=True):
    p = {"type": "ParticleSystem", "duration": num(duration or life[1]), "maxParticles": count + 4,
         "worldSpace": world, "startLifetime": v(*life), "startSpeed": v(*speed), "startSize": v(*size)}
    if color:
        p["startColor"] = color
    if gravity:
        p["gravity"] = v(*gravity)
    p["shape"] = shape
    p["radius"] = num(radius)
    if angle is not None:
        p["angle"] = num(angle)
    if direction is not None:
        p["direction"] = num(direction)
    p["bursts"] = [{"time": 0, "count": count}]
    p["texture"] = texture
    p["material"] = material
    if fade:
        p["colorOverLife"] = [{"t": 0, "color": [255, 255, 255, 255]}, {"t": 1, "color": [255, 255, 255, 0]}]
    if grow:
        p["sizeOverLife"] = [{"t": 0, "size": num(grow[0])}, {"t": 1, "size": num(grow[1])}]
    p["sortingLayer"] = "Effects"
    p["sortingOrder"] = order
    return p


def trail(texture, rate, life, size, color, order=-1):
    """A stream of motes left behind a flying shot (in the world, so they stay where they were shed)."""
    return {"type": "ParticleSystem", "looping": True, "duration": 1, "maxParticles": int(rate * life[1]) + 4,
            "worldSpace": True, "startLifetime": v(*life), "startSpeed": [0, 0.3], "startSize": v(*size),
            "startColor": color, "rateOverTime": rate, "shape": 1, "radius": 0.08, "texture": texture,
            "material": "additive",
            "colorOverLife": [{"t": 0, "color": [255, 255, 255, 230]}, {"t": 1, "color": [255, 255, 255, 0]}],
            "sizeOverLife": [{"t": 0, "size": 1}, {"t": 1, "size": 0.3}],
            "sortingLayer": "Effects", "sortingOrder": order}


def volume(name, x, y, w, h, loai, active=False, extra=None, enabled=True, offset=None):
    """A hit volume: a trigger with an enemy hit box on the enemies' attack layer."""
    box = {"type": "BoxCollider2D", "isTrigger": True, "size": v(w, h)}
    if offset:
        box["offset"] = v(*offset)
    if not enabled:
        box["enabled"] = False
    n = {"name": name, "layer": "EnemyAttack", "pos": v(x, y, 0)}
    if not active:
        n["active"] = False
    n["components"] = [box, {"type": "BoxDamagePlayer", "Loai": loai}] + (extra or [])
    return n


def skeleton(name, order=5, animation="stand"):
    return {"type": "SkeletonAnimation", "skeleton": name, "animation": animation, "loop": True,
            "sortingLayer": "Characters", "sortingOrder": order}


def ground_body(mass=2):
    return {"type": "Rigidbody2D", "bodyType": 0, "mass": mass, "gravityScale": 1, "freezeRotation": True}


def sight(y, reach, start_x=0.0):
    return [point("sightStart", start_x, y), point("sightAtkLeft", -reach, y), point("sightAtkRight", reach, y)]


def monster(name, skel, kind, fields, size, offset, children, body=None, order=5):
    comp = {"type": kind}
    comp.update({k: x for k, x in fields.items() if x != ""})  # no template: the field stays empty
    comp.update({"posTakeDame": "posTakeDame", "effectBlood": "EffectBlood", "effectDie": "EffectDie",
                 "sightStart": "sightStart", "sightAtkLeft": "sightAtkLeft", "sightAtkRight": "sightAtkRight"})
    write(name, {"name": name, "tag": "Enemy", "layer": "Enemy", "components": [
        skeleton(skel, order), body or ground_body(),
        {"type": "BoxCollider2D", "size": v(*size), "offset": v(*offset)}, comp], "children": children})


# ---------------------------------------------------------------- mutants

# reachSpread: each monster of a crowd senses a different share of it short of its drawn lines, so
# a wave stops at staggered distances; it stays small enough for every blow to land.
def mutant(name, skel, speed, health, reach, box):
    monster(name, skel, "EnemyMutan", {"speed": speed, "HP": health, "HPGoc": health, "boxDamage": "boxDamage",
                                       "reachSpread": 0.5},
            (0.9, 2.0), (0, 1.0), sight(1.0, reach) + [
                point("posTakeDame", 0, 1.6),
                volume("boxDamage", box[0], box[1], box[2], box[3], MELEE, active=True, enabled=False)])


# Both lunge 3 units when they strike, so they strike from a little further off than the walkers.
mutant("EnemyMutan1", "mutant1", 1.3, 700, 2.0, (-0.75, 1.1, 1.2, 1.4))
mutant("EnemyMutan2", "mutant2", 1.6, 540, 1.8, (-0.7, 1.2, 1.1, 1.3))

# ---------------------------------------------------------------- archers

def archer(name, skel, loai, speed, health, reach, shoot, shoot2=None, shot="", anim=None, extra_children=()):
    fields = {"speed": speed, "HP": health, "HPGoc": health, "loai": loai, "posShoot": "posShoot",
              "posShoot2": "posShoot2", "arrow": shot, "reachSpread": round(0.25 * reach, 2)}
    if anim:
        fields["anim_Atk"] = anim
    shoot2 = shoot2 or shoot
    monster(name, skel, "EnemyBow", fields, (0.8, 1.9), (0, 0.95),
            list(extra_children) + sight(1.1, reach) + [
                point("posTakeDame", 0, 1.5), point("posShoot", *shoot), point("posShoot2", *shoot2)])


archer("EnemyBowArcher", "archer", 0, 1.0, 380, 6.0, (-0.45, 1.3), shot="EnemyArrow")
archer("EnemyBowGunner", "gunner", 1, 0.9, 420, 7.0, (-1.1, 0.98), shot="EnemyBullet")
archer("EnemyBowTwoGun", "gunner", 2, 0.9, 480, 7.0, (-1.1, 1.02), (-1.05, 0.9), shot="EnemyBullet",
       anim="atk double")
# The fire mage's first child is its flame, shown while it casts: from its hands forward.
flame = volume("Fire", -0.55, 1.15, 2.3, 1.1, SHOT, offset=(-1.15, 0), extra=[
    {"type": "ReplayOnShow"}, sprite("characters/boss_butcher/fire_breath", (2.4, 1.3), pivot=(1, 0.5))])
flame["children"] = [{"name": "Embers", "pos": v(-1.2, 0, 0), "components": [
    {"type": "ParticleSystem", "looping": True, "duration": 1, "maxParticles": 30, "worldSpace": True,
     "startLifetime": [0.3, 0.6], "startSpeed": [1.0, 2.2], "startSize": [0.08, 0.16],
     "startColor": [255, 210, 90, 255], "rateOverTime": 40, "shape": 2, "radius": 0.3, "angle": 25,
     "direction": 180, "texture": "effects/particle_ember", "material": "additive",
     "colorOverLife": [{"t": 0, "color": [255, 255, 255, 255]}, {"t": 1, "color": [255, 255, 255, 0]}],
     "sortingLayer": "Effects", "sortingOrder": 1}]}]
archer("EnemyBowFire", "fire_mage", 3, 1.0, 450, 2.7, (-0.6, 1.2), extra_children=[flame])

# ---------------------------------------------------------------- fliers
# A flier's root stays at the portals' feet and bobs down from there; its skeleton hangs its body
# 0.55 above it. Its second child is the marker copied where a dive comes out.

def flier(name, skel, loai, speed, health, reach, summon="", summon_at=(-0.25, 0.95), box=None):
    fields = {"speed": speed, "HP": health, "HPGoc": health, "loai": loai, "ObSummon": summon,
              "posSummon": "posSummon", "reachSpread": round(0.2 * reach, 2)}
    children = [point("posSummon", *summon_at),
                {"template": "DiveMarker", "active": False}] + sight(1.0, reach) + [point("posTakeDame", 0, 2.3)]
    if box:
        fields["boxDamage"] = "boxDamage"
        children.append(volume("boxDamage", box[0], box[1], box[2], box[3], MELEE, active=True, enabled=False))
    body = {"type": "Rigidbody2D", "bodyType": 1, "mass": 1, "gravityScale": 0, "freezeRotation": True}
    monster(name, skel, "EnemyFly", fields, (1.1, 1.3), (0.1, 1.5), children, body=body, order=6)


flier("EnemyFlySummon", "flier_summon", 0, 1.2, 350, 5.5, summon="FlierSkullBomb")
flier("EnemyFlyDive", "flier_dive", 1, 1.5, 320, 3.2, box=(-0.3, 1.1, 1.3, 1.2))
flier("EnemyFlyBuff", "flier_buff", 2, 1.0, 400, 4.5)
flier("EnemyFlySummon2", "flier_summon2", 3, 1.1, 380, 6.0, summon="FlierRock", summon_at=(-0.3, 1.0))

write("DiveMarker", {"name": "DiveMarker", "layer": "Effect", "components": [
    {"type": "ReturnToPool", "time": 0.7}, {"type": "ReplayOnShow"}], "children": [
    {"name": "Ring", "pos": v(0, 0.9, 0), "components": [
        sprite("effects/shock_ring", (1.6, 0.5), color=[255, 150, 90, 200]), motion(0.7, 0.4, 1.2, 1, 0)]},
    {"name": "Feathers", "pos": v(0, 1.2, 0), "components": [
        burst("effects/particle_soft", 8, (0.4, 0.7), (0.6, 1.4), (0.1, 0.2), color=[214, 120, 70, 255],
              gravity=(0, -2), material="alpha")]}]})

# ---------------------------------------------------------------- shots and impacts

def shot(name, art, art_size, collider, loai, mass, gravity, extra=(), fx="", bullet=True, children=(),
         spin=0):
    comps = [{"type": "Rigidbody2D", "bodyType": 0, "mass": mass, "gravityScale": gravity, "freezeRotation": True}]
    comps.append(collider)
    comps.append({"type": "BoxDamagePlayer", "Loai": loai})
    if bullet:
        comps.append({"type": "BulletEnemy", "FXCollision": fx})
    comps += list(extra)
    comps.append({"type": "ReplayOnShow"})
    art_node = {"name": "Art", "components": [sprite(art, art_size, order=1)]}
    if spin:
        art_node["components"].append(motion(1, spin=spin, loop=True))
    write(name, {"name": name, "layer": "EnemyAttack", "components": comps,
                 "children": [art_node] + list(children)})


def circle(r):
    return {"type": "CircleCollider2D", "isTrigger": True, "radius": num(r)}


def rect(w, h):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": v(w, h)}


shot("EnemyArrow", "effects/projectiles/arrow", (0.96, 0.24), rect(0.7, 0.16), SHOT, 0.2, 0,
     extra=[{"type": "Arrow"}], bullet=False)
shot("EnemyBullet", "effects/projectiles/bullet", (0.48, 0.24), circle(0.12), SHOT, 2, 0.1, fx="ImpactSpark")
shot("FlierSkullBomb", "characters/flier_summon/skull_bomb", (0.6, 0.68), circle(0.26), SHOT, 1.2, 0,
     fx="ImpactPoison", children=[{"name": "Wisps", "components": [
         trail("effects/particle_wisp", 24, (0.4, 0.7), (0.2, 0.34), [150, 255, 110, 255])]}])
shot("FlierRock", "characters/flier_summon2/rock", (0.62, 0.56), circle(0.26), SHOT, 1.5, 0.6, fx="ImpactDust",
     spin=360)
shot("BossFireBall", "effects/projectiles/fireball", (1.5, 0.84), circle(0.4), BOSS, 4, 0, fx="ImpactFire",
     children=[{"name": "Embers", "pos": v(0.2, 0, 0), "components": [
         trail("effects/particle_ember", 40, (0.3, 0.6), (0.16, 0.3), [255, 190, 80, 255])]}])
shot("HellCrescent", "characters/boss_hell_vanguard/hell_crescent", (1.1, 1.5), rect(0.7, 1.4), BOSS, 1, 0,
     fx="ImpactFire", children=[{"name": "Embers", "components": [
         trail("effects/particle_ember", 36, (0.3, 0.5), (0.14, 0.26), [255, 160, 60, 255])]}])
shot("HellOrb", "characters/boss_hell_vanguard/hell_orb", (1.3, 0.9), circle(0.4), BOSS, 0.8, 0, fx="ImpactFire",
     children=[{"name": "Embers", "pos": v(0.3, 0, 0), "components": [
         trail("effects/particle_ember", 30, (0.4, 0.7), (0.18, 0.3), [255, 120, 40, 255])]}])


def impact(name, ring_color, texture, particle_color, count, size=1.0, gravity=(0, -6), material="additive"):
    write(name, {"name": name, "layer": "Effect", "components": [{"type": "ReplayOnShow"}], "children": [
        {"name": "Flash", "components": [sprite("effects/hit_spark", (0.9 * size, 0.9 * size), color=ring_color),
                                         motion(0.25, 0.5, 1.3, 1, 0)]},
        {"name": "Bits", "components": [burst(texture, count, (0.3, 0.6), (1.5, 3.5), (0.08 * size, 0.18 * size),
                                              color=particle_color, gravity=gravity, material=material)]}]})


impact("ImpactSpark", [255, 230, 160, 255], "effects/particle_spark", [255, 220, 140, 255], 8, 0.7)
impact("ImpactPoison", [170, 255, 120, 255], "effects/particle_wisp", [140, 255, 100, 255], 10, 1.1, (0, 1))
impact("ImpactDust", [230, 210, 180, 220], "effects/smoke_small", [200, 180, 150, 255], 8, 1.1, (0, -1),
       material="alpha")
impact("ImpactFire", [255, 190, 90, 255], "effects/particle_ember", [255, 170, 60, 255], 14, 1.6, (0, 1))

# ---------------------------------------------------------------- boss spells

def spell(name, parts, hit=None, pulse=0.3):
    """A spell's look, and its hit volume, which hurts for the first `pulse` seconds only."""
    comps = [{"type": "ReplayOnShow"}]
    if hit:
        comps = [rect(hit[2], hit[3]) | {"offset": v(hit[0], hit[1])}, {"type": "BoxDamagePlayer", "Loai": BOSS},
                 {"type": "HitPulse", "time": pulse}] + comps
    write(name, {"name": name, "layer": "EnemyAttack" if hit else "Effect", "components": comps, "children": parts})


spell("GolemShock", [
    {"name": "Ring", "pos": v(0, 0.05, 0), "components": [
        sprite("effects/shock_ring", (4.4, 1.3), color=[214, 190, 150, 235]), motion(0.6, 0.3, 1.2, 1, 0)]},
    {"name": "Rubble", "pos": v(0, 0.2, 0), "components": [
        burst("effects/smoke_small", 16, (0.5, 0.9), (2, 4), (0.3, 0.6), color=[190, 170, 140, 255],
              gravity=(0, -4), shape=2, angle=70, direction=90, material="alpha", grow=(0.7, 1.4))]}],
    hit=(0, 0.6, 4.2, 1.2))
spell("DoomStrike", [
    {"name": "Beam", "components": [sprite("effects/levelup_beam", (1.5, 4.4), color=[170, 90, 255, 235],
                                           pivot=(0.5, 0)), motion(1, 1.1, 0.6, 1, 0)]},
    {"name": "Ring", "pos": v(0, 0.05, 0), "components": [
        sprite("effects/shock_ring", (2.4, 0.7), color=[150, 80, 255, 230]), motion(0.7, 0.4, 1.2, 1, 0)]},
    {"name": "Sparks", "pos": v(0, 0.6, 0), "components": [
        burst("effects/particle_spark", 18, (0.4, 0.8), (1.5, 3.5), (0.1, 0.2), color=[200, 150, 255, 255],
              gravity=(0, 2))]}],
    hit=(0, 1.5, 1.2, 3.0))
spell("DoomOrb", [
    {"name": "Glow", "components": [sprite("effects/particle_soft", (2.2, 2.2), color=[150, 70, 255, 170], order=0),
                                    motion(0.6, 0.9, 1.1, 1, 1, loop=True, ping=True)]},
    {"name": "Orb", "components": [sprite("effects/projectiles/dark_orb", (1.3, 1.3), order=1),
                                   motion(1, spin=120, loop=True)]}])
spell("DoomBurst", [
    {"name": "Ring", "pos": v(0, 0.05, 0), "components": [
        sprite("effects/shock_ring", (6.6, 1.8), color=[160, 80, 255, 240]), motion(0.8, 0.3, 1.1, 1, 0)]},
    {"name": "Puff", "pos": v(0, 1.2, 0), "components": [
        sprite("effects/death_puff", (3, 3), color=[120, 60, 200, 220], order=1), motion(1.2, 0.5, 1.4, 0.9, 0)]},
    {"name": "Shards", "pos": v(0, 0.6, 0), "components": [
        burst("effects/particle_spark", 24, (0.5, 0.9), (3, 6), (0.12, 0.22), color=[210, 160, 255, 255],
              gravity=(0, -3), shape=2, angle=80, direction=90)]}],
    hit=(0, 0.9, 6.0, 1.8))
spell("DoomNova", [
    {"name": "Core", "pos": v(0, 1.0, 0), "components": [sprite("effects/projectiles/dark_orb", (1.8, 1.8), order=1),
                                                      motion(1, 0.4, 1.5, 1, 0, spin=200)]},
    {"name": "Ring", "pos": v(0, 0.05, 0), "components": [
        sprite("effects/shock_ring", (3, 0.9), color=[140, 70, 255, 230]), motion(0.7, 0.4, 1.2, 1, 0)]},
    {"name": "Wisps", "pos": v(0, 0.8, 0), "components": [
        burst("effects/particle_wisp", 18, (0.5, 0.9), (1, 2.5), (0.2, 0.36), color=[190, 120, 255, 255],
              gravity=(0, 2))]}],
    hit=(0, 1.2, 2.2, 2.4))

# ---------------------------------------------------------------- bosses

def boss(name, kind, skel, speed, health, size, reach, fields, children, afterimage=False, standing="stand"):
    comp = {"type": kind, "speed": speed, "HP": health, "HpGoc": health, "posDame": "posDame",
            "sightStart": "sightStart", "sightLeft": "sightLeft", "sightRight": "sightRight",
            "effectDie": "BossDeath", "effectBlood": "EffectBlood"}
    comp.update(fields)
    ske = skeleton(skel, 4, standing)
    if afterimage:
        ske["afterimage"] = False
    write(name, {"name": name, "tag": "Enemy", "layer": "Boss", "components": [
        ske, ground_body(30), {"type": "BoxCollider2D", "size": v(*size), "offset": v(0, size[1] / 2)}, comp],
        "children": [point("sightStart", 0, 1.2), point("sightLeft", -reach, 1.2), point("sightRight", reach, 1.2),
                     point("posDame", 0, size[1] + 0.3)] + children})


boss("BossStoneGolem", "BossStoneGolem", "boss_stone_golem", 1.2, 4500, (2.0, 4.2), 2.8,
     {"boxDame1": "boxDame1", "boxDame2": "boxDame2", "fxSkill3": "GolemShock"},
     # The charge sweeps the ground before it: a hero in the air passes over it.
     [volume("boxDame1", -1.7, 1.5, 2.0, 2.4, BOSS), volume("boxDame2", -1.2, 0.75, 2.2, 1.3, BOSS)],
     afterimage=True)
boss("BossBlazingAbyss", "BlazingAbyss", "boss_blazing_abyss", 1.3, 8000, (2.2, 4.4), 3.2,
     {"posSkill1": "posSkill1", "boxDameSkill2": "boxDameSkill2", "fxSkill1": "BossFireBall", "ball": "ball"},
     [point("posSkill1", -1.2, 1.7), volume("boxDameSkill2", -1.1, 0.7, 2.2, 1.2, BOSS)])
nova = volume("fxSkill2", -0.3, 2.2, 4.2, 3.6, BOSS)
nova["components"] += [sprite("characters/boss_blood_seeker/blood_nova", (4.8, 4.8), color=[255, 255, 255, 230]),
                       motion(1.5, 0.5, 1.15, 1, 0.6, spin=60), {"type": "ReplayOnShow"}]
boss("BossBloodSeeker", "BossBloodSeeker", "boss_blood_seeker", 1.5, 11000, (2.0, 4.4), 3.0,
     {"fxSkill2": "fxSkill2"},
     [nova,
      # Its scythe and claws strike in the motion of the first and third attacks.
      volume("Scythe", -2.0, 1.1, 2.4, 2.2, BOSS, active=True, enabled=False,
             extra=[{"type": "HitWindow", "animation": "atk 1", "from": 0.45, "to": 0.85}]),
      volume("Claws", -1.6, 1.8, 2.0, 2.4, BOSS, active=True, enabled=False,
             extra=[{"type": "HitWindow", "animation": "atk 3", "from": 0.35, "to": 0.8}])])
# The breath pours from its mouth down toward the ground in front of it.
breath = {"name": "fxSkill2", "active": False, "pos": v(-0.9, 3.6, 0), "rot": 35, "components": [
    sprite("characters/boss_butcher/fire_breath", (3.4, 1.8), pivot=(1, 0.5)), {"type": "ReplayOnShow"}],
    "children": [volume("Heat", -2.0, 0, 3.0, 1.4, BOSS, active=True),
                 {"name": "Embers", "pos": v(-1.6, 0, 0), "components": [
                     {"type": "ParticleSystem", "looping": True, "duration": 1, "maxParticles": 40, "worldSpace": True,
                      "startLifetime": [0.3, 0.6], "startSpeed": [1.5, 3], "startSize": [0.1, 0.2],
                      "startColor": [255, 200, 80, 255], "rateOverTime": 60, "shape": 1, "radius": 0.6,
                      "texture": "effects/particle_ember", "material": "additive",
                      "colorOverLife": [{"t": 0, "color": [255, 255, 255, 255]}, {"t": 1, "color": [255, 255, 255, 0]}],
                      "sortingLayer": "Effects", "sortingOrder": 1}]}]}
boss("BossButcher", "BossButcher", "boss_butcher", 1.2, 14000, (2.2, 4.4), 3.4,
     {"boxDame": "boxDame", "fxSkill2": "fxSkill2", "posSkill2": "posSkill2"},
     [point("posSkill2", -1.0, 3.2), volume("boxDame", -2.3, 1.9, 2.4, 3.0, BOSS), breath])
boss("BossDoomFather", "BossDoomFather", "boss_doom_father", 1.1, 17000, (2.0, 4.6), 6.0,
     {"posSkill2": "posSkill2", "posSkill3": "posSkill3", "fxSkill1": "DoomStrike", "fxSkill21": "DoomOrb",
      "fxSkill22": "DoomBurst", "fxSkill3": "DoomNova"},
     [point("posSkill2", -1.2, 5.0), point("posSkill3", -3.0, 0)], standing="stand + move")
boss("BossHellVanguard", "BossHellVanguard", "boss_hell_vanguard", 1.3, 20000, (2.2, 4.6), 7.0,
     {"posSkill1": "posSkill1", "posSkill2": "posSkill2", "fxSkill1": "HellCrescent", "fxSkill2": "HellOrb"},
     [point("posSkill1", -1.8, 1.6), point("posSkill2", -1.8, 2.6)])

write("BossDeath", {"name": "BossDeath", "layer": "Effect", "components": [{"type": "ReplayOnShow"}], "children": [
    {"name": "Ring", "pos": v(0, 0.05, 0), "components": [
        sprite("effects/shock_ring", (6, 1.8), color=[255, 120, 80, 235]), motion(0.9, 0.3, 1.2, 1, 0)]},
    {"name": "Puff", "pos": v(0, 2.0, 0), "components": [
        sprite("effects/death_puff", (4.6, 4.6), order=1), motion(1.0, 0.4, 1.3, 1, 0)]},
    {"name": "Sparks", "pos": v(0, 2.0, 0), "components": [
        burst("effects/particle_spark", 40, (0.6, 1.0), (3, 7), (0.14, 0.3), color=[255, 220, 150, 255],
              gravity=(0, -4), shape=1, radius=1.0)]}]})
print('enemy templates written')
