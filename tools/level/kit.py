"""The pieces rooms are built from: boxes, floors, ceilings, wall lines with openings, mechanism
placements, pieces of the art kit (content/prefabs/kit, listed in its README), missions and event
calls. Everything is a plain dict in the content's object format.

Surfaces use the kit's materials, whose textures repeat by the metre, so a box of any size keeps
the look of concrete, tiles or paint at its true scale."""

WALL_HEIGHT = 4.0
# Every wall line between two rooms is built twice, once by each room on its own side, so a room
# whose scenery is switched off never leaves its neighbour open onto nothing.
HALF_WALL = 0.2


def block(name, position, scale, material, ground=False, collider=True):
    """A box of the factory: drawn, and solid unless told otherwise."""
    components = [{"type": "MeshRenderer", "mesh": "Cube", "materials": [material]}]
    if collider:
        components.append({"type": "BoxCollider"})
    obj = {"name": name, "transform": {"position": position, "scale": scale}, "components": components}
    if ground:
        obj["tag"] = "Ground"
        obj["layer"] = "whatIsGround"
    return obj


FLOOR = "KitFloorConcrete"
WALL = "KitWallConcrete"
CEILING = "KitCeiling"


def floor(name, x0, x1, z0, z1, material=FLOOR):
    return block(name, [(x0 + x1) / 2, -0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], material, ground=True)


def ceiling(name, x0, x1, z0, z1, material=CEILING, height=WALL_HEIGHT):
    """A roof slab on the "Ceiling" layer, which the drone passes through: called, it comes down
    from above the roof."""
    roof = block(name, [(x0 + x1) / 2, height + 0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], material)
    roof["layer"] = "Ceiling"
    return roof


def _spans(a0, a1, openings):
    """The stretches of [a0, a1] left between the openings (each a (start, end) pair)."""
    spans, at = [], a0
    for start, end in sorted(openings):
        if start > at:
            spans.append((at, start))
        at = max(at, end)
    if at < a1:
        spans.append((at, a1))
    return spans


def _lintels(name, spans, height, make):
    """Over each opening of a wall taller than a door, the wall goes on above the door's height."""
    if height <= WALL_HEIGHT:
        return []
    return [make("%sLintel_%d" % (name, i), (a + b) / 2, b - a) for i, (a, b) in enumerate(spans)]


def wall_x(name, x, inward, z0, z1, openings=(), material=WALL, height=WALL_HEIGHT):
    """The room's half of the wall line x, from z0 to z1, built towards the room (`inward` is +1 or
    -1 along x), with gaps at `openings` (door high: a taller wall closes above them)."""
    centre = x + inward * HALF_WALL / 2
    pieces = _spans(z0, z1, openings)
    lintel_height = height - WALL_HEIGHT
    return [block(name if len(pieces) == 1 else "%s_%d" % (name, i), [centre, height / 2, (a + b) / 2],
                  [HALF_WALL, height, b - a], material) for i, (a, b) in enumerate(pieces)] + _lintels(
        name, openings, height, lambda n, mid, width: block(
            n, [centre, WALL_HEIGHT + lintel_height / 2, mid], [HALF_WALL, lintel_height, width], material))


def wall_z(name, z, inward, x0, x1, openings=(), material=WALL, height=WALL_HEIGHT):
    """The room's half of the wall line z, from x0 to x1 (see wall_x)."""
    centre = z + inward * HALF_WALL / 2
    pieces = _spans(x0, x1, openings)
    lintel_height = height - WALL_HEIGHT
    return [block(name if len(pieces) == 1 else "%s_%d" % (name, i), [(a + b) / 2, height / 2, centre],
                  [b - a, height, HALF_WALL], material) for i, (a, b) in enumerate(pieces)] + _lintels(
        name, openings, height, lambda n, mid, width: block(
            n, [mid, WALL_HEIGHT + lintel_height / 2, centre], [width, lintel_height, HALF_WALL], material))


