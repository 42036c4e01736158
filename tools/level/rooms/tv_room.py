"""Mission 11, the television room: 12 x 14, a staff lounge with the scientist's office in its west
side. Entering sends him out through his double door to stand before the television, which comes on.
The notes on the desk by the entrance warn that he cannot bear his programme being switched off; the
button beside the television does just that: he switches it off for good, runs back into his office
and shuts the door behind him, and the shutter in the north wall opens."""

from kit import Room, WALL_HEIGHT, block, box_room, call, door, lamp, mission, open_door, piece, place, shutter

X0, X1, Z0, Z1 = -6, 6, 0, 14
# The office: its east wall, with the double door in it, and its south and north walls.
OFFICE_X = -2.5
OFFICE_Z0, OFFICE_Z1 = 6, 12
DOOR_Z = 9.0
DOOR_HALF = 1.25
# Where the scientist waits in his office, and where he stands watching.
AT_DESK = [-4.6, 0, 9]
AT_TV = [1.4, 0, 9]
TV_AT = [4.9, 0, 9]


def office():
    """The office walls, inside the room's footprint, and its double door."""
    wall = "KitWallPaintGreen"
    lintel = WALL_HEIGHT - 2.5
    return [
        block("OfficeWallSouth", [(X0 + OFFICE_X) / 2, WALL_HEIGHT / 2, OFFICE_Z0], [OFFICE_X - X0, WALL_HEIGHT, 0.2], wall),
        block("OfficeWallNorth", [(X0 + OFFICE_X) / 2, WALL_HEIGHT / 2, OFFICE_Z1], [OFFICE_X - X0, WALL_HEIGHT, 0.2], wall),
        block("OfficeWallEast_0", [OFFICE_X, WALL_HEIGHT / 2, (OFFICE_Z0 + DOOR_Z - DOOR_HALF) / 2],
              [0.2, WALL_HEIGHT, DOOR_Z - DOOR_HALF - OFFICE_Z0], wall),
        block("OfficeWallEast_1", [OFFICE_X, WALL_HEIGHT / 2, (DOOR_Z + DOOR_HALF + OFFICE_Z1) / 2],
              [0.2, WALL_HEIGHT, OFFICE_Z1 - DOOR_Z - DOOR_HALF], wall),
        block("OfficeLintel", [OFFICE_X, 2.5 + lintel / 2, DOOR_Z], [0.2, lintel, 2 * DOOR_HALF], wall),
        {"name": "OfficeDoor", "tag": "Door", "transform": {"position": [OFFICE_X, 0, DOOR_Z], "rotation": [0, 90, 0]},
         "components": [{"type": "BoxCollider", "size": [2.4, 2.4, 0.2], "center": [0, 1.2, 0]},
                        {"type": "Animator", "clips": ["clips/door_double_rest.json", "clips/door_double_swing.json",
                                                       "clips/door_double_shut.json"]},
                        {"type": "DoubleDoors", "typeOpenDoor": "Rotate", "animator": "@Decor_11/OfficeDoor:Animator",
                         "left": "@Decor_11/OfficeDoor/Model/LeafLeft", "right": "@Decor_11/OfficeDoor/Model/LeafRight",
                         "openDoor": "clips/door_double_swing.json", "rotateDoor": "clips/door_double_swing.json",
                         "closeDoor": "clips/door_double_shut.json", "onComplete": []}],
         "children": [{"prefab": "prefabs/kit/DoorDouble.json", "name": "Model"}]},
        piece("ShelfStocked", "OfficeShelf", [-5.4, 0, 10.5], facing="east"),
        block("OfficeDesk", [-4.9, 0.4, 7.4], [1.6, 0.8, 0.8], "KitWoodDark"),
    ]


def route(name, points):
    """Waypoints in the room's space, held by a path whose own tween the scientist kills."""
    return {"name": name, "components": [{"type": "TweenPath", "waypoints": points, "isLocal": True,
                                          "duration": 1, "autoplay": False}]}


