"""Mission 26, the drone factory: 12 x 14. The drone machine stands by the west wall, its panel
showing its three parts (rotors, a frame, an eye) that lie on crates about the room. With all
three it builds the drone, which flies out onto the pad before the machine, and the steer button
shows. The way on is a window of glass: the drone flown into it shatters it, and the player
climbs through."""

from crafting import machine, part, part_crate
from kit import Room, block, box_room, call, door, lamp, mission, piece

PARTS = [("PartRotor_26", "micro", "Pipe", 0.3, [2.8, 0.9, 3.4]),
         ("PartFrame_26", "design", "CrateSmall", 0.35, [-2.6, 0.9, 3.0]),
         ("PartEye_26", "chemistry", "Battery", 2.5, [3.0, 0.9, 9.8])]
MACHINE = [-5.0, 0, 8]
LENGTH = 14
WINDOW = [0, 2.0, LENGTH - 0.15]


def window():
    """The pane filling the way on, and the shatter hidden beside it: shards that lie still until
    the pane breaks."""
    shards = [{"name": "Shard_%d_%d" % (row, col), "layer": "Ignore Raycast",
               "transform": {"position": [-1.125 + 0.75 * col, -1.5 + 1.0 * row, 0], "scale": [0.7, 0.95, 0.03]},
               "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelGlass"]},
                              {"type": "BoxCollider", "isTrigger": True},
                              {"type": "Rigidbody", "useGravity": False, "mass": 0.4}]}
              for row in range(4) for col in range(4)]
    return [
        {"name": "Window_26", "tag": "Glasses", "transform": {"position": WINDOW, "scale": [3, 4, 0.1]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelGlass"]},
                        {"type": "BoxCollider"},
                        {"type": "Glasses", "glass": "@Decor_26/Shatter_26",
                         "onBroken": [call("@Mission_26:Mission", "SetProcessMission")]}]},
        {"name": "Shatter_26", "active": False, "transform": {"position": WINDOW}, "children": shards},
    ]


def scenery():
    return [
        piece("Conveyor", "Conveyor", [3.5, 0, 12.6], facing="south"),
        piece("MachinePainter", "Painter", [4.9, 0, 6.5], facing="west"),
        piece("PipeRun", "PipesWest", [-5.75, 3.2, 3], facing="east"),
        piece("ShelfStocked", "ShelfSouth", [-4.2, 0, 0.6], facing="north"),
        piece("LampStrip", "StripPad", [-3.6, 0, 10.2], facing="south"),
        piece("SignArrow", "SignWindow_26", [0, 3.6, LENGTH - 0.22], facing="south"),
    ]


def decor():
    return {"name": "Decor_26", "children": box_room("", -6, 6, 0, LENGTH, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                      floor_material="KitFloorTiles",
                                                      wall_material="KitWallPaintBlue") + scenery() + window() + [
        door("BackDoor_26", 0, -1.5, 1.5, +1, closed=False),
        machine("Decor_26", "DroneMachine_26", "MachineDrone", MACHINE, PARTS, {"active": []}),
        # Where the finished drone flies out to, before the machine.
        {"name": "DronePad_26", "transform": {"position": [-2.2, 1.5, 8]}},
        block("PadPlate", [-2.2, 0.05, 8], [1.0, 0.1, 1.0], "KitHazard"),
        lamp("Lamp", [0, 3.4, 5], intensity=1.0),
        lamp("LampWindow", [0, 3.4, 11], intensity=0.8),
    ] + [part_crate("Crate_%s" % name, at) for name, _, _, _, at in PARTS] +
        [part("Decor_26", "@Decor_26/DroneMachine_26:MachineDrone", i, *layout) for i, layout in enumerate(PARTS)]}


def wiring(refs):
    # The machine's drone is the level's one drone: finished, it shows and flies out to the pad.
    drone = refs["drone"]
    return {"Decor_26/DroneMachine_26:MachineDrone": {
        "active": [drone],
        "onComplete": [call(drone + ":Drone", "StartDrone")]}}


ROOM = Room(
    "DroneFactory", 26,
    [mission(26, [0, 1.5, 2], [11.6, 3, 3.6], [], [("m26_build_drone", -1), ("m26_go_on", -1)],
             on_complete=[call("@Mission_26:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, LENGTH], back_door="Decor_26/BackDoor_26", footprint=(-6, 6, 0, LENGTH), wiring=wiring,
    comment="The drone factory (mission 26): the drone machine builds the drone, which breaks the window on.")
