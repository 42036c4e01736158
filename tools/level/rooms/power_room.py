"""Mission 8, the power room: 10 x 12. A heavy cable comes out of a junction box on the west wall,
its plug lying on the floor. Two sockets hang on the east wall: the south one already holds a
burnt plug, the north one is free. Carried across and put into the free socket, the plug brings
the power back: the lamp over the door lights and the shutter on opens."""

from kit import Room, block, box_room, call, door, lamp, mission, open_door, piece, shutter, show

# The cable's line, in room coordinates: out of the junction box, along the floor to the plug.
FIXED = [-4.7, 0.6, 6]
POINTS = [[-4.7, 0.6, 6], [-4.6, 0.05, 5.6], [-3.8, 0.05, 4.8], [-2.9, 0.05, 4.3]]
PLUG = [-2.4, 0.1, 4.1]
SOCKETS = [("SocketTaken_8", 4.0, True), ("Socket_8", 7.5, False)]
SOCKET_HEIGHT = 1.3
# A socket's plug sits turned round, its prongs into the wall.
SOCKET_PLUG_IN = [0, 0, -0.22]


def cable():
    """The cable: its line through its points, the plug its last child's end."""
    points = [{"name": "Point_%d" % i, "transform": {"position": at}} for i, at in enumerate(POINTS)]
    plug = {"name": "Plug_8", "tag": "Plug", "transform": {"position": PLUG, "rotation": [0, 60, 0]},
            "components": [{"type": "BoxCollider", "size": [0.45, 0.35, 0.55]}],
            # The first child is the prong: where it sits is where the plug meets the socket.
            "children": [{"name": "Prong"},
                         {"prefab": "prefabs/kit/Plug.json", "name": "Model",
                          "transform": {"position": [0, -0.1, 0], "scale": [2, 2, 2]}},
                         {"name": "Glow", "transform": {"position": [0, 0.4, 0]},
                          "components": [{"type": "Light", "lightType": "Point", "color": "#FFB347",
                                          "intensity": 0.5, "range": 1.6}]}]}
    return {"name": "Cable_8",
            "components": [{"type": "LineRenderer", "startWidth": 0.07, "endWidth": 0.07,
                            "startColor": "#1E1C1A", "endColor": "#2A2622",
                            "positions": POINTS + [PLUG]},
                           {"type": "ElectricLine", "start_point": "@Decor_8/Cable_8/Fixed",
                            "end_point": "@Decor_8/Cable_8/Plug_8",
                            "points": ["@Decor_8/Cable_8/Points/Point_%d" % i for i in range(len(POINTS))] +
                                      ["@Decor_8/Cable_8/Points/End"],
                            "mission": "@Mission_8:Mission",
                            "onComplete": [show("@Decor_8/PowerLamp"), show("@Decor_8/Socket_8/Led")]}],
            "children": [{"name": "Fixed", "transform": {"position": FIXED}},
                         {"name": "Points", "children": points + [{"name": "End", "transform": {"position": PLUG}}]},
                         plug]}


def socket(name, z, taken):
    """A wall socket on the east wall facing west, its plug's seat in front of it."""
    return {"name": name, "transform": {"position": [4.78, SOCKET_HEIGHT, z], "rotation": [0, 90, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5, 0.3], "center": [0, 0, -0.1]},
                           {"type": "SocketElectric", "plugInit": "@Decor_8/%s/In" % name, "pluggedIn": taken}],
            "children": [{"prefab": "prefabs/kit/Socket.json", "name": "Model", "transform": {"scale": [2.5, 2.5, 2.5]}},
                         {"name": "In", "transform": {"position": SOCKET_PLUG_IN, "rotation": [0, 180, 0]}},
                         {"name": "Led", "active": False, "transform": {"position": [0, 0.3, -0.1]},
                          "components": [{"type": "Light", "lightType": "Point", "color": "#3CB371",
                                          "intensity": 0.8, "range": 2}]}]}


def burnt_plug():
    """The plug already in the taken socket: black with soot."""
    return {"prefab": "prefabs/kit/Plug.json", "name": "BurntPlug_8",
            "transform": {"position": [4.56, SOCKET_HEIGHT - 0.1, SOCKETS[0][1]], "rotation": [0, -90, 0],
                          "scale": [2, 2, 2]}}


def scenery():
    """A switchgear room gone dead: pipes, a junction box where the cable comes out, warning
    paint under the sockets, a barrel and stock along the south wall."""
    return [
        block("JunctionBox", [-4.55, 0.6, 6], [0.3, 0.7, 0.6], "KitMetalDark"),
        block("JunctionStripe", [-4.39, 0.95, 6], [0.02, 0.08, 0.6], "KitHazard", collider=False),
        block("SocketHazard", [4.79, 0.55, 5.75], [0.02, 0.1, 4.5], "KitHazard", collider=False),
        piece("PipeRun", "PipesEast", [4.75, 3.2, 6], facing="west"),
        piece("PipeRun", "PipesWest", [-4.75, 3.2, 8], facing="east"),
        piece("Barrel", "Barrel", [-4.2, 0, 0.9]),
        piece("BoxStack", "Boxes", [3.9, 0, 1.0], facing="north"),
        piece("MachineMixer", "Transformer", [-3.8, 0, 10.6], facing="east"),
        piece("LampStrip", "StripDoor", [2.5, 0, 11.78], facing="south"),
        piece("SignArrow", "SignExit_8", [0, 3.3, 11.78], facing="south"),
    ]


def decor():
    return {"name": "Decor_8", "children": box_room("", -5, 5, 0, 12, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                     floor_material="KitFloorConcrete",
                                                     wall_material="KitWallPaintBlue") + scenery() + [
        door("BackDoor_8", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_8", 12, -1.5, 1.5, -1),
        cable(),
        burnt_plug(),
        lamp("Lamp", [0, 3.4, 4], intensity=0.7, light_range=7),
        # The power's lamp over the way on, dark until the plug is in.
        dict(lamp("PowerLamp", [0, 3.4, 10.5], intensity=1.2), active=False),
    ] + [socket(name, z, taken) for name, z, taken in SOCKETS]}


ROOM = Room(
    "PowerRoom", 8,
    [mission(8, [0, 1.5, 2], [9.6, 3, 3.6], [], [("m8_plug_in", -1), ("m8_go_on", -1)],
             on_complete=[open_door("@Decor_8/Door_8"), call("@Mission_8:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, 12], back_door="Decor_8/BackDoor_8", footprint=(-5, 5, 0, 12),
    comment="The power room (mission 8): the plug carried to the free socket brings the power back.")
