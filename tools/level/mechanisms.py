"""The mechanism prefabs the rooms place (content/prefabs/mechanisms/<Name>.json). A room places
one with kit.place, giving its name and position and overriding what differs; what a mechanism
refers to outside itself (the player, the drone) is wired by the level."""


def _mesh(mesh, material):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": [material]}


def _light(color, intensity, light_range):
    return {"type": "Light", "lightType": "Point", "color": color, "intensity": intensity, "range": light_range}


def _model(kit_name, position=None, rotation=None, scale=None):
    """The mechanism's look: a piece of the art kit, drawn only, as the child `Model`."""
    transform = {}
    if position is not None:
        transform["position"] = position
    if rotation is not None:
        transform["rotation"] = rotation
    if scale is not None:
        transform["scale"] = scale
    model = {"prefab": "prefabs/kit/%s.json" % kit_name, "name": "Model"}
    if transform:
        model["transform"] = transform
    return model


# The colours a card reader shows per ButtonColor (blue, gold, orange, green: open) and a lever's lamp
# per state (locked, armed, thrown).
CARD_COLORS = ["#2F6BFF", "#FFC21A", "#FF7A1A", "#38E05A"]
LEVER_COLORS = ["#303030", "#E03A2A", "#38E05A"]
# A ceiling button's cap per state (locked, armed, on).
TOP_COLORS = ["#303030", "#E03A2A", "#38E05A"]
CARD_MATERIALS = ["KitCardBlue", "KitCardYellow", "KitCardOrange", "KitCardPurple"]


def _card_reader():
    cards = [{"name": name, "active": False, "transform": {"position": [0, 0, 0], "scale": [0.1, 0.14, 0.01]},
              "components": [_mesh("Cube", material)]}
             for name, material in zip(["Blue", "Gold", "Orange", "Green"], CARD_MATERIALS)]
    return {"name": "CardReader",
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.8, 1.2, 0.3], "center": [0, 0, -0.1]},
                           {"type": "Animator", "clips": ["clips/card_rest.json", "clips/card_open_door.json"]},
                           {"type": "ButtonDown", "buttonColor": "blue", "colors": CARD_COLORS,
                            "ButtonObj": "@Reader/Light", "ObjectOfThisButton": None,
                            "card_colors": ["@Cards/%s" % c["name"] for c in cards], "card_anim": "@:Animator"}],
            "children": [{"prefab": "prefabs/kit/ButtonCard.json", "name": "Reader",
                          "overrides": {"Light:MeshRenderer": {"materials": ["LevelIndicator"]}}},
                         {"name": "Cards", "transform": {"position": [0, -0.12, -0.075]}, "children": cards}]}


def _lever():
    return {"name": "LeverSwitch",
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 1.0, 0.35], "center": [0, 0.1, -0.1]},
                           {"type": "Animator", "clips": ["clips/switch_off.json", "clips/switch_on.json"]},
                           {"type": "Switch", "stateButtonTop": "StateOff", "colors": LEVER_COLORS,
                            "CentralButtonObj": "@Lamp", "animator": "@:Animator", "on": "clips/switch_on.json"}],
            "children": [{"prefab": "prefabs/kit/Lever.json", "name": "Lever"},
                         # The lamp's second material shows the lever's state.
                         {"name": "Lamp", "transform": {"position": [0, 0.32, -0.04], "scale": [0.12, 0.08, 0.06]},
                          "components": [{"type": "MeshRenderer", "mesh": "Cube",
                                          "materials": ["KitMetalDark", "LevelIndicator"]}]}]}


PUSH_BUTTON_HEIGHT = 0.97  # the cap of a PushButton over the floor it stands on


def _push_button():
    """A mushroom button on a post: ButtonDown2, armed (red) until pressed, green while its target
    moves, red again when the target re-arms it. Its origin is the cap, where the crosshair aims;
    the post stands 0.97 m below it."""
    return {"name": "PushButton",
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.4, 0.5]},
                           {"type": "ButtonDown2", "stateButtonTop": "StateOff", "colors": TOP_COLORS,
                            "CentralButtonObj": "@Model/Cap", "objectOfButtonTop": None, "onPickUp": []}],
            "children": [_model("ButtonBig", position=[0, -PUSH_BUTTON_HEIGHT, 0]),
                         {"name": "Glow", "transform": {"position": [0, 0.35, 0]},
                          "components": [_light("#FF5A3A", 0.6, 2.5)]}]}


