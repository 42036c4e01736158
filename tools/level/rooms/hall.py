"""Mission 0, the entrance hall: 12 x 12, entered from the vestibule in the south where every
attempt starts, the way on through a door in its north wall. The player learns to walk and look
and picks up the drone's remote from a crate in the far corner."""

from kit import Room, block, box_room, lamp, mission, open_door, piece, place, shutter, toy


def scenery():
    """The dispatch hall of a toy factory gone quiet: stock left on shelves and in boxes, murals of
    smiling toys peeling off the walls. Nothing solid stands along the north wall or before the
    door, where the way goes."""
    return [
        piece("Mural", "MuralSouthWest", [-3.6, 0.8, -5.8], facing="north"),
        piece("Mural", "MuralWest", [-5.8, 0.8, -2.5], facing="east"),
        piece("ShelfStocked", "ShelfEast", [5.5, 0, -2.5], facing="west"),
        piece("BoxStack", "BoxesSouthEast", [4.6, 0, -5.2], facing="north"),
        piece("Crate", "CrateSouthWest", [-5.1, 0, -5.1], facing="north"),
        piece("CrateSmall", "CrateSouthWestTop", [-5.0, 1.0, -5.0], facing="east"),
        piece("BoxOpen", "BoxByShelf", [-4.4, 0, -1.6], facing="east"),
        piece("PipeRun", "Pipes", [-5.75, 3.1, 0], facing="east"),
        piece("LampStrip", "StripDoorLeft", [-2.6, 0, 5.78], facing="south"),
        piece("LampStrip", "StripDoorRight", [2.6, 0, 5.78], facing="south"),
        piece("SignArrow", "SignDoor", [0, 2.7, 5.78], facing="south", overrides=None),
        piece("ToyBear", "BearOnShelf", [-4.5, 1.2, 0.3], facing="east"),
        piece("ToyRocket", "RocketOnShelf", [-4.5, 1.2, 1.6], facing="east"),
    ]


def decor():
    return {"name": "Decor_0", "children": box_room("", -6, 6, -6, 6, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                     floor_material="KitFloorTiles",
                                                     wall_material="KitWallPaintCream") + [
        shutter("Door_0", 6, -1.5, 1.5, -1),
        block("ToyShelf", [-4.5, 0.6, 1], [1.2, 1.2, 3], "KitWood", ground=True),
        # The remote lies on a crate in the far corner, level with the player's reach.
        place("Crate", "RemoteCrate", [5.2, 0.4, 5.2], [0.8, 0.8, 0.8]),
        place("Remote", "Remote", [4.9, 0.95, 5.4]),
        lamp("Lamp", [0, 3.4, 0]),
        # A toy in the far corner from the remote, towards the first item gate's five.
        toy(3, "Toy_Hall", [-5.3, 0, 5.3], facing="east"),
    ] + scenery()}


def vestibule():
    """A short entrance south of the hall. It belongs to no mission (no window switches it off), so
    a fresh attempt never starts inside a mission volume."""
    return {"name": "Vestibule", "children": box_room("", -1.5, 1.5, -10, -6, north=None) + [
        lamp("Lamp", [0, 3.2, -8], intensity=0.6, light_range=5),
        piece("Barrel", "Barrel", [1.0, 0, -9.5]),
    ]}


ROOM = Room(
    "Hall", 0,
    [mission(0, [0, 1.5, 0], [11.6, 3, 11.6], ["@Decor_0/Remote"],
             [("m0_find_remote", 0), ("m0_go_on", -1)], on_complete=[open_door("@Decor_0/Door_0")]),
     decor(), vestibule()],
    exit=[0, 0, 6], footprint=(-6, 6, -10, 6),
    comment="The entrance hall (mission 0) and the vestibule where every attempt starts.")

# Where the player's body starts a fresh attempt, in the hall's coordinates.
START = [0, 1, -8]
