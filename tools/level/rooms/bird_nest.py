"""Mission 21, the bird nest: 10 x 14, a big egg-eating bird on its nest in the north-west corner.
Its five eggs lie about the room; once all are taken, each use of the bird with the hand button
feeds it one (the egg shrinks away in its beak), and the use after the last makes its eyes flash red
and shows the gold card beside the nest. The gold card reader by the north door opens the way."""

from kit import Room, block, box_room, call, door, lamp, mission, piece, place, shutter

EGGS = [("Egg21_1", [3.8, 0, 2.5]), ("Egg21_2", [-4.0, 0, 4.0]), ("Egg21_3", [3.6, 0, 11.5]),
        ("Egg21_4", [1.0, 0, 7.0]), ("Egg21_5", [1.2, 0, 12.8])]
NEST = [-2.8, 0, 9.8]


def nest():
    """The bird on its nest, used with the hand button; the egg it is fed shows at its beak."""
    return {"name": "NestBird", "transform": {"position": NEST, "rotation": [0, 140, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.8, 2.0, 1.8], "center": [0, 1.0, 0]},
                           {"type": "Bird", "card": "@Decor_21/GoldCard",
                            "egges": "@Decor_21/NestBird/FedEgg",
                            "eyeBird": "@Decor_21/NestBird/Model/Body/EyeLeft:MeshRenderer",
                            "onComplete": [call("@Mission_21:Mission", "NextTutorial")]}],
            "children": [
                block("Nest", [0, 0.15, 0], [1.8, 0.3, 1.8], "KitWood", collider=False),
                {"prefab": "prefabs/kit/Bird.json", "name": "Model", "transform": {"position": [0, 0.25, 0],
                                                                                  "scale": [4, 4, 4]}},
                piece("Egg", "FedEgg", [0, 1.55, -1.05], scale=[3, 3, 3]),
            ]}


def scenery():
    return [
        piece("BoxStack", "Boxes", [4.0, 0, 6.5], facing="west"),
        piece("PipeRun", "Pipes", [4.75, 3.2, 9], facing="west"),
        piece("Mural", "Mural", [-4.8, 0.8, 5.0], facing="east"),
        piece("LampStrip", "StripDoor21", [-2.5, 0, 13.78], facing="south"),
        block("Straw", [-2.6, 0.01, 9.4], [3.4, 0.02, 3.0], "KitWood", collider=False),
    ]


def decor():
    room = box_room("", -5, 5, 0, 14, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)], floor_material="KitFloorTiles",
                    wall_material="KitWallPaintGreen")
    return {"name": "Decor_21", "children": room + scenery() + [
        door("BackDoor_21", 0, -1.5, 1.5, +1, closed=False),
        dict(shutter("Door_21", 14, -1.5, 1.5, -1),
             overrides={":SingleDoor": {"onComplete": [call("@Mission_21:Mission", "NextTutorial")]}}),
        nest(),
        place("Crate", "CardCrate21", [-0.8, 0.4, 9.6], [0.8, 0.8, 0.8]),
        place("KeyCardGold", "GoldCard", [-0.8, 0.95, 9.6]),
        place("CardReader", "GoldReader", [2.7, 1.6, 13.8],
              overrides={":ButtonDown": {"buttonColor": "gold", "ObjectOfThisButton": "@Decor_21/Door_21"}}),
        lamp("LampNear", [0, 3.4, 4], intensity=0.9),
        lamp("LampNest", [-2, 3.4, 10], intensity=1.0),
    ] + [place("Egg", name, position) for name, position in EGGS]}


ROOM = Room(
    "BirdNest", 21,
    [mission(21, [0, 1.5, 1.6], [9.6, 3, 2.8], ["@Decor_21/%s" % name for name, _ in EGGS],
             [("m21_find_eggs", 5), ("m21_feed_bird", -1), ("m21_gold_card", 3), ("m21_go_on", -1)]),
     decor()],
    exit=[0, 0, 14], back_door="Decor_21/BackDoor_21", footprint=(-5, 5, 0, 14),
    comment="The bird nest (mission 21): five eggs fed to the bird show the gold card, which opens the way.")