def _wall_button():
    """A push button on a wall plate, pressed once with the hand button (a ButtonDown2)."""
    return {"name": "WallButton",
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.45, 0.45, 0.3], "center": [0, 0, -0.1]},
                           {"type": "ButtonDown2", "stateButtonTop": "StateOff", "colors": TOP_COLORS,
                            "CentralButtonObj": "@Model/Cap", "objectOfButtonTop": None, "onPickUp": []}],
            "children": [_model("ButtonPush")]}


def _toy_gate():
    """The gate's trigger reaches into the room in front of it (-z); its counter hangs over it on a
    canvas of its own, following the gate on screen."""
    label = {"name": "label", "layer": "UI",
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [300, 130]},
                            {"type": "Image", "color": "#14161CD0", "cornerRadius": 40, "raycastTarget": False}],
             "children": [{"name": "icon", "layer": "UI",
                           "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                           "anchoredPosition": [70, 0], "sizeDelta": [90, 90]},
                                          {"type": "Image", "sprite": "icon:toys", "color": "#F2E8D5",
                                           "raycastTarget": False}]},
                          {"name": "txtQuantity", "layer": "UI",
                           "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                           "anchoredPosition": [50, 0], "sizeDelta": [-120, -10]},
                                          {"type": "Text", "text": "0/0", "fontSize": 76, "fontStyle": "Bold",
                                           "alignment": "MiddleCenter", "color": "#FF0000", "raycastTarget": False}]}]}
    return {"name": "ToyGate", "tag": "DoorNeedItem",
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3, 3, 1.4], "center": [0, 0, -0.8]},
                           {"type": "DoorNeedItem", "txtQuantity": "@Counter/label/txtQuantity:Text", "toysQuantity": 5,
                            "canvas": "@Counter", "onOpen": []}],
            "children": [{"name": "Sign", "transform": {"position": [0, 1.75, -0.12], "scale": [2.6, 0.3, 0.04]},
                          "components": [_mesh("Cube", "KitHazard")]},
                         {"name": "Anchor", "transform": {"position": [0, 0.9, -0.3]}},
                         {"name": "Counter", "layer": "UI",
                          "components": [{"type": "Canvas", "sortingOrder": 1},
                                         {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                                          "referenceResolution": [1080, 1920], "screenMatchMode": "Expand"},
                                         {"type": "GateCounter", "anchor": "@Anchor", "label": "@Counter/label:RectTransform"}],
                          "children": [label]}]}


