"""Mission 22, the lift shaft: a hall 12 x 8 and 9 m high, a gallery over it at 5 m, and two small
lifts in shafts along its north wall, worked together by one animation: as the west cab rises from
the hall to the gallery, the east cab sinks from the gallery to the hall.

The west cab's reader asks for the gold card (a spare lies in the hall, for an attempt restored
here). Ridden up, the player steps out onto the gallery; the lifts go back, and come again empty
bringing the bird: it shows on its perch and, as the cabs arrive, swoops at the player, to be
grabbed by the catcher under the gallery's ceiling. The corridor on from the gallery runs north
between the shafts; a gap in the west shaft's wall there is where the player falls: they jump over
the shaft, look up it, watch the cut-scene (which they may skip), and fall into the west cab at the
bottom, which carries them back up. Falling completes the mission: the shutter at the corridor's
end opens."""

from kit import (Room, block, box_room, call, ceiling, door, lamp, mission, open_door, piece, place, shutter, wall_x,
                 wall_z)

GALLERY = 5.0
HEIGHT = 9.0
CAB_Z = 9.3
CAB1_X = -3.5
CAB2_X = 3.5
SHAFT_Z = (8.0, 10.6)
CORRIDOR_END = 14.0
# The bird's perch, its swoop and the catcher that takes it, in room coordinates.
PERCH = [-5.0, 6.8, 1.2]
SWOOP = [[0.0, 7.6, 3.0], [4.0, 7.6, 4.0]]
CATCHER = [-6.0, 9.6, 4.0]  # the catch holds the bird at CATCHER + (10, -2, 0), the swoop's end
FALL_FROM = [CAB1_X, GALLERY + 1.5, CAB_Z]
FALL_TO = [CAB1_X, 0.95, CAB_Z]


def raised(parts, dy):
    for part in parts:
        part["transform"]["position"][1] += dy
    return parts


def cab(name, x, y, reader):
    """A cab 2.4 wide, open to the south, its floor the collider of the cab itself."""
    children = [
        block("Floor", [0, -0.05, 0], [2.4, 0.1, 2.4], "KitFloorGrate", collider=False),
        # Drawn only: whoever falls into the shaft lands in the cab, not stuck on its roof.
        block("Roof", [0, 2.65, 0], [2.4, 0.1, 2.4], "KitMetalDark", collider=False),
        block("Back", [0, 1.3, 1.15], [2.4, 2.6, 0.1], "KitMetal"),
        block("West", [-1.15, 1.3, 0], [0.1, 2.6, 2.4], "KitMetal"),
        block("East", [1.15, 1.3, 0], [0.1, 2.6, 2.4], "KitMetal"),
        block("Stripe", [0, 0.01, -1.1], [2.4, 0.02, 0.15], "KitHazard", collider=False),
        {"name": "Light", "transform": {"position": [0, 2.3, 0]},
         "components": [{"type": "Light", "lightType": "Point", "color": "#FFF1D0", "intensity": 0.9, "range": 4}]},
    ]
    component = {"type": "SmalElevator1", "controlBtnEle1": None}
    if reader:
        reading = place("CardReader", name + "Reader", [1.08, 1.4, 0.3],
                        overrides={":ButtonDown": {"buttonColor": "gold", "ObjectOfThisButton": "@Decor_22/Lift22"}})
        reading["transform"]["rotation"] = [0, 90, 0]
        children.append(reading)
        component["controlBtnEle1"] = "@Decor_22/Lift22/%s/%sReader:ButtonDown" % (name, name)
    return {"name": name, "layer": "whatIsGround", "tag": "Ground", "transform": {"position": [x, y, CAB_Z]},
            "components": [{"type": "BoxCollider", "size": [2.4, 0.1, 2.4], "center": [0, -0.05, 0]}, component],
            "children": children}


