#!/usr/bin/env python3
"""Writes content/prefabs/Level.json: the first stretch of the toy factory.

The stretch is three missions, each a trigger volume `Mission_<id>` with its own decor group:

  0  entrance hall     walk and look; pick up the drone's remote (walked into)
  1  play school       find the blue key card (it reveals the drone); a creature waits in the
     corridor          corridor's east arm, and touching it kills
  2  drone bay         take the drone from its shelf (aimed, with the pick-up button)

Until buttons and doors exist, each mission's completion hides the wall that blocks the way on.
Mission volumes face back along the way (rotated half round), so a restored player, who faces a
volume's backward direction, looks on into the level.

The prefab also holds the player, the HUD, the in-game canvas (notices, tutorial panel, movement
tutorial, turn button, popups) and the mission controller. Run it from the repository root:

  python3 tools/generate_level.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WALL_HEIGHT = 4.0
WALL = 0.4

# --- scenery ---------------------------------------------------------------------------------


def block(name, position, scale, material, ground=False, collider=True):
    """A box of the factory: drawn, and solid unless told otherwise."""
    components = [{"type": "MeshRenderer", "mesh": "Cube", "materials": [material]}]
    if collider:
        components.append({"type": "BoxCollider"})
    obj = {"name": name, "transform": {"position": position, "scale": scale}, "components": components}
    if ground:
        obj["tag"] = "Ground"
        obj["layer"] = "whatIsGround"
    return obj


def floor(name, x0, x1, z0, z1):
    return block(name, [(x0 + x1) / 2, -0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "LevelFloor", ground=True)


def ceiling(name, x0, x1, z0, z1):
    return block(name, [(x0 + x1) / 2, WALL_HEIGHT + 0.1, (z0 + z1) / 2], [x1 - x0, 0.2, z1 - z0], "LevelCeiling")


def wall_x(name, x, z0, z1, material="LevelWall"):
    """A wall along z at x."""
    return block(name, [x, WALL_HEIGHT / 2, (z0 + z1) / 2], [WALL, WALL_HEIGHT, z1 - z0], material)


def wall_z(name, z, x0, x1, material="LevelWall"):
    """A wall along x at z."""
    return block(name, [(x0 + x1) / 2, WALL_HEIGHT / 2, z], [x1 - x0, WALL_HEIGHT, WALL], material)


def lamp(name, position, color="#FFC98A", intensity=1.4, light_range=9):
    return {"name": name, "transform": {"position": position},
            "components": [{"type": "Light", "lightType": "Point", "color": color, "intensity": intensity,
                            "range": light_range}]}


def decor(mission_id, children):
    return {"name": "Decor_%d" % mission_id, "children": children}


def mission(mission_id, position, size, needs, infos, on_trigger=None, on_complete=None):
    component = {
        "type": "Mission", "id": mission_id, "decor": "@Decor_%d" % mission_id, "needs": needs,
        "infos": infos, "show_count_target": True, "processMisson": [],
        "onComplete": [{"target": "@Missions/Mission_%d:Mission" % mission_id, "method": "OnComplete"}] +
                      (on_complete or []),
    }
    if on_trigger:
        component["onTrigger"] = on_trigger
    return {"name": "Mission_%d" % mission_id,
            "transform": {"position": position, "rotation": [0, 180, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": size}, component]}


def hide(path):
    return {"target": path, "method": "SetActive", "arg": False}


def show(path):
    return {"target": path, "method": "SetActive", "arg": True}


def item(name, position, scale, name_item, material, extra=None, on_pick_up=None):
    """A collectable, solid so that walking into it picks it up."""
    components = [{"type": "MeshRenderer", "mesh": "Cube", "materials": [material]},
                  {"type": "BoxCollider"},
                  {"type": "Item", "nameItem": name_item, "OnPickUp": on_pick_up or []}]
    components += extra or []
    return {"name": name, "transform": {"position": position, "scale": scale}, "components": components}


def hall():
    """Mission 0: the entrance hall, 12 × 12, the way on through its north wall."""
    return decor(0, [
        floor("Floor", -6, 6, -6, 6),
        ceiling("Ceiling", -6, 6, -6, 6),
        wall_z("WallSouthLeft", -6, -6, -1.5),
        wall_z("WallSouthRight", -6, 1.5, 6),
        wall_x("WallWest", -6, -6, 6),
        wall_x("WallEast", 6, -6, 6),
        wall_z("WallNorthLeft", 6, -6, -1.5),
        wall_z("WallNorthRight", 6, 1.5, 6),
        block("Wall_0", [0, WALL_HEIGHT / 2, 6], [3, WALL_HEIGHT, WALL], "LevelBlocker"),
        block("ToyShelf", [-4.5, 0.6, 1], [1.2, 1.2, 3], "LevelToy", ground=True),
        # The remote lies on a crate in the far corner, level with the player's reach.
        block("RemoteCrate", [5.2, 0.4, 5.2], [0.8, 0.8, 0.8], "LevelCrate", ground=True),
        item("Remote", [4.9, 0.95, 5.4], [0.5, 0.3, 0.3], "joystick", "LevelRemote"),
        lamp("Lamp", [0, 3.4, 0]),
        lamp("RemoteGlow", [4.9, 1.6, 5.2], color="#7FD0FF", intensity=0.8, light_range=3),
    ])


def vestibule():
    """Where every attempt starts: a short entrance south of the hall. It belongs to no mission
    (it is not scenery a window switches off), so a fresh attempt never stands in a volume."""
    return {"name": "Vestibule", "children": [
        floor("Floor", -1.5, 1.5, -10, -6),
        ceiling("Ceiling", -1.5, 1.5, -10, -6),
        wall_x("WallWest", -1.5, -10, -6),
        wall_x("WallEast", 1.5, -10, -6),
        wall_z("WallSouth", -10, -1.5, 1.5),
        lamp("Lamp", [0, 3.2, -8], intensity=0.6, light_range=5),
    ]}


def corridor():
    """Mission 1: the play school corridor, 4 wide, ending in a cross: the blue card lies in the
    west arm's far corner, a creature waits in the east arm, the drone bay lies ahead."""
    return decor(1, [
        floor("Floor", -2, 2, 6, 26),
        ceiling("Ceiling", -6, 6, 6, 26),
        wall_x("WallWest", -2, 6, 22),
        wall_x("WallEast", 2, 6, 22),
        floor("WestArmFloor", -6, -2, 22, 26),
        wall_z("WestArmSouth", 22, -6, -2),
        wall_x("WestArmEnd", -6, 22, 26),
        wall_z("WestArmNorth", 26, -6, -2),
        floor("EastArmFloor", 2, 6, 22, 26),
        wall_z("EastArmSouth", 22, 2, 6),
        wall_x("EastArmEnd", 6, 22, 26),
        wall_z("EastArmNorth", 26, 2, 6),
        block("Wall_1", [0, WALL_HEIGHT / 2, 26], [4, WALL_HEIGHT, WALL], "LevelBlocker"),
        lamp("LampNear", [0, 3.4, 10], intensity=0.9),
        lamp("LampCross", [0, 3.4, 24], intensity=0.9),
        lamp("CreatureEyes", [4.6, 1.8, 24.2], color="#FF3020", intensity=0.7, light_range=3),
        {"name": "Creature", "transform": {"position": [4.8, 1, 24.8]},
         "components": [{"type": "MeshRenderer", "mesh": "Capsule", "materials": ["LevelCreature"]},
                        {"type": "CapsuleCollider", "radius": 0.9, "height": 2},
                        {"type": "Enemy", "player": "@Player"}]},
        item("BlueCard", [-5.45, 0.95, 25.45], [0.45, 0.3, 0.06], "card", "LevelCardBlue",
             extra=[{"type": "Card", "idCard": 0}], on_pick_up=[show("@Drone")]),
    ])


