"""The mechanism prefabs the rooms place (content/prefabs/mechanisms/<Name>.json). A room places
one with kit.place, giving its name and position and overriding what differs; what a mechanism
refers to outside itself (the player, the drone) is wired by the level."""


def _mesh(mesh, material):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": [material]}


def _light(color, intensity, light_range):
    return {"type": "Light", "lightType": "Point", "color": color, "intensity": intensity, "range": light_range}


MECHANISMS = {
    "Door": ("A door panel, sized by its placement to fill its opening. Open is switched off; a\n"
             "completion or an entry that shuts the way switches it on.",
             {"name": "Door", "components": [_mesh("Cube", "LevelBlocker"), {"type": "BoxCollider"}]}),
    "Lamp": ("A ceiling lamp: a warm point light under a glowing shade. Colour, intensity and range\n"
             "are overridden on its Light.",
             {"name": "Lamp", "components": [_light("#FFC98A", 1.4, 9)],
              "children": [{"name": "shade", "transform": {"position": [0, 0.5, 0], "scale": [0.5, 0.12, 0.5]},
                            "components": [_mesh("Cube", "LevelLamp")]}]}),
    "Crate": ("A crate or shelf to stand things on, sized by its placement; the player can stand on it.",
              {"name": "Crate", "tag": "Ground", "layer": "whatIsGround",
               "components": [_mesh("Cube", "LevelCrate"), {"type": "BoxCollider"}]}),
    "Remote": ("The drone's remote, picked up by walking into it, with a cold glow above it (the\n"
               "glow's offset is divided by the remote's scale).",
               {"name": "Remote", "transform": {"scale": [0.5, 0.3, 0.3]},
                "components": [_mesh("Cube", "LevelRemote"), {"type": "BoxCollider"},
                               {"type": "Item", "nameItem": "joystick", "OnPickUp": []}],
                "children": [{"name": "glow", "transform": {"position": [0, 2.1667, -0.6667]},
                              "components": [_light("#7FD0FF", 0.8, 3)]}]}),
    "KeyCard": ("A key card, picked up by walking into it. `Card.idCard` 0 is the blue card, which also\n"
                "reveals the drone; its `Item.OnPickUp` is wired by the level.",
                {"name": "KeyCard", "transform": {"scale": [0.45, 0.3, 0.06]},
                 "components": [_mesh("Cube", "LevelCardBlue"), {"type": "BoxCollider"},
                                {"type": "Item", "nameItem": "card", "OnPickUp": []},
                                {"type": "Card", "idCard": 0}]}),
    "Creature": ("A creature that kills on touch, its red eyes lit. `Enemy.player` is wired by the level.",
                 {"name": "Creature",
                  "components": [_mesh("Capsule", "LevelCreature"),
                                 {"type": "CapsuleCollider", "radius": 0.9, "height": 2},
                                 {"type": "Enemy", "player": None}],
                  "children": [{"name": "eyes", "transform": {"position": [-0.2, 0.8, -0.6]},
                                "components": [_light("#FF3020", 0.7, 3)]}]}),
    "Drone": ("The level's drone, hidden until the blue card or the drone bay reveals it.",
              {"name": "Drone", "tag": "Drone", "active": False, "transform": {"scale": [0.6, 0.25, 0.6]},
               "components": [_mesh("Cube", "LevelDrone"), {"type": "BoxCollider"}, {"type": "Drone"}],
               "children": [{"name": "Body"},
                            {"name": "Glow", "components": [_light("#7FD0FF", 0.8, 3)]}]}),
}
