"""Mission 24, the egg boss hall: 14 x 24. A rubber giant waits in a barred pen beside the
entrance; entering starts its countdown on screen. A grate across the middle of the hall is its
trap. The way on, a shutter in the north wall, opens with the lever beside it. The boss comes out
after the countdown: a player still near the pen is chased at once, one who got away sees it walk
out of the pen and then come after them over the grate, or, if they are long gone, sink away."""

from kit import Room, box_room, call, door, lamp, mission, open_door, piece, place, shutter

# The boss's countdown, in seconds, and its walk: slower than the player's run, so a player who
# flees over the grate at once keeps the lead.
COUNTDOWN = 10
BOSS_SPEED = 3.0
# The boss stands this far below its model: the break-out lifts the model 1.45 m above the boss's
# own position, and the model must stand on the floor.
MODEL_LIFT = 1.45
PEN = (3, 7, 0, 6)  # x0, x1, z0, z1: the south-east corner
TRAP_Z = (11.5, 14.5)
EXIT_X = (-5.5, -2.5)
ROUTE = [[5, 8], [0, 9]]  # out of the pen and to the near side of the grate


def scenery():
    """A hatchery gone wrong: straw and broken eggs in the pen, crates by the walls, pipes high up,
    the way from the entrance over the grate to the far door left clear."""
    return [
        piece("Egg", "PenEggA", [6.2, 0, 0.8], scale=[3, 3, 3]),
        piece("Egg", "PenEggB", [6.4, 0, 1.9], scale=[2.5, 2.5, 2.5]),
        piece("BoxOpen", "PenBox", [6.3, 0, 5.2], facing="west"),
        piece("Crate", "CrateWest", [-6.3, 0, 5], facing="east"),
        piece("CrateSmall", "CrateWestSmall", [-6.2, 0, 6.2], facing="east"),
        piece("BoxStack", "BoxesEast", [6.2, 0, 18], facing="west"),
        piece("Barrel", "BarrelNorth", [5.8, 0, 23.2]),
        piece("PipeRun", "PipesWest", [-6.75, 3.8, 12], facing="east"),
        piece("PipeRun", "PipesEast", [6.75, 3.8, 16], facing="west"),
        piece("Mural", "MuralWest", [-6.8, 0.8, 17], facing="east"),
        piece("LampStrip", "StripExit", [-1.8, 0, 23.78], facing="south"),
        piece("SignArrow", "SignExit", [-4, 3.1, 23.78], facing="south", overrides=None),
    ]


def pen():
    """Bars along the pen's open sides (north and west); they go when the boss breaks out."""
    x0, x1, z0, z1 = PEN
    bars = [{"name": "BarNorth_%d" % i, "transform": {"position": [x, 1.6, z1], "scale": [0.08, 1.6, 0.08]},
             "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitRust"]}]}
            for i, x in enumerate([x0 + 0.25 + 0.5 * k for k in range(int((x1 - x0) / 0.5))])]
    bars += [{"name": "BarWest_%d" % i, "transform": {"position": [x0, 1.6, z], "scale": [0.08, 1.6, 0.08]},
              "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitRust"]}]}
             for i, z in enumerate([z0 + 0.75 + 0.5 * k for k in range(int((z1 - z0) / 0.5) - 1)])]
    rails = [{"name": "RailNorth", "transform": {"position": [(x0 + x1) / 2, 3.2, z1], "scale": [x1 - x0, 0.12, 0.12]},
              "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitRust"]}]},
             {"name": "RailWest", "transform": {"position": [x0, 3.2, (z0 + z1) / 2], "scale": [0.12, 0.12, z1 - z0]},
              "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitRust"]}]}]
    return {"name": "EggBarrier", "children": bars + rails}


