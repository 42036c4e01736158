"""Mission 9, the battery workshop: 12 x 12. The battery machine stands by the west wall, its
panel showing an icon for each of its three parts: a cell, a coil of wire and a casing, lying on
crates about the room. Pressed before all three are taken, the missing icons flicker and the
machine blinks red. With all three it makes a battery on its tray. The battery holder on the east
wall takes two: the one just made and a spare on a shelf. Full, it lights its lamp and the shutter
on opens."""

from kit import Room, block, box_room, call, door, lamp, mission, piece, place, shutter

# The parts: (item name, kind, kit model, its scale, where it lies).
PARTS = [("PartCell_9", "chemistry", "Battery", 2.5, [-2.6, 0.9, 3.2]),
         ("PartWire_9", "micro", "Cable", 0.3, [2.8, 0.9, 3.6]),
         ("PartCase_9", "design", "CrateSmall", 0.35, [2.8, 0.9, 9.4])]
MACHINE = [-5.0, 0, 7]
HOLDER = [5.75, 1.3, 6.5]


def crate(name, at):
    return place("Crate", name, [at[0], 0.4, at[2]], [0.8, 0.8, 0.8])


def part(index, name, kind, model, scale, at):
    return {"name": name, "transform": {"position": at},
            "components": [{"type": "BoxCollider", "size": [0.45, 0.3, 0.45]},
                           {"type": "Item", "nameItem": kind,
                            "OnPickUp": [call("@Decor_9/BatteryMachine_9:MachineBattery", "SetIngredients", index)]}],
            "children": [{"prefab": "prefabs/kit/%s.json" % model, "name": "Model",
                          "transform": {"position": [0, -0.1, 0], "scale": [scale] * 3}}]}


def battery(name, at, active=True):
    obj = {"name": name, "transform": {"position": at},
           "components": [{"type": "BoxCollider", "size": [0.4, 0.5, 0.4]},
                          {"type": "Item", "nameItem": "battery", "OnPickUp": []}],
           "children": [{"prefab": "prefabs/kit/Battery.json", "name": "Model",
                         "transform": {"position": [0, -0.2, 0], "scale": [3, 3, 3]}}]}
    if not active:
        obj["active"] = False
    return obj


