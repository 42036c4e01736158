"""Mission 27, the picture boss room: 14 x 20 and 12 m high, a gallery of peeling murals. The tin
soldier stands on a high stage at the north end. The big button before the stage starts the
rounds: pictures flash on the player's screen, each standing for a colour (a heart red, a leaf green,
a drop blue, a sun orange), then a pause, then the answer panel asks for the colour of the last
picture. Five right in a row open the shutter in the north-east corner and set the boss on the
player: it leaps down from its stage and follows over the floor, and the player runs out through
the shutter, which seals the way behind them. A wrong answer sets it on the player at once."""

from kit import (HALF_WALL, WALL_HEIGHT, Room, block, box_room, call, door, hide, lamp, mission, piece, place,
                 show)

HEIGHT = 12.0
STAGE = (-4, 4, 15, 20, 3.0)  # x0, x1, z0, z1, height
BOSS_AT = [0, 3.0, 17.5]
LANDS_AT = [-5, 0, 9]  # where the opening leap comes down
EXIT_X = (4.5, 6.5)
EXIT_END = 24.0
BOSS_SPEED = 3.6  # under the player's run
PANEL = "PicturePanel"
# What each picture stands for: the answer panel's own four colours.
PICTURES = [("icon:favorite", "#D9534F"), ("icon:eco", "#7FBF7F"), ("icon:water_drop", "#5BC0DE"),
            ("icon:wb_sunny", "#F0AD4E")]


def nav_area():
    """What the boss walks on once it has leapt down: the gallery's floor and walls, the stage
    (an obstacle it has left) and the crates. The way out past the shutter is not part of it: the
    boss follows no further than the doorway."""
    x0, x1, z0, z1, height = STAGE
    hall = box_room("", -7, 7, 0, 20, south=[(-1.5, 1.5)], north=[EXIT_X], floor_material="KitFloorTiles",
                    wall_material="KitWallPaintPink", height=HEIGHT)
    stage = [block("Stage", [(x0 + x1) / 2, height / 2, (z0 + z1) / 2], [x1 - x0, height, z1 - z0], "KitWood",
                   ground=True),
             block("StageEdge", [(x0 + x1) / 2, height + 0.02, z0 + 0.15], [x1 - x0, 0.04, 0.3], "KitHazard",
                   collider=False)]
    return {"name": "NavArea_27",
            "components": [{"type": "NavMeshSurface", "agentRadius": 0.7, "agentHeight": 3.0, "stepHeight": 0.3,
                            "cellSize": 0.25}],
            "children": hall + stage + [
                piece("Crate", "CrateWest", [-6.2, 0, 6], facing="east"),
                piece("BoxStack", "BoxesEast", [6.0, 0, 4], facing="west"),
            ]}


def scenery():
    return [
        piece("Mural", "MuralWestLow", [-6.8, 0.8, 5], facing="east"),
        piece("Mural", "MuralWestHigh", [-6.8, 4.5, 12], facing="east"),
        piece("Mural", "MuralEast", [6.8, 2.5, 10], facing="west"),
        piece("Mural", "MuralStage", [-1.5, 4.5, 19.8], facing="south"),
        piece("PipeRun", "PipesEast", [6.75, 9, 10], facing="west"),
        piece("LampStrip", "StripExit", [3.2, 0, 19.78], facing="south"),
    ]


def boss():
    return {"prefab": "prefabs/kit/BossTin.json", "name": "PictureBoss", "tag": "Boss",
            "transform": {"position": BOSS_AT},
            "components": [
                {"type": "Rigidbody", "mass": 400, "constraints": 112},
                {"type": "CapsuleCollider", "center": [0, 1.55, 0], "radius": 0.6, "height": 3.0},
                {"type": "NavMeshAgent", "enabled": False, "radius": 0.7, "height": 3.0, "acceleration": 12,
                 "angularSpeed": 360},
                {"type": "Boss", "agent": "@Decor_27/PictureBoss:NavMeshAgent", "anim": "@Decor_27/PictureBoss:Animator",
                 "walk": "clips/kit/tin_walk.json", "jump": True, "posChase": LANDS_AT, "chaseSpeed": BOSS_SPEED}]}


