"""Mission 30, the cage room: chapter 2's first room, 10 x 14, under the factory. The caged bird's
five eggs lie about the room; taken (in chapter 2 they count for the caged bird), they go back into
its egg box one use of the box at a time, from the last place in the box to the first. The use
after the fifth sends the bird walking into its cage, which arms the button beside the cage: it
shuts the cage door. The third item gate, before the shutter on, takes five toys; toys lie in the
room's corners for a player who has spent theirs."""

from kit import Room, block, box_room, call, door, lamp, mission, open_door, piece, place, shutter, toy
from mechanisms import PUSH_BUTTON_HEIGHT

EGGS = [("Egg30_1", [-4.0, 0, 3.5]), ("Egg30_2", [-0.6, 0, 11.0]), ("Egg30_3", [0.8, 0, 11.9]),
        ("Egg30_4", [4.2, 0, 3.0]), ("Egg30_5", [-1.8, 0, 7.2])]
BOX = [-2.6, 0, 9.6]
# Toys for the gate, in the corners, of the kinds the factory's rooms have fewest of.
TOYS = [(6, [-4.5, 0, 0.6]), (7, [4.5, 0, 0.6]), (8, [-4.5, 0, 13.4]), (9, [4.5, 0, 13.4]), (10, [4.5, 0, 5.0])]
BIRD = [0.6, 0, 7.5]
CAGE = (1.4, 4.4, 9.0, 12.5)  # x0, x1, z0, z1; its door on the south side, hinged at x0
# The bird's walk into the cage, in room coordinates: through the door and to the back.
WALK = [[1.2, 0, 8.2], [2.2, 0, 8.7], [2.9, 0, 10.0], [2.9, 0, 11.6]]


def cage():
    x0, x1, z0, z1 = CAGE
    bars = []
    for i in range(7):
        x = x0 + (x1 - x0) * i / 6
        bars.append(block("BarNorth_%d" % i, [x, 1.1, z1], [0.06, 2.2, 0.06], "KitRust"))
    for i in range(1, 6):
        z = z0 + (z1 - z0) * i / 6
        bars.append(block("BarWest_%d" % i, [x0, 1.1, z], [0.06, 2.2, 0.06], "KitRust"))
        bars.append(block("BarEast_%d" % i, [x1, 1.1, z], [0.06, 2.2, 0.06], "KitRust"))
    door_bars = [block("DoorBar_%d" % i, [0.25 + i * 0.5, 1.1, 0], [0.06, 2.2, 0.06], "KitRust") for i in range(6)]
    return [
        block("CageRoof", [(x0 + x1) / 2, 2.25, (z0 + z1) / 2], [x1 - x0, 0.1, z1 - z0], "KitRust"),
        block("CagePost", [x1, 1.1, z0], [0.12, 2.2, 0.12], "KitRust"),
        {"name": "CageBars", "children": bars},
        {"name": "CageDoor", "transform": {"position": [x0, 0, z0]},
         "components": [{"type": "Animator", "clips": ["clips/cage_open.json", "clips/cage_close.json"]}],
         "children": door_bars + [block("DoorRail", [1.5, 2.15, 0], [3.0, 0.08, 0.08], "KitRust")]},
    ]


def egg_box():
    """The box the eggs go back into, used with the hand button; its five places fill from the
    last to the first."""
    places = [piece("Egg", "BoxEgg_%d" % (i + 1), [-0.3 + 0.15 * i, 0.62, (i % 2) * 0.12 - 0.06], scale=[2, 2, 2])
              for i in range(5)]
    return {"name": "EggBox", "transform": {"position": BOX},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.0, 0.8, 0.7], "center": [0, 0.4, 0]},
                           {"type": "CageBird", "eggsInBox": ["@Decor_30/EggBox/BoxEgg_%d" % (i + 1) for i in range(5)],
                            "bird": "@Decor_30/CagedBird:Animator",
                            "animDoorCage": "@Decor_30/CageDoor:Animator", "closeCage": "clips/cage_close.json",
                            "path": [],
                            "onComplete": [call("@Decor_30/CageButton:ButtonDown2", "TriggerOn"),
                                           call("@Mission_30:Mission", "NextTutorial")]}],
            "children": [block("Crate", [0, 0.3, 0], [1.0, 0.6, 0.7], "KitCardboard", collider=False),
                         block("Straw", [0, 0.61, 0], [0.9, 0.02, 0.6], "KitWood", collider=False)] + places}


def scenery():
    return [
        piece("ShelfStocked", "Shelf", [-4.5, 0, 6], facing="east"),
        piece("PipeRun", "Pipes", [4.75, 3.2, 6], facing="west"),
        piece("BoxStack", "Boxes", [4.0, 0, 1.2], facing="west"),
        piece("LampStrip", "StripDoor30", [2.5, 0, 13.78], facing="south"),
        piece("Mural", "Mural", [-4.8, 0.8, 11.0], facing="east"),
    ]


def decor():
    room = box_room("", -5, 5, 0, 14, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)], floor_material="KitFloorConcrete",
                    wall_material="KitWallPaintBlue")
    bird = piece("Bird", "CagedBird", BIRD, facing="west", scale=[3, 3, 3])
    button = place("PushButton", "CageButton", [4.6, PUSH_BUTTON_HEIGHT, 8.4],
                   overrides={":ButtonDown2": {"stateButtonTop": "StateLock",
                                               "onPickUp": [call("@Decor_30/EggBox:CageBird", "CloseDoorCage"),
                                                            call("@Mission_30:Mission", "NextTutorial")]}})
    return {"name": "Decor_30", "children": room + scenery() + cage() + [
        door("BackDoor_30", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_30", 14, -1.5, 1.5, -1),
        place("ToyGate", "Gate_2", [0, 1.5, 13.8],
              overrides={":DoorNeedItem": {"onOpen": [open_door("@Decor_30/Door_30"),
                                                      call("@Mission_30:Mission", "NextTutorial")]}}),
        egg_box(),
        bird,
        button,
        lamp("LampNear", [0, 3.4, 4], intensity=0.9),
        lamp("LampCage", [2.5, 3.4, 10.5], intensity=1.0),
    ] + [place("Egg", name, position) for name, position in EGGS] + [
        toy(kind, "Toy30_%d" % kind, position) for kind, position in TOYS]}


def wiring(refs):
    # The walk is authored in world points, which only the level knows.
    origin = refs["origin"]
    return {"Decor_30/EggBox:CageBird": {"path": [[o + p for o, p in zip(origin, point)] for point in WALK]}}


ROOM = Room(
    "CageRoom", 30,
    [mission(30, [0, 1.5, 1.6], [9.6, 3, 2.8], ["@Decor_30/%s" % name for name, _ in EGGS],
             [("m30_find_eggs", 5), ("m30_fill_box", -1), ("m30_shut_cage", -1), ("m30_pay_gate", -1),
              ("m30_go_on", -1)]),
     decor()],
    exit=[0, 0, 14], back_door="Decor_30/BackDoor_30", footprint=(-5, 5, 0, 14), wiring=wiring,
    gates=["Decor_30/Gate_2"],
    comment="The cage room (mission 30): the eggs go back to the caged bird, which is shut in its cage.")
