"""Mission 19, the cat alley: a corridor 5 wide and 32 long with pairs of side pockets at three
crossings. A black cat as big as a pony runs across the alley at each crossing as the player comes
near, faster every time; at the first it bursts through a double door. A player who keeps walking
passes just behind it, and one who stops is safe; it kills whoever it touches. Near the end it comes
down the whole alley from behind, announced by the warning notice and turning red: stepping out of
its way (into a pocket, or against a wall) lets it run past, and once it is gone the shutter on
opens. Through a barred window by the entrance a second cat prowls its yard."""

from kit import (WALL_HEIGHT, Room, block, box_room, call, door, hide, lamp, mission, open_door, piece, show,
                 shutter)

X0, X1, Z0, Z1 = -2.5, 2.5, 0, 32
POCKET = 3.5  # how deep each side pocket goes
CROSSINGS = [10, 18.5, 27]
# Each crossing's trigger lies 6.4 m before it: the cat (2.9 m long, from 5.4 m off the lane's
# centre) is clear of a player in the middle 1.2 s after it shows at 6 m/s, sooner when faster, and a
# player walking on at full speed (4.5 m/s) reaches its lane 1.4 s after the trigger.
TRIGGERS = [z - 6.4 for z in CROSSINGS]
# The chase comes 27 m from behind at 9 m/s: about 2.9 s to step a metre aside.
CHASE_TRIGGER = 29.2
CAT_SCALE = 1.5
YARD = (X1, 8.5, 1.5, 6.5)  # x0, x1, z0, z1 of the barred yard
WINDOW = (2.5, 5.5)  # the barred opening along z in the alley's east wall


def pockets():
    parts = []
    for i, z in enumerate(CROSSINGS):
        parts += box_room("PocketWest%d" % i, X0 - POCKET, X0, z - 1.5, z + 1.5, east=None,
                          floor_material="KitFloorConcrete", wall_material="KitWallPaintPink")
        parts += box_room("PocketEast%d" % i, X1, X1 + POCKET, z - 1.5, z + 1.5, west=None,
                          floor_material="KitFloorConcrete", wall_material="KitWallPaintPink")
    return parts


def yard():
    """The barred yard: walled all round, seen through bars in the alley's east wall."""
    x0, x1, z0, z1 = YARD
    parts = box_room("Yard", x0, x1, z0, z1, west=None, floor_material="KitFloorConcrete",
                     wall_material="KitWallConcrete")
    parts += [block("YardWall_0", [x0 + 0.1, WALL_HEIGHT / 2, (z0 + WINDOW[0]) / 2], [0.2, WALL_HEIGHT, WINDOW[0] - z0],
                    "KitWallConcrete"),
              block("YardWall_1", [x0 + 0.1, WALL_HEIGHT / 2, (WINDOW[1] + z1) / 2], [0.2, WALL_HEIGHT, z1 - WINDOW[1]],
                    "KitWallConcrete")]
    bars = [block("Bar_%d" % i, [X1 - 0.1, 1.5, WINDOW[0] + 0.25 + 0.5 * i], [0.06, 3.0, 0.06], "KitMetalDark",
                  collider=False) for i in range(6)]
    guard = {"name": "BarsGuard", "transform": {"position": [X1 - 0.1, 1.5, sum(WINDOW) / 2],
                                                 "scale": [0.2, 3.0, WINDOW[1] - WINDOW[0]]},
             "components": [{"type": "BoxCollider"}]}
    sill = block("WindowSill", [X1 - 0.1, 3.5, sum(WINDOW) / 2], [0.2, 1.0, WINDOW[1] - WINDOW[0]], "KitWallPaintPink")
    return parts + bars + [guard, sill]


def route(name, points):
    return {"name": name, "components": [{"type": "TweenPath", "waypoints": points, "isLocal": True,
                                          "duration": 1, "autoplay": False}]}


def cat_model():
    return {"prefab": "prefabs/kit/Cat.json", "name": "Model",
            "transform": {"rotation": [0, 180, 0], "scale": [CAT_SCALE, CAT_SCALE, CAT_SCALE]}}


def cat():
    """The cat that crosses and chases, hidden until a trigger shows it; its look turns red for the
    chase, with a burst of sparks."""
    routes = ["@Decor_19/Route_%d:TweenPath" % i for i in range(len(CROSSINGS))]
    return {"name": "Cat", "active": False, "transform": {"position": [X0 - POCKET + 0.5, 0, CROSSINGS[0]]},
            "components": [{"type": "BoxCollider", "size": [0.8, 1.5, 2.9], "center": [0, 0.8, 0]},
                           {"type": "JuanCat", "juan": "juan", "pathNormal": routes,
                            "pathChase": "@Decor_19/RouteChase:TweenPath",
                            "onStartChase": [call("@Decor_19/Cat:JuanMove", "JuanChange")],
                            "onEndChase": [call("@Mission_19:Mission", "SetProcessMission")]},
                           {"type": "JuanMove", "objMove": [], "skin": "@Decor_19/Cat/Model/Body/Trunk:MeshRenderer",
                            "red": ["KitEyeRed"], "particle": "@Decor_19/Cat/Sparks:ParticleSystem"}],
            "children": [cat_model(),
                         {"name": "Sparks", "transform": {"position": [0, 1.2, 0], "rotation": [-90, 0, 0]},
                          "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False,
                                          "duration": 0.2, "burstCount": 40, "emissionRate": 0, "startSpeed": 3,
                                          "startLifetime": 0.8, "startSize": 0.12, "spreadAngle": 80,
                                          "startColor": "#FF3A2A"}]}]}