def lift():
    return {"name": "Lift22",
            "components": [{"type": "Animator", "clips": ["clips/lift22_rest.json", "clips/lift22_start.json",
                                                          "clips/lift22_back.json"]},
                           {"type": "Elevator1", "smalElevator1": "@Decor_22/Lift22/Cab1:SmalElevator1",
                            "smalElevator2": "@Decor_22/Lift22/Cab2:SmalElevator1",
                            "start": "clips/lift22_start.json", "back": "clips/lift22_back.json",
                            "bird": "@Decor_22/BirdFront:EnemyController"}],
            "children": [cab("Cab1", CAB1_X, 0, True), cab("Cab2", CAB2_X, GALLERY, False)]}


def shaft(prefix, x, gap):
    """A shaft from the hall's floor to the roof, open to the south at both levels; `gap` opens its
    east wall onto the corridor at the gallery's height (2.5 m high, 1.2 m wide)."""
    z0, z1 = SHAFT_Z
    x0, x1 = x - 1.2, x + 1.2
    east_x = x1 + 0.1
    if gap:
        g0, g1, top = CAB_Z - 0.6, CAB_Z + 0.6, GALLERY + 2.5
        east = [
            block(prefix + "EastLow", [east_x, GALLERY / 2, (z0 + z1) / 2], [0.2, GALLERY, z1 - z0], "KitWallConcrete"),
            block(prefix + "EastSouth", [east_x, (GALLERY + HEIGHT) / 2, (z0 + g0) / 2], [0.2, HEIGHT - GALLERY, g0 - z0],
                  "KitWallConcrete"),
            block(prefix + "EastNorth", [east_x, (GALLERY + HEIGHT) / 2, (g1 + z1) / 2], [0.2, HEIGHT - GALLERY, z1 - g1],
                  "KitWallConcrete"),
            block(prefix + "EastOverGap", [east_x, (top + HEIGHT) / 2, CAB_Z], [0.2, HEIGHT - top, g1 - g0],
                  "KitWallConcrete"),
            block(prefix + "GapEdge", [east_x - 0.2, GALLERY + 0.01, CAB_Z], [0.3, 0.02, g1 - g0], "KitHazard",
                  collider=False),
        ]
    else:
        east = [block(prefix + "East", [east_x, HEIGHT / 2, (z0 + z1) / 2], [0.2, HEIGHT, z1 - z0], "KitWallConcrete")]
    return east + [
        block(prefix + "West", [x0 - 0.1, HEIGHT / 2, (z0 + z1) / 2], [0.2, HEIGHT, z1 - z0], "KitWallConcrete"),
        block(prefix + "North", [x, HEIGHT / 2, z1 + 0.1], [x1 - x0 + 0.4, HEIGHT, 0.2], "KitWallConcrete"),
        block(prefix + "Pit", [x, -0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "KitFloorConcrete", ground=True),
        block(prefix + "Roof", [x, HEIGHT + 0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "KitCeiling"),
    ]


def north_wall():
    """The hall's north wall: the two cabs' doorways at the hall's level and at the gallery's,
    and the corridor on at the gallery's."""
    cabs = [(CAB1_X - 1.2, CAB1_X + 1.2), (CAB2_X - 1.2, CAB2_X + 1.2)]
    return wall_z("WallNorth", SHAFT_Z[0], -1, -6, 6, cabs, "KitWallConcrete", GALLERY) + raised(
        wall_z("WallNorthHigh", SHAFT_Z[0], -1, -6, 6, cabs + [(-1.5, 1.5)], "KitWallConcrete", HEIGHT - GALLERY),
        GALLERY)


def gallery():
    """The gallery over the hall, railed along its edge except at the cabs, and the corridor north."""
    return [
        block("GalleryFloor", [0, GALLERY - 0.1, 6.5], [12, 0.2, 3.0], "KitFloorGrate", ground=True),
        block("GalleryRail", [0, GALLERY + 0.5, 5.05], [12, 1.0, 0.1], "KitRust"),
        block("CorridorFloor", [0, GALLERY - 0.1, (SHAFT_Z[0] + CORRIDOR_END) / 2], [4.6, 0.2, CORRIDOR_END - SHAFT_Z[0]],
              "KitFloorConcrete", ground=True),
        ceiling("CorridorRoof", -2.3, 2.3, SHAFT_Z[0], CORRIDOR_END, height=HEIGHT),
    ] + raised(wall_x("CorridorWest", -2.3, +1, SHAFT_Z[1] + 0.2, CORRIDOR_END, (), "KitWallConcrete", 4.0), GALLERY) + \
        raised(wall_x("CorridorEast", 2.3, -1, SHAFT_Z[1] + 0.2, CORRIDOR_END, (), "KitWallConcrete", 4.0), GALLERY) + \
        raised(wall_z("CorridorNorth", CORRIDOR_END, -1, -2.3, 2.3, [(-1.5, 1.5)], "KitWallConcrete", 4.0), GALLERY) + [
        raised([shutter("Door_22", CORRIDOR_END, -1.5, 1.5, -1)], GALLERY)[0],
        piece("LampStrip", "StripCorridor", [1.0, GALLERY, CORRIDOR_END - 0.22], facing="south"),
    ]


def bird():
    """The bird's front, shown by the lift's second ride; the bird on its perch under it."""
    return {"name": "BirdFront", "active": False, "components": [{"type": "EnemyController", "bird": "@Decor_22/BirdFront/EnemyBird:EnemyBird"}],
            "children": [{"name": "EnemyBird", "tag": "Boss", "transform": {"position": PERCH, "rotation": [0, 120, 0]},
                          "components": [{"type": "SphereCollider", "radius": 0.45, "center": [0, 0.4, 0]},
                                         {"type": "Rigidbody", "useGravity": False, "constraints": 112},
                                         {"type": "TweenPath", "autoplay": False, "waypoints": []},
                                         {"type": "EnemyBird", "chicken": "icon:warning", "moveSpeed": True,
                                          "path": "@Decor_22/BirdFront/EnemyBird:TweenPath",
                                          "neck": "@Decor_22/BirdFront/EnemyBird/Model/Body"}],
                          "children": [{"prefab": "prefabs/kit/Bird.json", "name": "Model",
                                        "transform": {"scale": [2.5, 2.5, 2.5]}}]}]}


def catcher():
    """A claw under the gallery's ceiling; what it catches it holds 10 m east and 2 m down of its
    mount, in its grip."""
    grip = [10, -2, 0]
    return {"name": "Catcher", "transform": {"position": CATCHER},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2.6, 2.6], "center": grip},
                           {"type": "EnemyCatch", "enemyBird": "@Decor_22/BirdFront/EnemyBird:EnemyBird"}],
            "children": [block("Arm", [5, 0.6, 0], [10, 0.15, 0.15], "KitRust", collider=False),
                         block("Drop", [10, -0.5, 0], [0.12, 2.2, 0.12], "KitRust", collider=False),
                         block("Claw", [10, -1.6, 0], [0.9, 0.2, 0.9], "KitMetalDark", collider=False)]}


