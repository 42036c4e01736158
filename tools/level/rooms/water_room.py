"""Mission 18, the water room: 14 x 18, a flooded tank crossed by a railed jetty from the entrance
(south) towards the shutter in the north wall. Walking to the end of the jetty brings up the fishing
panel; four octopuses caught, the panel closes, the octopus that has been surfacing around the jetty
rises and smashes the crates that block the rest of it, and the shutter opens. The room plays the
water ambience, with its splashes, while the player is inside."""

from kit import (WALL_HEIGHT, Room, block, call, ceiling, door, floor, hide, lamp, mission, open_door, piece,
                 shutter, show, wall_x, wall_z)

X0, X1, Z0, Z1 = -7, 7, 0, 18
# The tank between the two walkways, and the jetty across it.
POOL_Z0, POOL_Z1 = 3, 13
JETTY = 1.25  # half its width
WATER_Y = -0.35
POOL_BOTTOM = -3.4
# The octopus hides under the water and rises by RISE at each surfacing; the first spot is where it
# waits at the start, beside the end of the jetty.
OCTOPUS_SPOTS = [[3.4, -3.0, 9.5], [-3.4, -3.0, 7.5], [3.6, -3.0, 5.2], [-3.8, -3.0, 11.2], [4.6, -3.0, 11.6]]
RISE = 2.4


def rail(name, start, end):
    """A railing from start to end (x, z) along one axis: posts and two bars to look at, and an
    invisible block as high as the top bar that stops the player without hiding the water."""
    (x0, z0), (x1, z1) = start, end
    length = abs(x1 - x0) + abs(z1 - z0)
    along_x = abs(x1 - x0) > abs(z1 - z0)
    centre = [(x0 + x1) / 2, 0, (z0 + z1) / 2]

    def bar(bar_name, y, height):
        size = [length, height, 0.05] if along_x else [0.05, height, length]
        return block(bar_name, [centre[0], y, centre[2]], size, "KitMetal", collider=False)

    posts = int(length // 2) + 1
    parts = [bar("Top", 1.05, 0.06), bar("Mid", 0.55, 0.04)]
    for i in range(posts):
        t = i / (posts - 1) if posts > 1 else 0.5
        parts.append(block("Post_%d" % i, [x0 + (x1 - x0) * t, 0.54, z0 + (z1 - z0) * t], [0.06, 1.08, 0.06],
                           "KitMetalDark", collider=False))
    guard = {"name": "Guard", "transform": {"position": [centre[0], 0.6, centre[2]],
                                             "scale": [length, 1.2, 0.1] if along_x else [0.1, 1.2, length]},
             "components": [{"type": "BoxCollider"}]}
    return {"name": name, "children": [guard] + parts}


def tank():
    """The walkways, the jetty, the water and the tank's walls and bottom below them."""
    pool_w = [X0, -JETTY]
    pool_e = [JETTY, X1]
    parts = [
        floor("FloorSouth", X0, X1, Z0, POOL_Z0, "KitFloorConcrete"),
        floor("FloorNorth", X0, X1, POOL_Z1, Z1, "KitFloorConcrete"),
        floor("Jetty", -JETTY, JETTY, POOL_Z0, POOL_Z1, "KitFloorGrate"),
        block("TankBottom", [0, POOL_BOTTOM - 0.1, (POOL_Z0 + POOL_Z1) / 2], [X1 - X0, 0.2, POOL_Z1 - POOL_Z0],
              "KitFloorConcrete", ground=True),
        block("Water", [0, WATER_Y, (POOL_Z0 + POOL_Z1) / 2], [X1 - X0, 0.04, POOL_Z1 - POOL_Z0], "LevelWater",
              collider=False),
    ]
    depth = -POOL_BOTTOM
    for side, (a, b) in (("West", pool_w), ("East", pool_e)):
        for name, z in (("South", POOL_Z0), ("North", POOL_Z1)):
            parts.append(block("TankWall%s%s" % (name, side), [(a + b) / 2, -depth / 2, z], [b - a, depth, 0.2],
                               "KitWallConcrete"))
            # Rails along the walkways' edges keep the player out of the water.
            inside = z + (0.1 if name == "South" else -0.1)
            parts.append(rail("Rail%s%s" % (name, side), [a, inside], [b, inside]))
    for name, x in (("West", -JETTY), ("East", JETTY)):
        parts.append(block("JettyPier%s" % name, [x, -depth / 2, (POOL_Z0 + POOL_Z1) / 2],
                           [0.2, depth, POOL_Z1 - POOL_Z0], "KitWood"))
        parts.append(rail("JettyRail%s" % name, [x, POOL_Z0], [x, POOL_Z1]))
    for name, x in (("West", X0 + 0.1), ("East", X1 - 0.1)):
        parts.append(block("TankSide%s" % name, [x, -depth / 2, (POOL_Z0 + POOL_Z1) / 2],
                           [0.2, depth, POOL_Z1 - POOL_Z0], "KitWallConcrete"))
    return parts


def walls():
    return (wall_z("WallSouth", Z0, +1, X0, X1, [(-1.5, 1.5)], "KitWallPaintBlue")
            + wall_z("WallNorth", Z1, -1, X0, X1, [(-1.5, 1.5)], "KitWallPaintBlue")
            + wall_x("WallWest", X0, +1, Z0, Z1, (), "KitWallPaintBlue")
            + wall_x("WallEast", X1, -1, Z0, Z1, (), "KitWallPaintBlue")
            + [ceiling("Ceiling", X0, X1, Z0, Z1)])


def scenery():
    """A pump hall left to flood: drums and pallets on the walkways, pipes along the walls."""
    return [
        piece("PipeRun", "PipesWest", [-6.75, 3.1, 9], facing="east"),
        piece("PipeRun", "PipesEast", [6.75, 3.1, 9], facing="west"),
        piece("Barrel", "BarrelSouthWest", [-6.2, 0, 0.9], facing="north"),
        piece("Barrel", "BarrelSouthWest2", [-5.3, 0, 1.1], facing="north"),
        piece("Pallet", "PalletSouthEast", [5.4, 0, 1.4], facing="north"),
        piece("BoxStack", "BoxesNorthEast", [5.6, 0, 16.6], facing="south"),
        piece("Barrel", "BarrelNorthWest", [-6.1, 0, 17.0], facing="south"),
        piece("LampStrip", "StripDoorLeft", [-2.6, 0, 17.78], facing="south"),
        piece("LampStrip", "StripDoorRight", [2.6, 0, 17.78], facing="south"),
        piece("SignArrow", "SignDoor", [0, 2.7, 17.78], facing="south"),
    ]


def barrier():
    """Crates piled across the jetty's far end: their box stops the player until the octopus smashes
    them, and the debris is gone 2 s later. Not a hammer's target: only the octopus breaks them."""
    crates = [([-0.6, 0.45, 0], 0.9), ([0.45, 0.4, 0.1], 0.8), ([-0.1, 1.15, 0.05], 0.6), ([0.7, 1.05, -0.1], 0.5)]
    pieces = [{"name": "Crate_%d" % i, "layer": "Ignore Raycast",
               "transform": {"position": position, "scale": [size, size, size]},
               "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitWood"]},
                              {"type": "BoxCollider", "isTrigger": True},
                              {"type": "Rigidbody", "useGravity": False}]}
              for i, (position, size) in enumerate(crates)]
    return [{"name": "Crates_18", "transform": {"position": [0, 0, 11.9]},
             "components": [{"type": "BoxCollider", "size": [2 * JETTY, 3, 1.0], "center": [0, 1.5, 0]},
                            {"type": "BoxBroken", "minRange": 250, "maxRange": 400, "explosionForce": 3}],
             "children": pieces}]


