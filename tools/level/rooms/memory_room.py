"""Mission 12, the memory room: 12 x 16. A colour screen hangs on the north wall, a big button stands
before it, and the plush creature watches from behind a low rail in the north-east corner. Pressing
the button starts a turn; turning one's back to the screen flashes ten colour words, then a count
of three, then the answer panel asks for the colour of the last word. Five right in a row open the
shutter on and send the creature away; a wrong answer sets it on the player."""

from kit import Room, box_room, call, door, hide, lamp, mission, piece, place, show, shutter

SCREEN = [0, 1.5, 15.75]
# The creature's run at a wrong answer, slower than the player so that it is seen coming.
CREATURE_SPEED = 3.5
CREATURE_AT = (4.6, 14.2)
PANEL = "MemoryPanel"
# The panel's buttons carry exactly the puzzle's four colours: red, blue, purple, pink.
COLOURS = ["#FF0000", "#125CFF", "#9B21E2", "#FF69B4"]


def scenery():
    """A games room of the play school: painted walls, a rug of tiles, boxes of puzzles, a rail
    keeping the corner where the creature stands."""
    return [
        piece("Mural", "MuralWest", [-5.8, 0.8, 8], facing="east"),
        piece("BoxOpen", "BoxGames", [-5.2, 0, 2.5], facing="east"),
        piece("BoxStack", "BoxesWest", [-5.1, 0, 13.5], facing="east"),
        piece("Shelf", "ShelfEast", [5.4, 0, 5], facing="west"),
        piece("ToyBall", "BallFloor", [-2.5, 0, 11]),
        piece("LampStrip", "StripDoor", [2.5, 0, 15.78], facing="south"),
        # Solid: the player keeps out of the creature's corner.
        {"name": "Rail", "transform": {"position": [3.6, 0.5, 13], "scale": [0.1, 1.0, 5.6]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitHazard"]}, {"type": "BoxCollider"}]},
    ]


def screen():
    """The screen the words are for: a television on the wall, lit; the puzzle stands at it."""
    return {"name": "MemoryScreen", "transform": {"position": SCREEN},
            # The puzzle is at eye height, so that turning round is all it takes to face away.
            "components": [{"type": "RememberPuzzle", "quantity": 5, "ui": None,
                            "door": "@Decor_12/Door_12:Door", "enemy": "@Decor_12/MemoryCreature:Enemy",
                            "txtRes": "@Decor_12/MemoryCanvas/txtMemoryWord:Text",
                            "txtCount": "@Decor_12/MemoryCanvas/txtMemoryCount:Text",
                            "onComplete": [call("@Mission_12:Mission", "SetProcessMission")]}],
            "children": [piece("Television", "Tv", [0, -1.5, 0.1], facing="south")]}


def start_button():
    """The big button before the screen; a tap on it starts a turn."""
    return {"name": "MemoryButton", "transform": {"position": [0, 1.1, 11]},
            "components": [{"type": "BoxCollider", "size": [0.9, 1.3, 0.9], "center": [0, -0.45, 0]},
                           {"type": "ButtonCollider", "onClick": [call("@Decor_12/MemoryScreen:RememberPuzzle", "PlayGame")]}],
            "children": [piece("ButtonBig", "Model", [0, -1.1, 0], facing="south"),
                         {"name": "Glow", "transform": {"position": [0, 0.5, 0]},
                          "components": [{"type": "Light", "lightType": "Point", "color": "#FF5A3A",
                                          "intensity": 0.8, "range": 3}]}]}


def canvas():
    """What the screen shows, on the player's screen: the words and the count in the middle, the
    right answers still needed at the top. Shown when the mission is entered."""
    def text(name, position, size, font_size, color):
        return {"name": name, "layer": "UI",
                "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                "anchoredPosition": position, "sizeDelta": size},
                               {"type": "Text", "text": "", "fontSize": font_size, "alignment": "MiddleCenter",
                                "color": color, "raycastTarget": False}]}
    return {"name": "MemoryCanvas", "layer": "UI", "active": False,
            "components": [{"type": "Canvas", "sortingOrder": 1},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "screenMatchMode": "Expand", "turnWithScreen": True}],
            "children": [
                {"name": "MemoryCountBack", "layer": "UI",
                 "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                 "anchoredPosition": [0, -250], "sizeDelta": [160, 120]},
                                {"type": "Image", "color": "#14161CB8", "cornerRadius": 36, "raycastTarget": False}]},
                text("txtMemoryCount", [0, -250], [150, 110], 64, "#F2E8D5"),
                text("txtMemoryWord", [0, -620], [700, 220], 150, "#FFFFFF"),
            ]}


def creature():
    return place("Creature", "MemoryCreature", [CREATURE_AT[0], 1, CREATURE_AT[1]],
                 overrides={":Enemy": {"chaseSpeed": CREATURE_SPEED}})


def creature_route(origin):
    """Behind the rail and out through the east wall, in world space."""
    return [[origin[0] + x, origin[1] + 1, origin[2] + z] for x, z in [(4.8, 12), (7.5, 12)]]


def decor():
    return {"name": "Decor_12", "children": box_room("", -6, 6, 0, 16, south=[(-1.5, 1.5)], north=[(-4.5, -1.5)],
                                                      floor_material="KitFloorTiles",
                                                      wall_material="KitWallPaintBlue", height=4.5) +
            scenery() + [
        door("BackDoor_12", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_12", 16, -4.5, -1.5, -1),
        screen(),
        start_button(),
        creature(),
        canvas(),
        lamp("LampSouth", [0, 4.0, 4], intensity=0.9),
        lamp("LampScreen", [0, 4.0, 12.5], intensity=1.0),
        lamp("LampCorner", [4.6, 4.0, 14], color="#FFD6A0", intensity=0.5, light_range=5),
    ]}


def wiring(refs):
    return {"Decor_12/MemoryScreen:RememberPuzzle": {"ui": "@InGameCanvas/%s:UIHolePuzzle" % PANEL},
            "Decor_12/MemoryCreature:Enemy": {"player": refs["player"], "path": creature_route(refs["origin"])}}


ROOM = Room(
    "MemoryRoom", 12,
    [mission(12, [0, 1.5, 2], [5.6, 3, 3.6], [], [("m12_remember", -1), ("m12_go_on", -1)],
             on_trigger=[show("@Decor_12/MemoryCanvas")],
             on_complete=[call("@Mission_12:Mission", "NextTutorial"), hide("@Decor_12/MemoryButton"),
                          hide("@Decor_12/MemoryCanvas")], steps=1),
     decor()],
    exit=[-3, 0, 16], back_door="Decor_12/BackDoor_12", footprint=(-6, 6, 0, 16), wiring=wiring,
    comment="The memory room (mission 12): the colour words, the creature watching, five right to go on.")
