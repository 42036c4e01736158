"""Mission 10, the platform shaft: 10 x 14 and 9 m high, the way on a ledge 5 m up along the north
wall. A platform in the floor carries the player through its stops, one press of the button on it
per stop: straight up, then across (x) and on (z) to the ledge, then back down along its path. The
shutter on the ledge opens when the platform first reaches it."""

from mechanisms import PUSH_BUTTON_HEIGHT
from kit import (HALF_WALL, WALL_HEIGHT, Room, block, box_room, call, door, lamp, mission, open_door, piece,
                 place, shutter, wall_z)

HEIGHT = 9.0
LEDGE_Y = 5.0
LEDGE_Z = 10.5  # the ledge's south edge; it reaches the north wall at 14
START = [-2.5, 0, 4.5]
UP = [-2.5, LEDGE_Y, 4.5]
AT_LEDGE = [2.5, LEDGE_Y, LEDGE_Z - 1.5]
# Back down from the ledge: over the middle of the shaft, then down onto its bay.
RETURN = [[0, LEDGE_Y, 6], [-2.5, LEDGE_Y, 4.5], START]


def raised(parts, dy):
    for part in parts:
        part["transform"]["position"][1] += dy
    return parts


def platform():
    """A steel deck 3 x 3 flush with the floor, its button on a post at the north-west corner. The
    deck's collider is on the platform itself, whose scale stays 1, so a rider keeps its size."""
    return {"name": "Platform", "tag": "Ground", "layer": "whatIsGround", "transform": {"position": list(START)},
            "components": [{"type": "BoxCollider", "size": [3, 0.3, 3], "center": [0, -0.15, 0]},
                           {"type": "ElavatorBase", "typeMove": ["straight", "x_to_z", "path"],
                            "posMove": [UP, AT_LEDGE, START],
                            "paths": [None, None, "@Decor_10/PlatformReturn:TweenPath"],
                            "btn": "@Decor_10/Platform/ButtonPlatform:ButtonDown2",
                            "onMoveComplete": [call("@Mission_10:Mission", "SetProcessMission"),
                                               call("@Decor_10/CallButton:ButtonDown2", "TriggerOn")]}],
            "children": [
                block("Deck", [0, -0.15, 0], [3, 0.3, 3], "KitFloorGrate", collider=False),
                block("EdgeSouth", [0, 0.01, -1.45], [3, 0.02, 0.1], "KitHazard", collider=False),
                block("EdgeNorth", [0, 0.01, 1.45], [3, 0.02, 0.1], "KitHazard", collider=False),
                place("PushButton", "ButtonPlatform", [-1.1, PUSH_BUTTON_HEIGHT, 1.1],
                      overrides={":ButtonDown2": {"objectOfButtonTop": "@Decor_10/Platform"}}),
            ]}


def ledge():
    """The ledge: a concrete block 5 m high across the north wall, railed along its edge except
    where the platform docks."""
    depth = 14 - LEDGE_Z
    return [
        block("Ledge", [0, LEDGE_Y / 2 - 0.1, LEDGE_Z + depth / 2], [10, LEDGE_Y + 0.2, depth], "KitFloorConcrete",
              ground=True),
        block("LedgeEdge", [0, LEDGE_Y + 0.01, LEDGE_Z + 0.05], [10, 0.02, 0.1], "KitHazard", collider=False),
        block("RailWest", [-2.5, LEDGE_Y + 0.5, LEDGE_Z + 0.1], [5, 1, 0.08], "KitRust"),
    ]


def north_wall():
    """The north wall: solid behind the ledge, with the way on in it at the ledge's height."""
    return [block("WallNorthLow", [0, LEDGE_Y / 2, 14 - HALF_WALL / 2], [10, LEDGE_Y, HALF_WALL], "KitWallConcrete")] + \
        raised(wall_z("WallNorth", 14, -1, -5, 5, [(-1.5, 1.5)], "KitWallConcrete", HEIGHT - LEDGE_Y), LEDGE_Y)


def scenery():
    """A service shaft: pipes up the walls, stock left on the ledge, green strips at the bay."""
    return [
        piece("PipeRun", "PipesWest", [-4.75, 6.5, 7], facing="east"),
        piece("PipeRun", "PipesEast", [4.75, 3.0, 5], facing="west"),
        piece("BoxStack", "LedgeBoxes", [-4.0, LEDGE_Y, 12.8], facing="east"),
        piece("Barrel", "LedgeBarrel", [4.2, LEDGE_Y, 13.2]),
        piece("LampStrip", "StripBay", [-2.5, 0, 2.8], facing="north"),
        piece("LampStrip", "StripLedge", [2.5, LEDGE_Y, 13.78], facing="south"),
        piece("Crate", "Crate", [3.8, 0, 1.2], facing="west"),
    ]


def decor():
    shaft = box_room("", -5, 5, 0, 14, south=[(-1.5, 1.5)], north=None, floor_material="KitFloorConcrete",
                     wall_material="KitWallConcrete", height=HEIGHT)
    return {"name": "Decor_10", "children": shaft + north_wall() + ledge() + scenery() + [
        door("BackDoor_10", 0, -1.5, 1.5, +1, closed=False),
        raised([shutter("Door_10", 14, -1.5, 1.5, -1)], LEDGE_Y)[0],
        platform(),
        # Beside the bay, for a player left below while the platform is up: it sends the platform
        # on to its next stop, and every arrival re-arms it.
        place("PushButton", "CallButton", [-4.3, PUSH_BUTTON_HEIGHT, 7.5],
              overrides={":ButtonDown2": {"objectOfButtonTop": "@Decor_10/Platform"}}),
        {"name": "PlatformReturn", "components": [{"type": "TweenPath", "waypoints": RETURN, "isLocal": True,
                                                   "autoplay": False}]},
        lamp("LampBay", [-2.5, 3.6, 3], intensity=1.0),
        lamp("LampLedge", [1.5, LEDGE_Y + 3.2, 12], intensity=1.1),
    ]}


ROOM = Room(
    "PlatformShaft", 10,
    [mission(10, [0, 1.5, 1.6], [9.6, 3, 2.8], [], [("m10_ride_platform", -1), ("m10_go_on", -1)],
             on_complete=[open_door("@Decor_10/Door_10"), call("@Mission_10:Mission", "NextTutorial")], steps=2),
     decor()],
    exit=[0, LEDGE_Y, 14], back_door="Decor_10/BackDoor_10", footprint=(-5, 5, 0, 14),
    comment="The platform shaft (mission 10): a platform rides up and across to the ledge the way on leaves from.")
