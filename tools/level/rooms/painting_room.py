"""Mission 5, the painting room: 10 x 14, three portraits of toys on the west wall, each painted in
one of three colours. The swatch under a portrait shows the colour it wants; aiming at a portrait and
pressing the hand button repaints it with the next colour (red, green, blue). With all three right
the portraits glow, the mission is done and a colour button rises before each portrait: each turns
to the next colour when pressed, and with all three on their portrait's swatch colour the grille in
the north doorway drops away."""

from kit import Room, box_room, call, door, lamp, mission, piece, show

# Where each portrait hangs (z along the west wall), the palette entry it starts on and the one it
# wants; every portrait needs two presses.
PALETTE = ["PuzzleRed", "PuzzleGreen", "PuzzleBlue"]
PORTRAITS = [("Portrait_1", 4.5, 0, 2), ("Portrait_2", 7.5, 1, 0), ("Portrait_3", 10.5, 2, 1)]
# ButtonRememberColors counts its colours as red 0, green 1, blue 2, gold 3, pink 4; a button starts
# on gold, so no button is right before it is pressed.
COLOR_OBJ = {"PuzzleRed": 0, "PuzzleGreen": 1, "PuzzleBlue": 2}
BUTTON_START = 3
WALL_X = -4.8


def _mark(path, position, scale, fixed=False):
    """A colour mark in front of a painted face: two thin ink parts the mark shapes. A fixed face's
    mark reads its colour from the face."""
    part = {"components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["PuzzleInk"]}], "active": False}
    mark = {"type": "ColourMark", "partA": "@%s/Mark/PartA" % path, "partB": "@%s/Mark/PartB" % path}
    if fixed:
        mark["source"] = "@%s:MeshRenderer" % path
    return {"name": "Mark", "transform": {"position": position, "scale": scale}, "components": [mark],
            "children": [dict(part, name="PartA"), dict(part, name="PartB")]}


def portrait(name, z, start, target):
    """A portrait in wall space (x along the wall northwards, -z out of the wall into the room): the
    painted board the puzzle recolours, its frame, a toy's silhouette and the target swatch below."""
    path = "Decor_5/PaintingWall/%s" % name
    return [
        {"name": name, "transform": {"position": [z, 1.9, -0.1], "scale": [1.2, 1.5, 0.06]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": [PALETTE[start]]},
                        {"type": "BoxCollider"},
                        {"type": "ImgCharacter", "colorInit": PALETTE[target], "curColor": PALETTE[start],
                         "correctColor": "PuzzleSolved", "indexColor": start}],
         "children": [
             {"name": "Frame", "transform": {"position": [0, 0, 0.6], "scale": [1.12, 1.1, 1]},
              "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitWoodDark"]}]},
             # A toy's head and body in shadow, so the board reads as a portrait.
             {"name": "Head", "transform": {"position": [0, 0.18, -0.6], "scale": [0.36, 0.28, 0.2]},
              "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["KitPlasticBlack"]}]},
             {"name": "Body", "transform": {"position": [0, -0.22, -0.6], "scale": [0.5, 0.36, 0.2]},
              "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["KitPlasticBlack"]}]},
             _mark(path, [0.32, -0.36, -0.7], [0.25, 0.2, 1]),
         ]},
        {"name": name + "Swatch", "transform": {"position": [z, 0.85, -0.06], "scale": [0.5, 0.3, 0.04]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": [PALETTE[target]]}],
         "children": [_mark("Decor_5/PaintingWall/%sSwatch" % name, [0, 0, -0.7], [0.6, 1, 1], fixed=True)]},
    ]


def painting_wall():
    """The puzzle on its wall: ColorPuzzle with the portraits as children, turned so that the
    portraits' shake runs along the wall."""
    parts = []
    for name, z, start, target in PORTRAITS:
        parts += portrait(name, z, start, target)
    parts.append({"name": "PaintBurst", "transform": {"position": [0, 1.9, -0.3]},
                  "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3,
                                  "burstCount": 24, "startLifetime": 0.6, "startSpeed": 1.5, "startSize": 0.06,
                                  "startColor": "#FFE9A8", "spreadAngle": 70, "gravityModifier": 0.3}]})
    return {"name": "PaintingWall", "transform": {"position": [WALL_X, 0, 0], "rotation": [0, -90, 0]},
            "components": [{"type": "ColorPuzzle", "mission": "@Mission_5:Mission",
                            "characters": ["@Decor_5/PaintingWall/%s:ImgCharacter" % p[0] for p in PORTRAITS],
                            "materials": PALETTE, "particle": "@Decor_5/PaintingWall/PaintBurst:ParticleSystem",
                            "onComplete": [show("@Decor_5/ColourButtons")]}],
            "children": parts}


