"""Mission 4, the toy gallery: 10 x 12, stock of unsold toys along its walls. Toys lie in its four
corners; the way on is a shutter behind the first item gate, which takes 5 toys. With the gallery's
four and the high gallery's one behind, an attempt restored here pays without a video."""

from kit import Room, box_room, call, door, lamp, mission, open_door, piece, place, shutter, toy

GATE = "Decor_4/Gate_0"


def scenery():
    """A showroom of the factory's toys: stocked shelves and open boxes along the side walls, murals
    over them. The corners, where the toys lie, and the middle, the way to the gate, stay clear."""
    return [
        piece("ShelfStocked", "ShelfWest", [-4.5, 0, 4.5], facing="east"),
        piece("ShelfStocked", "ShelfEast", [4.5, 0, 7.5], facing="west"),
        piece("BoxOpen", "BoxWest", [-4.4, 0, 8.0], facing="east"),
        piece("BoxOpen", "BoxEast", [4.4, 0, 4.2], facing="west"),
        piece("Mural", "MuralWest", [-4.8, 0.8, 7.5], facing="east"),
        piece("Mural", "MuralEast", [4.8, 0.8, 3.8], facing="west"),
        piece("LampStrip", "StripGate", [-2.6, 0, 11.78], facing="south"),
    ]


def toys():
    """One toy in each corner, at the foot of the walls."""
    return [
        toy(1, "Toy_SouthWest", [-4.35, 0, 0.65], facing="east"),
        toy(2, "Toy_SouthEast", [4.35, 0, 0.65], facing="west"),
        toy(5, "Toy_NorthWest", [-4.35, 0, 11.3], facing="south"),
        toy(7, "Toy_NorthEast", [4.35, 0, 11.3], facing="south"),
    ]


def decor():
    return {"name": "Decor_4", "children": box_room("", -5, 5, 0, 12, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                     floor_material="KitFloorTiles",
                                                     wall_material="KitWallPaintPink") + scenery() + toys() + [
        door("BackDoor_4", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_4", 12, -1.5, 1.5, -1),
        place("ToyGate", "Gate_0", [0, 1.5, 11.8],
              overrides={":DoorNeedItem": {"onOpen": [open_door("@Decor_4/Door_4"),
                                                      call("@Mission_4:Mission", "SetProcessMission")]}}),
        lamp("LampSouth", [0, 3.4, 2.5], intensity=0.9),
        lamp("LampNorth", [0, 3.4, 9.5], intensity=1.0),
    ]}


def wiring(refs):
    # An attempt restored here finds the high gallery's shutter closed again: entering opens it,
    # so the toy in the gallery's corner can be fetched.
    return {"Mission_4:Mission": {"onTrigger": [open_door("@HighGallery/Decor_3/Door_3")]}}


ROOM = Room(
    "ToyGallery", 4,
    [mission(4, [0, 1.5, 2], [9.6, 3, 3.6], [], [("m4_find_toys", -1), ("m4_go_on", -1)],
             on_complete=[call("@Mission_4:Mission", "NextTutorial")], steps=1),
     decor()],
    exit=[0, 0, 12], back_door="Decor_4/BackDoor_4", footprint=(-5, 5, 0, 12), gates=[GATE],
    wiring=wiring,
    comment="The toy gallery (mission 4): toys in the corners pay the first item gate.")
