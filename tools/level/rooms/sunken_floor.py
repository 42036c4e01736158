"""Mission 29, the sunken floor: 8 x 16, the first room under the factory. Its middle has sunk away
into a pit too wide to jump, over the level's catch. A block waits at the near edge and, once the
player steps on, carries them across to the far floor, where two floor plates stand before the
shutter; standing on each opens the way on."""

from kit import (Room, block, call, ceiling, door, floor, hide, lamp, mission, open_door, piece, shutter, wall_x,
                 wall_z)

LENGTH = 16
PIT = (4.0, 11.0)  # the sunken stretch along the way
BLOCK_SIZE = 2.0
BLOCK_START = PIT[0] + BLOCK_SIZE / 2  # the block's middle, flush with the near edge
BLOCK_END = PIT[1] - BLOCK_SIZE / 2  # and with the far edge
RIDE_SECONDS = 4.0
PLATES = [("PlateWest_29", "SenseWest_29", -2.0), ("PlateEast_29", "SenseEast_29", 2.0)]
PLATE_Z = 13.5


def shell():
    return [floor("FloorNear_29", -4, 4, 0, PIT[0], "KitFloorConcrete"),
            floor("FloorFar_29", -4, 4, PIT[1], LENGTH, "KitFloorTiles"),
            ceiling("Ceiling", -4, 4, 0, LENGTH)] + \
        wall_z("WallSouth", 0, +1, -4, 4, [(-1.5, 1.5)], "KitWallConcrete") + \
        wall_z("WallNorth", LENGTH, -1, -4, 4, [(-1.5, 1.5)], "KitWallConcrete") + \
        wall_x("WallWest", -4, +1, 0, LENGTH, (), "KitWallConcrete") + \
        wall_x("WallEast", 4, -1, 0, LENGTH, (), "KitWallConcrete") + [
            # The pit's sides and bottom are drawn only: a fall goes on into the catch below.
            block("PitBottom", [0, -6, sum(PIT) / 2], [8, 0.2, PIT[1] - PIT[0]], "KitFloorConcrete", collider=False),
            block("PitWallSouth", [0, -3, PIT[0] - 0.1], [8, 6, 0.2], "KitWallConcrete", collider=False),
            block("PitWallNorth", [0, -3, PIT[1] + 0.1], [8, 6, 0.2], "KitWallConcrete", collider=False),
            block("EdgeNear", [0, 0.005, PIT[0] - 0.05], [8, 0.02, 0.1], "KitHazard", collider=False),
            block("EdgeFar", [0, 0.005, PIT[1] + 0.05], [8, 0.02, 0.1], "KitHazard", collider=False),
    ]


def ride():
    """The block on its rail: it waits for its rider, then crosses once (`Block.rideOnLanding`)."""
    deck = {"name": "Block_29", "layer": "whatIsGround", "tag": "Ground",
            "transform": {"position": [0, -0.15, BLOCK_START]},
            "components": [{"type": "BoxCollider", "size": [BLOCK_SIZE, 0.3, BLOCK_SIZE]},
                           {"type": "Block", "clip1": "clips/sunken_rest.json", "clip2": None,
                            "rideOnLanding": "clips/sunken_ride.json", "onCollision": []}],
            "children": [block("Deck", [0, 0, 0], [BLOCK_SIZE, 0.3, BLOCK_SIZE], "KitMetalDark", collider=False),
                         block("BlockStripe_29", [0, 0.155, 0], [BLOCK_SIZE, 0.01, 0.15], "KitHazard", collider=False)]}
    return {"name": "BlockRail_29",
            "components": [{"type": "Animator", "clips": ["clips/sunken_rest.json", "clips/sunken_ride.json"]}],
            "children": [deck]}


def plate(name, sense, x):
    """A floor plate that sinks under the player (`ButtonOnGround`); the first time they stand on
    it, it counts towards the mission, and its sensor goes."""
    path = "@Decor_29/%s" % name
    return {"name": name, "transform": {"position": [x, 0, PLATE_Z]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.0, 1.0, 1.0], "center": [0, 0.5, 0]},
                           {"type": "ButtonOnGround", "ButtonObj": "%s/Model" % path}],
            "children": [{"prefab": "prefabs/kit/ButtonFloor.json", "name": "Model",
                          "transform": {"position": [0, 0.04435411, 0], "scale": [1.4, 1, 1.4]}},
                         {"name": sense, "transform": {"position": [0, 0.5, 0]},
                          "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.4, 1.0, 1.4]},
                                         {"type": "CheckTrigger", "objectOpen": None,
                                          "onTrigger": [call("@Mission_29:Mission", "SetProcessMission"),
                                                        hide("%s/%s" % (path, sense))]}]}]}


def decor():
    return {"name": "Decor_29", "children": shell() + [
        door("BackDoor_29", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_29", LENGTH, -1.5, 1.5, -1),
        ride(),
        plate(*PLATES[0]),
        plate(*PLATES[1]),
        piece("PipeRun", "PipesWest", [-3.75, 3.2, 8], facing="east"),
        piece("Barrel", "Barrel", [3.2, 0, 1.0]),
        piece("SignArrow", "SignExit_29", [0, 3.3, LENGTH - 0.22], facing="south"),
        lamp("Lamp", [0, 3.4, 2.5], intensity=1.1),
        lamp("LampPit", [0, 3.2, 8], intensity=0.7, light_range=7),
        lamp("LampFar", [0, 3.4, 13.5], intensity=1.1),
    ]}


ROOM = Room(
    "SunkenFloor", 29,
    [mission(29, [0, 1.5, 1.6], [6, 3, 2.8], [], [("m29_ride", -1), ("m29_go_on", -1)],
             on_complete=[open_door("@Decor_29/Door_29"), call("@Mission_29:Mission", "NextTutorial")], steps=2),
     decor()],
    exit=[0, 0, LENGTH], back_door="Decor_29/BackDoor_29", footprint=(-4, 4, 0, LENGTH),
    comment="The sunken floor (mission 29): a block carries the player over the pit to two floor plates.")
