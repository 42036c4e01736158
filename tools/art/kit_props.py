"""The kit's scenery and mechanisms: crates to trains. Every piece stands on the floor at its
origin (y = 0 is its bottom) and shows its front towards -Z, to a player looking along +Z.

Each entry is (doc, object). Pieces that are solid scenery carry a box collider; mechanisms and
items are drawn only, so a room puts them under the object that holds the behaviour and collider.
"""

from kit_parts import (ball, box, cylinder, group, pivot, point_light, quad, solid,
                       spot_light)


def crate(size=1.0):
    s = size
    return solid(group("Crate", [
        box("Body", [0, s / 2, 0], [s, s, s], "KitWood"),
        box("BandTop", [0, s * 0.92, 0], [s * 1.02, s * 0.08, s * 1.02], "KitWoodDark"),
        box("BandBottom", [0, s * 0.08, 0], [s * 1.02, s * 0.08, s * 1.02], "KitWoodDark"),
        box("Brace", [0, s / 2, -s * 0.51], [s * 0.12, s * 1.1, s * 0.02], "KitWoodDark", rot=[0, 0, 45]),
    ]))


def cardboard_box(open_top=False):
    parts = [box("Body", [0, 0.25, 0], [0.6, 0.5, 0.45], "KitCardboard")]
    if open_top:
        parts += [box("FlapLeft", [-0.38, 0.5, 0], [0.3, 0.01, 0.45], "KitCardboard", rot=[0, 0, -30]),
                  box("FlapRight", [0.38, 0.5, 0], [0.3, 0.01, 0.45], "KitCardboard", rot=[0, 0, 30]),
                  ball("Stock", [0.05, 0.45, 0], 0.3, "KitPlasticPink")]
    return solid(group("Box", parts))


def box_stack():
    return solid(group("BoxStack", [
        box("Bottom", [0, 0.25, 0], [0.6, 0.5, 0.45], "KitCardboard"),
        box("BottomSide", [0.62, 0.25, 0.05], [0.6, 0.5, 0.45], "KitCardboard", rot=[0, 8, 0]),
        box("Top", [0.25, 0.75, 0], [0.6, 0.5, 0.45], "KitCardboard", rot=[0, -12, 0]),
    ]))


def shelf(with_stock=False):
    parts = [
        box("PostFrontLeft", [-0.95, 1.0, -0.25], [0.06, 2.0, 0.06], "KitMetalDark"),
        box("PostFrontRight", [0.95, 1.0, -0.25], [0.06, 2.0, 0.06], "KitMetalDark"),
        box("PostBackLeft", [-0.95, 1.0, 0.25], [0.06, 2.0, 0.06], "KitMetalDark"),
        box("PostBackRight", [0.95, 1.0, 0.25], [0.06, 2.0, 0.06], "KitMetalDark"),
    ]
    for i, y in enumerate([0.15, 0.8, 1.45]):
        parts.append(box("Board%d" % i, [0, y, 0], [2.0, 0.04, 0.56], "KitWood"))
    if with_stock:
        parts += [
            box("Stock0", [-0.55, 0.37, 0], [0.6, 0.4, 0.45], "KitCardboard"),
            box("Stock1", [0.2, 0.32, 0.02], [0.5, 0.3, 0.4], "KitCardboard", rot=[0, 6, 0]),
            ball("Stock2", [0.7, 0.95, 0], 0.28, "KitPlasticRed"),
            box("Stock3", [-0.3, 1.0, 0], [0.5, 0.36, 0.4], "KitCardboard", rot=[0, -5, 0]),
            box("Stock4", [0.4, 1.62, 0], [0.7, 0.3, 0.45], "KitCardboard"),
        ]
    return solid(group("Shelf", parts))


def pipe_straight():
    return group("Pipe", [
        cylinder("Tube", [0, 0, 0], 0.2, 2.0, "KitRust", rot=[0, 0, 90]),
        cylinder("FlangeLeft", [-0.98, 0, 0], 0.28, 0.06, "KitMetalDark", rot=[0, 0, 90]),
        cylinder("FlangeRight", [0.98, 0, 0], 0.28, 0.06, "KitMetalDark", rot=[0, 0, 90]),
    ])


def pipe_elbow():
    return group("PipeElbow", [
        cylinder("Across", [-0.5, 0, 0], 0.2, 1.0, "KitRust", rot=[0, 0, 90]),
        ball("Joint", [0, 0, 0], 0.24, "KitMetalDark"),
        cylinder("Up", [0, 0.5, 0], 0.2, 1.0, "KitRust"),
    ])


