"""Mission 2, the drone bay: 12 x 12; the drone waits on a shelf by the west wall, and the HUD
teaches calling it once it is taken."""

from kit import Room, box_room, door, lamp, mission, open_door, piece, show, place, shutter, toy


def scenery():
    """A loading bay: a press in the south-east corner, a conveyor stopped along the north wall,
    barrels and stock by the south wall. The way from the door to the far east corner and the view
    from there to the drone's shelf stay open."""
    return [
        piece("MachinePress", "Press", [4.8, 0, 2.2], facing="west"),
        piece("Conveyor", "Conveyor", [-3.5, 0, 11.2], facing="south"),
        piece("Barrel", "BarrelA", [-5.2, 0, 1.0]),
        piece("Barrel", "BarrelB", [-4.4, 0, 0.9]),
        piece("ShelfStocked", "ShelfSouth", [-3.4, 0, 0.45], facing="north"),
        piece("Pallet", "Pallet", [3.2, 0, 0.8]),
        piece("BoxStack", "PalletBoxes", [3.0, 0.15, 0.8], facing="north"),
        piece("Mural", "MuralNorth", [3.6, 0.8, 11.8], facing="south"),
        piece("LampStrip", "StripDoor", [-2.8, 0, 11.78], facing="south"),
    ]


def decor():
    return {"name": "Decor_2", "children": box_room("", -6, 6, 0, 12, south=[(-2, 2)], north=[(-1.5, 1.5)],
                                                     wall_material="KitWallPaintBlue") + scenery() + [
        door("BackDoor_2", 0, -2, 2, +1, closed=False),
        shutter("Door_2", 12, -1.5, 1.5, -1),
        place("Crate", "DroneShelf", [-5.2, 0.725, 6], [1.2, 1.45, 1.6]),
        lamp("Lamp", [0, 3.4, 6]),
        # A toy in the far east corner, towards the first item gate's five.
        toy(4, "Toy_Bay", [5.3, 0, 11.3], facing="west"),
    ]}


# The drone belongs to the whole level once taken, so it stands outside the bay's decor: the bay
# going dark must not take it along.
ROOM = Room(
    "DroneBay", 2,
    # The drone shows on entry too, so an attempt restored here finds it without the card.
    [mission(2, [0, 1.5, 2.5], [11.6, 3, 4], ["@Drone"],
             [("m2_take_drone", 2), ("m2_go_on", -1)], on_trigger=[show("@Drone")],
             on_complete=[open_door("@Decor_2/Door_2")]),
     decor(),
     place("Drone", "Drone", [-5.2, 1.575, 6])],
    exit=[0, 0, 12], back_door="Decor_2/BackDoor_2", footprint=(-6, 6, 0, 12),
    # Built again by the drone factory's machine, the drone flies out onto the pad before it.
    wiring=lambda refs: {"Drone:Drone": {"posOnDrone": "@DroneFactory/Decor_26/DronePad_26"}},
    comment="The drone bay (mission 2): the drone on its shelf.")