def drone_bay():
    """Mission 2: the drone bay, 12 × 12; the drone waits on a shelf by the west wall."""
    return decor(2, [
        floor("Floor", -6, 6, 26, 38),
        ceiling("Ceiling", -6, 6, 26, 38),
        wall_x("WallWest", -6, 26, 38),
        wall_x("WallEast", 6, 26, 38),
        wall_z("WallNorthLeft", 38, -6, -1.5),
        wall_z("WallNorthRight", 38, 1.5, 6),
        block("Wall_2", [0, WALL_HEIGHT / 2, 38], [3, WALL_HEIGHT, WALL], "LevelBlocker"),
        block("DroneShelf", [-5.2, 0.725, 32], [1.2, 1.45, 1.6], "LevelCrate", ground=True),
        lamp("Lamp", [0, 3.4, 32]),
        # Beyond the bay the way goes on towards the high gallery, still closed.
        floor("PassageFloor", -1.5, 1.5, 38, 44),
        wall_x("PassageWest", -1.5, 38, 44),
        wall_x("PassageEast", 1.5, 38, 44),
        wall_z("PassageEnd", 44, -1.5, 1.5),
    ])


# --- in-game canvas -------------------------------------------------------------------------


def ui(name, anchor, position, size, components=None, children=None, active=True, stretch=False):
    rect = {"type": "RectTransform", "anchorMin": [0, 0] if stretch else anchor,
            "anchorMax": [1, 1] if stretch else anchor,
            "anchoredPosition": position, "sizeDelta": [0, 0] if stretch else size}
    obj = {"name": name, "layer": "UI", "components": [rect] + (components or [])}
    if children:
        obj["children"] = children
    if not active:
        obj["active"] = False
    return obj


