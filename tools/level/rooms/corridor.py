"""Mission 1, the play school corridor: 4 wide and 16 long, ending in a cross. The blue card lies
in the west arm's far corner, a creature waits in the east arm, the drone bay lies ahead behind a
shutter that the card opens at its reader."""

from kit import Room, box_room, call, door, hide, lamp, mission, piece, place, shutter, show


def scenery():
    """A play school's corridor: pink walls with murals, toys dropped along the east wall (drawn
    only, nothing to trip on), a faint green strip at the foot of the west wall leading on."""
    toys = ["ToyDuck", "ToyBall", "ToyCar", "ToyFrog", "ToyTop", "ToyRabbit"]
    return [
        piece("Mural", "MuralEast", [1.8, 0.8, 6], facing="west"),
        piece("Mural", "MuralCross", [-4.4, 0.8, 19.8], facing="south"),  # clear of the card reader
        piece("LampStrip", "StripWest", [-1.78, 0, 9], facing="east"),
        piece("LampStrip", "StripWestFar", [-1.78, 0, 13], facing="east"),
        piece("PipeRun", "Pipes", [1.75, 3.2, 12], facing="west"),
    ] + [piece(toy, toy, [1.5 - 0.15 * (i % 2), 0, 2.5 + i * 2.1], facing=["west", "south", "north"][i % 3])
         for i, toy in enumerate(toys)]


# Metres a second: well under the player's run.
CREATURE_SPEED = 2.5


def watch(name, position, size, events, active=True):
    """A volume that runs `events` when the player walks into it."""
    volume = {"name": name, "transform": {"position": position},
              "components": [{"type": "BoxCollider", "isTrigger": True, "size": size},
                             {"type": "CheckTrigger", "onTrigger": events}]}
    if not active:
        volume["active"] = False
    return volume


def creature_route(origin):
    """Back into the east arm's corner and on through its east wall, out of sight, in world space."""
    return [[origin[0] + x, origin[1] + 1, origin[2] + z] for x, z in [(5.0, 18.9), (7.5, 18.9)]]


def decor():
    corridor = box_room("", -2, 2, 0, 16, south=[(-1.5, 1.5)], north=None, floor_material="KitFloorTiles",
                        wall_material="KitWallPaintPink")
    cross = box_room("Cross", -6, 6, 16, 20, south=[(-2, 2)], north=[(-2, 2)], floor_material="KitFloorTiles",
                     wall_material="KitWallPaintPink")
    return {"name": "Decor_1", "children": corridor + cross + scenery() + [
        door("BackDoor_1", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_1", 20, -2, 2, -1),
        # The blue card's reader beside the door opens it; it hangs at eye height west of the door,
        # away from the creature, so the player presses it looking straight ahead.
        place("CardReader", "CardReader", [-2.7, 1.6, 19.8],
              overrides={":ButtonDown": {"ObjectOfThisButton": "@Decor_1/Door_1"}}),
        lamp("LampNear", [0, 3.4, 4], intensity=0.9),
        lamp("LampCross", [0, 3.4, 18], intensity=0.9),
        # The creature waits in the east arm's corner. Stepping into the arm sets it on the player,
        # slower than the player runs; a player who turns back and leaves the arm sees it give up
        # and walk off through the dark, out of the room.
        place("Creature", "Creature", [5.0, 1, 18.9], overrides={":Enemy": {"chaseSpeed": CREATURE_SPEED}}),
        watch("CreatureWake", [4.25, 1.5, 18], [3.5, 3, 3.6], [call("@Decor_1/Creature:Enemy", "ChasePlayer"),
                                                             hide("@Decor_1/CreatureWake"),
                                                             show("@Decor_1/CreatureLeave")]),
        watch("CreatureLeave", [-2.5, 1.5, 18], [7, 3, 3.6], [call("@Decor_1/Creature:Enemy", "Escape"),
                                                            hide("@Decor_1/CreatureLeave")], active=False),
        place("KeyCard", "BlueCard", [-5.45, 0.95, 19.45]),
    ]}


ROOM = Room(
    "Corridor", 1,
    [mission(1, [0, 1.5, 3], [3.8, 3, 4], ["@Decor_1/BlueCard"],
             [("m1_find_card", 1), ("m1_go_on", -1)]),
     decor()],
    exit=[0, 0, 20], back_door="Decor_1/BackDoor_1", footprint=(-6, 6, 0, 20),
    # The creature kills whoever touches it and walks off its route, and the blue card reveals the
    # drone.
    wiring=lambda refs: {"Decor_1/Creature:Enemy": {"player": refs["player"], "path": creature_route(refs["origin"])},
                         "Decor_1/BlueCard:Item": {"OnPickUp": [show(refs["drone"])]}},
    comment="The play school corridor (mission 1): the blue card and a creature that kills.")
