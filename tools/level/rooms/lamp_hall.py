"""Mission 7, the lamp hall: 8 x 20 and dark, its floor broken away between the entrance and the
exit. A catwalk goes north along the west wall, crosses the hall and goes on along the east wall.
The blue card lies on a crate by the entrance; put into the reader beside it, it lights the row of
lamps over the catwalk one a second. At the far end of the catwalk the shutter on opens."""

from kit import (HALF_WALL, Room, block, call, ceiling, door, floor, mission, open_door, piece, place, shutter,
                 wall_x, wall_z)

LENGTH = 20
# The catwalk: north along the west wall, across, north along the east wall (x0, x1, z0, z1).
WALKWAY = [("WalkWest", -3.8, -1.2, 6, 13.4), ("WalkCross", -1.2, 1.2, 11, 13.4), ("WalkEast", 1.2, 3.8, 11, 16)]
LAMPS = [("Lamp_7a", [-2.5, 3.3, 7.5]), ("Lamp_7b", [0, 3.3, 12.2]), ("Lamp_7c", [2.5, 3.3, 15])]
# Painted arrows at the catwalk's turns, which a player (and a script) heads for.
# Each lies flat, its turn about Y pointing it east (0), north (-90) or west (180).
ARROWS = [("Arrow_7a", [-2.5, 0.02, 12.2], 0), ("Arrow_7b", [2.5, 0.02, 12.2], -90),
          ("Arrow_7c", [2.5, 0.02, 17.5], 180)]


def floors():
    """Solid ground at both ends, the catwalk between, hazard paint along every edge over the drop."""
    parts = [floor("FloorEntrance", -4, 4, 0, 6, "KitFloorConcrete"),
             floor("FloorExit", -4, 4, 16, LENGTH, "KitFloorConcrete")]
    parts += [floor(name, x0, x1, z0, z1, "KitFloorGrate") for name, x0, x1, z0, z1 in WALKWAY]
    edges = [("EdgeEntrance", [1.4, 6 - 0.05], [5.2, 0.1]), ("EdgeExit", [-1.4, 16 + 0.05], [5.2, 0.1]),
             ("EdgeWestInner", [-1.2 + 0.05, 8.5], [0.1, 5]), ("EdgeCrossSouth", [1.3, 11 - 0.05], [5, 0.1]),
             ("EdgeCrossNorth", [-1.3, 13.4 + 0.05], [5, 0.1]), ("EdgeEastInner", [1.2 - 0.05, 14.7], [0.1, 2.6])]
    parts += [block(name, [x, 0.005, z], [sx, 0.02, sz], "KitHazard", collider=False)
              for name, (x, z), (sx, sz) in edges]
    # Far below, what the torch finds of the drop: nothing to land on.
    parts.append(block("PitBottom", [0, -6, 11], [8, 0.2, 10], "KitFloorConcrete", collider=False))
    return parts


def shell():
    """Walls down into the drop, so the torch finds no edge of the world, and the ceiling."""
    return floors() + [ceiling("Ceiling", -4, 4, 0, LENGTH)] + \
        wall_z("WallSouth", 0, +1, -4, 4, [(-1.5, 1.5)], "KitWallConcrete") + \
        wall_z("WallNorth", LENGTH, -1, -4, 4, [(-1.5, 1.5)], "KitWallConcrete") + \
        wall_x("WallWest", -4, +1, 0, LENGTH, (), "KitWallConcrete") + \
        wall_x("WallEast", 4, -1, 0, LENGTH, (), "KitWallConcrete") + [
            block("PitWallWest", [-4 + HALF_WALL / 2, -3, 11], [HALF_WALL, 6, 10], "KitWallConcrete", collider=False),
            block("PitWallEast", [4 - HALF_WALL / 2, -3, 11], [HALF_WALL, 6, 10], "KitWallConcrete", collider=False),
            block("PitWallSouth", [0, -3, 6 + HALF_WALL / 2], [8, 6, HALF_WALL], "KitWallConcrete", collider=False),
            block("PitWallNorth", [0, -3, 16 - HALF_WALL / 2], [8, 6, HALF_WALL], "KitWallConcrete", collider=False),
    ]


def scenery():
    """A hall of a factory whose power failed: pipes high on the walls, a strip still glowing at the
    card reader, a stack of boxes in the entrance's east corner."""
    return [
        piece("PipeRun", "PipesWest", [-3.75, 3.3, 10], facing="east"),
        piece("PipeRun", "PipesEast", [3.75, 3.3, 10], facing="west"),
        piece("LampStrip", "StripReader", [-3.78, 0, 3.2], facing="east"),
        piece("BoxStack", "Boxes", [3.2, 0, 4.6], facing="west"),
        piece("Barrel", "BarrelExit", [-3.3, 0, 19.2]),
        piece("SignArrow", "SignExit_7", [0, 3.3, 19.78], facing="south"),
    ] + [{"prefab": "prefabs/kit/SignArrow.json", "name": name,
          "transform": {"position": position, "rotation": [90, yaw, 0], "scale": [1.4, 1.4, 1.4]}}
         for name, position, yaw in ARROWS]


def lamp_row():
    """The row over the catwalk, lit in walking order by the reader's press."""
    return {"name": "LampRow",
            "components": [{"type": "LampController", "buttonDownControl": "@Decor_7/CardReader_7:ButtonDown",
                            "lamps": ["@Decor_7/LampRow/%s:Lamp" % name for name, _ in LAMPS]}],
            "children": [place("RowLamp", name, position) for name, position in LAMPS]}


def decor():
    reader = place("CardReader", "CardReader_7", [-3.78, 1.5, 3.6],
                   overrides={":ButtonDown": {"ObjectOfThisButton": "@Decor_7/LampRow"}})
    reader["transform"]["rotation"] = [0, -90, 0]
    return {"name": "Decor_7", "children": shell() + scenery() + [
        door("BackDoor_7", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_7", LENGTH, -1.5, 1.5, -1),
        place("Crate", "CardCrate_7", [-2.8, 0.4, 1.4], [0.8, 0.8, 0.8]),
        place("KeyCard", "BlueCard_7", [-2.8, 0.95, 1.4]),
        reader,
        lamp_row(),
        # Past the catwalk: the far end reached.
        {"name": "HallEnd_7", "transform": {"position": [0, 1.5, 17.6]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [7.6, 3, 1.6]},
                        {"type": "CheckTrigger", "onTrigger": [call("@Mission_7:Mission", "SetProcessMission")]}]},
    ]}


ROOM = Room(
    "LampHall", 7,
    [mission(7, [0, 1.5, 2], [7.6, 3, 3.6], [], [("m7_light_lamps", -1), ("m7_go_on", -1)],
             on_complete=[open_door("@Decor_7/Door_7"), call("@Mission_7:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, LENGTH], back_door="Decor_7/BackDoor_7", footprint=(-4, 4, 0, LENGTH),
    comment="The lamp hall (mission 7): the blue card lights a row of lamps over a catwalk.")