def image(color, catches=False):
    return {"type": "Image", "color": color, "raycastTarget": catches}


def text(size, color="#E8D9B0", align="MiddleCenter", content=""):
    return {"type": "Text", "text": content, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def label(term, size=56, color="#1B1B1B"):
    return ui("label", [0, 0], [0, 0], [0, 0], [text(size, color), {"type": "Localize", "term": term}],
              stretch=True)


def button(name, anchor, position, size, term=None, color="#C9A227", active=True, on_click=None):
    children = [label(term)] if term else None
    return ui(name, anchor, position, size,
              [image(color, catches=True), {"type": "ButtonEffectLogic", "onClick": on_click or []}],
              children, active)


def popup(name, kind, title_term, extra=None):
    """A popup of the canvas: a dimming background and a panel, both hidden."""
    close = button("btnClose", [0.5, 0], [0, 120], [420, 140], "close",
                   on_click=[{"target": "@InGameCanvas/%s:%s" % (name, kind), "method": "Hide"}])
    fields = dict(extra or {})
    if kind == "LuckyWheel":  # keeps its authored background and panel
        fields.update({"backGround": "@InGameCanvas/%s/backGround" % name, "main": "@InGameCanvas/%s/main" % name})
    return ui(name, [0, 0], [0, 0], [0, 0], [dict({"type": kind}, **fields)], [
        ui("backGround", [0, 0], [0, 0], [0, 0], [image("#000000B0", catches=True)], active=False, stretch=True),
        ui("main", [0.5, 0.5], [0, 0], [900, 1000], [image("#2B2438", catches=True)], [
            ui("title", [0.5, 1], [0, -110], [800, 140], [text(72), {"type": "Localize", "term": title_term}]),
            ui("txtCoin", [0.5, 0.5], [0, 0], [800, 140], [text(64)]),
            close,
        ], active=False),
    ], stretch=True)


def canvas():
    tutorial_pictures = [
        ui("Picture_%d" % i, [0, 0.5], [80, 0], [110, 110], [image(color)], active=False)
        for i, color in enumerate(["#9AA3AD", "#2F6BFF", "#E6E6E6"])
    ]
    return {
        "name": "InGameCanvas", "layer": "UI",
        "components": [
            {"type": "Canvas", "sortingOrder": 2},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5},
            {"type": "CanvasController",
             "notify": "@InGameCanvas/notify:Animator", "clipNotify": "clips/notify_pop.json",
             "txtNotify": "@InGameCanvas/notify/txtNotify:Text",
             "luckyWheel": "@InGameCanvas/luckyWheel:LuckyWheel",
             "supportToys": "@InGameCanvas/supportToys:SupportToys",
             "shopMission": "@InGameCanvas/shopMission:ShopMission",
             "tutorialMove": "@InGameCanvas/tutorialMove",
             "btnCloseTutorial": "@InGameCanvas/tutorialMove/btnCloseTutorial:ButtonEffectLogic",
             "btnOnlyNow": "@InGameCanvas/btnOnlyNow:ButtonEffectLogic",
             "btnHint": "@InGameCanvas/btnHint:ButtonEffectLogic",
             "notifyCompleteMission": "@InGameCanvas/notifyCompleteMission",
             "txtComplete": "@InGameCanvas/notifyCompleteMission/txtComplete:Text",
             "notifyCareful": "@InGameCanvas/notifyCareful",
             "iconCarefull": "@InGameCanvas/notifyCareful/iconCarefull:Image",
             "btnRotateCam": "@InGameCanvas/btnRotateCam:ButtonEffectLogic"},
            {"type": "TutorialPanel",
             "tutorialPanel": "@InGameCanvas/tutorialPanel",
             "textTutorialText": "@InGameCanvas/tutorialPanel/textTutorialText:Localize",
             "text_count": "@InGameCanvas/tutorialPanel/text_count:Text",
             "listItemImgCollor": ["@InGameCanvas/tutorialPanel/Picture_%d" % i for i in range(3)]},
        ],
        "children": [
            ui("tutorialPanel", [0, 1], [360, -420], [640, 200], [image("#1A1622C0")], tutorial_pictures + [
                ui("textTutorialText", [0.5, 0.5], [40, 20], [400, 150],
                   [text(40, align="MiddleLeft"), {"type": "Localize", "term": ""}]),
                ui("text_count", [1, 0], [-70, 40], [120, 60], [text(44, "#FFFFFF")], active=False),
            ]),
            ui("notify", [0.5, 0.62], [0, 0], [900, 110],
               [image("#000000A0"), {"type": "Animator", "clips": ["clips/notify_pop.json"]}],
               [ui("txtNotify", [0, 0], [0, 0], [0, 0], [text(48, "#FFFFFF")], stretch=True)]),
            ui("notifyCompleteMission", [0.5, 1], [0, -130], [900, 150], [image("#C9A227E0")],
               [ui("txtComplete", [0, 0], [0, 0], [0, 0], [text(64, "#1B1B1B")], stretch=True)], active=False),
            ui("notifyCareful", [0.5, 1], [0, -460], [700, 170], [image("#5A0E0EE0")], [
                ui("iconCarefull", [0, 0.5], [80, 0], [50, 100], [image("#FFFFFF")]),
                ui("txtCareful", [0.5, 0.5], [50, 0], [520, 120], [text(48, "#FFFFFF"),
                                                                 {"type": "Localize", "term": "careful"}]),
            ], active=False),
            button("btnRotateCam", [0, 1], [130, -160], [160, 160], "turn_around", color="#6E6A80"),
            button("btnOnlyNow", [0, 1], [330, -160], [180, 160], "only_today", color="#6E6A80"),
            button("btnHint", [1, 1], [-300, -160], [160, 120], "hint", color="#6E6A80"),
            ui("tutorialMove", [0.5, 0.5], [0, 300], [920, 460], [image("#1A1622E8", catches=True)], [
                ui("txtTutorial", [0.5, 1], [0, -150], [840, 240], [text(46), {"type": "Localize", "term": "tut_move"}]),
                button("btnCloseTutorial", [0.5, 0], [0, 90], [360, 120], "ok"),
            ], active=False),
            popup("shopMission", "ShopMission", "shop", {"txtCoin": "@InGameCanvas/shopMission/main/txtCoin:Text"}),
            popup("luckyWheel", "LuckyWheel", "lucky_wheel"),
            popup("supportToys", "SupportToys", "support_toys"),
        ],
    }