def colour_buttons():
    """A colour button on a post before each portrait, hidden until the portraits are right."""
    buttons = []
    for index, (name, z, _, target) in enumerate(PORTRAITS, start=1):
        path = "Decor_5/ColourButtons/ColourButton_%d" % index
        # The button's origin is its dome, where the crosshair aims.
        buttons.append({
            "name": "ColourButton_%d" % index, "transform": {"position": [-3.6, 0.9, z]},
            "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
                           {"type": "ButtonRememberColors", "colorTarget": COLOR_OBJ[PALETTE[target]],
                            "currentColor": BUTTON_START, "model": "@%s/Button/Cap:MeshRenderer" % path}],
            "children": [
                {"name": "Post", "transform": {"position": [0, -0.45, 0], "scale": [0.18, 0.9, 0.18]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitMetalDark"]}]},
                {"prefab": "prefabs/kit/ButtonColor.json", "name": "Button"},
                _mark(path, [0, 0.4, 0], [0.22, 0.22, 1]),
            ]})
        # The mark stands over the dome, facing the middle of the room.
        buttons[-1]["children"][-1]["transform"]["rotation"] = [0, -90, 0]
    return {"name": "ColourButtons", "active": False,
            "components": [{"type": "ChooseColorForPainting", "doorObj": "@Decor_5/ColourGate",
                            "buttonRememberColors": ["@Decor_5/ColourButtons/ColourButton_%d:ButtonRememberColors" % i
                                                     for i in range(1, len(PORTRAITS) + 1)]}],
            "children": buttons}


def colour_gate():
    """The grille in the north doorway, gone once every colour button is right."""
    return {"name": "ColourGate", "transform": {"position": [0, 2, 13.85]},
            "components": [{"type": "BoxCollider", "size": [3, 4, 0.2]}],
            "children": [
                {"name": "Bars", "transform": {"scale": [3, 4, 0.08]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitFloorGrate"]}]},
                {"name": "Stripe", "transform": {"position": [0, -1.6, -0.06], "scale": [3, 0.4, 0.04]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitHazard"]}]},
            ]}


def scenery():
    """A forgotten paint shop: the paint machine and tins along the east wall, murals, a strip by
    the doorway. The middle stays clear between the entrance and the portraits."""
    return [
        piece("MachinePainter", "Painter", [3.9, 0, 7], facing="west"),
        piece("Barrel", "PaintTin", [4.2, 0, 3]),
        piece("BoxStack", "Boxes", [4.0, 0, 11.8], facing="west"),
        piece("Mural", "MuralNorth", [-3.0, 0.8, 13.78], facing="south"),
        piece("LampStrip", "StripDoor", [2.5, 0, 13.78], facing="south"),
    ]


def decor():
    return {"name": "Decor_5", "children": box_room("", -5, 5, 0, 14, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                     floor_material="KitFloorTiles",
                                                     wall_material="KitWallPaintCream") + scenery() + [
        door("BackDoor_5", 0, -1.5, 1.5, +1, closed=False),
        painting_wall(),
        colour_buttons(),
        colour_gate(),
        lamp("LampPortraits", [-2.2, 3.4, 7.5], intensity=1.2, light_range=9),
        lamp("LampDoor", [0, 3.4, 12], intensity=0.8),
    ]}


ROOM = Room(
    "PaintingRoom", 5,
    [mission(5, [0, 1.5, 2], [9.6, 3, 3.6], [], [("m5_paint", -1), ("m5_buttons", -1)],
             on_complete=[call("@Mission_5:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, 14], back_door="Decor_5/BackDoor_5", footprint=(-5, 5, 0, 14),
    comment="The painting room (mission 5): three portraits repainted to their swatches, then three colour "
            "buttons set to the same colours open the way on.")
