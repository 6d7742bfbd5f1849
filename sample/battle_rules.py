"""The game server's side of a battle: it fights the whole of one, and the client only shows the report."""

import itertools
import random

ATTACK, DEFENSE = 1, 2
CAMPS = {ATTACK: ("knight", "mage", "archer"), DEFENSE: ("raider", "warlock", "raider")}

# shape: health, skill, the skill's hits, and the usual damage of each
SHAPES = {
    "knight": (130, "slash", 1, 52),
    "mage": (80, "beam", 3, 15),
    "archer": (90, "arrow", 2, 21),
    "raider": (100, "slash", 1, 34),
    "warlock": (70, "fireball", 1, 42),
}


def fight(request):
    """The heroes as they begin, every turn with the damage of its hits, and the winning camp."""
    chance = random.Random(str(request.get("round")))
    heroes = [{"id": camp * 10 + pos, "shape": shape, "camp": camp, "pos": pos, "health": SHAPES[shape][0]}
              for camp, shapes in CAMPS.items() for pos, shape in enumerate(shapes, 1)]
    health = {hero["id"]: hero["health"] for hero in heroes}
    turns = []
    for caster in itertools.cycle(sorted(heroes, key=lambda hero: hero["pos"])):
        if health[caster["id"]] <= 0:
            continue
        foes = [hero["id"] for hero in heroes if hero["camp"] != caster["camp"] and health[hero["id"]] > 0]
        if not foes:
            return {"heroes": heroes, "turns": turns, "winner": caster["camp"]}
        _, skill, count, damage = SHAPES[caster["shape"]]
        target = chance.choice(foes)
        hits = [round(damage * chance.uniform(0.8, 1.3)) for _ in range(count)]
        health[target] -= sum(hits)
        if skill == "slash" and health[target] <= 0:
            skill = "finisher"
        turns.append({"caster": caster["id"], "target": target, "skill": skill, "hits": hits})