def yard_cat():
    x0, x1, z0, z1 = YARD
    points = [[x1 - 1.0, 0, z0 + 1.0], [x1 - 1.0, 0, z1 - 1.0], [x0 + 1.2, 0, z1 - 1.2], [x0 + 1.2, 0, z0 + 1.2]]
    markers = [{"name": "YardPoint_%d" % i, "transform": {"position": point}} for i, point in enumerate(points)]
    return markers + [
        {"name": "YardCat", "transform": {"position": points[-1]},
         "components": [{"type": "JuanMove", "objMove": ["@Decor_19/YardPoint_%d" % i for i in range(len(points))]}],
         "children": [cat_model()]}]


def crossing_trigger(index, z, chase):
    name = "CatTrigger_%d" % index
    events = [show("@Decor_19/Cat")]
    if index == 0:
        # The door scare: the first crossing bursts through the pocket's double door.
        events.append(call("@Decor_19/CatDoor:DoubleDoors", "OpenDoor"))
    events += [call("@Decor_19/Cat:JuanCat", "Chase", chase), hide("@Decor_19/" + name)]
    return {"name": name, "transform": {"position": [0, 1.5, z]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [X1 - X0 - 0.2, 3, 0.6]},
                           {"type": "CheckTrigger", "onTrigger": events}]}


def cat_door():
    """The double door across the first west pocket's mouth, flung open by the cat."""
    z = CROSSINGS[0]
    return {"name": "CatDoor", "tag": "Door", "transform": {"position": [X0 - 0.3, 0, z], "rotation": [0, 90, 0]},
            "components": [{"type": "BoxCollider", "size": [2.4, 2.4, 0.2], "center": [0, 1.2, 0]},
                           {"type": "Animator", "clips": ["clips/door_double_rest.json", "clips/door_double_burst.json"]},
                           {"type": "DoubleDoors", "typeOpenDoor": "Rotate", "animator": "@Decor_19/CatDoor:Animator",
                            "left": "@Decor_19/CatDoor/Model/LeafLeft", "right": "@Decor_19/CatDoor/Model/LeafRight",
                            "openDoor": "clips/door_double_burst.json", "rotateDoor": "clips/door_double_burst.json",
                            "onComplete": []}],
            "children": [{"prefab": "prefabs/kit/DoorDouble.json", "name": "Model"}]}


def decor():
    openings = [(z - 1.2, z + 1.2) for z in CROSSINGS]
    alley = box_room("", X0, X1, Z0, Z1, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)], west=openings,
                     east=openings + [WINDOW], floor_material="KitFloorTiles", wall_material="KitWallPaintPink")
    routes = [route("Route_%d" % i, [[side * (X1 + POCKET - 0.6), 0, z], [-side * (X1 + POCKET - 0.6), 0, z]])
              for i, (z, side) in enumerate(zip(CROSSINGS, [-1, 1, -1]))]
    routes.append(route("RouteChase", [[0, 0, 1.2], [0, 0, Z1 - 1.2]]))
    triggers = [crossing_trigger(i, z, False) for i, z in enumerate(TRIGGERS)]
    triggers.append(crossing_trigger(len(TRIGGERS), CHASE_TRIGGER, True))
    return {"name": "Decor_19", "children": alley + pockets() + yard() + routes + triggers + [
        door("BackDoor_19", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_19", Z1, -1.5, 1.5, -1),
        cat_door(),
        cat(),
    ] + yard_cat() + [
        piece("Barrel", "BarrelPocket", [X1 + POCKET - 0.6, 0, CROSSINGS[1] + 1.0], facing="west"),
        piece("BoxStack", "BoxesPocket", [X0 - POCKET + 0.7, 0, CROSSINGS[2] - 1.0], facing="east"),
        piece("LampStrip", "StripDoorLeft", [-1.9, 0, Z1 - 0.22], facing="south"),
        piece("LampStrip", "StripDoorRight", [1.9, 0, Z1 - 0.22], facing="south"),
        piece("SignArrow", "SignDoor", [0, 2.7, Z1 - 0.22], facing="south"),
        {"name": "AlleySound", "transform": {"position": [0, WALL_HEIGHT / 2, (Z0 + Z1) / 2]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [X1 - X0 - 0.4, WALL_HEIGHT, Z1 - Z0 - 0.4]},
                        {"type": "PlaySoundBG", "room": "juan"}]},
        lamp("LampEntrance", [0, 3.4, 3], intensity=0.9),
        lamp("LampYard", [6.5, 3.4, 4], color="#FF6A4A", intensity=0.8, light_range=6),
    ] + [lamp("LampCrossing_%d" % i, [0, 3.4, z], intensity=1.0) for i, z in enumerate(CROSSINGS)] + [
        lamp("LampExit", [0, 3.4, 30], intensity=0.9),
    ]}


ROOM = Room(
    "CatAlley", 19,
    [mission(19, [0, 1.5, 1.4], [4.6, 3, 2.4], [], [("m19_alley", -1), ("m19_go_on", -1)],
             on_trigger=[call("@Decor_19/YardCat:JuanMove", "Move")],
             on_complete=[open_door("@Decor_19/Door_19"), call("@Mission_19:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, Z1], back_door="Decor_19/BackDoor_19", footprint=(X0 - POCKET, YARD[1], Z0, Z1),
    comment="The cat alley (mission 19): the cat's crossings, its chase and the door it bursts through.")
