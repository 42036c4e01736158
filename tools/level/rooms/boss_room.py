"""Mission 14, the boss room: 14 x 16 and 6 m high, and the trap corridor beyond its double doors.
A tin soldier hangs over its stage behind a glass wall on the west side. The microphone shelf on the
east wall starts the room: a cage comes down over the stage, the boss is set down in it, the cage
rises, and the colour words begin. Five right answers in a row open the double doors and set the
boss on the player, who runs north through the corridor over a trap lid; the boss, following, drops
through it into the pit and dies there. A wrong answer sets it on the player at once."""

from kit import Room, block, box_room, call, door, hide, lamp, mission, piece, show

HEIGHT = 6.0
STAGE_X = -3.0  # the glass wall between the stage (west) and the hall
BOSS_AT = [-5.5, 0, 8]
BOSS_HELD_Y = 2.5
DOORS_X = (1.0, 3.4)
CORRIDOR = (0.7, 3.7, 16, 30)
PIT_Z = (21, 24)
PIT_DEPTH = 4.0
# Slower than the player's run: a player who runs at once keeps the lead to the trap.
BOSS_SPEED = 3.6
PANEL = "BossPanel"
COLOURS = ["#FF0000", "#0000FF", "#FFFFFF", "#FF69B4"]  # red, blue, white, pink


def nav_area():
    """What the boss walks on and around: the hall, the glass wall's solid ends, the corridor and
    the trap's lid. The glass panes and the double doors stand outside it, so its way leads
    through them."""
    x0, x1, z0, z1 = CORRIDOR
    hall = box_room("", -8, 6, 0, 16, south=[(-1.5, 1.5)], north=[DOORS_X], floor_material="KitFloorConcrete",
                    wall_material="KitWallPaintGreen", height=HEIGHT)
    pit0, pit1 = PIT_Z
    corridor = box_room("Corridor", x0, x1, z0, z1, south=None, north=None, roof=True,
                        floor_material="KitFloorConcrete", wall_material="KitWallConcrete")
    corridor = [part for part in corridor if part["name"] != "CorridorFloor"]
    mid = (x0 + x1) / 2
    floors = [block("CorridorFloorNear", [mid, -0.1, (z0 + pit0) / 2], [x1 - x0, 0.2, pit0 - z0], "KitFloorConcrete", ground=True),
              block("CorridorFloorFar", [mid, -0.1, (pit1 + z1) / 2], [x1 - x0, 0.2, z1 - pit1], "KitFloorConcrete", ground=True)]
    pit = [block("PitWallSouth", [mid, -PIT_DEPTH / 2, pit0 + 0.1], [x1 - x0, PIT_DEPTH, 0.2], "KitRust"),
           block("PitWallNorth", [mid, -PIT_DEPTH / 2, pit1 - 0.1], [x1 - x0, PIT_DEPTH, 0.2], "KitRust"),
           block("PitWallWest", [x0 + 0.1, -PIT_DEPTH / 2, (pit0 + pit1) / 2], [0.2, PIT_DEPTH, pit1 - pit0], "KitRust"),
           block("PitWallEast", [x1 - 0.1, -PIT_DEPTH / 2, (pit0 + pit1) / 2], [0.2, PIT_DEPTH, pit1 - pit0], "KitRust"),
           block("PitFloor", [mid, -PIT_DEPTH - 0.1, (pit0 + pit1) / 2], [x1 - x0, 0.2, pit1 - pit0], "KitRust")]
    # The glass wall's solid ends and the wall above the panes.
    stage = [block("StageWallSouth", [STAGE_X, HEIGHT / 2, 1.5], [0.2, HEIGHT, 3], "KitWallConcrete"),
             block("StageWallNorth", [STAGE_X, HEIGHT / 2, 14.5], [0.2, HEIGHT, 3], "KitWallConcrete"),
             block("StageLintel", [STAGE_X, 5.0, 8], [0.2, 2.0, 10], "KitWallConcrete")]
    lid = {"name": "TrapLid", "transform": {"position": [mid, -0.1, (pit0 + pit1) / 2]},
           "components": [{"type": "BoxCollider", "size": [x1 - x0, 0.2, pit1 - pit0]}],
           "children": [{"name": "LidPlate", "transform": {"scale": [x1 - x0, 0.2, pit1 - pit0]},
                         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitFloorGrate"]}]}]}
    return {"name": "NavArea_14",
            "components": [{"type": "NavMeshSurface", "agentRadius": 0.7, "agentHeight": 3.0, "stepHeight": 0.3,
                            "cellSize": 0.25}],
            "children": hall + corridor + floors + pit + stage + [lid] + scenery()}


def scenery():
    """A rehearsal hall: crates and a shelf of stock along the walls, pipes up high, the stage's
    floor marked with hazard stripes. The way from the entrance to the shelf and to the doors is
    clear."""
    return [
        piece("BoxStack", "BoxesSouthEast", [5.0, 0, 1.2], facing="west"),
        piece("Crate", "CrateNorthEast", [5.2, 0, 14.8], facing="west"),
        piece("Barrel", "BarrelStage", [-7.2, 0, 1.2]),
        piece("Barrel", "BarrelStageNorth", [-7.2, 0, 14.6]),
        piece("PipeRun", "PipesEast", [5.75, 4.8, 4], facing="west"),
        piece("PipeRun", "PipesNorth", [-1.5, 4.8, 15.75], facing="south"),
        piece("LampStrip", "StripDoors", [-0.2, 0, 15.78], facing="south"),
    ]


def glass():
    """The glass wall in front of the stage: five panes the boss smashes through."""
    return [{"name": "Glass_%d" % i, "tag": "Glasses", "transform": {"position": [STAGE_X, 2.0, 4 + 2 * i]},
             "components": [{"type": "BoxCollider", "size": [0.1, 4.0, 2.0]}, {"type": "GlassPane"}],
             "children": [{"name": "Pane", "transform": {"scale": [0.06, 4.0, 1.96]},
                           "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelGlass"]}]},
                          {"name": "Frame", "transform": {"position": [0, 0, 1.0], "scale": [0.12, 4.0, 0.08]},
                           "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetalDark"]}]}]}
            for i in range(5)]