def machine():
    """The machine, facing east into the room: its body (three material slots, the last showing)
    with a frame above, a panel of icons with a part's model before each, a ram over its tray, its
    button."""
    icons = []
    for i, (_, _, model, scale, _) in enumerate(PARTS):
        z = -0.5 + 0.5 * i
        icons.append({"name": "Icon_%d" % i, "transform": {"position": [0.52, 1.25, z], "scale": [0.02, 0.34, 0.34]},
                      "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelIcon"]}]})
        icons.append({"prefab": "prefabs/kit/%s.json" % model, "name": "IconModel_%d" % i,
                      "transform": {"position": [0.58, 1.12, z], "rotation": [0, -90, 0], "scale": [scale * 0.5] * 3}})
    prefix = "@Decor_9/BatteryMachine_9"
    return {"name": "BatteryMachine_9", "transform": {"position": [MACHINE[0] + 0.6, 1.0, MACHINE[2]]},
            "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelSlotEmpty", "LevelSlotEmpty", "KitMetal"]},
                           {"type": "BoxCollider", "size": [1, 2.2, 1.6], "center": [0, 0.6, 0]},
                           {"type": "Animator", "clips": ["clips/machine_idle.json", "clips/machine_craft.json"]},
                           {"type": "MachineBattery", "animator": "%s:Animator" % prefix,
                            "clipProduce": "clips/machine_craft.json", "red": "LevelWarningRed",
                            "ingredientCraft": ["%s/Stock" % prefix],
                            "ingredientOnMap": ["@Decor_9/%s:Item" % name for name, *_ in PARTS],
                            "ingredientSprites": ["%s/Icon_%d:MeshRenderer" % (prefix, i) for i in range(len(PARTS))],
                            "meshBtn": "%s/Button:MeshRenderer" % prefix, "battery": "@Decor_9/Battery_9:Item",
                            "onComplete": []}],
            "children": icons + [
                {"name": "Frame", "transform": {"position": [0, 1.05, 0], "scale": [0.9, 1.1, 1.6]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetalDark"]}]},
                {"name": "Ram", "transform": {"position": [0.9, 0.6, 0], "scale": [0.45, 0.2, 0.45]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitRust"]}]},
                {"name": "Tray", "transform": {"position": [0.9, -0.1, 0], "scale": [0.7, 0.1, 0.7]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetal"]}]},
                {"name": "Stock", "transform": {"position": [0.9, 0.02, 0.0], "scale": [0.3, 0.15, 0.3]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetalDark"]}]},
                {"name": "Button", "transform": {"position": [0.52, 0.2, 0.6], "scale": [0.06, 0.2, 0.2]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelIndicator"]}]},
                {"name": "Glow", "transform": {"position": [1.6, 0.6, 0]},
                 "components": [{"type": "Light", "lightType": "Point", "color": "#FFB347", "intensity": 0.6,
                                 "range": 3}]},
            ]}


def holder():
    """The battery holder on the east wall, facing west: two slots and its lamp above them."""
    slots = [{"name": "Slot_%d" % i, "active": False, "transform": {"position": [-0.12, 0, -0.25 + 0.5 * i]},
              "children": [{"prefab": "prefabs/kit/Battery.json", "name": "Model",
                            "transform": {"position": [0, -0.2, 0], "scale": [3, 3, 3]}}]} for i in range(2)]
    return {"name": "BatteryHolder_9", "transform": {"position": HOLDER},
            "components": [{"type": "BoxCollider", "size": [0.4, 1.0, 1.2]},
                           {"type": "BatteryHolder",
                            "batteries": ["@Decor_9/BatteryHolder_9/Slot_%d" % i for i in range(2)],
                            "batteryOnMap": ["@Decor_9/Battery_9:Item", "@Decor_9/SpareBattery_9:Item"],
                            "lamp": "@Decor_9/BatteryHolder_9/Lamp:MeshRenderer", "lightOn": "LevelHolderLampOn",
                            "onComplete": [call("@Mission_9:Mission", "SetProcessMission"),
                                           call("@Decor_9/BatteryHolder_9/LampLight", "SetActive", True)]}],
            "children": slots + [
                {"name": "Back", "transform": {"position": [0.05, 0, 0], "scale": [0.1, 1.0, 1.2]},
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitMetalDark"]}]},
                {"name": "Lamp", "transform": {"position": [-0.05, 0.7, 0], "scale": [0.12, 0.2, 0.2]},
                 "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": ["LevelHolderLampOff"]}]},
                {"name": "LampLight", "active": False, "transform": {"position": [-0.4, 0.7, 0]},
                 "components": [{"type": "Light", "lightType": "Point", "color": "#FFE7A0", "intensity": 1.0,
                                 "range": 4}]},
            ]}


def scenery():
    return [
        piece("ShelfStocked", "ShelfSouthWest", [-4.2, 0, 0.6], facing="north"),
        piece("PipeRun", "PipesWest", [-5.75, 3.2, 4], facing="east"),
        piece("MachinePress", "Press", [-4.6, 0, 11], facing="east"),
        piece("Barrel", "Barrel", [4.9, 0, 11.0]),
        piece("LampStrip", "StripHolder", [5.78, 0, 6.5], facing="west"),
        piece("SignArrow", "SignExit_9", [0, 3.3, 11.78], facing="south"),
    ]


def decor():
    return {"name": "Decor_9", "children": box_room("", -6, 6, 0, 12, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                     floor_material="KitFloorTiles",
                                                     wall_material="KitWallPaintGreen") + scenery() + [
        door("BackDoor_9", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_9", 12, -1.5, 1.5, -1),
        machine(),
        battery("Battery_9", [MACHINE[0] + 1.5, 1.2, MACHINE[2]], active=False),
        holder(),
        block("SpareShelf", [-2.6, 0.5, 10.2], [1.4, 1.0, 0.8], "KitWood", ground=True),
        battery("SpareBattery_9", [-2.6, 1.25, 10.2]),
        lamp("Lamp", [0, 3.4, 6], intensity=0.9),
    ] + [crate("Crate_%s" % name, at) for name, _, _, _, at in PARTS] +
        [part(i, name, kind, model, scale, at) for i, (name, kind, model, scale, at) in enumerate(PARTS)]}


def wiring(refs):
    # The crafting help ("?") is offered while the player works the machine, and goes with it.
    return {"Mission_9:Mission": {
        "onTrigger": [call("@HUD:MainUi", "ActiveQuestion", True)],
        "onComplete": [call("@BatteryWorkshop/Decor_9/Door_9:Door", "OpenDoor"),
                       call("@BatteryWorkshop/Mission_9:Mission", "NextTutorial"),
                       call("@HUD:MainUi", "ActiveQuestion", False)]}}


ROOM = Room(
    "BatteryWorkshop", 9,
    [mission(9, [0, 1.5, 2], [11.6, 3, 3.6], [], [("m9_craft_battery", -1), ("m9_go_on", -1)],
             on_complete=[call("@Decor_9/Door_9:Door", "OpenDoor"), call("@Mission_9:Mission", "NextTutorial")],
             steps=1),
     decor()],
    exit=[0, 0, 12], back_door="Decor_9/BackDoor_9", footprint=(-6, 6, 0, 12), wiring=wiring,
    comment="The battery workshop (mission 9): three parts make a battery; two fill the holder.")
