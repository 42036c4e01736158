"""Mission 13, the code machine: 10 x 12. The machine by the east wall takes a code of four colours
on the colour-answer panel (the in-game canvas's HolePuzzlePanel). The code hangs on the west wall
as four tiles in a dark corner behind the boxes, read left to right. Standing by the machine offers
the hint button: its video lights a trail of strips from the machine to the tiles. A glowing hint
box on a crate by the entrance shows, for a video, the code on a card over the machine; a failed
video leaves the box to try again. The right code opens the shutter on."""

from kit import Room, box_room, call, door, lamp, mission, open_door, piece, shutter, show

# The code, as the panel's colours (prefabs/ui/HolePuzzlePanel.json) and the room's materials.
CODE = [("#F0AD4E", "PuzzleGold"), ("#D9534F", "PuzzleRed"), ("#5BC0DE", "PuzzleBlue"), ("#7FBF7F", "PuzzleGreen")]
MACHINE = [3.4, 1.2, 8]


def _mark(path, position):
    part = {"components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["PuzzleInk"]}], "active": False}
    return {"name": "Mark", "transform": {"position": position, "scale": [0.7, 0.7, 1]},
            "components": [{"type": "ColourMark", "partA": "@%s/Mark/PartA" % path, "partB": "@%s/Mark/PartB" % path,
                            "source": "@%s:MeshRenderer" % path}],
            "children": [dict(part, name="PartA"), dict(part, name="PartB")]}


def tiles(name, path, position, rotation, size):
    """A row of the code's four colours, left to right along the row's local +x, its face towards
    the row's local -z; each tile carries its colour's mark."""
    children = []
    for index, (_, material) in enumerate(CODE):
        tile = "Tile_%d" % (index + 1)
        children.append({"name": tile, "transform": {"position": [(index - 1.5) * size * 1.3, 0, 0],
                                                     "scale": [size, size, 0.04]},
                         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": [material]}],
                         "children": [_mark("%s/%s" % (path, tile), [0, 0, -0.7])]})
    return {"name": name, "transform": {"position": position, "rotation": rotation}, "children": children}


def machine():
    """The machine: tagged "puzzle", its origin where the crosshair aims; a row of four dark slots
    on its face stands for the panel's."""
    return {"name": "CodeLock", "tag": "puzzle", "transform": {"position": MACHINE},
            "components": [{"type": "BoxCollider", "size": [1.6, 2.4, 1.6]},
                           {"type": "HolePuzzle", "passOpen": [colour for colour, _ in CODE],
                            "onComplete": [call("@Mission_13:Mission", "SetProcessMission")]}],
            "children": [
                {"prefab": "prefabs/kit/MachinePainter.json", "name": "Model",
                 "transform": {"position": [0, -1.2, 0], "rotation": [0, 90, 0]}},
                {"name": "SlotPlate", "transform": {"position": [-0.82, 0.35, 0], "scale": [0.04, 0.3, 1.2]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitScreenOff"]}]},
            ]}


def hint_zone():
    """The hint zone around the machine, and the trail its video lights: strips on the floor from
    the machine across to the code's corner."""
    trail = [piece("LampStrip", "Strip_%d" % i, [x, 0, z], facing=facing)
             for i, (x, z, facing) in enumerate([(1.6, 8.6, "south"), (-0.6, 8.6, "south"), (-2.8, 9.4, "east")], 1)]
    return [
        # Out of the crosshair's way, so that the machine inside it can be aimed at.
        {"name": "HintZone", "layer": "Ignore Raycast", "transform": {"position": [2.2, 1.5, 7.5]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 5]},
                        {"type": "HintLine", "hints": ["@Decor_13/HintTrail"]}]},
        {"name": "HintTrail", "active": False, "children": trail},
    ]


def world_hint():
    """The hint box on a crate by the entrance, and the card its video shows over the machine."""
    return [
        piece("Crate", "HintCrate", [-3.6, 0, 2.6]),
        {"name": "HintCodeBox", "transform": {"position": [-3.6, 1.2, 2.6], "scale": [0.4, 0.4, 0.4]},
         "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["PuzzleSolved"]},
                        {"type": "BoxCollider"},
                        {"type": "HintResult", "onWatchAds": [show("@Decor_13/AnswerCard")]}]},
        {"name": "AnswerCard", "active": False, "transform": {"position": [3.4, 2.9, 8]},
         "children": [
             {"name": "Card", "transform": {"position": [-0.06, 0, 0], "scale": [0.04, 0.5, 1.5]},
              "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitPlasticBlack"]}]},
             tiles("Code", "Decor_13/AnswerCard/Code", [-0.1, 0, 0], [0, 90, 0], 0.28),
         ]},
    ]


def scenery():
    """A control room: boxes half hiding the code's corner, pipes, a strip by the door."""
    return [
        piece("BoxStack", "BoxesCorner", [-4.0, 0, 8.6], facing="east"),
        piece("ShelfStocked", "ShelfSouth", [3.9, 0, 2.5], facing="west"),
        piece("PipeRun", "Pipes", [4.75, 3.2, 6], facing="west"),
        piece("LampStrip", "StripDoor", [2.5, 0, 11.78], facing="south"),
    ]


def decor():
    return {"name": "Decor_13", "children": box_room("", -5, 5, 0, 12, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                      floor_material="KitFloorGrate",
                                                      wall_material="KitWallConcrete") + scenery() + [
        door("BackDoor_13", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_13", 12, -1.5, 1.5, -1),
        machine(),
        # The code on the west wall, read left to right (south to north) by a player facing it.
        tiles("CodeTiles", "Decor_13/CodeTiles", [-4.76, 2.3, 10], [0, -90, 0], 0.4),
    ] + hint_zone() + world_hint() + [
        lamp("LampMachine", [2.5, 3.4, 7], intensity=1.0),
        lamp("LampEntrance", [-1, 3.4, 2.5], intensity=0.7),
    ]}


def wiring(refs):
    # Each puzzle that answers on the panel has its own instance in the in-game canvas.
    return {"Decor_13/CodeLock:HolePuzzle": {"ui": "@InGameCanvas/HolePuzzlePanel:UIHolePuzzle"}}


ROOM = Room(
    "CodeMachine", 13,
    [mission(13, [0, 1.5, 2], [9.6, 3, 3.6], [], [("m13_code", -1), ("m13_go_on", -1)],
             on_complete=[open_door("@Decor_13/Door_13"), call("@Mission_13:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, 12], back_door="Decor_13/BackDoor_13", footprint=(-5, 5, 0, 12), wiring=wiring,
    comment="The code machine (mission 13): a code of four colours entered on the answer panel opens the way.")
