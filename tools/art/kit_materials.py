"""The kit's materials: every one is content/materials/Kit<Name>.json.

Textures are drawn by the engine when first loaded ("generated/<pattern>", see
engine/render/GeneratedTexture.h), so none is stored. `tileSize` repeats a texture every that many
metres of surface whatever the object's scale; without it the texture stretches once per face.
"""

# Faded primaries and pastels of the toys and signage (docs: look.md's palette).
TOY_COLOURS = {
    "Red": "#D9534F",
    "Orange": "#F0AD4E",
    "Blue": "#5BC0DE",
    "Purple": "#8E6CC4",
    "Green": "#7FBF7F",
    "Yellow": "#E8D36A",
    "Pink": "#E8A0BF",
    "Teal": "#4FA3A0",
    "White": "#E6E2DA",
    "Black": "#2A2A2E",
}

CARD_COLOURS = {"Blue": "#2F6BFF", "Yellow": "#F2C230", "Orange": "#F07A2A", "Purple": "#8E4CC4"}


def _textured(pattern, color="#FFFFFF", tile=None, emission=None):
    m = {"color": color, "texture": "generated/" + pattern}
    if tile:
        m["tileSize"] = tile
    if emission:
        m["emission"] = emission
    return m


def _glow(color, emission):
    return {"color": color, "emission": emission}


def materials():
    out = {
        # Structure
        "KitFloorConcrete": _textured("concrete", tile=2.0),
        "KitFloorTiles": _textured("tiles", tile=2.0),
        "KitFloorGrate": _textured("grate", tile=1.0),
        "KitWallConcrete": _textured("concrete", "#D0D4DC", tile=3.0),
        "KitWallPaintBlue": _textured("paint", "#9FB0BC", tile=3.0),
        "KitWallPaintPink": _textured("paint", "#C4A2A8", tile=3.0),
        "KitWallPaintGreen": _textured("paint", "#9DB39C", tile=3.0),
        "KitWallPaintCream": _textured("paint", "#CFC6AE", tile=3.0),
        "KitCeiling": _textured("concrete", "#7A808A", tile=3.0),
        "KitMural": _textured("mural"),
        "KitHazard": _textured("hazard", tile=1.0),
        # Metals, wood, paper
        "KitMetal": _textured("metal", tile=1.0),
        "KitMetalDark": _textured("metal", "#6A6E78", tile=1.0),
        "KitRust": _textured("rust", tile=1.0),
        "KitTin": _textured("metal", "#D8C48A", tile=0.6),
        "KitWood": _textured("wood", tile=1.2),
        "KitWoodDark": _textured("wood", "#8A7A70", tile=1.2),
        "KitCardboard": _textured("cardboard"),
        "KitRubber": _textured("rubber", tile=0.5),
        "KitScreen": dict(_textured("screen"), unlit=True),
        "KitScreenOff": {"color": "#101418"},
        # Creatures and people
        "KitPlushGrey": _textured("fabric", "#7A7280", tile=0.5),
        "KitPlushBrown": _textured("fabric", "#8A5A3C", tile=0.5),
        "KitPlushBlue": _textured("fabric", "#4A6A9A", tile=0.5),
        "KitPlushPink": _textured("fabric", "#B07088", tile=0.5),
        "KitFeather": _textured("fabric", "#3A3440", tile=0.3),
        "KitCatFur": _textured("fabric", "#2E2A2C", tile=0.4),
        "KitOctopus": _textured("plastic", "#7A3A6A"),
        "KitCoat": _textured("fabric", "#D8D8D0", tile=0.6),
        "KitSkin": {"color": "#C9A28A"},
        "KitTrousers": _textured("fabric", "#3A3E4A", tile=0.6),
        # Glows: danger red is for creatures' eyes and warnings only
        "KitEyeRed": _glow("#FF2A20", [1.0, 0.08, 0.04, 1]),
        "KitLampGlow": _glow("#FFB347", [1.0, 0.7, 0.28, 1]),
        "KitStripGreen": _glow("#3CB371", [0.24, 0.7, 0.44, 1]),
        "KitLedBlue": _glow("#7FD0FF", [0.3, 0.7, 1.0, 1]),
        "KitLedRed": _glow("#FF5040", [0.8, 0.12, 0.08, 1]),
        "KitWarning": _glow("#D02A20", [0.35, 0.03, 0.02, 1]),
        "KitEgg": _textured("plastic", "#F2E6C8"),
        "KitBattery": _textured("plastic", "#3A8A4A"),
        # The death's veil before the camera: alpha 0 draws nothing until the clip reddens it.
        "KitDeathVeil": {"color": [0.55, 0.0, 0.0, 0.0], "unlit": True},
    }
    for name, colour in TOY_COLOURS.items():
        out["KitPlastic" + name] = _textured("plastic", colour)
    for name, colour in CARD_COLOURS.items():
        out["KitCard" + name] = _textured("plastic", colour, emission=_dim(colour, 0.35))
    return out


def _dim(colour, k):
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    return [round(r * k, 3), round(g * k, 3), round(b * k, 3), 1]
