"""Mission 31, the launch bay: 14 x 14, a chasm along its west side. An egg sits on a pillar across
the chasm, out of reach, in a launcher aimed over the gap; the launcher's button hangs under the
ceiling over the chasm. The drone flown into the button launches the egg, which lands on the
player's side; taken, it opens the shutter on."""

from kit import (HALF_WALL, Room, block, box_room, call, ceiling, door, floor, lamp, mission, open_door, piece,
                 place, shutter, wall_x, wall_z)

LENGTH = 14
CHASM_EDGE = -3.0  # the player's floor runs from here east
EGG = [-5.5, 1.15, 3.0]
BUTTON = [-4.8, 3.95, 8.0]


def shell():
    """The player's floor east of the chasm, walls reaching down into it, the pillar in it."""
    return [floor("Floor_31", CHASM_EDGE, 7, 0, LENGTH, "KitFloorConcrete"), ceiling("Ceiling", -7, 7, 0, LENGTH)] + \
        wall_z("WallSouth", 0, +1, -7, 7, [(-1.5, 1.5)], "KitWallConcrete") + \
        wall_z("WallNorth", LENGTH, -1, -7, 7, [(-1.5, 1.5)], "KitWallConcrete") + \
        wall_x("WallWest", -7, +1, 0, LENGTH, (), "KitWallConcrete") + \
        wall_x("WallEast", 7, -1, 0, LENGTH, (), "KitWallConcrete") + [
            block("ChasmWall", [-7 + HALF_WALL / 2, -3, LENGTH / 2], [HALF_WALL, 6, LENGTH], "KitWallConcrete",
                  collider=False),
            block("ChasmBottom", [-5, -6, LENGTH / 2], [4, 0.2, LENGTH], "KitFloorConcrete", collider=False),
            block("ChasmEdge", [CHASM_EDGE + 0.05, 0.005, LENGTH / 2], [0.1, 0.02, LENGTH], "KitHazard",
                  collider=False),
            block("Pillar_31", [EGG[0], -2.4, EGG[2]], [1.2, 6.0, 1.2], "KitMetalDark"),
            block("Launcher", [EGG[0] - 0.2, 0.8, EGG[2] - 0.2], [0.7, 0.2, 0.7], "KitRust"),
    ]


def egg():
    """The egg in its launcher: a body that lies still until the launch throws it, braked by the air
    so it comes to rest on the player's side."""
    return {"name": "Egg_31", "transform": {"position": EGG},
            "components": [{"type": "BoxCollider", "size": [0.4, 0.5, 0.4]},
                           {"type": "Rigidbody", "mass": 0.5, "drag": 1.2, "dragVertical": False,
                            "constraints": 112},
                           {"type": "Item", "nameItem": "none", "OnPickUp": []},
                           {"type": "Egge"}],
            "children": [{"prefab": "prefabs/kit/Egg.json", "name": "Model",
                          "transform": {"position": [0, -0.25, 0], "scale": [2, 2, 2]}},
                         {"name": "Glow", "transform": {"position": [0, 0.5, 0]},
                          "components": [{"type": "Light", "lightType": "Point", "color": "#FFE7A0",
                                          "intensity": 0.5, "range": 2}]}]}


def scenery():
    return [
        piece("PipeRun", "PipesEast", [6.75, 3.2, 7], facing="west"),
        piece("BoxStack", "Boxes", [5.8, 0, 1.2], facing="west"),
        piece("Barrel", "Barrel", [6.0, 0, 12.5]),
        piece("LampStrip", "StripEdge", [CHASM_EDGE + 1, 0, 0.22], facing="north"),
        piece("SignArrow", "SignExit_31", [0, 3.3, LENGTH - 0.22], facing="south"),
    ]


def decor():
    return {"name": "Decor_31", "children": shell() + scenery() + [
        door("BackDoor_31", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_31", LENGTH, -1.5, 1.5, -1),
        egg(),
        place("CeilingButton", "LaunchButton_31", BUTTON,
              overrides={":ButtonTop": {"objectOfButtonTop": "@Decor_31/Egg_31"}}),
        lamp("Lamp", [1.5, 3.4, 5], intensity=1.3),
        lamp("LampChasm", [-4.5, 3.2, 5], intensity=0.7, light_range=6),
    ]}


ROOM = Room(
    "LaunchBay", 31,
    [mission(31, [2, 1.5, 1.6], [9.6, 3, 2.8], ["@Decor_31/Egg_31"], [("m31_launch", -1), ("m31_go_on", -1)],
             on_complete=[open_door("@Decor_31/Door_31"), call("@Mission_31:Mission", "NextTutorial")]),
     decor()],
    exit=[0, 0, LENGTH], back_door="Decor_31/BackDoor_31", footprint=(-7, 7, 0, LENGTH),
    comment="The launch bay (mission 31): the drone hits the button that launches the egg over the chasm.")
