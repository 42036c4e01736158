"""Mission 16, the storage: 10 x 14. The hammer lies on a crate by the entrance. A barrier of
stacked crates shuts off the room's north half from wall to wall, a pile of boxes stands before
the way on, and the way on itself is boarded up: the hammer smashes the barrier and the pile, and
two hits knock the boards off the opening. A toy lies in the corner behind the fence: with the two
the first gate leaves and the cage hall's two, it makes the second gate's five."""

from kit import Room, box_room, call, door, lamp, mission, piece, place, toy

BARRIER_Z = 7.0
PILE_Z = 12.4


def piece_at(name, position, size, material="KitWood"):
    """A piece of a breakable: lying still, out of the crosshair's sight, until it breaks."""
    return {"name": name, "layer": "Ignore Raycast", "transform": {"position": position, "scale": size},
            "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": [material]},
                           {"type": "BoxCollider", "isTrigger": True},
                           {"type": "Rigidbody", "useGravity": False}]}


def barrier():
    """A fence of rotten slats nailed across the room from wall to wall, too high to climb; the
    hammer brings it down in pieces that lie flat enough to walk over."""
    slats = [piece_at("Slat_%d_%d" % (row, i), [-4.2 + 1.2 * i, 0.6 + 0.9 * row, 0], [1.15, 0.16, 0.05])
             for row in range(3) for i in range(8)]
    posts = [piece_at("Post_%d" % i, [x, 1.2, 0.06], [0.1, 2.4, 0.05]) for i, x in enumerate([-2.4, 0.0, 2.4])]
    return {"name": "Barrier_16", "tag": "Plenty", "transform": {"position": [0, 0, BARRIER_Z]},
            "components": [{"type": "BoxCollider", "size": [9.6, 2.6, 0.4], "center": [0, 1.3, 0]},
                           {"type": "Plenty", "minRange": 60, "maxRange": 120, "explosionForce": 3}],
            "children": slats + posts}


def pile():
    """A pile of cardboard boxes before the boarded opening; smashed, it is gone 2 s later."""
    boxes = [piece_at("Box_%d" % i, position, [0.7, 0.7, 0.7], "KitCardboard")
             for i, position in enumerate([[-0.45, 0.35, 0], [0.45, 0.35, 0.05], [0, 1.05, 0], [-0.4, 1.75, 0.05],
                                           [0.4, 1.75, -0.05]])]
    return {"name": "BoxPile_16", "tag": "Plenty", "transform": {"position": [0, 0, PILE_Z]},
            "components": [{"type": "BoxCollider", "size": [1.8, 2.2, 1.0], "center": [0, 1.1, 0]},
                           {"type": "BoxBroken", "minRange": 30, "maxRange": 70, "explosionForce": 2,
                            "deactive": ["@Decor_16/ArrowBehindPile"]}],
            "children": boxes}


def planks():
    """Two big boards nailed over the way on; the opening lets the player through once both are off."""
    def board(name, y, tilt):
        return {"name": name, "transform": {"position": [0, y, 0], "rotation": [0, 0, tilt], "scale": [3.1, 1.9, 0.1]},
                "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitWood"]},
                               {"type": "Rigidbody", "useGravity": False}]}
    return {"name": "Planks_16", "transform": {"position": [0, 2.0, 13.85]},
            "components": [{"type": "BoxCollider", "size": [3, 4, 0.3]},
                           {"type": "Plank", "plankObj": "@Decor_16/Planks_16/BoardTop",
                            "plankObj2": "@Decor_16/Planks_16/BoardBottom", "IsCheckHammer": True}],
            "children": [board("BoardTop", 0.95, 3), board("BoardBottom", -0.95, -2)]}


def scenery():
    return [
        piece("ShelfStocked", "ShelfWest", [-4.5, 0, 3], facing="east"),
        piece("ShelfStocked", "ShelfEast", [4.5, 0, 10.5], facing="west"),
        piece("BoxStack", "BoxesSouth", [-3.8, 0, 0.8], facing="north"),
        piece("Pallet", "Pallet", [-3.2, 0, 10.8]),
        piece("BoxOpen", "BoxOpen", [-3.2, 0.15, 10.8], facing="east"),
        piece("Barrel", "Barrel", [4.2, 0, 1.0]),
        piece("SignArrow", "SignExit_16", [0, 3.3, 13.78], facing="south"),
        dict(piece("LampStrip", "ArrowBehindPile", [0, 0, 13.7], facing="south")),
    ]


def decor():
    return {"name": "Decor_16", "children": box_room("", -5, 5, 0, 14, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                      floor_material="KitFloorConcrete",
                                                      wall_material="KitWallPaintCream") + scenery() + [
        door("BackDoor_16", 0, -1.5, 1.5, +1, closed=False),
        place("Crate", "HammerCrate_16", [3.0, 0.4, 3.0], [0.8, 0.8, 0.8]),
        {"name": "Hammer_16", "transform": {"position": [3.0, 0.95, 3.0]},
         "components": [{"type": "BoxCollider", "size": [0.7, 0.3, 0.4]},
                        {"type": "Item", "nameItem": "hammer", "OnPickUp": []}],
         "children": [{"prefab": "prefabs/kit/Hammer.json", "name": "Model", "transform": {"rotation": [0, 0, 90]}}]},
        barrier(),
        pile(),
        planks(),
        toy(9, "Toy_StorageNorthWest", [-4.35, 0, 13.35], facing="south"),
        lamp("LampSouth", [0, 3.4, 3.5], intensity=0.9),
        lamp("LampNorth", [0, 3.4, 10.5], intensity=0.8),
    ]}


ROOM = Room(
    "Storage", 16,
    [mission(16, [0, 1.5, 2], [9.6, 3, 3.6], ["@Decor_16/Hammer_16"],
             [("m16_take_hammer", 6), ("m16_smash", -1)],
             on_complete=[call("@Mission_16:Mission", "NextTutorial")]),
     decor()],
    exit=[0, 0, 14], back_door="Decor_16/BackDoor_16", footprint=(-5, 5, 0, 14),
    comment="The storage (mission 16): the hammer smashes a barrier, a pile of boxes and the boards.")