def cage():
    """The cage over the stage, hung from an anchor turned upside down: its local y -4.5 (up in the
    ceiling) and -0.5 (down over the boss's place) read as heights above the floor."""
    bars = []
    for i, (x, z) in enumerate([(x, z) for x in (-1.2, 1.2) for z in (-1.2, -0.4, 0.4, 1.2)] +
                               [(x, z) for z in (-1.2, 1.2) for x in (-0.4, 0.4)]):
        bars.append({"name": "Bar_%d" % i, "transform": {"position": [x, -1.6, z], "scale": [0.08, 1.6, 0.08]},
                     "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitRust"]}]})
    bars.append({"name": "Top", "transform": {"position": [0, -3.2, 0], "scale": [2.6, 0.1, 2.6]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitRust"]}]})
    return {"name": "CageAnchor", "transform": {"position": BOSS_AT, "rotation": [0, 0, 180]},
            "children": [{"name": "BossCage", "transform": {"position": [0, -4.5, 0]}, "children": bars}]}


def boss():
    """The tin soldier hanging over its place, its collider off and its walk held until the room
    starts; tagged "Boss", so the trap and the pit know it."""
    return {"prefab": "prefabs/kit/BossTin.json", "name": "ShelfBoss", "tag": "Boss",
            "transform": {"position": [BOSS_AT[0], BOSS_HELD_Y, BOSS_AT[2]], "rotation": [0, -90, 0]},
            "components": [
                {"type": "Rigidbody", "mass": 400, "constraints": 112},
                {"type": "CapsuleCollider", "enabled": False, "center": [0, 1.55, 0], "radius": 0.6, "height": 3.0},
                {"type": "NavMeshAgent", "enabled": False, "radius": 0.7, "height": 3.0, "acceleration": 12,
                 "angularSpeed": 360},
                {"type": "Boss", "agent": "@Decor_14/ShelfBoss:NavMeshAgent", "anim": "@Decor_14/ShelfBoss:Animator", "walk": "clips/kit/tin_walk.json",
                 "jump": False, "chaseSpeed": BOSS_SPEED}]}


def shelf():
    """The microphone shelf on the east wall: used with the hand button, it starts the room; a green
    glow marks it until then, and the microphone stands on it after."""
    return {"name": "MicShelf", "transform": {"position": [5.3, 0, 8], "rotation": [0, 90, 0]},
            "components": [{"type": "ShelfMicrophone", "boss": "@Decor_14/ShelfBoss:Boss", "mic": "@Decor_14/MicShelf/Mic",
                            "cage": "@Decor_14/CageAnchor/BossCage", "particle": "@Decor_14/MicShelf/MicGlow",
                            "posIdle": BOSS_AT,
                            "onStartRoom": [call("@Decor_14/BossWords:NormalBossPuzzle", "PlayGame")]}],
            "children": [
                piece("Shelf", "Model", [0, 0, 0.3], facing="south"),
                {"name": "MicSwitch", "transform": {"position": [0, 1.3, -0.1]},
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.6, 1.0, 0.8]},
                                {"type": "ButtonDown2", "stateButtonTop": "StateOff",
                                 "colors": ["#303030", "#38E05A", "#E03A2A"], "CentralButtonObj": "@Decor_14/MicShelf/MicSwitch/Lamp",
                                 "onPickUp": [call("@Decor_14/MicShelf:ShelfMicrophone", "PlayPuzzle")]}],
                 "children": [{"name": "Lamp", "transform": {"position": [0.6, 0.3, 0], "scale": [0.12, 0.08, 0.06]},
                               "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelIndicator"]}]}]},
                {"name": "Mic", "active": False, "transform": {"position": [0, 1.05, 0]},
                 "children": [{"name": "Stand", "transform": {"position": [0, 0.15, 0], "scale": [0.04, 0.15, 0.04]},
                               "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitMetalDark"]}]},
                              {"name": "Head", "transform": {"position": [0, 0.36, 0], "scale": [0.12, 0.12, 0.12]},
                               "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["KitMetal"]}]}]},
                {"name": "MicGlow", "transform": {"position": [0, 1.6, -0.6]},
                 "components": [{"type": "Light", "lightType": "Point", "color": "#38E05A", "intensity": 1.0, "range": 3}]},
            ]}