# --- the stretch ----------------------------------------------------------------------------


def level():
    missions = {
        "name": "Missions",
        "children": [
            mission(0, [0, 1.5, 0], [11.6, 3, 11.6], ["@Decor_0/Remote"],
                    [{"content": "m0_find_remote", "sprite": 0}, {"content": "m0_go_on", "sprite": -1}],
                    on_complete=[hide("@Decor_0/Wall_0")]),
            mission(1, [0, 1.5, 9], [3.8, 3, 4], ["@Decor_1/BlueCard"],
                    [{"content": "m1_find_card", "sprite": 1}, {"content": "m1_go_on", "sprite": -1}],
                    on_complete=[hide("@Decor_1/Wall_1")]),
            # The drone shows on entry too, so an attempt restored here finds it without the card.
            mission(2, [0, 1.5, 28.5], [11.6, 3, 4], ["@Drone"],
                    [{"content": "m2_take_drone", "sprite": 2}, {"content": "m2_go_on", "sprite": -1}],
                    on_trigger=[show("@Drone")], on_complete=[hide("@Decor_2/Wall_2")]),
        ],
    }
    return {
        "name": "Factory",
        "components": [
            {"type": "MissionController",
             "missions": ["@Missions/Mission_%d:Mission" % i for i in range(3)],
             "doorNeedItems": [], "drone": "@Drone:Drone"},
        ],
        "children": [
            missions,
            vestibule(),
            hall(),
            corridor(),
            drone_bay(),
            {"name": "Drone", "tag": "Drone", "active": False,
             "transform": {"position": [-5.2, 1.575, 32], "scale": [0.6, 0.25, 0.6]},
             "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelDrone"]},
                            {"type": "BoxCollider"},
                            {"type": "Drone"}],
             "children": [{"name": "Body"}, {"name": "Glow", "components": [
                 {"type": "Light", "lightType": "Point", "color": "#7FD0FF", "intensity": 0.8, "range": 3}]}]},
            {"prefab": "prefabs/Player.json", "transform": {"position": [0, 1, -8]},
             "overrides": {":PlayerMovement": {"joystick": "@HUD/joystick:FixedJoystick"}}},
            {"prefab": "prefabs/HUD.json"},
            canvas(),
        ],
    }