def pipe_run():
    """Three pipes along a wall with brackets, 4 m long, hung at its origin's height."""
    parts = []
    for i, (y, d, m) in enumerate([(0.0, 0.22, "KitRust"), (0.3, 0.14, "KitMetal"), (0.55, 0.1, "KitMetalDark")]):
        parts.append(cylinder("Tube%d" % i, [0, y, 0], d, 4.0, m, rot=[0, 0, 90]))
    for i, x in enumerate([-1.6, 0.0, 1.6]):
        parts.append(box("Bracket%d" % i, [x, 0.28, 0.1], [0.06, 0.8, 0.08], "KitMetalDark"))
    return group("PipeRun", parts)


def mural():
    """A painted panel 3 × 2 m on a wall: its back at z = 0, its face towards -Z."""
    return group("Mural", [quad("Paint", [0, 1.0, -0.01], [3.0, 2.0], "KitMural")])


def lamp_shade(name="LampShade", light=False):
    """Hangs from the ceiling at its origin, its bulb 0.66 m below."""
    parts = [
        cylinder("Cord", [0, -0.25, 0], 0.02, 0.5, "KitRubber"),
        cylinder("Shade", [0, -0.55, 0], 0.5, 0.16, "KitMetalDark"),
        ball("Bulb", [0, -0.66, 0], 0.16, "KitLampGlow"),
    ]
    if light:
        parts.append(point_light("Light", [0, -0.8, 0], "#FFB347", 1.5, 8.0))
    return group(name, parts)


def factory_lighting():
    """The factory's air: a blue-grey ambient, and fog that swallows the far end of a long room
    into the colour the player's camera clears to (#0E1116)."""
    return group("FactoryLighting", [], components=[{"type": "SceneLighting", "settings": {
        "ambientLight": "#1E232D", "fog": True, "fogMode": "Linear", "fogColor": "#0E1116",
        "fogStartDistance": 5, "fogEndDistance": 34}}])


def lamp_wall():
    return group("LampWall", [
        box("Plate", [0, 0, 0.02], [0.2, 0.3, 0.04], "KitMetalDark"),
        box("Arm", [0, 0.05, -0.12], [0.04, 0.04, 0.22], "KitMetalDark"),
        ball("Bulb", [0, 0.0, -0.25], 0.14, "KitLampGlow"),
        point_light("Light", [0, 0.0, -0.45], "#FFB347", 1.1, 5.5),
    ])


def lamp_strip():
    """An emergency strip along the foot of a wall, 2 m long."""
    return group("LampStrip", [
        box("Strip", [0, 0.05, 0], [2.0, 0.04, 0.04], "KitStripGreen"),
        point_light("Light", [0, 0.2, -0.3], "#3CB371", 0.5, 2.5),
    ])


def door_single():
    """A frame 1.2 wide and 2.4 high; the leaf swings on the pivot `Leaf` at its left edge."""
    return group("DoorSingle", [
        box("FrameLeft", [-0.65, 1.2, 0], [0.1, 2.4, 0.2], "KitMetalDark"),
        box("FrameRight", [0.65, 1.2, 0], [0.1, 2.4, 0.2], "KitMetalDark"),
        box("FrameTop", [0, 2.45, 0], [1.4, 0.1, 0.2], "KitMetalDark"),
        pivot("Leaf", [-0.6, 0, 0], [
            box("Panel", [0.6, 1.18, 0], [1.2, 2.36, 0.06], "KitWallPaintCream"),
            box("Kick", [0.6, 0.15, -0.035], [1.1, 0.25, 0.01], "KitHazard"),
            cylinder("Handle", [1.05, 1.05, -0.06], 0.05, 0.12, "KitMetal", rot=[90, 0, 0]),
        ]),
    ])


def door_double():
    """A frame 2.4 wide; the leaves `LeafLeft` and `LeafRight` swing on their outer edges."""
    def leaf(name, x, sign):
        return pivot(name, [x, 0, 0], [
            box("Panel", [sign * 0.6, 1.18, 0], [1.2, 2.36, 0.06], "KitMetal"),
            box("Window", [sign * 0.6, 1.7, -0.035], [0.5, 0.4, 0.01], "KitScreenOff"),
            box("Stripe", [sign * 0.6, 0.3, -0.035], [1.1, 0.15, 0.01], "KitHazard"),
        ])
    return group("DoorDouble", [
        box("FrameLeft", [-1.25, 1.2, 0], [0.1, 2.4, 0.2], "KitMetalDark"),
        box("FrameRight", [1.25, 1.2, 0], [0.1, 2.4, 0.2], "KitMetalDark"),
        box("FrameTop", [0, 2.45, 0], [2.6, 0.1, 0.2], "KitMetalDark"),
        leaf("LeafLeft", -1.2, 1),
        leaf("LeafRight", 1.2, -1),
    ])


