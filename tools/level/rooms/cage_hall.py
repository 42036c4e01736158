"""Mission 20, the cage hall: 14 x 20 and 5 m high. A blue rubber giant stands in an open cage on
the west side; entering the mission drops the bars round it and starts its countdown on screen. It
punches the bars every third second and breaks out at zero; two seconds later it walks at the
player. The way on is the second item gate, in the north wall: paid, its shutter opens, and past it
the way is sealed behind the player, the giant left in its hall. Two toys lie in the hall's corners."""

from kit import Room, box_room, call, door, hide, lamp, mission, open_door, piece, place, show, shutter, toy

COUNTDOWN = 20
# Well under the player's run: a player who pays the gate late can still lead it round the hall.
BOSS_SPEED = 2.5
BOSS_AT = [-4, 0, 10]
GATE_X = (-1.5, 1.5)
GATE = "Decor_20/Gate_1"
EXIT_END = 24.4  # the passage north of the gate: its shutter, then the seal behind the player


def scenery():
    """A loading hall: pallets and boxes along the east wall, pipes high up, the cage's floor marked
    with hazard stripes; the middle, from the entrance to the gate, stays clear."""
    return [
        piece("Pallet", "PalletEast", [5.8, 0, 6], facing="west"),
        piece("BoxStack", "BoxesEast", [5.8, 0.15, 6], facing="west"),
        piece("Crate", "CrateEast", [6.0, 0, 13], facing="west"),
        piece("Barrel", "BarrelNorthWest", [-6.2, 0, 18.8]),
        piece("PipeRun", "PipesWest", [-6.75, 4.0, 10], facing="east"),
        piece("PipeRun", "PipesEast", [6.75, 4.0, 10], facing="west"),
        piece("LampStrip", "StripGate", [2.6, 0, 19.78], facing="south"),
        {"name": "CageFloor", "transform": {"position": [BOSS_AT[0], 0.01, BOSS_AT[2]], "scale": [3.4, 0.02, 3.4]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitHazard"]}]},
    ]


def cage():
    """The cage's bars, raised into the roof until the countdown drops them; they fly up again when
    the giant breaks out. Its animator plays the raised pose first."""
    bars = []
    for i, (x, z) in enumerate([(x, z) for x in (-1.5, 1.5) for z in (-1.5, -0.75, 0, 0.75, 1.5)] +
                               [(x, z) for z in (-1.5, 1.5) for x in (-0.75, 0, 0.75)]):
        bars.append({"name": "Bar_%d" % i, "transform": {"position": [x, 2.0, z], "scale": [0.09, 2.0, 0.09]},
                     "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitRust"]}]})
    bars.append({"name": "Rim", "transform": {"position": [0, 4.0, 0], "scale": [3.2, 0.12, 3.2]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitRust"]}]})
    return {"name": "WubboCage", "transform": {"position": BOSS_AT},
            "components": [{"type": "Animator", "clips": ["clips/bars_raised.json", "clips/bars_drop.json",
                                                          "clips/bars_break.json"]}],
            "children": [{"name": "Bars", "transform": {"position": [0, 3.6, 0]}, "children": bars}]}


def boss():
    """The giant: the kit model carrying the countdown behaviour (its own animator plays the punch,
    the break-out and the walk), sparks at its fists."""
    # The kit's punch lunges its model along the model's own local z: the giant stands at the origin
    # of a spot of its own, so the lunge is a step, not a jump across the hall.
    return {"name": "WubboSpot", "transform": {"position": BOSS_AT, "rotation": [0, 90, 0]}, "children": [giant()]}


def giant():
    return {"prefab": "prefabs/kit/BossRubber.json", "name": "Wubbo",
            "components": [{"type": "WubboBoss", "second": COUNTDOWN, "move_speed": BOSS_SPEED,
                            "txt_second": "@Decor_20/CageCountdown/txtCageSecond:Text",
                            "punch_anim": "clips/kit/rubber_attack.json", "shoot_anim": "clips/kit/rubber_attack.json",
                            "move_anim": "clips/kit/rubber_walk.json", "cage_anim": "@Decor_20/WubboCage:Animator",
                            "cage_close": "clips/bars_drop.json", "cage_break": "clips/bars_break.json",
                            "slash_fx": "@Decor_20/WubboSpot/Wubbo/Slash:ParticleSystem", "cage": "@Decor_20/WubboCage"}],
            "children": [{"name": "Slash", "transform": {"position": [0, 2.2, -0.8]},
                          "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False,
                                          "duration": 0.3, "startLifetime": 0.4, "startSpeed": 4, "startSize": 0.12,
                                          "startColor": "#FFD27A", "emissionRate": 0, "burstCount": 24,
                                          "spreadAngle": 60}]}]}


def countdown():
    """The countdown, top centre of the screen; shown when the mission is entered."""
    return {"name": "CageCountdown", "layer": "UI", "active": False,
            "components": [{"type": "Canvas", "sortingOrder": 1},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "screenMatchMode": "Expand", "turnWithScreen": True}],
            "children": [{"name": "txtCageSecond", "layer": "UI",
                          "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                          "anchoredPosition": [0, -250], "sizeDelta": [320, 120]},
                                         {"type": "Text", "text": "", "fontSize": 84, "fontStyle": "Bold",
                                          "alignment": "MiddleCenter", "color": "#FF5A4A", "raycastTarget": False}]}]}


