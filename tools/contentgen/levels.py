"""Writes assets/content/levels.json: the 35 levels, five map pages of seven.

Each page brings new monster kinds. A kind first shows up alone in wave 0 of
the level that introduces it, so a player meets it before it mixes; after
that it joins the mixes of the later waves, and the deeper the level the more
kinds a wave mixes. Every page ends with a boss, and each of the six bosses
fights on at least one level. Wave sizes and caps rise with the level index
(and the monsters' own health rises with it in the game).
Run: python3 tools/contentgen/levels.py"""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# The level that introduces each kind (wave 0 of it holds that kind alone).
INTRO = {
    0: "EnemyWalk1", 2: "EnemyWalk2", 4: "EnemyMutan1",                    # page 1, forest
    7: "EnemyBowArcher", 9: "EnemyMutan2", 11: "EnemyFlySummon",          # page 2, desert
    14: "EnemyBowGunner", 16: "EnemyFlyDive", 18: "EnemyFlyBuff",         # page 3, frozen
    21: "EnemyBowFire", 23: "EnemyFlySummon2",                            # page 4, volcano
    28: "EnemyBowTwoGun",                                                 # page 5, shadow
}
BOSSES = {3: "BossStoneGolem", 6: "BossBlazingAbyss", 10: "BossStoneGolem", 13: "BossBloodSeeker",
          17: "BossBlazingAbyss", 20: "BossButcher", 24: "BossBloodSeeker", 27: "BossDoomFather",
          31: "BossButcher", 34: "BossHellVanguard"}
# Kinds that fight well together: the healer needs walkers and mutants to heal.
HEALED = {"EnemyWalk1", "EnemyWalk2", "EnemyMutan1", "EnemyMutan2"}
DROP_SETS = [(0, 1, 2, 3, 4), (2, 3, 4, 5, 6), (4, 5, 6, 7, 8), (6, 7, 8, 9, 10), (7, 8, 9, 10, 11)]


def known(L):
    """Kinds met by level L, oldest first."""
    return [k for lv, k in sorted(INTRO.items()) if lv <= L]


def mix(L, wave):
    """The kinds of a wave: a rotating pick of the kinds known so far, wider in later waves and levels."""
    kinds = known(L)
    if L in INTRO and wave == 0:
        return [INTRO[L]]
    width = min(len(kinds), 1 + wave + L // 7)
    newest = max(lv for lv in INTRO if lv <= L)
    # The newest kind comes back in every wave of the two levels after its introduction.
    picks = [INTRO[newest]] if L - newest <= 2 else []
    start = (L * 3 + wave * 5) % len(kinds)
    i = 0
    while len(picks) < width:
        k = kinds[(start + i) % len(kinds)]
        if k not in picks:
            picks.append(k)
        i += 1
    if "EnemyFlyBuff" in picks and not HEALED & set(picks):
        picks.append("EnemyWalk2")
    return picks


def level(L):
    page = L // 7
    size = 4 + int(0.55 * L)
    cap = 2 + L // 8
    waves = [{"totalAmountMonster": size + w, "MonsterMaxaTime": cap + (1 if w == 2 else 0), "monster": mix(L, w)}
             for w in range(3)]
    boss = BOSSES.get(L, "")
    drops = DROP_SETS[page]
    start = L % 7 % 5
    drop = [drops[(start + i) % 5] for i in range(4)]
    monsters = sum(w["totalAmountMonster"] for w in waves)
    return {"totalTarget": 3 * monsters + (20 if boss else 0), "waves": waves, "checkBoss": bool(boss),
            "Boss": boss, "mapSpartan": f"MapSpartan{page + 1}", "mapWarrior": f"MapWarrior{page + 1}",
            "idMap": page, "idDiamondDrop": drop}


def fmt_level(l):
    waves = ",\n".join(
        "        {\n"
        f"          \"totalAmountMonster\": {w['totalAmountMonster']},\n"
        f"          \"MonsterMaxaTime\": {w['MonsterMaxaTime']},\n"
        f"          \"monster\": {json.dumps(w['monster'])}\n"
        "        }" for w in l["waves"])
    return ("    {\n"
            f"      \"totalTarget\": {l['totalTarget']},\n"
            f"      \"waves\": [\n{waves}\n      ],\n"
            f"      \"checkBoss\": {json.dumps(l['checkBoss'])},\n"
            f"      \"Boss\": {json.dumps(l['Boss'])},\n"
            f"      \"mapSpartan\": {json.dumps(l['mapSpartan'])},\n"
            f"      \"mapWarrior\": {json.dumps(l['mapWarrior'])},\n"
            f"      \"idMap\": {l['idMap']},\n"
            f"      \"idDiamondDrop\": {json.dumps(l['idDiamondDrop'])}\n"
            "    }")


if __name__ == "__main__":
    levels = [level(L) for L in range(35)]
    with open(f"{ASSETS}/content/levels.json", "w") as f:
        f.write("{\n  \"data\": [\n" + ",\n".join(fmt_level(l) for l in levels) + "\n  ]\n}\n")
    for L, l in enumerate(levels):
        print(L, l["Boss"] or "-", [w["monster"] for w in l["waves"]])