def cabinet():
    """A metal cabinet; its door swings on the pivot `Door`."""
    return group("Cabinet", [
        box("Body", [0, 0.9, 0.02], [0.8, 1.8, 0.5], "KitMetalDark"),
        pivot("Door", [-0.4, 0, -0.24], [
            box("Panel", [0.4, 0.9, 0], [0.78, 1.76, 0.03], "KitMetal"),
            box("Handle", [0.7, 1.0, -0.03], [0.03, 0.2, 0.03], "KitMetalDark"),
        ]),
    ])


def wall_button(name, cap_material, cap_shape="round"):
    """A button on a wall plate: its back at z = 0; `Cap` is the part that presses in."""
    cap = (cylinder("Cap", [0, 0, -0.06], 0.14, 0.05, cap_material, rot=[90, 0, 0]) if cap_shape == "round"
           else box("Cap", [0, 0, -0.06], [0.16, 0.16, 0.05], cap_material))
    return group(name, [box("Plate", [0, 0, -0.02], [0.28, 0.28, 0.04], "KitMetalDark"), cap])


def floor_button():
    return group("ButtonFloor", [
        cylinder("Base", [0, 0.03, 0], 0.7, 0.06, "KitMetalDark"),
        cylinder("Cap", [0, 0.08, 0], 0.5, 0.06, "KitPlasticRed"),
        box("Ring", [0, 0.005, 0], [0.9, 0.01, 0.9], "KitHazard"),
    ])


def card_reader():
    return group("ButtonCard", [
        box("Body", [0, 0, -0.03], [0.2, 0.32, 0.06], "KitMetalDark"),
        box("Slot", [0, 0.06, -0.065], [0.14, 0.02, 0.01], "KitRubber"),
        box("Light", [0, -0.08, -0.065], [0.05, 0.05, 0.01], "KitLedRed"),
    ])


def colour_button():
    """A button of a colour puzzle: a pale dome that the puzzle recolours."""
    return group("ButtonColor", [
        cylinder("Base", [0, 0.05, 0], 0.4, 0.1, "KitMetalDark"),
        ball("Cap", [0, 0.12, 0], 0.3, "KitPlasticWhite", squash=(1, 0.5, 1)),
    ])


def big_button():
    return group("ButtonBig", [
        cylinder("Post", [0, 0.45, 0], 0.16, 0.9, "KitMetalDark"),
        cylinder("Collar", [0, 0.92, 0], 0.3, 0.06, "KitHazard"),
        ball("Cap", [0, 0.97, 0], 0.26, "KitWarning", squash=(1, 0.55, 1)),
    ])


def lever():
    """A wall lever: `Handle` turns about X, down (0) to up (-90)."""
    return group("Lever", [
        box("Plate", [0, 0, -0.03], [0.25, 0.4, 0.06], "KitMetalDark"),
        pivot("Handle", [0, 0, -0.07], [
            cylinder("Rod", [0, -0.15, 0], 0.04, 0.3, "KitMetal"),
            ball("Knob", [0, -0.31, 0], 0.08, "KitPlasticRed"),
        ], rot=[30, 0, 0]),
    ])


def cable():
    """A cable 2 m long lying along X, sagging, with its ends at x = ±1."""
    parts = []
    for i in range(5):
        x = -0.8 + i * 0.4
        parts.append(cylinder("Seg%d" % i, [x, 0.03, 0.04 * ((i % 2) * 2 - 1)], 0.05, 0.42, "KitRubber",
                              rot=[0, 10 * ((i % 2) * 2 - 1), 90]))
    return group("Cable", parts)


def plug():
    return group("Plug", [
        box("Body", [0, 0.05, 0], [0.1, 0.1, 0.14], "KitPlasticBlack"),
        box("PinLeft", [-0.025, 0.05, -0.09], [0.012, 0.012, 0.05], "KitMetal"),
        box("PinRight", [0.025, 0.05, -0.09], [0.012, 0.012, 0.05], "KitMetal"),
        cylinder("Tail", [0, 0.05, 0.12], 0.04, 0.12, "KitRubber", rot=[90, 0, 0]),
    ])


