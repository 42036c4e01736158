"""Mission 9, the battery workshop: 12 x 12. The battery machine stands by the west wall, its
panel showing an icon for each of its three parts: a cell, a coil of wire and a casing, lying on
crates about the room. Pressed before all three are taken, the missing icons flicker and the
machine blinks red. With all three it makes a battery on its tray. The battery holder on the east
wall takes two: the one just made and a spare on a shelf. Full, it lights its lamp and the shutter
on opens."""

from crafting import machine, part, part_crate
from kit import Room, block, box_room, call, door, lamp, mission, piece, shutter

# The parts: (item name, kind, kit model, its scale, where it lies).
PARTS = [("PartCell_9", "chemistry", "Battery", 2.5, [-2.6, 0.9, 3.2]),
         ("PartWire_9", "micro", "Cable", 0.3, [2.8, 0.9, 3.6]),
         ("PartCase_9", "design", "CrateSmall", 0.35, [2.8, 0.9, 9.4])]
MACHINE = [-5.0, 0, 7]
HOLDER = [5.75, 1.3, 6.5]


def battery(name, at, active=True):
    obj = {"name": name, "transform": {"position": at},
           "components": [{"type": "BoxCollider", "size": [0.4, 0.5, 0.4]},
                          {"type": "Item", "nameItem": "battery", "OnPickUp": []}],
           "children": [{"prefab": "prefabs/kit/Battery.json", "name": "Model",
                         "transform": {"position": [0, -0.2, 0], "scale": [3, 3, 3]}}]}
    if not active:
        obj["active"] = False
    return obj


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
        machine("Decor_9", "BatteryMachine_9", "MachineBattery", MACHINE, PARTS,
                {"battery": "@Decor_9/Battery_9:Item"}),
        battery("Battery_9", [MACHINE[0] + 1.5, 1.2, MACHINE[2]], active=False),
        holder(),
        block("SpareShelf", [-2.6, 0.5, 10.2], [1.4, 1.0, 0.8], "KitWood", ground=True),
        battery("SpareBattery_9", [-2.6, 1.25, 10.2]),
        lamp("Lamp", [0, 3.4, 6], intensity=0.9),
    ] + [part_crate("Crate_%s" % name, at) for name, _, _, _, at in PARTS] +
        [part("Decor_9", "@Decor_9/BatteryMachine_9:MachineBattery", i, *layout) for i, layout in enumerate(PARTS)]}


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
