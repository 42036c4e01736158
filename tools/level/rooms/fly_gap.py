"""Mission 32, the fly gap: 8 x 24 and tall. The floor breaks off over a gap too wide to jump, over
the level's catch; the far platform stands a metre higher. A pad on each platform marks where the
drone can lift the player from, and a big button hangs under the ceiling over the gap, where only
the drone reaches it. The drone flown into the button while the player stands on a pad carries them
to the other pad (`ButtonFly`); landing on the far one opens the way on."""

from kit import Room, block, call, ceiling, door, floor, lamp, mission, open_door, piece, shutter, wall_x, wall_z

LENGTH = 24
HEIGHT = 7.5  # the lift's arc rises well over a walker's head
GAP = (9.0, 17.0)  # along the way: eight metres, past any running jump
RISE = 1.0  # the far platform over the near one
PAD_NEAR = [0, 0, 7.3]
PAD_FAR = [0, RISE, 19.0]
PAD_SIZE = [3.0, 2.6]  # across, along
BUTTON_SCALE = 1.4
CAP_DROP = 0.97 * BUTTON_SCALE  # from the ceiling to the cap of the kit's big button hung upside down
BUTTON = [1.2, HEIGHT - CAP_DROP, 13.0]  # the cap, where the crosshair aims and the drone flies


def raised(parts, dy):
    for part in parts:
        part["transform"]["position"][1] += dy
    return parts


def shell():
    """The near floor, the far platform a metre up, and the gap between them: its sides and bottom
    are drawn only, so a fall goes on into the catch below."""
    middle = sum(GAP) / 2
    return [floor("FloorNear_32", -4, 4, 0, GAP[0], "KitFloorConcrete"),
            raised([floor("FloorFar_32", -4, 4, GAP[1], LENGTH, "KitFloorTiles")], RISE)[0],
            ceiling("Ceiling", -4, 4, 0, LENGTH, height=HEIGHT)] + \
        wall_z("WallSouth", 0, +1, -4, 4, [(-1.5, 1.5)], "KitWallConcrete", HEIGHT) + \
        raised(wall_z("WallNorth", LENGTH, -1, -4, 4, [(-1.5, 1.5)], "KitWallConcrete", HEIGHT - RISE), RISE) + \
        wall_x("WallWest", -4, +1, 0, LENGTH, (), "KitWallConcrete", HEIGHT) + \
        wall_x("WallEast", 4, -1, 0, LENGTH, (), "KitWallConcrete", HEIGHT) + [
            block("GapBottom", [0, -6, middle], [8, 0.2, GAP[1] - GAP[0]], "KitFloorConcrete", collider=False),
            block("GapWallSouth", [0, -3, GAP[0] - 0.1], [8, 6, 0.2], "KitWallConcrete", collider=False),
            block("GapWallNorth", [0, -3 + RISE / 2, GAP[1] + 0.1], [8, 6 + RISE, 0.2], "KitWallConcrete",
                  collider=False),
            block("EdgeNear", [0, 0.005, GAP[0] - 0.05], [8, 0.02, 0.1], "KitHazard", collider=False),
            block("EdgeFar", [0, RISE + 0.005, GAP[1] + 0.05], [8, 0.02, 0.1], "KitHazard", collider=False),
    ]


def pad(name, zone, position):
    """A marked pad on a platform and its lift zone (`TriggerButtonFly`), whose origin on the floor
    is where the drone sets down a player lifted to it."""
    x, y, z = position
    across, along = PAD_SIZE
    return [
        block("%sRim" % name, [x, y + 0.005, z], [across, 0.02, along], "KitHazard", collider=False),
        block(name, [x, y + 0.01, z], [across - 0.3, 0.02, along - 0.3], "KitFloorGrate", collider=False),
        {"name": zone, "transform": {"position": list(position)},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [across, 2.0, along],
                         "center": [0, 1.0, 0]},
                        {"type": "TriggerButtonFly"}]},
    ]


def fly_button():
    """The kit's big mushroom button hung upside down from the ceiling on its post, a blue glow
    under it. Tagged like the ceiling buttons, so the drone that hits it is put away at once: the
    player's own drone in the hand does the lifting."""
    return {"name": "FlyButton_32", "tag": "ButtonTop", "transform": {"position": BUTTON},
            "components": [{"type": "BoxCollider", "size": [0.7, 0.6, 0.7]},
                           {"type": "ButtonFly", "p1": "@Decor_32/FlyZoneNear_32:TriggerButtonFly",
                            "p2": "@Decor_32/FlyZoneFar_32:TriggerButtonFly",
                            "onComplete": [call("@Mission_32:Mission", "SetProcessMission")]}],
            "children": [{"prefab": "prefabs/kit/ButtonBig.json", "name": "Model",
                          "transform": {"position": [0, CAP_DROP, 0], "rotation": [180, 0, 0],
                                        "scale": [BUTTON_SCALE] * 3}},
                         {"name": "Glow", "transform": {"position": [0, -0.6, 0]},
                          "components": [{"type": "Light", "lightType": "Point", "color": "#5AB4FF",
                                          "intensity": 1.5, "range": 6}]}]}


def scenery():
    return [
        piece("PipeRun", "PipesWest", [-3.75, 4.2, 13], facing="east"),
        piece("BoxStack", "Boxes", [3.0, 0, 1.2], facing="west"),
        piece("Barrel", "Barrel", [-3.2, 0, 2.0]),
        piece("Barrel", "BarrelFar", [3.2, RISE, 22.8]),
        piece("LampStrip", "StripNear", [0, 0, GAP[0] - 0.3], facing="north"),
        piece("LampStrip", "StripFar", [0, RISE, GAP[1] + 0.3], facing="south"),
        piece("SignArrow", "SignExit_32", [0, RISE + 3.3, LENGTH - 0.22], facing="south"),
    ]


def decor():
    return {"name": "Decor_32", "children": shell() + scenery() +
            pad("PadNear_32", "FlyZoneNear_32", PAD_NEAR) + pad("PadFar_32", "FlyZoneFar_32", PAD_FAR) + [
        door("BackDoor_32", 0, -1.5, 1.5, +1, closed=False),
        raised([shutter("Door_32", LENGTH, -1.5, 1.5, -1)], RISE)[0],
        fly_button(),
        lamp("Lamp", [0, HEIGHT - 0.6, 3.5], intensity=1.6, light_range=12),
        lamp("LampPad", [-2, HEIGHT - 0.6, PAD_NEAR[2]], intensity=1.0, light_range=10),
        lamp("LampFar", [0, HEIGHT - 0.6, 20.5], intensity=1.6, light_range=12),
    ]}


ROOM = Room(
    "FlyGap", 32,
    [mission(32, [0, 1.5, 1.6], [7.6, 3, 2.8], [], [("m32_fly", -1), ("m32_go_on", -1)],
             on_complete=[open_door("@Decor_32/Door_32"), call("@Mission_32:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, RISE, LENGTH], back_door="Decor_32/BackDoor_32", footprint=(-4, 4, 0, LENGTH),
    comment="The fly gap (mission 32): the drone lifts the player from one pad over the gap to the other.")