def box_room(prefix, x0, x1, z0, z1, south=(), north=(), west=(), east=(), roof=True,
             floor_material=FLOOR, wall_material=WALL, height=WALL_HEIGHT):
    """Floor, ceiling and four walls of a rectangular room, the walls inside its footprint. Each
    side lists its openings as (start, end) along the wall; a side given as None gets no wall (the
    room goes on there into another part of the same room). A room taller than a door closes
    its walls above the openings."""
    parts = [floor(prefix + "Floor", x0, x1, z0, z1, floor_material)]
    if roof:
        parts.append(ceiling(prefix + "Ceiling", x0, x1, z0, z1, height=height))
    if south is not None:
        parts += wall_z(prefix + "WallSouth", z0, +1, x0, x1, south, wall_material, height)
    if north is not None:
        parts += wall_z(prefix + "WallNorth", z1, -1, x0, x1, north, wall_material, height)
    if west is not None:
        parts += wall_x(prefix + "WallWest", x0, +1, z0, z1, west, wall_material, height)
    if east is not None:
        parts += wall_x(prefix + "WallEast", x1, -1, z0, z1, east, wall_material, height)
    return parts


def passage(prefix, x, z, width, length, closed_end=False):
    """A straight walled passage going north from (x, z), open at its south end (and at its north
    end unless `closed_end`): the way between two rooms, or the closed way on past the last one."""
    return box_room(prefix, x - width / 2, x + width / 2, z, z + length, south=None,
                    north=() if closed_end else None)


# Which way a piece's front (-Z in the kit) faces, as its turn about Y.
FACING = {"north": 180, "south": 0, "east": -90, "west": 90}


def piece(kit_name, name, position, facing="south", scale=None, overrides=None):
    """A piece of the art kit (content/prefabs/kit/<kit_name>.json) standing at `position`, its
    front towards `facing` ("north" is +Z)."""
    transform = {"position": position}
    if FACING[facing]:
        transform["rotation"] = [0, FACING[facing], 0]
    if scale is not None:
        transform["scale"] = scale
    obj = {"prefab": "prefabs/kit/%s.json" % kit_name, "name": name, "transform": transform}
    if overrides:
        obj["overrides"] = overrides
    return obj


def place(mechanism, name, position, scale=None, active=None, overrides=None):
    """An instance of a mechanism prefab: "Door" is content/prefabs/mechanisms/Door.json, a path such
    as "kit/Barrel" names content/prefabs/kit/Barrel.json."""
    transform = {"position": position}
    if scale is not None:
        transform["scale"] = scale
    path = mechanism if "/" in mechanism else "mechanisms/" + mechanism
    obj = {"prefab": "prefabs/%s.json" % path, "name": name, "transform": transform}
    if active is not None:
        obj["active"] = active
    if overrides:
        obj["overrides"] = overrides
    return obj


# The art kit's toy models by toy id (1 to 10), in the order of the toy kinds.
TOY_MODELS = ["ToyBear", "ToyDuck", "ToyRobot", "ToyRocket", "ToyFrog", "ToyRabbit", "ToyCar", "ToyTop", "ToyDino",
              "ToyBall"]
TOY_SCALE = 2.0
TOY_STAND = 0.08  # the height of the stand a toy lies on


def toy(id_toy, name, position, facing="south"):
    """A toy of kind `id_toy` lying on the floor (or a shelf) at `position`, picked up by aiming at it
    and pressing the hand button. Its collider is a trigger, so a toy in a corner never trips the
    player, and its model is drawn larger than the kit's, on a pale stand, so it reads from across a
    dark room."""
    transform = {"position": position}
    if FACING[facing]:
        transform["rotation"] = [0, FACING[facing], 0]
    size = 0.3 * TOY_SCALE
    return {"name": name, "tag": "Toy", "transform": transform,
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [size, size + TOY_STAND, size],
                            "center": [0, (size + TOY_STAND) / 2, 0]},
                           {"type": "Toy", "idToy": id_toy}],
            "children": [{"name": "Stand", "transform": {"position": [0, TOY_STAND / 2, 0],
                                                         "scale": [size * 1.2, TOY_STAND / 2, size * 1.2]},
                          "components": [{"type": "MeshRenderer", "mesh": "Cylinder",
                                          "materials": ["KitPlasticWhite"]}]},
                         {"prefab": "prefabs/kit/%s.json" % TOY_MODELS[id_toy - 1], "name": "Model",
                          "transform": {"position": [0, TOY_STAND, 0], "scale": [TOY_SCALE] * 3}}]}