def start_button():
    """The big button before the stage: a tap starts the rounds, and it goes."""
    return {"name": "PictureButton", "transform": {"position": [5.0, 1.1, 12]},
            "components": [{"type": "BoxCollider", "size": [0.9, 1.3, 0.9], "center": [0, -0.45, 0]},
                           {"type": "ButtonCollider",
                            "onClick": [call("@Decor_27/PictureRounds:ImgBossPuzzle", "PlayGame"),
                                        show("@Decor_27/PictureCanvas"), hide("@Decor_27/PictureButton")]}],
            "children": [piece("ButtonBig", "Model", [0, -1.1, 0], facing="south"),
                         {"name": "Glow", "transform": {"position": [0, 0.5, 0]},
                          "components": [{"type": "Light", "lightType": "Point", "color": "#FF5A3A",
                                          "intensity": 0.8, "range": 3}]}]}


def rounds():
    """The picture game, and where its pictures show on the player's screen once it starts."""
    return [{"name": "PictureRounds",
             "components": [{"type": "ImgBossPuzzle", "ui": None, "boss": "@Decor_27/PictureBoss:Boss",
                             "door": "@Decor_27/Door_27:Door", "quantity": 5, "time": 5,
                             "resImg": "@Decor_27/PictureCanvas/imgBossPicture:Image",
                             "imgColors": [{"sprite": sprite, "color": color} for sprite, color in PICTURES]}]},
            {"name": "PictureCanvas", "layer": "UI", "active": False,
             "components": [{"type": "Canvas", "sortingOrder": 1},
                            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                             "referenceResolution": [1080, 1920], "screenMatchMode": "Expand", "turnWithScreen": True}],
             "children": [{"name": "imgBossPicture", "layer": "UI",
                           "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                           "anchoredPosition": [0, -560], "sizeDelta": [300, 300]},
                                          {"type": "Image", "sprite": "icon:help_outline", "color": "#F2E8D5",
                                           "raycastTarget": False}]}]}]


def way_out():
    """The shutter in the north-east corner and the passage past it: opening it completes the
    mission; walking on seals the way behind the player and leaves the boss in its gallery."""
    x0, x1 = EXIT_X
    mid = (x0 + x1) / 2
    return box_room("Exit", x0, x1, 20, EXIT_END, south=None, north=None) + [
        place("Shutter", "Door_27", [mid, WALL_HEIGHT / 2, 20.6 - HALF_WALL / 2], [x1 - x0, WALL_HEIGHT, HALF_WALL],
              # The rounds are over: the last picture leaves the player's screen.
              overrides={":SingleDoor": {"onComplete": [call("@Mission_27:Mission", "SetProcessMission"),
                                                        hide("@Decor_27/PictureCanvas")]}}),
        {"name": "PictureRoomExit", "transform": {"position": [mid, 1.5, EXIT_END - 1.2]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0, 3, 1.2]},
                        {"type": "CheckTrigger", "onTrigger": [show("@Decor_27/PictureRoomSeal"),
                                                               hide("@Decor_27/PictureBoss"),
                                                               hide("@Decor_27/PictureCanvas"),
                                                               hide("@Decor_27/PictureRoomExit")]}]},
        door("PictureRoomSeal", EXIT_END - 2.2, x0, x1, -1, closed=False)]


def decor():
    return {"name": "Decor_27", "children": [nav_area()] + scenery() + [
        door("BackDoor_27", 0, -1.5, 1.5, +1, closed=False),
        boss(),
        start_button(),
    ] + rounds() + way_out() + [
        lamp("LampSouth", [0, 5, 4], intensity=1.0, light_range=10),
        lamp("LampStage", [0, 8, 17], color="#FFD6A0", intensity=1.1, light_range=11),
        lamp("LampExit", [5.5, 3.4, 18], intensity=0.9),
    ]}


def wiring(refs):
    return {"Decor_27/PictureRounds:ImgBossPuzzle": {"ui": "@InGameCanvas/%s:UIHolePuzzle" % PANEL}}


ROOM = Room(
    "PictureBossRoom", 27,
    [mission(27, [0, 1.5, 2], [5.6, 3, 3.6], [], [("m27_pictures", -1), ("m27_run", -1)],
             on_complete=[call("@Mission_27:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[(EXIT_X[0] + EXIT_X[1]) / 2, 0, EXIT_END], back_door="Decor_27/BackDoor_27",
    footprint=(-7, 7, 0, EXIT_END), wiring=wiring,
    comment="The picture boss room (mission 27): five picture rounds under the boss's stage, and the run out.")
