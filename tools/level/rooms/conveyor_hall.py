"""Mission 33, the conveyor hall: chapter 2's last room, 10 x 18. Three conveyor belts run across
the floor, their belts still moving though the factory above is dead. Halfway along, a voice
warns the player off and a creature's shape shows past the last belt, gone once the player nears
it; at the far end the last door opens."""

from kit import Room, block, box_room, call, door, hide, lamp, mission, open_door, piece, shutter, show

LENGTH = 18
BELTS = [4.0, 8.0, 12.0]


def belt(index, z):
    """A belt across the hall, flush with the floor: its surface scrolls, rollers at its edges."""
    return [
        {"name": "Belt_%d" % index, "transform": {"position": [0, 0.01, z], "scale": [9.6, 0.02, 1.8]},
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitHazard"]},
                        {"type": "ScrollTexture", "speed": 0.5 + 0.25 * index}]},
        block("BeltRollerSouth_%d" % index, [0, 0.03, z - 0.95], [9.6, 0.06, 0.1], "KitMetalDark", collider=False),
        block("BeltRollerNorth_%d" % index, [0, 0.03, z + 0.95], [9.6, 0.06, 0.1], "KitMetalDark", collider=False),
    ]


def triggers():
    """The story triggers: the warning halfway, the far end that opens the last door."""
    return [
        {"name": "Warning_33", "transform": {"position": [0, 1.5, 8.0]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [9.6, 3, 1.0]},
                        {"type": "Trailer"},
                        {"type": "CheckTrigger",
                         "onTrigger": [call("@Decor_33/Warning_33:Trailer", "PlayDontDoIt"),
                                       show("@Decor_33/Shape_33")]}]},
        {"name": "Near_33", "transform": {"position": [0, 1.5, 13.6]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [9.6, 3, 1.0]},
                        {"type": "CheckTrigger", "onTrigger": [hide("@Decor_33/Shape_33")]}]},
        {"name": "HallEnd_33", "transform": {"position": [0, 1.5, 16.2]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [9.6, 3, 1.2]},
                        {"type": "CheckTrigger", "onTrigger": [call("@Mission_33:Mission", "SetProcessMission")]}]},
    ]


def scenery():
    return [
        piece("Conveyor", "ConveyorWest", [-3.0, 0, 1.2], facing="north"),
        piece("BoxStack", "BoxesEast", [4.0, 0, 1.0], facing="west"),
        piece("PipeRun", "PipesWest", [-4.75, 3.2, 9], facing="east"),
        piece("PipeRun", "PipesEast", [4.75, 3.2, 9], facing="west"),
        piece("Mural", "MuralEast", [4.8, 0.8, 15], facing="west"),
        piece("LampStrip", "StripDoor33", [2.5, 0, LENGTH - 0.22], facing="south"),
        piece("SignArrow", "SignExit_33", [0, 3.3, LENGTH - 0.22], facing="south"),
        # The shape past the last belt, shown by the warning.
        dict(piece("CreaturePlush", "Shape_33", [2.8, 0, 14.4], facing="south"), active=False),
    ]


def decor():
    belts = [part for i, z in enumerate(BELTS) for part in belt(i, z)]
    return {"name": "Decor_33", "children": box_room("", -5, 5, 0, LENGTH, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                      floor_material="KitFloorConcrete",
                                                      wall_material="KitWallPaintPink") + belts + scenery() +
            triggers() + [
        door("BackDoor_33", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_33", LENGTH, -1.5, 1.5, -1),
        lamp("LampSouth", [0, 3.4, 4], intensity=0.8),
        lamp("LampNorth", [0, 3.4, 14], intensity=0.6, light_range=6),
    ]}


ROOM = Room(
    "ConveyorHall", 33,
    [mission(33, [0, 1.5, 1.6], [9.6, 3, 2.8], [], [("m33_cross", -1), ("m33_last_door", -1)],
             on_complete=[open_door("@Decor_33/Door_33"), call("@Mission_33:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, LENGTH], back_door="Decor_33/BackDoor_33", footprint=(-5, 5, 0, LENGTH),
    comment="The conveyor hall (mission 33): across the belts to the last door.")
