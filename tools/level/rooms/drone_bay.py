"""Mission 2, the drone bay: 12 x 12; the drone waits on a shelf by the west wall, and the HUD
teaches calling it once it is taken."""

from kit import Room, box_room, door, lamp, mission, hide, show, place


def decor():
    return {"name": "Decor_2", "children": box_room("", -6, 6, 0, 12, south=[(-2, 2)], north=[(-1.5, 1.5)]) + [
        door("BackDoor_2", 0, -2, 2, +1, closed=False),
        door("Wall_2", 12, -1.5, 1.5, -1, closed=True),
        place("Crate", "DroneShelf", [-5.2, 0.725, 6], [1.2, 1.45, 1.6]),
        lamp("Lamp", [0, 3.4, 6]),
    ]}


# The drone belongs to the whole level once taken, so it stands outside the bay's decor: the bay
# going dark must not take it along.
ROOM = Room(
    "DroneBay", 2,
    # The drone shows on entry too, so an attempt restored here finds it without the card.
    [mission(2, [0, 1.5, 2.5], [11.6, 3, 4], ["@Drone"],
             [("m2_take_drone", 2), ("m2_go_on", -1)], on_trigger=[show("@Drone")],
             on_complete=[hide("@Decor_2/Wall_2")]),
     decor(),
     place("Drone", "Drone", [-5.2, 1.575, 6])],
    exit=[0, 0, 12], back_door="Decor_2/BackDoor_2", footprint=(-6, 6, 0, 12),
    comment="The drone bay (mission 2): the drone on its shelf.")
