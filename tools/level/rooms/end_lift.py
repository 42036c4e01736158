"""Mission 28, the end lift: the last hall of the factory, 8 x 12, and the lift down into chapter 2.
Walking in, the player sets the lift rising: the plate over its shaft drops away, the lift comes up
and opens its doors behind a shutter. The orange card lies on a crate in the hall; taking it
completes the mission and opens the shutter. Inside, the lift's reader asks for the orange card;
pressed, the doors close, the saved chapter becomes 2 and the lift sinks 24 m in 10.8 s, shaking
as a creature shows in the shaft. Its back is open: at the bottom the player walks out of it north,
into chapter 2, which lies under the factory from here on."""

from kit import (WALL_HEIGHT, Room, block, box_room, call, door, lamp, mission, open_door, piece, place,
                 shutter)

# The lift's parent sits this far over the hall's floor, so that the lift's own local heights are
# those it is moved to: -0.83 level with the hall, -25 at the bottom of the shaft.
LIFT_BASE = 0.83
BOTTOM = LIFT_BASE - 25.0  # the floor of chapter 2 under the hall
LIFT_Z = 13.3
LIFT_START = -20.0  # deep in the shaft until it is called
SHAFT = (-1.35, 1.35, 12.0, 15.6)  # x0, x1, z0, z1: the lift with room behind its open back
LANDING_END = 20.0


def raised(parts, dy):
    for part in parts:
        part["transform"]["position"][1] += dy
    return parts


def leaf(name, pivot_x, inward):
    """A door leaf on its pivot at a front corner of the cab; turned 90 degrees it lies along the
    side wall inside."""
    return {"name": name, "transform": {"position": [pivot_x, 0, -1.15]},
            "children": [block("Panel", [inward * 0.6, 1.3, 0], [1.2, 2.6, 0.08], "KitMetal")]}


def lift():
    button = place("CardReader", "LiftButton", [1.08, 1.4, -0.3],
                   overrides={":ButtonDown": {"ObjectOfThisButton": "@Decor_28/LiftShaft/DownLift"}})
    button["transform"]["rotation"] = [0, 90, 0]
    cab = {"name": "Cab", "children": [
        block("CabFloor", [0, -0.05, 0], [2.4, 0.1, 2.4], "KitFloorGrate", collider=False),
        block("CabRoof", [0, 2.65, 0], [2.4, 0.1, 2.4], "KitMetalDark"),
        block("CabWest", [-1.15, 1.3, 0], [0.1, 2.6, 2.4], "KitMetal"),
        block("CabEast", [1.15, 1.3, 0], [0.1, 2.6, 2.4], "KitMetal"),
        block("CabStripe", [0, 1.0, -1.17], [2.4, 0.08, 0.04], "KitHazard", collider=False),
        {"name": "LiftLight", "transform": {"position": [0, 2.3, 0]},
         "components": [{"type": "Light", "lightType": "Point", "color": "#FFF1D0", "intensity": 1.2, "range": 5}]},
    ]}
    return {"name": "DownLift", "layer": "whatIsGround", "tag": "Ground", "transform": {"position": [0, LIFT_START, 0]},
            "components": [{"type": "BoxCollider", "size": [2.4, 0.1, 2.4], "center": [0, -0.05, 0]},
                           {"type": "Animator", "clips": ["clips/elevator_rest.json", "clips/elevator.json"]},
                           {"type": "ElevatorEndGame", "doorLeaf1": "@Decor_28/LiftShaft/DownLift/Leaf1",
                            "doorLeaf2": "@Decor_28/LiftShaft/DownLift/Leaf2",
                            "planeHome5Elevator": "@Decor_28/ShaftPlate",
                            "buttonDownControl": "@Decor_28/LiftShaft/DownLift/Cab/LiftButton:ButtonDown",
                            "enemy": "@Decor_28/ShaftCreature:Animator",
                            "pLight": "@Decor_28/LiftShaft/DownLift/Cab/LiftLight:Light",
                            # The press was the mission's last step: its instruction goes.
                            "onMoveDown": [call("@Mission_28:Mission", "OnComplete")]}],
            "children": [dict(cab, children=cab["children"] + [button]), leaf("Leaf1", -1.2, +1),
                         leaf("Leaf2", 1.2, -1)]}


