"""Mission 17, the smelter: 12 x 12. The iron machine stands by the north-west corner: one press
starts it, and after its melt (3.3 lengths of its pour) an iron bar lies on its tray; pressed
again it only says the ore is used up. Two cabinets stand on the east wall: the button beside the
first opens its door on a gear; the second is locked until the melt is done. The iron bar and the
gear open the shutter on."""

from kit import Room, box_room, call, door, lamp, mission, open_door, piece, place, shutter

SMELTER = [-4.6, 1.0, 8.5]
CABINETS = [("CabinetA_17", 4.0), ("CabinetB_17", 8.0)]


def smelter():
    """The machine facing east: a furnace body, a crucible that tips to pour, the tray where the
    bar appears, a glow lit once it runs."""
    prefix = "@Decor_17/Smelter_17"
    return {"name": "Smelter_17", "transform": {"position": SMELTER},
            "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitRust"]},
                           {"type": "BoxCollider", "size": [1.6, 2.0, 2.0]},
                           {"type": "Animator", "clips": ["clips/smelter_idle.json", "clips/smelter_pour.json"]},
                           {"type": "MachineIron", "animator": "%s:Animator" % prefix,
                            "clipProduce": "clips/smelter_pour.json", "iron": "@Decor_17/Iron_17",
                            "onComplete": [call("@Decor_17/CabinetB_17:Cabinet2", "OpenDoor"),
                                           call("%s/Heat" % prefix, "SetActive", True)]}],
            "children": [
                {"name": "Crucible", "transform": {"position": [0.9, 0.9, 0], "rotation": [0, 0, 0]},
                 "children": [{"name": "Pot", "transform": {"position": [0.3, 0, 0], "scale": [0.5, 0.45, 0.5]},
                               "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitMetalDark"]}]}]},
                {"name": "Tray", "transform": {"position": [1.3, -0.55, 0], "scale": [0.8, 0.1, 0.9]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetal"]}]},
                {"name": "Heat", "active": False, "transform": {"position": [1.3, 0.2, 0]},
                 "components": [{"type": "Light", "lightType": "Point", "color": "#FF7A1A", "intensity": 1.2,
                                 "range": 4}]},
            ]}


def iron():
    return {"name": "Iron_17", "transform": {"position": [SMELTER[0] + 1.3, 0.55, SMELTER[2]]},
            "components": [{"type": "BoxCollider", "size": [0.6, 0.25, 0.3]},
                           {"type": "Item", "nameItem": "iron", "OnPickUp": []}],
            "children": [{"name": "Bar", "transform": {"scale": [0.5, 0.12, 0.18]},
                          "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelIronGlow"]}]}]}


def cabinet(name, z, kind):
    """A kit cabinet on the east wall facing west: its door swings open on its pivot. A Cabinet
    keeps its box collider over the inside until it opens; a Cabinet2 has its lid collider as its
    third child."""
    prefix = "@Decor_17/%s" % name
    leaf = {"name": "Leaf", "components": [{"type": "SingleDoor", "typeOpenDoor": "Rotate",
                                            "door": "%s/Model/Door" % prefix, "angle": [0, 100, 0]}]}
    cover = {"type": "BoxCollider", "size": [0.8, 1.8, 0.5], "center": [0, 0.9, 0]}
    components = [cover, {"type": "Cabinet", "singleDoorObj": "%s/Leaf" % prefix}] if kind == "Cabinet" else \
        [{"type": "Cabinet2"}]
    children = [{"prefab": "prefabs/kit/Cabinet.json", "name": "Model"}, leaf]
    if kind == "Cabinet2":
        children.append({"name": "Lid", "components": [cover]})
    return {"name": name, "transform": {"position": [5.5, 0, z], "rotation": [0, 90, 0]},
            "components": components, "children": children}


def gear():
    return {"name": "Gear_17", "transform": {"position": [5.45, 1.0, CABINETS[0][1]]},
            "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]},
                           {"type": "Item", "nameItem": "design", "OnPickUp": []}],
            "children": [{"name": "Wheel", "transform": {"rotation": [0, 0, 90], "scale": [0.3, 0.06, 0.3]},
                          "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["KitMetal"]}]}]}


def scenery():
    return [
        piece("Barrel", "BarrelA", [-5.2, 0, 1.0]),
        piece("Barrel", "BarrelB", [-4.4, 0, 0.9]),
        piece("PipeRun", "PipesNorth", [-2, 3.2, 11.75], facing="south"),
        piece("MachineMixer", "Mixer", [-4.6, 0, 4.0], facing="east"),
        piece("Pallet", "Pallet", [3.8, 0, 11.0]),
        piece("LampStrip", "StripCabinets", [5.78, 0, 6.0], facing="west"),
        piece("SignArrow", "SignExit_17", [0, 3.3, 11.78], facing="south"),
    ]


def decor():
    button = place("WallButton", "CabinetButton_17", [5.78, 1.4, 5.0],
                   overrides={":ButtonDown2": {"objectOfButtonTop": "@Decor_17/CabinetA_17"}})
    button["transform"]["rotation"] = [0, 90, 0]
    return {"name": "Decor_17", "children": box_room("", -6, 6, 0, 12, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                      floor_material="KitFloorGrate",
                                                      wall_material="KitWallConcrete") + scenery() + [
        door("BackDoor_17", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_17", 12, -1.5, 1.5, -1),
        smelter(),
        iron(),
        gear(),
        button,
        lamp("Lamp", [-1, 3.4, 6], intensity=1.2),
        lamp("LampCabinets", [3.5, 3.4, 6], intensity=0.9, light_range=6),
    ] + [cabinet(name, z, kind) for (name, z), kind in zip(CABINETS, ["Cabinet", "Cabinet2"])]}


ROOM = Room(
    "Smelter", 17,
    [mission(17, [0, 1.5, 2], [11.6, 3, 3.6], ["@Decor_17/Iron_17", "@Decor_17/Gear_17"],
             [("m17_smelt", -1), ("m17_go_on", -1)],
             on_complete=[open_door("@Decor_17/Door_17"), call("@Mission_17:Mission", "NextTutorial")]),
     decor()],
    exit=[0, 0, 12], back_door="Decor_17/BackDoor_17", footprint=(-6, 6, 0, 12),
    comment="The smelter (mission 17): the iron machine melts a bar; a cabinet holds a gear.")