def scientist():
    """The scientist in his office, turned to his door; his model faces along his +z, as his walk
    turns him."""
    return {"name": "Scientist", "transform": {"position": AT_DESK, "rotation": [0, 90, 0]},
            "components": [{"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
                           {"type": "Scientist", "pathRunHide": "@Decor_11/RunHide:TweenPath",
                            "pathWatchTV": "@Decor_11/WatchTV:TweenPath", "animator": "@Decor_11/Scientist/Model:Animator",
                            "tv": "@Decor_11/TV:TV", "doorRoom": "@Decor_11/OfficeDoor:DoubleDoors"}],
            "children": [{"prefab": "prefabs/kit/Scientist.json", "name": "Model", "transform": {"rotation": [0, 180, 0]}}]}


def television():
    """The television on its stand by the east wall, facing the room; a glow shows while it plays."""
    return {"name": "TV", "transform": {"position": TV_AT, "rotation": [0, 90, 0]},
            "components": [{"type": "BoxCollider", "size": [0.9, 1.35, 0.6], "center": [0, 0.68, 0]},
                           {"type": "Animator", "clips": ["clips/tv_off.json", "clips/tv_playing.json"]},
                           {"type": "TV", "tvPlaying": "clips/tv_playing.json", "onOpen": [], "onClose": []}],
            "children": [{"prefab": "prefabs/kit/Television.json", "name": "Model"},
                         {"name": "Glow", "active": False, "transform": {"position": [0, 1.1, -0.9]},
                          "components": [{"type": "Light", "lightType": "Point", "color": "#9FC8FF",
                                          "intensity": 1.4, "range": 6}]}]}


def lounge():
    """The lounge: a rug and a low table before the television, the notes' desk by the entrance."""
    return [
        block("Rug", [2.6, 0.01, 9], [3.2, 0.02, 2.6], "KitPlasticRed", collider=False),
        block("LowTable", [3.3, 0.25, 10.6], [0.9, 0.5, 0.6], "KitWood"),
        place("Crate", "NotesDesk", [-4.6, 0.4, 2.4], [1.6, 0.8, 0.9]),
        piece("Mural", "MuralSouth", [3.6, 0.8, 0.22], facing="north"),
        piece("BoxStack", "BoxesNorthEast", [5.2, 0, 13.1], facing="south"),
        piece("LampStrip", "StripDoorLeft", [-2.6, 0, 13.78], facing="south"),
        piece("LampStrip", "StripDoorRight", [2.6, 0, 13.78], facing="south"),
        piece("SignArrow", "SignDoor", [0, 2.7, 13.78], facing="south"),
    ]


def note(name, page, position, turn):
    """A note lying on the desk, read with the hand button: the reading popup shows its page."""
    return {"name": name, "transform": {"position": position, "rotation": [0, turn, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.45, 0.25, 0.55]},
                           {"type": "Paper", "id": page}],
            "children": [block("Sheet", [0, -0.1, 0], [0.32, 0.01, 0.44], "KitPlasticWhite", collider=False)]}


def decor():
    switch = place("WallButton", "TVSwitch", [5.7, 1.3, 7.4], overrides={
        ":ButtonDown2": {"objectOfButtonTop": "@Decor_11/TV",
                         "onPickUp": [call("@Decor_11/Scientist:Scientist", "RunHide"),
                                      call("@Mission_11:Mission", "SetProcessMission")]}})
    switch["transform"]["rotation"] = [0, -90, 0]
    return {"name": "Decor_11", "children": box_room("", X0, X1, Z0, Z1, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                      floor_material="KitFloorTiles",
                                                      wall_material="KitWallPaintCream") + office() + lounge() + [
        door("BackDoor_11", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_11", Z1, -1.5, 1.5, -1),
        route("WatchTV", [AT_DESK, [-3.6, 0, DOOR_Z], [-1.2, 0, DOOR_Z], AT_TV]),
        route("RunHide", [AT_TV, [-1.2, 0, DOOR_Z], [-3.6, 0, DOOR_Z], AT_DESK]),
        scientist(),
        television(),
        switch,
        # The staff notes: the second warns about the professor's television.
        note("NoteShift", 0, [-5.0, 0.92, 2.3], 12),
        note("NoteTV", 1, [-4.2, 0.92, 2.5], -8),
        # The scientist's music while the player is inside.
        {"name": "LoungeSound", "transform": {"position": [0, WALL_HEIGHT / 2, (Z0 + Z1) / 2]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [X1 - X0 - 0.4, WALL_HEIGHT, Z1 - Z0 - 0.4]},
                        {"type": "PlaySoundBG", "room": "scientist"}]},
        lamp("LampLounge", [2.5, 3.4, 8.5], intensity=1.0),
        lamp("LampEntrance", [-2, 3.4, 2.5], intensity=0.9),
        lamp("LampOffice", [-4.3, 3.4, 9], intensity=0.7),
    ]}


ROOM = Room(
    "TvRoom", 11,
    [mission(11, [0, 1.5, 1.4], [11.6, 3, 2.4], [], [("m11_tv", -1), ("m11_go_on", -1)],
             on_trigger=[call("@Decor_11/Scientist:Scientist", "WatchTV"), call("@Decor_11/TV:TV", "Open")],
             on_complete=[open_door("@Decor_11/Door_11"), call("@Mission_11:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, Z1], back_door="Decor_11/BackDoor_11", footprint=(X0, X1, Z0, Z1),
    comment="The television room (mission 11): the scientist, his television and the notes.")