def shaft():
    """The shaft from the hall's floor down to chapter 2: walled round, roofed, with the way out at
    its bottom behind the lift."""
    x0, x1, z0, z1 = SHAFT
    depth = WALL_HEIGHT - BOTTOM
    middle = (WALL_HEIGHT + BOTTOM) / 2
    return [
        block("ShaftWest", [x0 - 0.1, middle, (z0 + z1) / 2], [0.2, depth, z1 - z0], "KitWallConcrete"),
        block("ShaftEast", [x1 + 0.1, middle, (z0 + z1) / 2], [0.2, depth, z1 - z0], "KitWallConcrete"),
        block("ShaftSouth", [0, (BOTTOM - 0.2) / 2, z0 - 0.1], [x1 - x0, -BOTTOM - 0.2, 0.2], "KitWallConcrete"),
        block("ShaftNorth", [0, (BOTTOM + WALL_HEIGHT + WALL_HEIGHT) / 2, z1 + 0.1],
              [x1 - x0, -BOTTOM, 0.2], "KitWallConcrete"),
        block("ShaftPit", [0, BOTTOM - 0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "KitFloorConcrete", ground=True),
        block("ShaftRoof", [0, WALL_HEIGHT + 0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "KitCeiling"),
        # Behind the lift at the hall's level, so that nobody steps out of its open back into the
        # shaft; at the bottom the way behind it is open.
        block("ShaftGuard", [0, 1.5, (LIFT_Z + 1.2 + z1) / 2 + 0.05], [x1 - x0, 3.2, z1 - LIFT_Z - 1.3], "KitMetalDark"),
        block("ShaftPlate", [0, -0.1, LIFT_Z], [x1 - x0, 0.2, 2.6], "KitFloorGrate", ground=True),
        {"name": "LiftShaft", "transform": {"position": [0, LIFT_BASE, LIFT_Z]}, "children": [lift()]},
        # What the player sees through the open back on the way down, shown two seconds in.
        piece("CreaturePlush", "ShaftCreature", [0, BOTTOM + 11, 15.1], facing="south",
              overrides=None) | {"active": False},
    ]


def landing():
    """The foot of the shaft: a short passage on into chapter 2."""
    return raised(box_room("Landing", -2, 2, SHAFT[3] + 0.2, LANDING_END, south=[(-1.2, 1.2)], north=None,
                           floor_material="KitFloorConcrete", wall_material="KitWallConcrete"), BOTTOM) + [
        lamp("LampLanding", [0, BOTTOM + 3.4, 18], intensity=0.9),
        piece("LampStrip", "StripLanding", [-1.78, BOTTOM, 18], facing="east"),
    ]


def scenery():
    """The factory's last hall: stock left behind, warning paint round the lift."""
    return [
        piece("BoxStack", "Boxes", [-3.3, 0, 7], facing="east"),
        piece("Barrel", "Barrel", [-3.4, 0, 10.8]),
        piece("PipeRun", "Pipes", [3.75, 3.2, 5], facing="west"),
        piece("SignArrow", "SignLift", [2.2, 2.6, 11.75], facing="south"),
        piece("LampStrip", "StripLift", [-2.6, 0, 11.78], facing="south"),
        block("HazardLift", [0, 0.005, 11.6], [3, 0.01, 0.5], "KitHazard", collider=False),
    ]


def decor():
    hall = box_room("", -4, 4, 0, 12, south=[(-1.5, 1.5)], north=[(-1.2, 1.2)], floor_material="KitFloorTiles",
                    wall_material="KitWallPaintCream")
    return {"name": "Decor_28", "children": hall + scenery() + shaft() + landing() + [
        door("BackDoor_28", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_28", 12, -1.2, 1.2, -1),
        place("Crate", "CardCrate28", [3.1, 0.4, 8.0], [0.8, 0.8, 0.8]),
        place("KeyCardOrange", "OrangeCard", [3.1, 0.95, 8.0]),
        # Walking in calls the lift up, once.
        {"name": "LiftCall", "transform": {"position": [0, 1.5, 4.2]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [7.6, 3, 1.6]},
                        {"type": "CheckTriggerEndgame", "objectOpen": "@Decor_28/LiftShaft/DownLift"}]},
        lamp("LampHall", [0, 3.4, 6], intensity=1.0),
    ]}


ROOM = Room(
    "EndLift", 28,
    [mission(28, [0, 1.5, 1.8], [7.6, 3, 3.2], ["@Decor_28/OrangeCard"], [("m28_find_card", 4), ("m28_ride_down", -1)],
             on_complete=[open_door("@Decor_28/Door_28")]),
     decor()],
    exit=[0, BOTTOM, LANDING_END], back_door="Decor_28/BackDoor_28", footprint=(-4, 4, 0, LANDING_END),
    comment="The end lift (mission 28): the orange card sends the lift down into chapter 2, saved on the press.")
