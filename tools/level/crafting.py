"""A crafting machine and its parts as rooms place them: the machine stands against a west wall
facing east, its panel showing an icon for each part with the part's model before it; each part
lies somewhere in the room and marks its icon when the player takes it."""

from kit import call, place


def part_crate(name, at):
    """The crate a part lies on."""
    return place("Crate", name, [at[0], 0.4, at[2]], [0.8, 0.8, 0.8])


def part(decor, machine_ref, index, name, kind, model, scale, at):
    """A part lying at `at`: taking it marks icon `index` on the machine (`machine_ref`, "@..:Type")."""
    return {"name": name, "transform": {"position": at},
            "components": [{"type": "BoxCollider", "size": [0.45, 0.3, 0.45]},
                           {"type": "Item", "nameItem": kind,
                            "OnPickUp": [call(machine_ref, "SetIngredients", index)]}],
            "children": [{"prefab": "prefabs/kit/%s.json" % model, "name": "Model",
                          "transform": {"position": [0, -0.1, 0], "scale": [scale] * 3}}]}


def machine(decor, name, kind, at, parts, fields):
    """The machine `name` (a `kind` of MachineCraft) at `at` on its west wall: its body (three
    material slots, the last showing, so the warning in that slot is what is seen) under a frame,
    the panel of icons, a ram over its tray, its button. `parts` are (name, kind, model, scale,
    where) and `fields` the kind's own fields."""
    icons = []
    for i, (_, _, model, scale, _) in enumerate(parts):
        z = -0.5 + 0.5 * i
        icons.append({"name": "Icon_%d" % i, "transform": {"position": [0.52, 1.25, z], "scale": [0.02, 0.34, 0.34]},
                      "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LevelIcon"]}]})
        icons.append({"prefab": "prefabs/kit/%s.json" % model, "name": "IconModel_%d" % i,
                      "transform": {"position": [0.58, 1.12, z], "rotation": [0, -90, 0], "scale": [scale * 0.5] * 3}})
    prefix = "@%s/%s" % (decor, name)
    component = {"type": kind, "animator": "%s:Animator" % prefix,
                 "clipProduce": "clips/machine_craft.json", "red": "LevelWarningRed",
                 "ingredientCraft": ["%s/Stock" % prefix],
                 "ingredientOnMap": ["@%s/%s:Item" % (decor, part_name) for part_name, *_ in parts],
                 "ingredientSprites": ["%s/Icon_%d:MeshRenderer" % (prefix, i) for i in range(len(parts))],
                 "meshBtn": "%s/Button:MeshRenderer" % prefix, "onComplete": []}
    component.update(fields)
    return {"name": name, "transform": {"position": [at[0] + 0.6, 1.0, at[2]]},
            "components": [{"type": "MeshRenderer", "mesh": "Cube",
                            "materials": ["LevelSlotEmpty", "LevelSlotEmpty", "KitMetal"]},
                           {"type": "BoxCollider", "size": [1, 2.2, 1.6], "center": [0, 0.6, 0]},
                           {"type": "Animator", "clips": ["clips/machine_idle.json", "clips/machine_craft.json"]},
                           component],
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