MECHANISMS = {
    "Door": ("A door panel of riveted steel, sized by its placement to fill its opening (its texture\n"
             "keeps its size in metres). Open is switched off; a completion or an entry that shuts the way\n"
             "switches it on.",
             {"name": "Door", "components": [_mesh("Cube", "KitMetal"), {"type": "BoxCollider"}]}),
    "Lamp": ("A ceiling lamp: a sodium point light under its shade. Colour, intensity and range are\n"
             "overridden on its Light.",
             {"name": "Lamp", "components": [_light("#FFB347", 1.2, 8)],
              "children": [_model("LampShade", position=[0, 0.66, 0])]}),
    "RowLamp": ("A lamp of a switched row (`Lamp` under a `LampController`): dark until its row lights it,\n"
                "then a sodium light and a bulb that glows (and keeps glowing after the light goes).",
                {"name": "RowLamp",
                 "components": [{"type": "Lamp", "lights": "@Lights", "on": "LevelRowLampGlow"}],
                 "children": [{"prefab": "prefabs/kit/LampShade.json", "name": "Model",
                               "transform": {"position": [0, 0.66, 0]},
                               "overrides": {"Bulb:MeshRenderer": {"materials": ["LevelRowLampGlow"]}}},
                              {"name": "Lights", "components": [_light("#FFB347", 1.4, 8)]}]}),
    "Crate": ("A wooden crate or shelf to stand things on, sized by its placement; the player can stand\n"
              "on it.",
              {"name": "Crate", "tag": "Ground", "layer": "whatIsGround",
               "components": [_mesh("Cube", "KitWood"), {"type": "BoxCollider"}]}),
    "Remote": ("The drone's remote, picked up by walking into it, with a cold glow above it.",
               {"name": "Remote",
                "components": [{"type": "BoxCollider", "size": [0.5, 0.3, 0.3]},
                               {"type": "Item", "nameItem": "joystick", "OnPickUp": []}],
                "children": [_model("Remote", position=[0, -0.1, 0], rotation=[0, 20, 0], scale=[2, 2, 2]),
                             {"name": "glow", "transform": {"position": [0, 0.65, -0.2]},
                              "components": [_light("#7FD0FF", 0.8, 3)]}]}),
    "KeyCard": ("A key card standing on its edge, picked up by walking into it. `Card.idCard` 0 is the\n"
                "blue card, which also reveals the drone; its `Item.OnPickUp` is wired by the level.",
                {"name": "KeyCard",
                 "components": [{"type": "BoxCollider", "size": [0.45, 0.3, 0.06]},
                                {"type": "Item", "nameItem": "card", "OnPickUp": []},
                                {"type": "Card", "idCard": 0}],
                 "children": [_model("KeyCardBlue", rotation=[-90, 0, 0], scale=[3, 3, 3])]}),
    "Creature": ("The corridor's creature, a tall plush that kills on touch, its red eyes lit; it idles\n"
                 "until it chases. `Enemy.player` is wired by the level.",
                 {"name": "Creature",
                  "components": [{"type": "CapsuleCollider", "radius": 0.9, "height": 2},
                                 {"type": "Enemy", "player": None, "animator": "@Model:Animator"}],
                  "children": [_model("CreaturePlush", position=[0, -1, 0], rotation=[0, 90, 0])]}),
    "Shutter": ("A shutter door, sized by its placement to fill its opening: its blocking collider on the\n"
                "placement, its slatted leaf sliding up into the wall in 1.5 s when it is opened, after\n"
                "which the door is gone.",
                {"name": "Shutter", "tag": "Door",
                 "components": [{"type": "BoxCollider"},
                                {"type": "SingleDoor", "typeOpenDoor": "Move", "door": "@Leaf",
                                 "disOpen": [0, 0.95, 0], "onComplete": []}],
                 "children": [{"name": "Leaf", "components": [_mesh("Cube", "KitMetal")],
                               "children": [{"name": "Stripe",
                                             "transform": {"position": [0, -0.45, 0], "scale": [1, 0.06, 1.2]},
                                             "components": [_mesh("Cube", "KitHazard")]}]}]}),
    "CardReader": ("A key-card reader on a wall, pressed with the hand button while the card of its colour\n"
                   "is held: it turns green, the card slides into its slot and `ButtonDown.ObjectOfThisButton`\n"
                   "(set by the room) is opened. `ButtonDown.buttonColor` is its card.",
                   _card_reader()),
    "LeverSwitch": ("A wall lever of a bank, thrown with the hand button; it counts as thrown when its throw\n"
                    "has played out. Its `SwitchBtnController` is on its parent, the bank.",
                    _lever()),
    "CeilingButton": ("A big button hanging under a ceiling, out of the player's reach: armed (red), it turns\n"
                      "green when the drone flies into it and sends the Top command to\n"
                      "`ButtonTop.objectOfButtonTop` (set by the room). A red glow marks it in the dark.",
                      {"name": "CeilingButton", "tag": "ButtonTop",
                       "components": [{"type": "BoxCollider", "size": [0.9, 0.3, 0.9], "center": [0, -0.1, 0]},
                                      {"type": "ButtonTop", "stateButtonTop": "StateOff", "colors": TOP_COLORS,
                                       "CentralButtonObj": "@Cap", "borderObj": "@Rim", "objectOfButtonTop": None,
                                       "onTurnOn": []}],
                       "children": [{"name": "Plate", "transform": {"scale": [0.9, 0.08, 0.9]},
                                     "components": [_mesh("Cube", "KitMetalDark")]},
                                    {"name": "Cap", "transform": {"position": [0, -0.1, 0], "scale": [0.5, 0.12, 0.5]},
                                     "components": [_mesh("Cube", "LevelIndicator")]},
                                    {"name": "Glow", "transform": {"position": [0, -0.6, 0]},
                                     "components": [_light("#FF5A3A", 0.9, 4)]},
                                    {"name": "Rim", "active": False, "transform": {"position": [0, -0.6, 0]},
                                     "components": [_light("#38E05A", 1.2, 5)]}]}),
    "ToyGate": ("An item gate before a shutter: walked into or aimed at with the hand button, it takes\n"
                "`DoorNeedItem.toysQuantity` toys when that many are held and runs `onOpen` (set by the room:\n"
                "the shutter behind it); with fewer it offers the toy-support popup. Its counter, held over\n"
                "needed, hangs over it: red while too few are held, green once there are enough.",
                _toy_gate()),
    "Drone": ("The level's drone, hidden until the blue card or the drone bay reveals it. Its body has no\n"
              "gravity and is placed by its flight, so it only reports what it runs into; its layer passes\n"
              "through ceilings.",
              {"name": "Drone", "tag": "Drone", "layer": "Drone", "active": False,
               "components": [{"type": "BoxCollider", "size": [0.6, 0.25, 0.6]},
                              {"type": "Rigidbody", "useGravity": False, "constraints": 112},
                              {"type": "Drone"}],
               "children": [{"name": "Body"},
                            _model("Drone", scale=[1.6, 1.6, 1.6]),
                            {"name": "Glow", "components": [_light("#7FD0FF", 0.8, 3)]}]}),
    "PushButton": ("A mushroom button on a post, pressed once with the hand button (`ButtonDown2`): its cap\n"
                   "shows red while armed and green once pressed, until its target re-arms it. The room sets\n"
                   "`ButtonDown2.objectOfButtonTop`. Its origin is the cap, 0.97 m over the floor.",
                   _push_button()),
    "WallButton": ("A push button on a wall plate, pressed once with the hand button: armed (red), it turns\n"
                   "green and sends the Top command to `ButtonDown2.objectOfButtonTop` and raises\n"
                   "`ButtonDown2.onPickUp` (both set by the room).",
                   _wall_button()),
    "KeyCardGold": ("The gold key card (`Card.idCard` 1), picked up by walking into it; card readers of the gold\n"
                    "colour take it.",
                    {"name": "KeyCardGold",
                     "components": [{"type": "BoxCollider", "size": [0.45, 0.3, 0.06]},
                                    {"type": "Item", "nameItem": "card", "OnPickUp": []},
                                    {"type": "Card", "idCard": 1}],
                     "children": [_model("KeyCardYellow", rotation=[-90, 0, 0], scale=[3, 3, 3]),
                                  {"name": "glow", "transform": {"position": [0, 0.4, -0.2]},
                                   "components": [_light("#FFC21A", 0.6, 2.5)]}]}),
    "KeyCardOrange": ("The orange key card (`Card.idCard` 2), picked up by walking into it; the end lift's button\n"
                      "takes it.",
                      {"name": "KeyCardOrange",
                       "components": [{"type": "BoxCollider", "size": [0.45, 0.3, 0.06]},
                                      {"type": "Item", "nameItem": "card", "OnPickUp": []},
                                      {"type": "Card", "idCard": 2}],
                       "children": [_model("KeyCardOrange", rotation=[-90, 0, 0], scale=[3, 3, 3]),
                                    {"name": "glow", "transform": {"position": [0, 0.4, -0.2]},
                                     "components": [_light("#FF7A1A", 0.6, 2.5)]}]}),
    "Egg": ("An egg lying where a bird left it, taken with the hand button (its collider is a trigger, so\n"
            "it never trips the player); it counts for the bird of the saved chapter.",
            {"name": "Egg",
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5, 0.5], "center": [0, 0.25, 0]},
                            {"type": "Item", "nameItem": "egges", "OnPickUp": []}],
             "children": [_model("Egg", scale=[2.5, 2.5, 2.5]),
                          {"name": "glow", "transform": {"position": [0, 0.5, 0]},
                           "components": [_light("#FFF1D0", 0.35, 1.5)]}]}),
}