def words():
    """The colour game and what it shows on the player's screen: the words, then the count."""
    return [{"name": "BossWords",
             "components": [{"type": "NormalBossPuzzle", "ui": None, "boss": "@Decor_14/ShelfBoss:Boss",
                             "door": "@Decor_14/BossDoors:DoubleDoors", "quantity": 5, "time": 5,
                             "txtRes": "@Decor_14/BossCanvas/txtBossWord:Text"}]},
            {"name": "BossCanvas", "layer": "UI", "active": False,
             "components": [{"type": "Canvas", "sortingOrder": 1},
                            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                             "referenceResolution": [1080, 1920], "screenMatchMode": "Expand", "turnWithScreen": True}],
             "children": [{"name": "txtBossWord", "layer": "UI",
                           "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                           "anchoredPosition": [0, -620], "sizeDelta": [700, 220]},
                                          {"type": "Text", "text": "", "fontSize": 150, "alignment": "MiddleCenter",
                                           "color": "#FFFFFF", "raycastTarget": False}]}]}]


def double_doors():
    """The double doors in the north wall: two steel leaves on their outer edges, blocking until the
    puzzle is won; opening them completes the mission."""
    x0, x1 = DOORS_X
    width = x1 - x0

    def leaf(name, pivot, offset):
        return {"name": name, "transform": {"position": [pivot, 0, 0]},
                "children": [{"name": "Panel", "transform": {"position": [offset, 0, 0], "scale": [width / 2 - 0.02, 4.0, 0.12]},
                              "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetal"]}]}]}
    return {"name": "BossDoors", "tag": "Door", "transform": {"position": [(x0 + x1) / 2, 2.0, 15.9]},
            "components": [{"type": "BoxCollider", "size": [width, 4.0, 0.2]},
                           {"type": "Animator", "clips": ["clips/double_rest.json", "clips/double_open.json",
                                                          "clips/double_close.json"]},
                           {"type": "DoubleDoors", "left": "@Decor_14/BossDoors/LeafLeft",
                            "right": "@Decor_14/BossDoors/LeafRight", "animator": "@Decor_14/BossDoors:Animator",
                            "openDoor": "clips/double_open.json", "closeDoor": "clips/double_close.json",
                            "onComplete": [call("@Mission_14:Mission", "SetProcessMission")]}],
            "children": [leaf("LeafLeft", -width / 2, width / 4), leaf("LeafRight", width / 2, -width / 4)]}


