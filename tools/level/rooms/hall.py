"""Mission 0, the entrance hall: 12 x 12, entered from the vestibule in the south where every
attempt starts, the way on through a door in its north wall. The player learns to walk and look
and picks up the drone's remote from a crate in the far corner."""

from kit import Room, block, box_room, door, lamp, mission, hide, place


def decor():
    return {"name": "Decor_0", "children": box_room("", -6, 6, -6, 6, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)]) + [
        door("Wall_0", 6, -1.5, 1.5, -1, closed=True),
        block("ToyShelf", [-4.5, 0.6, 1], [1.2, 1.2, 3], "LevelToy", ground=True),
        # The remote lies on a crate in the far corner, level with the player's reach.
        place("Crate", "RemoteCrate", [5.2, 0.4, 5.2], [0.8, 0.8, 0.8]),
        place("Remote", "Remote", [4.9, 0.95, 5.4]),
        lamp("Lamp", [0, 3.4, 0]),
    ]}


def vestibule():
    """A short entrance south of the hall. It belongs to no mission (no window switches it off), so
    a fresh attempt never starts inside a mission volume."""
    return {"name": "Vestibule", "children": box_room("", -1.5, 1.5, -10, -6, north=None) + [
        lamp("Lamp", [0, 3.2, -8], intensity=0.6, light_range=5),
    ]}


ROOM = Room(
    "Hall", 0,
    [mission(0, [0, 1.5, 0], [11.6, 3, 11.6], ["@Decor_0/Remote"],
             [("m0_find_remote", 0), ("m0_go_on", -1)], on_complete=[hide("@Decor_0/Wall_0")]),
     decor(), vestibule()],
    exit=[0, 0, 6], footprint=(-6, 6, -10, 6),
    comment="The entrance hall (mission 0) and the vestibule where every attempt starts.")

# Where the player's body starts a fresh attempt, in the hall's coordinates.
START = [0, 1, -8]
