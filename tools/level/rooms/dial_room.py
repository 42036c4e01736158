"""Mission 15, the dial room: 10 x 12, a great dial on the north wall with three lamps over it.
Aimed at and used, the dial's pointer swings between 70 degrees left and right of upright; used
again, it stops. Stopped in one of the two green zones (35 degrees either side of upright), the
next lamp lights and the next swing is a little faster; anywhere else the phone buzzes. Three
lamps lit open the shutter on."""

import math

from kit import Room, box_room, call, door, lamp, mission, open_door, piece, shutter

SWING = 70
ZONE_ANGLE = 35
TIP = 1.1  # the pointer's tip, from the dial's centre
LAMPS = ["DialLamp_1", "DialLamp_2", "DialLamp_3"]
DIAL = [0, 2.1, 11.7]


def zone(name, angle):
    """A green zone at `angle` degrees from upright (positive to the left, as the pointer turns),
    where only the pointer's tip reaches."""
    radians = math.radians(angle)
    return {"name": name, "tag": "Correct",
            "transform": {"position": [round(-TIP * math.sin(radians), 4), round(TIP * math.cos(radians), 4), -0.12],
                          "rotation": [0, 0, angle]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.3, 0.3, 0.3]}],
            "children": [{"name": "Paint", "transform": {"position": [0, 0, 0.05], "scale": [0.3, 0.34, 0.02]},
                          "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["PuzzleGreen"]}]}]}


def pointer():
    """The pointer: its origin the dial's centre, where the crosshair aims. A broad grip under the
    crosshair, which never reaches the zones, and the tip, which the zones feel."""
    return {"name": "Pointer", "transform": {"position": [0, 0, -0.16]},
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 1.1, 0.05]},
                           {"type": "BoxCollider", "isTrigger": True, "center": [0, TIP, 0], "size": [0.08, 0.16, 0.1]},
                           {"type": "RandomPuzzle", "angleMin": [0, 0, -SWING], "angleMax": [0, 0, SWING],
                            "res": ["@Decor_15/Dial/%s:MeshRenderer" % name for name in LAMPS],
                            "mCorrect": "LevelLamp", "particle": "@Decor_15/Dial/Pointer/Spark:ParticleSystem",
                            "onComplete": [call("@Mission_15:Mission", "SetProcessMission")]}],
            "children": [
                {"name": "Needle", "transform": {"position": [0, 0.6, 0], "scale": [0.07, 1.2, 0.03]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitPlasticRed"]}]},
                {"name": "Hub", "transform": {"rotation": [90, 0, 0], "scale": [0.22, 0.04, 0.22]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitMetal"]}]},
                {"name": "Spark", "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False,
                                                   "duration": 0.2, "burstCount": 16, "startLifetime": 0.4,
                                                   "startSpeed": 1.2, "startSize": 0.05, "startColor": "#FFB347",
                                                   "spreadAngle": 90, "gravityModifier": 0.5}]},
            ]}


def dial():
    lamps = [{"name": name, "transform": {"position": [(i - 1) * 0.7, 1.75, -0.1], "scale": [0.3, 0.3, 0.3]},
              "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["LevelRowLampGlow"]}]}
             for i, name in enumerate(LAMPS)]
    return {"name": "Dial", "transform": {"position": DIAL},
            "children": [
                {"name": "Face", "transform": {"rotation": [90, 0, 0], "scale": [2.9, 0.06, 2.9]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitPlasticWhite"]}]},
                {"name": "Rim", "transform": {"position": [0, 0, 0.04], "rotation": [90, 0, 0], "scale": [3.1, 0.04, 3.1]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitMetalDark"]}]},
                {"name": "LampBar", "transform": {"position": [0, 1.75, -0.02], "scale": [2.2, 0.5, 0.06]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetalDark"]}]},
                zone("ZoneLeft", ZONE_ANGLE),
                zone("ZoneRight", -ZONE_ANGLE),
                pointer(),
            ] + lamps}


def scenery():
    return [
        piece("Conveyor", "Conveyor", [-3.8, 0, 6], facing="east"),
        piece("BoxStack", "Boxes", [4.0, 0, 3.0], facing="west"),
        piece("Barrel", "Barrel", [4.1, 0, 9.5]),
        piece("LampStrip", "StripDoor", [-2.5, 0, 11.78], facing="south"),
    ]


def decor():
    return {"name": "Decor_15", "children": box_room("", -5, 5, 0, 12, south=[(-1.5, 1.5)], north=[(3, 4.6)],
                                                      floor_material="KitFloorConcrete",
                                                      wall_material="KitWallPaintBlue") + scenery() + [
        door("BackDoor_15", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_15", 12, 3, 4.6, -1),
        dial(),
        lamp("LampDial", [0, 3.5, 9], intensity=1.1, light_range=8),
    ]}


ROOM = Room(
    "DialRoom", 15,
    [mission(15, [0, 1.5, 2], [9.6, 3, 3.6], [], [("m15_dial", -1), ("m15_go_on", -1)],
             on_complete=[open_door("@Decor_15/Door_15"), call("@Mission_15:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[3.8, 0, 12], back_door="Decor_15/BackDoor_15", footprint=(-5, 5, 0, 12),
    comment="The dial room (mission 15): the pointer stopped in a green zone once for every lamp opens the way.")
