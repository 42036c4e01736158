"""Mission 6, the switch room: 10 x 10, a bank of three levers on the west wall. The shutter in the
north wall opens when the third lever's throw has played out."""

from kit import Room, box_room, call, door, lamp, mission, open_door, piece, place, shutter

LEVERS = [("Lever_1", 3.5), ("Lever_2", 5.0), ("Lever_3", 6.5)]


def scenery():
    """A switchgear room: cables along the walls, a hazard sign over the bank."""
    return [
        piece("PipeRun", "Pipes", [-4.75, 3.2, 5], facing="east"),
        piece("Socket", "Socket", [4.8, 0.5, 3], facing="west"),
        piece("LampStrip", "StripDoor", [2.5, 0, 9.78], facing="south"),
        piece("Mural", "MuralEast", [4.8, 0.8, 6.5], facing="west"),
    ]


def bank():
    """The levers under their controller, facing east into the room at eye height."""
    levers = [place("LeverSwitch", name, [0, 0, z - 5], overrides=None) for name, z in LEVERS]
    for lever in levers:
        lever["transform"]["rotation"] = [0, -90, 0]
    return {"name": "LeverBank", "transform": {"position": [-4.8, 1.5, 5]},
            "components": [{"type": "SwitchBtnController", "mission": "@Mission_6:Mission",
                            "switches": ["@Decor_6/LeverBank/%s:Switch" % name for name, _ in LEVERS]}],
            "children": levers}


def valve():
    """A steam valve on the east wall across from the bank: four quarter turns of its wheel, used
    with the hand button, set the vent above it blowing."""
    return {"name": "Valve", "transform": {"position": [4.75, 1.5, 2], "rotation": [0, 90, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 0.6, 0.3]},
                           {"type": "Valve", "wheel": "@Decor_6/Valve/Wheel",
                            "onOpened": [call("@Decor_6/Valve/Steam", "SetActive", True)]}],
            "children": [
                {"name": "Pipe", "transform": {"position": [0, 0, 0.1], "scale": [0.12, 2.4, 0.12]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitRust"]}]},
                {"name": "Wheel", "transform": {"position": [0, 0, -0.05], "rotation": [90, 0, 0], "scale": [0.5, 0.06, 0.5]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitPlasticRed"]}]},
                {"name": "Steam", "active": False, "transform": {"position": [0, 1.0, -0.2], "scale": [0.3, 0.6, 0.3]},
                 "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["KitPlasticWhite"]}]},
            ]}


def decor():
    return {"name": "Decor_6", "children": box_room("", -5, 5, 0, 10, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                     floor_material="KitFloorConcrete",
                                                     wall_material="KitWallConcrete") + scenery() + [
        door("BackDoor_6", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_6", 10, -1.5, 1.5, -1),
        bank(),
        valve(),
        lamp("Lamp", [0, 3.4, 5], intensity=1.1),
    ]}


ROOM = Room(
    "SwitchRoom", 6,
    [mission(6, [0, 1.5, 2], [9.6, 3, 3.6], [], [("m6_throw_levers", -1), ("m6_go_on", -1)],
             on_complete=[open_door("@Decor_6/Door_6"), call("@Mission_6:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, 10], back_door="Decor_6/BackDoor_6", footprint=(-5, 5, 0, 10),
    comment="The switch room (mission 6): a bank of three levers opens the way on.")