def trap():
    """The grate over the trap: drawn across the whole hall, with hazard edges; its volume reaches
    up through a giant's height. It only takes the boss; the player walks over it."""
    z0, z1 = TRAP_Z
    mid = (z0 + z1) / 2
    return [
        {"name": "TrapGrate", "transform": {"position": [0, 0.01, mid], "scale": [13.6, 0.02, z1 - z0]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitFloorGrate"]}]},
        {"name": "TrapEdgeSouth", "transform": {"position": [0, 0.015, z0], "scale": [13.6, 0.03, 0.25]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitHazard"]}]},
        {"name": "TrapEdgeNorth", "transform": {"position": [0, 0.015, z1], "scale": [13.6, 0.03, 0.25]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitHazard"]}]},
        {"name": "EggTrap", "transform": {"position": [0, 1.5, mid]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [14, 8, z1 - z0]}]},
    ]


def boss():
    """The boss: its trigger volume and kinematic body on the object that walks (held 1.45 m under
    the floor), the rubber giant as its model, the countdown on its own canvas."""
    x0, x1, z0, z1 = PEN
    return {"name": "EggBoss", "transform": {"position": [(x0 + x1) / 2, -MODEL_LIFT, (z0 + z1) / 2 - 0.5],
                                             "rotation": [0, -45, 0]},
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 3.2, 1.6], "center": [0, MODEL_LIFT + 1.6, 0]},
                {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                {"type": "BirdEggBoss", "second": COUNTDOWN, "move_speed": BOSS_SPEED,
                 "canvas": "@Decor_24/EggCountdown", "txt_second": "@Decor_24/EggCountdown/txtEggSecond:Text",
                 "move_anim": "clips/kit/rubber_walk.json", "anim": "@Decor_24/EggBoss/Model:Animator",
                 "path": ["@Decor_24/EggRoute/Route_%d" % i for i in range(len(ROUTE))],
                 "dead_trigger": "@Decor_24/EggTrap", "barrier": "@Decor_24/EggBarrier"}],
            "children": [{"prefab": "prefabs/kit/BossRubber.json", "name": "Model",
                          "transform": {"position": [0, MODEL_LIFT, 0]},
                          "overrides": {":Animator": {"enabled": False}}}]}


def route():
    return {"name": "EggRoute", "children": [
        {"name": "Route_%d" % i, "transform": {"position": [x, -MODEL_LIFT, z]}} for i, (x, z) in enumerate(ROUTE)]}


def countdown():
    """The countdown canvas, top centre of the screen, under the banner line."""
    return {"name": "EggCountdown", "layer": "UI",
            "components": [{"type": "Canvas", "sortingOrder": 1},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "screenMatchMode": "Expand", "turnWithScreen": True}],
            "children": [
                         {"name": "txtEggSecond", "layer": "UI",
                          "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                          "anchoredPosition": [0, -250], "sizeDelta": [280, 110]},
                                         {"type": "Text", "text": "", "fontSize": 84, "fontStyle": "Bold",
                                          "alignment": "MiddleCenter", "color": "#FF5A4A", "raycastTarget": False}]}]}


def lever():
    """One lever beside the far door, facing into the hall at eye height: thrown, it completes
    the mission, which opens the door."""
    return {"name": "ExitLeverBank", "transform": {"position": [-1.2, 1.5, 23.8]},
            "components": [{"type": "SwitchBtnController", "mission": "@Mission_24:Mission",
                            "switches": ["@Decor_24/ExitLeverBank/ExitLever:Switch"]}],
            "children": [place("LeverSwitch", "ExitLever", [0, 0, 0])]}


def decor():
    return {"name": "Decor_24", "children": box_room("", -7, 7, 0, 24, south=[(-1.5, 1.5)], north=[EXIT_X],
                                                      floor_material="KitFloorConcrete",
                                                      wall_material="KitWallPaintCream", height=5.0) +
            scenery() + trap() + [
        door("BackDoor_24", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_24", 24, EXIT_X[0], EXIT_X[1], -1),
        pen(),
        boss(),
        route(),
        countdown(),
        lever(),
        lamp("LampEntrance", [0, 4.4, 4], intensity=0.9),
        lamp("LampPen", [5, 4.4, 3], color="#FFD6A0", intensity=0.7, light_range=7),
        lamp("LampGrate", [0, 4.4, 13], intensity=1.0, light_range=9),
        lamp("LampExit", [-3, 4.4, 21], intensity=1.0),
    ]}


ROOM = Room(
    "EggBossHall", 24,
    [mission(24, [0, 1.5, 2], [5.6, 3, 3.6], [], [("m24_pull_lever", -1), ("m24_go_on", -1)],
             on_trigger=[call("@Decor_24/EggBoss:BirdEggBoss", "OnPlayerTriggerMission")],
             on_complete=[open_door("@Decor_24/Door_24"), call("@Mission_24:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[(EXIT_X[0] + EXIT_X[1]) / 2, 0, 24], back_door="Decor_24/BackDoor_24", footprint=(-7, 7, 0, 24),
    comment="The egg boss hall (mission 24): a countdown, a boss that breaks out, its trap and the lever on.")