def door(name, z, x0, x1, inward, closed):
    """A door panel in the room's half of the wall line z, filling the opening x0..x1. Open is
    switched off; `Close` is switching it on."""
    return place("Door", name, [(x0 + x1) / 2, WALL_HEIGHT / 2, z + inward * HALF_WALL / 2],
                 [x1 - x0, WALL_HEIGHT, HALF_WALL], active=closed)


def shutter(name, z, x0, x1, inward):
    """A shutter door (the "Shutter" mechanism) in the room's half of the wall line z, filling the
    opening x0..x1; `open_door` of it slides it up and it is gone."""
    return place("Shutter", name, [(x0 + x1) / 2, WALL_HEIGHT / 2, z + inward * HALF_WALL / 2],
                 [x1 - x0, WALL_HEIGHT, HALF_WALL])


def lamp(name, position, color=None, intensity=None, light_range=None):
    light = {}
    if color is not None:
        light["color"] = color
    if intensity is not None:
        light["intensity"] = intensity
    if light_range is not None:
        light["range"] = light_range
    return place("Lamp", name, position, overrides={":Light": light} if light else None)


def call(target, method, arg=None):
    event = {"target": target, "method": method}
    if arg is not None:
        event["arg"] = arg
    return event


def open_door(path):
    return call(path + ":Door", "OpenDoor")


def hide(path):
    return call(path, "SetActive", False)


def show(path):
    return call(path, "SetActive", True)


def mission(mission_id, position, size, needs, infos, on_trigger=None, on_complete=None, steps=0):
    """A mission's trigger volume. It faces back along the way (turned half round), so a restored
    player, who faces a volume's backward direction, looks on into the level. Its completion leaves
    the last tutorial step showing until the next mission's first step replaces it. A mission done
by actions (levers, say) needs nothing and has `steps` flags that its mechanisms set."""
    component = {"type": "Mission", "id": mission_id, "decor": "@Decor_%d" % mission_id, "needs": needs,
                 "infos": [{"content": term, "sprite": sprite} for term, sprite in infos],
                 "show_count_target": True, "processMisson": [False] * steps, "onComplete": on_complete or []}
    if on_trigger:
        component["onTrigger"] = on_trigger
    return {"name": "Mission_%d" % mission_id, "transform": {"position": position, "rotation": [0, 180, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": size}, component]}


class Room:
    """One mission's room, written as content/prefabs/rooms/<name>.json and placed by the level.

    `objects` are the room's own objects (its mission volume and decor group first); everything is
    in room coordinates, the room placed at `origin` in the level. `exit` is where, in room
    coordinates, the next room's origin goes. `back_door` names the door (a path in the room) that
    closes once the room behind it goes dark; the hall, with only the start behind it, has none.
    `wiring(refs)` gives, for what crosses rooms, the fields the level sets on objects of the room:
    a map of "path:Type" in the room to fields, whose references are written from the level (refs
    holds the level's "player" and "drone", and the room's "origin" in the level). `gates` names the
    room's item gates (paths in the room), which the mission controller counts toys for, one per
    stretch of ten missions."""

    def __init__(self, name, mission_id, objects, exit, back_door=None, footprint=None, wiring=None,
                 comment="", gates=()):
        self.name = name
        self.mission_id = mission_id
        self.objects = objects
        self.exit = exit
        self.back_door = back_door
        self.footprint = footprint  # (x0, x1, z0, z1) in room coordinates, for the catch under the level
        self.wiring = wiring or (lambda refs: {})
        self.comment = comment
        self.gates = list(gates)

    def mission_component(self):
        volume = next(obj for obj in self.objects if obj.get("name") == "Mission_%d" % self.mission_id)
        return next(c for c in volume["components"] if c["type"] == "Mission")

    def prefab(self):
        return {"name": self.name, "children": self.objects}
