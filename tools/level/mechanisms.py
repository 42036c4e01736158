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


MECHANISMS = {
    "Door": ("A door panel of riveted steel, sized by its placement to fill its opening (its texture\n"
             "keeps its size in metres). Open is switched off; a completion or an entry that shuts the way\n"
             "switches it on.",
             {"name": "Door", "components": [_mesh("Cube", "KitMetal"), {"type": "BoxCollider"}]}),
    "Lamp": ("A ceiling lamp: a sodium point light under its shade. Colour, intensity and range are\n"
             "overridden on its Light.",
             {"name": "Lamp", "components": [_light("#FFB347", 1.2, 8)],
              "children": [_model("LampShade", position=[0, 0.66, 0])]}),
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
    "Drone": ("The level's drone, hidden until the blue card or the drone bay reveals it.",
              {"name": "Drone", "tag": "Drone", "active": False,
               "components": [{"type": "BoxCollider", "size": [0.6, 0.25, 0.6]}, {"type": "Drone"}],
               "children": [{"name": "Body"},
                            _model("Drone", scale=[1.6, 1.6, 1.6]),
                            {"name": "Glow", "components": [_light("#7FD0FF", 0.8, 3)]}]}),
}