def socket():
    return group("Socket", [
        box("Plate", [0, 0, -0.015], [0.16, 0.16, 0.03], "KitPlasticWhite"),
        box("HoleLeft", [-0.025, 0, -0.032], [0.015, 0.03, 0.005], "KitPlasticBlack"),
        box("HoleRight", [0.025, 0, -0.032], [0.015, 0.03, 0.005], "KitPlasticBlack"),
        box("Led", [0, 0.055, -0.032], [0.02, 0.02, 0.005], "KitLedRed"),
    ])


def machine_press():
    return solid(group("MachinePress", [
        box("Base", [0, 0.4, 0], [1.6, 0.8, 1.2], "KitMetalDark"),
        box("ColumnLeft", [-0.65, 1.4, 0], [0.2, 1.2, 0.3], "KitMetal"),
        box("ColumnRight", [0.65, 1.4, 0], [0.2, 1.2, 0.3], "KitMetal"),
        box("Head", [0, 2.1, 0], [1.6, 0.3, 0.5], "KitRust"),
        pivot("Ram", [0, 1.9, 0], [box("Die", [0, -0.3, 0], [0.9, 0.3, 0.4], "KitMetal")]),
        box("Warning", [0, 0.5, -0.61], [1.4, 0.2, 0.01], "KitHazard"),
        box("Lamp", [0.6, 0.7, -0.61], [0.1, 0.1, 0.02], "KitLedRed"),
    ]))


def machine_mixer():
    return solid(group("MachineMixer", [
        cylinder("Tank", [0, 1.0, 0], 1.2, 1.6, "KitMetal"),
        cylinder("Lid", [0, 1.85, 0], 1.3, 0.1, "KitMetalDark"),
        cylinder("Motor", [0, 2.1, 0], 0.4, 0.4, "KitRust"),
        cylinder("Spout", [0, 0.3, -0.65], 0.2, 0.4, "KitMetalDark", rot=[90, 0, 0]),
        box("Legs", [0, 0.1, 0], [1.0, 0.2, 1.0], "KitMetalDark"),
        cylinder("Gauge", [0.35, 1.3, -0.6], 0.2, 0.04, "KitPlasticWhite", rot=[90, 0, 0]),
    ]))


def machine_painter():
    return solid(group("MachinePainter", [
        box("Cabinet", [0, 0.9, 0], [1.2, 1.8, 1.0], "KitMetalDark"),
        box("Hood", [0, 1.9, -0.2], [1.3, 0.2, 1.3], "KitRust"),
        cylinder("NozzleRed", [-0.35, 1.65, -0.7], 0.1, 0.3, "KitPlasticRed"),
        cylinder("NozzleBlue", [0, 1.65, -0.7], 0.1, 0.3, "KitPlasticBlue"),
        cylinder("NozzleYellow", [0.35, 1.65, -0.7], 0.1, 0.3, "KitPlasticYellow"),
        box("Tray", [0, 0.9, -0.7], [1.1, 0.06, 0.5], "KitMetal"),
        box("Screen", [0.35, 1.3, -0.505], [0.3, 0.2, 0.01], "KitScreen"),
    ]))


def conveyor():
    """A belt 4 m long along X, 0.8 high, stopped mid-run with toys on it."""
    parts = [box("Belt", [0, 0.78, 0], [4.0, 0.06, 0.7], "KitRubber"),
             box("SideFront", [0, 0.75, -0.38], [4.0, 0.15, 0.04], "KitHazard"),
             box("SideBack", [0, 0.75, 0.38], [4.0, 0.15, 0.04], "KitMetalDark")]
    for i, x in enumerate([-1.8, -0.6, 0.6, 1.8]):
        parts.append(box("Leg%d" % i, [x, 0.35, 0], [0.08, 0.7, 0.6], "KitMetalDark"))
    for i, x in enumerate([-1.95, 1.95]):
        parts.append(cylinder("Roller%d" % i, [x, 0.78, 0], 0.14, 0.72, "KitMetal", rot=[90, 0, 0]))
    parts += [ball("Stock0", [-1.2, 0.95, 0], 0.25, "KitPlasticBlue"),
              box("Stock1", [0.3, 0.93, 0.05], [0.3, 0.25, 0.3], "KitCardboard", rot=[0, 20, 0])]
    return solid(group("Conveyor", parts))