def octopus():
    """The octopus under the water by the jetty's end; its model turned to face along its +z, which
    is where it looks when it turns to the player."""
    return {"name": "Octopus", "transform": {"position": OCTOPUS_SPOTS[0]},
            "components": [{"type": "Octopus", "obj": "@Decor_18/Crates_18:BoxBroken",
                            "animator": "@Decor_18/Octopus/Model:Animator",
                            "idle": "clips/kit/octopus_idle.json", "swim": "clips/kit/octopus_walk.json",
                            "attack": "clips/kit/octopus_attack.json", "locals": OCTOPUS_SPOTS,
                            "yIncrease": RISE}],
            "children": [{"prefab": "prefabs/kit/Octopus.json", "name": "Model",
                          "transform": {"rotation": [0, 180, 0], "scale": [1.5, 1.5, 1.5]}}]}


def fishing_spot():
    """The end of the jetty: stepping onto it brings the fishing panel up (again after closing it)."""
    return {"name": "FishingSpot", "transform": {"position": [0, 1.5, 10.2]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2 * JETTY, 3, 1.6]},
                           {"type": "CheckTrigger", "onTrigger": [show("@FishingPanel")]}]}


def decor():
    return {"name": "Decor_18", "children": walls() + tank() + scenery() + barrier() + [
        door("BackDoor_18", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_18", Z1, -1.5, 1.5, -1),
        octopus(),
        fishing_spot(),
        # The room's water ambience while the player is inside, a splash every few seconds.
        {"name": "WaterSound", "transform": {"position": [0, WALL_HEIGHT / 2, (Z0 + Z1) / 2]},
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [X1 - X0 - 0.4, WALL_HEIGHT, Z1 - Z0 - 0.4]},
                        {"type": "PlaySoundBG", "room": "water", "loopWater": True}]},
        lamp("LampJetty", [0, 3.4, 9], color="#9FD8FF", intensity=1.3, light_range=10),
        lamp("LampSouth", [0, 3.4, 1.5], intensity=0.9),
        lamp("LampNorth", [0, 3.4, 16], intensity=1.0),
    ]}


def panel():
    """The fishing panel: four catches close it, set the octopus on the crates and complete the
    mission."""
    return {"prefab": "prefabs/ui/FishingPanel.json", "name": "FishingPanel", "active": False,
            "overrides": {"main/track/marker:Fishing": {"onComplete": [
                hide("@FishingPanel"),
                hide("@Decor_18/FishingSpot"),
                call("@Decor_18/Octopus:Octopus", "Atttack"),
                call("@Mission_18:Mission", "SetProcessMission"),
            ]}}}


ROOM = Room(
    "WaterRoom", 18,
    [mission(18, [0, 1.5, 1.4], [13.6, 3, 2.4], [], [("m18_fish", -1), ("m18_go_on", -1)],
             on_complete=[open_door("@Decor_18/Door_18"), call("@Mission_18:Mission", "NextTutorial")], steps=1),
     decor(),
     panel()],
    exit=[0, 0, Z1], back_door="Decor_18/BackDoor_18", footprint=(X0, X1, Z0, Z1),
    comment="The water room (mission 18): fishing on the jetty while the octopus surfaces.")