def trap():
    """The trap over the pit: a volume tagged for the boss over the lid, which gives way under it,
    and the deadly volume at the pit's bottom."""
    x0, x1, _, _ = CORRIDOR
    pit0, pit1 = PIT_Z
    mid = (x0 + x1) / 2
    # The volume lies in the pit's far half: a boss touches it only once it stands wholly over the pit.
    return [{"name": "BossTrap", "tag": "TriggerBoss", "transform": {"position": [mid, 1.5, pit1 - 0.8]},
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0, 3.0, 1.0]},
                            {"type": "TrapDoor", "floor": "@Decor_14/NavArea_14/TrapLid:BoxCollider",
                             "leaf": "@Decor_14/NavArea_14/TrapLid"}]},
            # Past the trap, the player leaves the boss's words behind.
            {"name": "CorridorEnd", "transform": {"position": [mid, 1.5, CORRIDOR[3] - 1.5]},
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0, 3.0, 1.0]},
                            {"type": "CheckTrigger", "onTrigger": [hide("@Decor_14/BossCanvas")]}]},
            {"name": "BossPit", "transform": {"position": [mid, -PIT_DEPTH + 0.5, (pit0 + pit1) / 2]},
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0 - 0.4, 1.0, pit1 - pit0 - 0.4]},
                            {"type": "Dead"}]}]


def decor():
    return {"name": "Decor_14", "children": [nav_area()] + glass() + [
        door("BackDoor_14", 0, -1.5, 1.5, +1, closed=False),
        cage(),
        boss(),
        shelf(),
        double_doors(),
    ] + words() + trap() + [
        lamp("LampHall", [1.5, 5.4, 5], intensity=1.0, light_range=10),
        lamp("LampStage", [-5.5, 5.4, 8], color="#FFD6A0", intensity=0.9, light_range=8),
        lamp("LampShelf", [4, 5.4, 11], intensity=0.8),
        lamp("LampCorridor", [2.2, 3.4, 20], intensity=0.9),
        lamp("LampCorridorFar", [2.2, 3.4, 27], intensity=0.9),
    ]}


def wiring(refs):
    return {"Decor_14/BossWords:NormalBossPuzzle": {"ui": "@InGameCanvas/%s:UIHolePuzzle" % PANEL}}


ROOM = Room(
    "BossRoom", 14,
    [mission(14, [0, 1.5, 2], [5.6, 3, 3.6], [], [("m14_start_shelf", -1), ("m14_run", -1)],
             on_trigger=[show("@Decor_14/BossCanvas")],
             on_complete=[call("@Mission_14:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[(CORRIDOR[0] + CORRIDOR[1]) / 2, 0, CORRIDOR[3]], back_door="Decor_14/BackDoor_14",
    footprint=(-8, 6, 0, 30), wiring=wiring,
    comment="The boss room (mission 14): the shelf, five rounds of colour words, the escape over the trap.")