def television():
    """A television on a stand; `Screen` shows static (the lit material) and `ScreenOff` its dark glass."""
    return solid(group("Television", [
        box("Stand", [0, 0.35, 0], [0.8, 0.7, 0.5], "KitWoodDark"),
        box("Case", [0, 1.0, 0], [0.9, 0.65, 0.55], "KitPlasticBlack"),
        box("Screen", [0, 1.02, -0.28], [0.72, 0.5, 0.01], "KitScreen"),
        box("ScreenOff", [0, 1.02, -0.28], [0.72, 0.5, 0.012], "KitScreenOff", active=False),
        cylinder("Antenna", [0.15, 1.5, 0.1], 0.02, 0.5, "KitMetal", rot=[0, 0, -25]),
    ]))


def elevator_cab():
    """A cab 2.4 × 2.6 × 2.4 open towards -Z; its floor is the solid part to ride on."""
    return group("ElevatorCab", [
        box("Floor", [0, 0.05, 0], [2.4, 0.1, 2.4], "KitFloorGrate"),
        box("Roof", [0, 2.6, 0], [2.4, 0.1, 2.4], "KitMetalDark"),
        box("Back", [0, 1.3, 1.15], [2.4, 2.6, 0.1], "KitMetal"),
        box("Left", [-1.15, 1.3, 0], [0.1, 2.6, 2.4], "KitMetal"),
        box("Right", [1.15, 1.3, 0], [0.1, 2.6, 2.4], "KitMetal"),
        box("Rail", [0, 1.0, 1.05], [2.0, 0.06, 0.06], "KitMetalDark"),
        box("Panel", [1.05, 1.3, -0.6], [0.04, 0.5, 0.25], "KitMetalDark"),
        box("PanelButton", [1.02, 1.35, -0.6], [0.03, 0.08, 0.08], "KitLedRed"),
        box("Lamp", [0, 2.54, 0], [0.8, 0.03, 0.2], "KitLampGlow"),
        point_light("Light", [0, 2.3, 0], "#FFB347", 1.0, 4.0),
    ])


def train():
    """A toy train engine and wagon, 5 m long along Z, on the floor."""
    parts = [
        box("Chassis", [0, 0.35, 0], [1.2, 0.2, 5.0], "KitMetalDark"),
        box("Cab", [0, 1.1, 1.4], [1.2, 1.3, 1.4], "KitPlasticRed"),
        box("CabRoof", [0, 1.8, 1.4], [1.4, 0.1, 1.6], "KitPlasticBlack"),
        cylinder("Boiler", [0, 0.95, -0.2], 1.0, 1.8, "KitPlasticBlue", rot=[90, 0, 0]),
        cylinder("Chimney", [0, 1.6, -0.8], 0.3, 0.6, "KitPlasticBlack"),
        ball("Headlamp", [0, 0.95, -1.12], 0.25, "KitLampGlow"),
        box("Wagon", [0, 0.8, 3.3], [1.2, 0.7, 1.4], "KitPlasticYellow"),
    ]
    for i, z in enumerate([-1.6, -0.4, 1.0, 2.3, 3.3]):
        for side, x in (("L", -0.62), ("R", 0.62)):
            parts.append(cylinder("Wheel%d%s" % (i, side), [x, 0.3, z], 0.55, 0.1, "KitPlasticBlack",
                                  rot=[0, 0, 90]))
    parts.append(spot_light("Light", [0, 0.95, -1.3], [5, 180, 0], "#FFF1D0", 1.2, 10.0, 40.0))
    return group("Train", parts)


def pallet():
    return solid(group("Pallet", [
        box("Top", [0, 0.13, 0], [1.2, 0.04, 1.0], "KitWood"),
        box("Runner0", [-0.5, 0.05, 0], [0.12, 0.1, 1.0], "KitWoodDark"),
        box("Runner1", [0, 0.05, 0], [0.12, 0.1, 1.0], "KitWoodDark"),
        box("Runner2", [0.5, 0.05, 0], [0.12, 0.1, 1.0], "KitWoodDark"),
    ]))


def barrel():
    return solid(group("Barrel", [
        cylinder("Drum", [0, 0.45, 0], 0.6, 0.9, "KitRust"),
        cylinder("HoopTop", [0, 0.75, 0], 0.62, 0.04, "KitMetalDark"),
        cylinder("HoopBottom", [0, 0.15, 0], 0.62, 0.04, "KitMetalDark"),
    ]))