MATERIALS = {
    "LevelFloor": {"color": "#3A3530"},
    "LevelCeiling": {"color": "#1C1A1E"},
    "LevelWall": {"color": "#4B4452"},
    "LevelBlocker": {"color": "#6B2B2B"},
    "LevelCrate": {"color": "#6A4E2E"},
    "LevelToy": {"color": "#B8486B"},
    "LevelRemote": {"color": "#9AA3AD", "emission": [0.1, 0.2, 0.3, 1]},
    "LevelCardBlue": {"color": "#2F6BFF", "emission": [0.05, 0.1, 0.4, 1]},
    "LevelDrone": {"color": "#E6E6E6", "emission": [0.1, 0.2, 0.3, 1]},
    "LevelCreature": {"color": "#2A1A1A"},
}

NOTIFY_CLIP = {
    "name": "notify_pop",
    "length": 0.8,
    "loop": False,
    "curves": [
        {"path": "", "property": "scale.x", "keys": [[0, 0.85], [0.15, 1.05], [0.25, 1]]},
        {"path": "", "property": "scale.y", "keys": [[0, 0.85], [0.15, 1.05], [0.25, 1]]},
    ],
}

HEADER = """// Generated by tools/generate_level.py; edit that script and run it again.
// The first stretch of the toy factory: the entrance hall (mission 0), the play school corridor
// (mission 1) and the drone bay (mission 2), with the player, the HUD, the in-game canvas and the
// mission controller. The home scene instantiates it inside its level object.
"""


def write(path, header, data):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as out:
        out.write(header)
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    write("content/prefabs/Level.json", HEADER, level())
    for name, material in MATERIALS.items():
        write("content/materials/%s.json" % name, "// The toy factory (tools/generate_level.py).\n", material)
    write("content/clips/notify_pop.json", "// The notice line popping in (tools/generate_level.py).\n", NOTIFY_CLIP)


if __name__ == "__main__":
    main()
