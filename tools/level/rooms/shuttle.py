"""Mission 25, the shuttle: a small hall, 8 x 8, ending in a shuttle lift that shuttles between two
fixed depths, 12.39 m apart. Stepping onto its car sends it down (2 s), which ends the chasing bird
wherever it is, unless the player is within 5 m of it; the lamp on the car turns from blue to
orange. At the bottom the player walks off north into a short passage, the way on."""

from kit import Room, block, box_room, call, door, lamp, mission, piece, shutter

# The shuttle moves along its track's local z; the track is turned so that its local z runs down:
# the car is level with the hall at -9.47 and at the bottom at -21.86.
HIGH_Z = -9.47
LOW_Z = -21.86
DROP = LOW_Z - HIGH_Z  # -12.39
CAR_Z = 10.0  # the car's middle along the way, in room coordinates
SHAFT = (-1.6, 1.6, 8.4, 11.6)


def car():
    """The car: a deck 3 x 3 railed along its sides, open to the hall and to the way on; its lamp (a card button model that
    shows the lift's state) on the rail; stepping on it sends the car down, once."""
    lamp_button = {"name": "ShuttleLamp", "transform": {"position": [1.35, 1.2, 0]},
                   "components": [{"type": "ButtonDown", "buttonColor": "blue",
                                   "colors": ["#2F6BFF", "#FFC21A", "#FF7A1A", "#38E05A"],
                                   "ButtonObj": "@Decor_25/ShuttleTrack/Shuttle/ShuttleLamp/Light"}],
                   "children": [{"name": "Light", "transform": {"scale": [0.2, 0.2, 0.2]},
                                 "components": [{"type": "MeshRenderer", "mesh": "Sphere",
                                                 "materials": ["LevelIndicator"]}]}]}
    return {"name": "Shuttle", "layer": "whatIsGround", "tag": "Ground",
            # Turned back level against its track, so its deck lies flat.
            "transform": {"position": [0, 0, HIGH_Z], "rotation": [90, 0, 0]},
            "components": [{"type": "BoxCollider", "size": [3, 0.2, 3], "center": [0, -0.1, 0]},
                           {"type": "Elevator2", "buttonElevator": "@Decor_25/ShuttleTrack/Shuttle/ShuttleLamp:ButtonDown"}],
            "children": [
                block("Deck", [0, -0.1, 0], [3, 0.2, 3], "KitFloorGrate", collider=False),
                block("RailWest", [-1.45, 0.5, 0], [0.08, 1.0, 3], "KitRust"),
                block("RailEast", [1.45, 0.5, 0], [0.08, 1.0, 3], "KitRust"),
                block("HazardSouth", [0, 0.01, -1.4], [3, 0.02, 0.15], "KitHazard", collider=False),
                block("HazardNorth", [0, 0.01, 1.4], [3, 0.02, 0.15], "KitHazard", collider=False),
                lamp_button,
                {"name": "StepOn", "transform": {"position": [0, 1.0, 0]},
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.6, 1.6, 2.6]},
                                # Once: the car sends itself down, and the trigger goes with the ride.
                                {"type": "CheckTrigger", "objectOpen": None,
                                 "onTrigger": [call("@Mission_25:Mission", "SetProcessMission"),
                                               call("@Decor_25/ShuttleTrack/Shuttle:Elevator2", "OfElevator"),
                                               call("@Decor_25/ShuttleTrack/Shuttle/StepOn", "SetActive", False)]}]},
            ]}


def shaft():
    x0, x1, z0, z1 = SHAFT
    depth = 4.0 - DROP
    middle = (4.0 + DROP) / 2
    return [
        block("ShaftWest", [x0 - 0.1, middle, (z0 + z1) / 2], [0.2, depth, z1 - z0], "KitWallConcrete"),
        block("ShaftEast", [x1 + 0.1, middle, (z0 + z1) / 2], [0.2, depth, z1 - z0], "KitWallConcrete"),
        block("ShaftSouth", [0, (DROP - 0.2) / 2, z0 - 0.1], [x1 - x0, -DROP - 0.2, 0.2], "KitWallConcrete"),
        block("ShaftNorthHigh", [0, (DROP + 4.0 + 4.0) / 2, z1 + 0.1], [x1 - x0, -DROP, 0.2], "KitWallConcrete"),
        block("ShaftPit", [0, DROP - 0.3, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "KitFloorConcrete", ground=True),
        block("ShaftRoof", [0, 4.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "KitCeiling"),
        # The track: its local z runs straight down, so the car's stops are depths.
        {"name": "ShuttleTrack", "transform": {"position": [0, -HIGH_Z, CAR_Z], "rotation": [-90, 0, 0]},
         "children": [car()]},
    ]


def passage():
    """The foot of the shaft: a short passage on to the north."""
    parts = box_room("Foot", -2, 2, SHAFT[3] + 0.2, 16, south=[(-1.4, 1.4)], north=None)
    for part in parts:
        part["transform"]["position"][1] += DROP
    return parts + [lamp("LampFoot", [0, DROP + 3.4, 14], intensity=0.9),
                    piece("LampStrip", "StripFoot", [-1.78, DROP, 14], facing="east")]


def decor():
    hall = box_room("", -4, 4, 0, 8.4, south=[(-1.5, 1.5)], north=[(-1.4, 1.4)], floor_material="KitFloorTiles",
                    wall_material="KitWallPaintBlue")
    return {"name": "Decor_25", "children": hall + shaft() + passage() + [
        door("BackDoor_25", 0, -1.5, 1.5, +1, closed=False),
        piece("SignArrow", "SignShuttle", [2.0, 2.6, 8.15], facing="south"),
        piece("BoxStack", "Boxes", [-3.2, 0, 4], facing="east"),
        piece("LampStrip", "StripShuttle", [2.0, 0, 8.18], facing="south"),
        lamp("LampHall", [0, 3.4, 4], intensity=1.0),
    ]}


ROOM = Room(
    "ShuttleRoom", 25,
    [mission(25, [0, 1.5, 1.6], [7.6, 3, 2.8], [], [("m25_take_shuttle", -1), ("m25_go_on", -1)],
             on_complete=[call("@Mission_25:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, DROP, 16], back_door="Decor_25/BackDoor_25", footprint=(-4, 4, 0, 16),
    comment="The shuttle (mission 25): stepping onto the shuttle takes it down, and ends the chasing bird.")