def trailer():
    """The fall's cut-scene: a dark screen of its own over the HUD, with its line and a skip."""
    ui = "UI"
    return {"name": "FallTrailer", "layer": ui, "active": False,
            "components": [{"type": "Canvas", "sortingOrder": 6},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "screenMatchMode": "Expand", "turnWithScreen": True}],
            "children": [
                {"name": "shade", "layer": ui,
                 "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                {"type": "Image", "color": "#000000D8", "raycastTarget": True}]},
                {"name": "txtTrailer", "layer": ui,
                 "components": [{"type": "RectTransform", "anchorMin": [0.1, 0.45], "anchorMax": [0.9, 0.6],
                                 "sizeDelta": [0, 0]},
                                {"type": "Text", "text": "", "fontSize": 64, "bestFit": True, "minFontSize": 30,
                                 "alignment": "MiddleCenter", "color": "#F2E8D5", "raycastTarget": False},
                                {"type": "Localize", "term": "m22_trailer"}]},
                {"name": "btnSkipFall", "layer": ui,
                 "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                 "anchoredPosition": [0, 160], "sizeDelta": [360, 120]},
                                {"type": "Image", "color": "#E0A93A", "cornerRadius": 36, "raycastTarget": True},
                                {"type": "ButtonEffectLogic",
                                 "onClick": [call("@Decor_22/FallGap:TriggerFalling", "Skip")]}],
                 "children": [{"name": "label", "layer": ui,
                               "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                               "sizeDelta": [0, 0]},
                                              {"type": "Text", "text": "", "fontSize": 56, "bestFit": True,
                                               "minFontSize": 30, "alignment": "MiddleCenter", "color": "#1B1B1B",
                                               "raycastTarget": False},
                                              {"type": "Localize", "term": "skip"}]}]},
            ]}


