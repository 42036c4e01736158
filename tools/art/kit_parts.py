"""Building blocks of the art kit: primitive parts, pivots, lights and clips, as the JSON the
engine's object builder and clip reader take. Sizes are in metres; rotations in degrees.

The built-in meshes: a unit cube, a sphere 1 across, a cylinder and a capsule 2 tall and 1 across
(along Y), a quad 1 × 1 facing -Z. The helpers below take real sizes and work out the scale.
"""


def _round(values):
    return [round(float(v), 4) for v in values]


def _transform(pos=None, rot=None, scale=None):
    t = {}
    if pos is not None and any(pos):
        t["position"] = _round(pos)
    if rot is not None and any(rot):
        t["rotation"] = _round(rot)
    if scale is not None:
        t["scale"] = _round(scale)
    return t


def _node(name, transform, components=None, children=None, active=True):
    obj = {"name": name}
    if transform:
        obj["transform"] = transform
    if components:
        obj["components"] = components
    if children:
        obj["children"] = children
    if not active:
        obj["active"] = False
    return obj


def _renderer(mesh, material):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": [material]}


def box(name, pos, size, material, rot=None, children=None, active=True):
    return _node(name, _transform(pos, rot, size), [_renderer("Cube", material)], children, active)


def ball(name, pos, diameter, material, rot=None, squash=(1, 1, 1)):
    d = diameter
    return _node(name, _transform(pos, rot, [d * squash[0], d * squash[1], d * squash[2]]),
                 [_renderer("Sphere", material)])


def cylinder(name, pos, diameter, height, material, rot=None):
    return _node(name, _transform(pos, rot, [diameter, height / 2.0, diameter]), [_renderer("Cylinder", material)])


def capsule(name, pos, diameter, height, material, rot=None):
    return _node(name, _transform(pos, rot, [diameter, height / 2.0, diameter]), [_renderer("Capsule", material)])


def quad(name, pos, size, material, rot=None):
    return _node(name, _transform(pos, rot, [size[0], size[1], 1]), [_renderer("Quad", material)])


def pivot(name, pos, children, rot=None, active=True, components=None):
    """An empty joint that clips turn or move: a limb hangs from it, a door leaf swings on it."""
    return _node(name, _transform(pos, rot), components, children, active)


def limb(name, joint, length, thickness, material, mesh="Capsule", hang=(0, -1, 0)):
    """A limb hanging from `joint` along `hang` (down by default), turned about its joint."""
    centre = [hang[0] * length / 2.0, hang[1] * length / 2.0, hang[2] * length / 2.0]
    rot = [90, 0, 0] if hang[2] else ([0, 0, 90] if hang[0] else None)
    if mesh == "Capsule":
        part = capsule(name + "Mesh", centre, thickness, length, material, rot)
    else:
        part = box(name + "Mesh", centre, [thickness, length, thickness], material, rot)
    return pivot(name, joint, [part])


def point_light(name, pos, color, intensity, reach):
    return _node(name, _transform(pos), [{"type": "Light", "lightType": "Point", "color": color,
                                          "intensity": intensity, "range": reach}])


def spot_light(name, pos, rot, color, intensity, reach, angle):
    return _node(name, _transform(pos, rot), [{"type": "Light", "lightType": "Spot", "color": color,
                                               "intensity": intensity, "range": reach, "spotAngle": angle}])


def group(name, children, pos=None, rot=None, components=None):
    return _node(name, _transform(pos, rot), components, children)


# --- bounds, for the colliders of solid pieces ---------------------------------------------------

def _bounds(obj, offset=(0.0, 0.0, 0.0)):
    """Axis-aligned bounds of the drawn parts, ignoring rotation (close enough for props)."""
    t = obj.get("transform", {})
    pos = t.get("position", [0, 0, 0])
    here = [offset[i] + pos[i] for i in range(3)]
    out = []
    for component in obj.get("components", []):
        if component["type"] == "MeshRenderer":
            s = t.get("scale", [1, 1, 1])
            half = [abs(s[0]) / 2, abs(s[1]) / 2, abs(s[2]) / 2]
            if component["mesh"] in ("Cylinder", "Capsule"):
                half[1] = abs(s[1])
            rot = t.get("rotation", [0, 0, 0])
            if round(rot[0]) % 180 == 90:
                half[1], half[2] = half[2], half[1]
            if round(rot[2]) % 180 == 90:
                half[0], half[1] = half[1], half[0]
            out.append(([here[i] - half[i] for i in range(3)], [here[i] + half[i] for i in range(3)]))
    for child in obj.get("children", []):
        out.extend(_bounds(child, here))
    return out


def solid(obj, trigger=False):
    """Adds a box collider around everything drawn, to the root."""
    boxes = _bounds({"children": obj.get("children", []), "components": obj.get("components", [])})
    low = [min(b[0][i] for b in boxes) for i in range(3)]
    high = [max(b[1][i] for b in boxes) for i in range(3)]
    collider = {"type": "BoxCollider", "center": _round([(low[i] + high[i]) / 2 for i in range(3)]),
                "size": _round([high[i] - low[i] for i in range(3)])}
    if trigger:
        collider["isTrigger"] = True
    obj.setdefault("components", []).append(collider)
    return obj


def names_of(obj, prefix=""):
    """Every path below `obj`, as clips name them ("Arm/ArmMesh")."""
    out = set()
    for child in obj.get("children", []):
        path = prefix + child["name"]
        out.add(path)
        out |= names_of(child, path + "/")
    return out


def materials_of(obj):
    out = set()
    for component in obj.get("components", []):
        if component["type"] == "MeshRenderer":
            out |= set(component["materials"])
    for child in obj.get("children", []):
        out |= materials_of(child)
    return out


# --- clips ---------------------------------------------------------------------------------------

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 4), round(v, 4)] for t, v in keys]}


def swing(path, prop, amplitude, period, length, phase=0.0, centre=0.0, steps=4):
    """A looping back-and-forth: `steps` keys per period, starting at `phase` (0..1 of a period)."""
    import math
    keys = []
    count = int(round(length / period * steps))
    for i in range(count + 1):
        t = i * period / steps
        keys.append((t, centre + amplitude * math.sin(2 * math.pi * (t / period + phase))))
    return curve(path, prop, keys)


def clip(name, length, loop, curves, events=None):
    out = {"name": name, "length": round(length, 4), "loop": loop, "curves": curves}
    if events:
        out["events"] = events
    return out