def way_out():
    """Past the gate's shutter: walking on seals the way behind and leaves the giant behind."""
    x0, x1 = GATE_X
    return [{"name": "CageHallExit", "transform": {"position": [0, 1.5, EXIT_END - 1.2]},
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0, 3, 1.2]},
                            {"type": "CheckTrigger", "onTrigger": [show("@Decor_20/CageHallSeal"), hide("@Decor_20/WubboSpot"),
                                                                   hide("@Decor_20/CageCountdown"),
                                                                   hide("@Decor_20/CageHallExit")]}]},
            door("CageHallSeal", EXIT_END - 2.2, x0, x1, -1, closed=False)]


def decor():
    x0, x1 = GATE_X
    return {"name": "Decor_20", "children": box_room("", -7, 7, 0, 20, south=[(-1.5, 1.5)], north=[GATE_X],
                                                      floor_material="KitFloorConcrete",
                                                      wall_material="KitWallPaintCream", height=5.0) +
            box_room("Exit", x0, x1, 20, EXIT_END, south=None, north=None) + scenery() + [
        door("BackDoor_20", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_20", 20.6, x0, x1, -1),
        place("ToyGate", "Gate_1", [0, 1.5, 19.8],
              overrides={":DoorNeedItem": {"toysQuantity": 5,
                                           "onOpen": [open_door("@Decor_20/Door_20"),
                                                      call("@Mission_20:Mission", "SetProcessMission")]}}),
        toy(3, "Toy_CageSouthEast", [6.35, 0, 0.65], facing="west"),
        toy(8, "Toy_CageNorthWest", [-6.35, 0, 16.5], facing="east"),
        cage(),
        boss(),
        countdown(),
        lamp("LampSouth", [0, 4.4, 4], intensity=0.9),
        lamp("LampCage", [BOSS_AT[0] + 1.5, 4.4, BOSS_AT[2]], color="#FFD6A0", intensity=1.2, light_range=8),
        lamp("LampGate", [0, 4.4, 17], intensity=1.0),
    ] + way_out()}


ROOM = Room(
    "CageHall", 20,
    [mission(20, [0, 1.5, 2], [5.6, 3, 3.6], [], [("m20_pay_gate", -1), ("m20_go_on", -1)],
             on_trigger=[show("@Decor_20/CageCountdown"), call("@Decor_20/WubboSpot/Wubbo:WubboBoss", "OnPlayerTriggerMission")],
             on_complete=[call("@Mission_20:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, EXIT_END], back_door="Decor_20/BackDoor_20", footprint=(-7, 7, 0, EXIT_END), gates=[GATE],
    comment="The cage hall (mission 20): the caged giant's countdown and the second item gate.")