def fall_gap():
    """The gap in the west shaft's wall off the corridor: stepping into it, the player falls."""
    return {"name": "FallGap", "transform": {"position": [-2.1, GALLERY + 1.2, CAB_Z]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.4, 2.4, 1.2]},
                           {"type": "TriggerFalling", "pos": FALL_FROM, "posElevator": FALL_TO, "elevator1": "@Decor_22/Lift22:Elevator1",
                            "trailer": "@Decor_22/FallTrailer", "clipTrailer": "clips/fall_trailer.json"},
                           {"type": "CheckTrigger", "objectOpen": None,
                            "onTrigger": [call("@Mission_22:Mission", "SetProcessMission")]}]}


def scenery():
    return [
        piece("ShelfStocked", "Shelf22", [-5.5, 0, 3.5], facing="east"),
        piece("Barrel", "Barrel22", [5.2, 0, 6.2]),
        piece("PipeRun", "PipesEast", [5.75, 7.5, 3], facing="west"),
        piece("SignArrow", "SignLift", [CAB1_X + 2.0, 3.2, 7.75], facing="south"),
        piece("LampStrip", "StripCab1", [CAB1_X, 0, 7.78], facing="south"),
        piece("LampStrip", "StripGallery", [CAB1_X, GALLERY, 7.78], facing="south"),
        block("Perch", [PERCH[0], PERCH[1] - 0.1, PERCH[2]], [1.2, 0.15, 0.5], "KitRust", collider=False),
    ]


def decor():
    hall = box_room("", -6, 6, 0, 8, south=[(-1.5, 1.5)], north=None, floor_material="KitFloorTiles",
                    wall_material="KitWallPaintCream", height=HEIGHT)
    return {"name": "Decor_22", "children": hall + north_wall() + gallery() + shaft("ShaftWest", CAB1_X, True) +
            shaft("ShaftEast", CAB2_X, False) + scenery() + [
        door("BackDoor_22", 0, -1.5, 1.5, +1, closed=False),
        lift(),
        bird(),
        catcher(),
        fall_gap(),
        trailer(),
        place("Crate", "CardCrate22", [4.4, 0.4, 2.5], [0.8, 0.8, 0.8]),
        place("KeyCardGold", "SpareGoldCard", [4.4, 0.95, 2.5]),
        lamp("LampHall22", [0, 3.8, 4], intensity=1.0),
        lamp("LampGallery22", [0, GALLERY + 3.4, 5], intensity=1.0),
        lamp("LampCorridor22", [0, GALLERY + 3.4, 12], intensity=0.9),
    ]}


def wiring(refs):
    # The swoop and the fall are authored in world points, which only the level knows.
    ox, oy, oz = refs["origin"]

    def world(point):
        return [ox + point[0], oy + point[1], oz + point[2]]

    return {"Decor_22/BirdFront/EnemyBird:TweenPath": {"waypoints": [world(p) for p in SWOOP]},
            "Decor_22/FallGap:TriggerFalling": {"pos": world(FALL_FROM), "posElevator": world(FALL_TO)}}


ROOM = Room(
    "LiftShaft", 22,
    [mission(22, [0, 1.5, 1.6], [11.6, 3, 2.8], [], [("m22_ride_lift", -1), ("m22_go_on", -1)],
             on_complete=[open_door("@Decor_22/Door_22"), call("@Mission_22:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, GALLERY, CORRIDOR_END], back_door="Decor_22/BackDoor_22", footprint=(-6, 6, 0, CORRIDOR_END),
    wiring=wiring,
    comment="The lift shaft (mission 22): the two-cab lift, the bird it brings, and the fall down its shaft.")