def sign_arrow():
    """A painted arrow sign on a wall pointing along +X, lit faintly so the way on reads in the dark."""
    return group("SignArrow", [
        box("Board", [0, 0, -0.01], [0.8, 0.3, 0.02], "KitStripGreen"),
        box("Head", [0.3, 0, -0.025], [0.2, 0.2, 0.01], "KitPlasticWhite", rot=[0, 0, 45]),
        box("Shaft", [-0.05, 0, -0.025], [0.5, 0.08, 0.01], "KitPlasticWhite"),
    ])


def props():
    return {
        "Crate": ("A wooden crate 1 m on a side (solid).", crate(1.0)),
        "CrateSmall": ("A wooden crate 0.6 m on a side (solid).", crate(0.6)),
        "Box": ("A closed cardboard box of unsold stock (solid).", cardboard_box()),
        "BoxOpen": ("An open cardboard box with a toy inside (solid).", cardboard_box(True)),
        "BoxStack": ("Three cardboard boxes stacked askew (solid).", box_stack()),
        "Shelf": ("An empty metal shelf 2 m wide and 2 m high (solid).", shelf()),
        "ShelfStocked": ("The shelf with boxes and a ball on it (solid).", shelf(True)),
        "Pallet": ("A wooden pallet (solid).", pallet()),
        "Barrel": ("A rusted drum (solid).", barrel()),
        "Pipe": ("A rusted pipe 2 m long along X, centred on its origin.", pipe_straight()),
        "PipeElbow": ("A pipe bend from -X to +Y.", pipe_elbow()),
        "PipeRun": ("Three pipes along a wall on brackets, 4 m long.", pipe_run()),
        "Mural": ("A peeling painted mural of a smiling toy, 3 x 2 m, for a wall.", mural()),
        "SignArrow": ("A faintly lit arrow sign pointing along +X.", sign_arrow()),
        "LampCeiling": ("A shaded ceiling lamp; hang its origin at the ceiling. `Light` reaches 8 m.",
                        lamp_shade("LampCeiling", light=True)),
        "LampShade": ("The ceiling lamp's fixture without its light, for a lamp whose light is elsewhere.",
                      lamp_shade()),
        "FactoryLighting": ("The factory's ambient light and fog; one per level.", factory_lighting()),
        "LampWall": ("A wall lamp; its back at z = 0. `Light` reaches 5.5 m.", lamp_wall()),
        "LampStrip": ("A green emergency strip, 2 m along X at the foot of a wall.", lamp_strip()),
        "DoorSingle": ("A door frame 1.2 m wide; the leaf turns on the pivot `Leaf` (rotation.y).",
                       door_single()),
        "DoorDouble": ("Double doors 2.4 m wide; `LeafLeft` and `LeafRight` turn on their outer edges.",
                       door_double()),
        "Cabinet": ("A metal cabinet; its door turns on the pivot `Door`.", cabinet()),
        "ButtonPush": ("A round push button on a wall plate; `Cap` presses in along +Z.",
                       wall_button("ButtonPush", "KitPlasticGreen")),
        "ButtonSquare": ("A square push button on a wall plate.", wall_button("ButtonSquare", "KitPlasticOrange", "square")),
        "ButtonFloor": ("A floor button to stand on or drop a thing on.", floor_button()),
        "ButtonCard": ("A key-card reader for a wall; `Light` is its lamp.", card_reader()),
        "ButtonColor": ("A colour-puzzle button: a pale dome `Cap` to recolour.", colour_button()),
        "ButtonBig": ("A big mushroom button on a post.", big_button()),
        "Lever": ("A wall lever; `Handle` turns about X.", lever()),
        "Cable": ("A loose cable 2 m long along X.", cable()),
        "Plug": ("A plug to carry; its pins point along -Z.", plug()),
        "Socket": ("A wall socket; its back at z = 0.", socket()),
        "MachinePress": ("A stamping press; `Ram` moves along Y (solid).", machine_press()),
        "MachineMixer": ("A mixing tank with a gauge (solid).", machine_mixer()),
        "MachinePainter": ("A paint machine with three nozzles and a screen (solid).", machine_painter()),
        "Conveyor": ("A stopped conveyor belt 4 m along X with stock on it (solid).", conveyor()),
        "Television": ("A television on a stand; `Screen` (static) and `ScreenOff` to switch (solid).",
                       television()),
        "ElevatorCab": ("An elevator cab open towards -Z, with its own lamp.", elevator_cab()),
        "Train": ("A toy train engine and wagon along Z, with a headlamp.", train()),
    }
