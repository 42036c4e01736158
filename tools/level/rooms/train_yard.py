"""Mission 23, the train yard: a long tunnel, 80 m east to west, with a toy train standing at its
near end. Walking up to the train boards it: the player steps to the wagon's side (4 s), jumps onto
the wagon and turns to face along the track, and 9 s after boarding began the train runs 66 m east
at 22 units a second (3 s), the player free to look round but not to walk. At the far end the
ride is over: the shutter in the north wall there opens, and the player steps off and walks on."""

from kit import Room, block, box_room, call, door, lamp, mission, open_door, piece, shutter

TRACK_Z = 5.5
START_X = 0.0
END_X = 66.0
WAGON_X = -3.3  # the wagon behind the engine, in the train's own coordinates
FAR_EXIT_X = END_X + WAGON_X
LENGTH = (-6.0, 74.0)


def train():
    """The train: the kit's engine and wagon, facing east; the wagon's top is what the player
    rides on."""
    return {"name": "Train23", "transform": {"position": [START_X, 0, TRACK_Z]},
            "components": [{"type": "BoxCollider", "size": [1.4, 1.15, 1.3], "center": [WAGON_X, 0.575, 0]},
                           {"type": "Train", "path": "@Decor_23/Track:TweenPath",
                            "localPosIdle": [WAGON_X, 0.9, -1.6], "localPosSeen": [WAGON_X, 2.05, 0],
                            "onComplete": [call("@Mission_23:Mission", "SetProcessMission")]}],
            "children": [piece("Train", "Model", [0, 0, 0], facing="east"),
                         block("Chassis", [-1.0, 0.25, 0], [7.0, 0.5, 1.2], "KitMetalDark")]}


def rails():
    x0, x1 = LENGTH
    return [block("RailNorth", [(x0 + x1) / 2, 0.03, TRACK_Z + 0.55], [x1 - x0, 0.06, 0.08], "KitRust", collider=False),
            block("RailSouth", [(x0 + x1) / 2, 0.03, TRACK_Z - 0.55], [x1 - x0, 0.06, 0.08], "KitRust", collider=False)]


def scenery():
    x0, x1 = LENGTH
    lamps = [lamp("LampTunnel_%d" % i, [x, 3.4, TRACK_Z], intensity=0.8, light_range=9) for i, x in
             enumerate(range(12, 60, 12))]
    return lamps + rails() + [
        piece("SignArrow", "SignTrain", [-2.0, 2.2, 9.75], facing="south"),
        piece("BoxStack", "Boxes", [-5.0, 0, 1.5], facing="east"),
        piece("Barrel", "BarrelFar", [72.5, 0, 1.2]),
        piece("LampStrip", "StripFar", [FAR_EXIT_X + 2.5, 0, 9.78], facing="south"),
        block("PlatformEdgeNear", [0, 0.005, TRACK_Z - 1.4], [10, 0.01, 0.2], "KitHazard", collider=False),
    ]


def decor():
    x0, x1 = LENGTH
    tunnel = box_room("", x0, x1, 0, 10, south=[(-1.5, 1.5)], north=[(FAR_EXIT_X - 1.5, FAR_EXIT_X + 1.5)],
                      floor_material="KitFloorConcrete", wall_material="KitWallConcrete")
    return {"name": "Decor_23", "children": tunnel + scenery() + [
        door("BackDoor_23", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_23", 10, FAR_EXIT_X - 1.5, FAR_EXIT_X + 1.5, -1),
        train(),
        {"name": "Track", "components": [{"type": "TweenPath", "autoplay": False, "waypoints": []}]},
        # Walking up to the train boards it.
        {"name": "Boarding", "transform": {"position": [0, 1.5, 3.6]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 1.2]},
                        {"type": "CheckTrigger", "onTrigger": [call("@Decor_23/Train23:Train", "TrainMove")]}]},
        lamp("LampStation", [0, 3.4, 3], intensity=1.0),
        lamp("LampFar", [FAR_EXIT_X, 3.4, 7], intensity=1.0),
    ]}


def wiring(refs):
    # The track's waypoints are world points, which only the level knows.
    x, y, z = refs["origin"]
    return {"Decor_23/Track:TweenPath": {"waypoints": [[x + END_X, y, z + TRACK_Z]]}}


ROOM = Room(
    "TrainYard", 23,
    [mission(23, [0, 1.5, 1.4], [9.6, 3, 2.4], [], [("m23_board_train", -1), ("m23_go_on", -1)],
             on_complete=[open_door("@Decor_23/Door_23"), call("@Mission_23:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[FAR_EXIT_X, 0, 10], back_door="Decor_23/BackDoor_23", footprint=(LENGTH[0], LENGTH[1], 0, 10),
    wiring=wiring,
    comment="The train yard (mission 23): the train carries the player to the far end of its tunnel.")
