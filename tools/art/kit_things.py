"""The kit's toys, hand items and creatures, and their clips.

Toys and items are drawn only (a room adds the Item or Toy behaviour and a collider on the object
that holds the piece). Creatures carry an Animator with four clips, whose state names the game
plays: "Idle", "Walking", "Run" (leaning forward) and "Attack" (a lunge). Their eyes glow red, the
one place that red is used besides warnings and the death.
"""

from kit_parts import ball, box, capsule, clip, curve, cylinder, group, limb, pivot, point_light, swing


# --- toys: each kind its own colour and silhouette ----------------------------------------------

def toys():
    return {
        "ToyBear": ("A plush bear, brown, round ears.", group("ToyBear", [
            ball("Body", [0, 0.14, 0], 0.24, "KitPlushBrown", squash=(1, 1.1, 0.9)),
            ball("Head", [0, 0.32, 0], 0.17, "KitPlushBrown"),
            ball("EarLeft", [-0.07, 0.4, 0], 0.07, "KitPlushBrown"),
            ball("EarRight", [0.07, 0.4, 0], 0.07, "KitPlushBrown"),
            ball("Snout", [0, 0.3, -0.08], 0.06, "KitPlasticWhite"),
        ])),
        "ToyDuck": ("A rubber duck, yellow, with an orange beak.", group("ToyDuck", [
            ball("Body", [0, 0.09, 0.02], 0.2, "KitPlasticYellow", squash=(1, 0.8, 1.3)),
            ball("Head", [0, 0.22, -0.06], 0.12, "KitPlasticYellow"),
            box("Beak", [0, 0.21, -0.14], [0.06, 0.025, 0.06], "KitPlasticOrange"),
        ])),
        "ToyRobot": ("A tin robot, grey box body and an antenna.", group("ToyRobot", [
            box("Body", [0, 0.13, 0], [0.16, 0.18, 0.1], "KitTin"),
            box("Head", [0, 0.28, 0], [0.12, 0.1, 0.1], "KitMetal"),
            cylinder("Antenna", [0, 0.36, 0], 0.015, 0.07, "KitMetalDark"),
            ball("Tip", [0, 0.4, 0], 0.03, "KitLedBlue"),
            box("LegLeft", [-0.045, 0.02, 0], [0.05, 0.05, 0.08], "KitMetalDark"),
            box("LegRight", [0.045, 0.02, 0], [0.05, 0.05, 0.08], "KitMetalDark"),
        ])),
        "ToyRocket": ("A rocket, white with red fins, standing up.", group("ToyRocket", [
            cylinder("Body", [0, 0.2, 0], 0.1, 0.3, "KitPlasticWhite"),
            ball("Nose", [0, 0.36, 0], 0.1, "KitPlasticRed", squash=(1, 1.6, 1)),
            box("FinLeft", [-0.07, 0.06, 0], [0.06, 0.1, 0.015], "KitPlasticRed"),
            box("FinRight", [0.07, 0.06, 0], [0.06, 0.1, 0.015], "KitPlasticRed"),
            box("FinBack", [0, 0.06, 0.07], [0.015, 0.1, 0.06], "KitPlasticRed"),
        ])),
        "ToyFrog": ("A green frog, flat and wide, with bulging eyes.", group("ToyFrog", [
            ball("Body", [0, 0.06, 0], 0.22, "KitPlasticGreen", squash=(1.1, 0.5, 0.9)),
            ball("EyeLeft", [-0.06, 0.13, -0.05], 0.06, "KitPlasticGreen"),
            ball("EyeRight", [0.06, 0.13, -0.05], 0.06, "KitPlasticGreen"),
            ball("PupilLeft", [-0.06, 0.14, -0.08], 0.025, "KitPlasticBlack"),
            ball("PupilRight", [0.06, 0.14, -0.08], 0.025, "KitPlasticBlack"),
        ])),
        "ToyRabbit": ("A pink rabbit with long upright ears.", group("ToyRabbit", [
            ball("Body", [0, 0.12, 0], 0.18, "KitPlushPink", squash=(1, 1.2, 1)),
            ball("Head", [0, 0.27, 0], 0.13, "KitPlushPink"),
            capsule("EarLeft", [-0.035, 0.4, 0], 0.04, 0.16, "KitPlushPink", rot=[0, 0, 8]),
            capsule("EarRight", [0.035, 0.4, 0], 0.04, 0.16, "KitPlushPink", rot=[0, 0, -8]),
        ])),
        "ToyCar": ("A blue toy car, long and low, with black wheels.", group("ToyCar", [
            box("Body", [0, 0.07, 0], [0.14, 0.06, 0.3], "KitPlasticBlue"),
            box("Roof", [0, 0.12, 0.02], [0.12, 0.05, 0.14], "KitPlasticBlue"),
        ] + [cylinder("Wheel%d" % i, [x, 0.035, z], 0.07, 0.03, "KitPlasticBlack", rot=[0, 0, 90])
             for i, (x, z) in enumerate([(-0.075, -0.1), (0.075, -0.1), (-0.075, 0.1), (0.075, 0.1)])])),
        "ToyTop": ("A purple spinning top, a cone on its point.", group("ToyTop", [
            ball("Body", [0, 0.12, 0], 0.22, "KitPlasticPurple", squash=(1, 0.6, 1)),
            cylinder("Point", [0, 0.03, 0], 0.03, 0.06, "KitPlasticPurple"),
            cylinder("Handle", [0, 0.22, 0], 0.03, 0.08, "KitPlasticWhite"),
        ])),
        "ToyDino": ("A teal dinosaur, long neck and tail.", group("ToyDino", [
            ball("Body", [0, 0.12, 0], 0.2, "KitPlasticTeal", squash=(0.8, 0.8, 1.3)),
            capsule("Neck", [0, 0.24, -0.1], 0.06, 0.2, "KitPlasticTeal", rot=[-30, 0, 0]),
            ball("Head", [0, 0.34, -0.16], 0.08, "KitPlasticTeal"),
            capsule("Tail", [0, 0.08, 0.17], 0.05, 0.2, "KitPlasticTeal", rot=[70, 0, 0]),
        ])),
        "ToyBall": ("A striped ball, orange and white.", group("ToyBall", [
            ball("Ball", [0, 0.12, 0], 0.24, "KitPlasticOrange"),
            cylinder("Stripe", [0, 0.12, 0], 0.245, 0.05, "KitPlasticWhite"),
        ])),
    }


# --- hand items and pick-ups ---------------------------------------------------------------------

def items():
    out = {
        "Remote": ("The drone's remote: a grey handset with a stick and a blue light; held, it waves.",
                   group("Remote", [
                       box("Body", [0, 0, 0], [0.16, 0.04, 0.1], "KitPlasticBlack"),
                       cylinder("Stick", [-0.04, 0.04, 0], 0.02, 0.05, "KitMetal"),
                       ball("StickTop", [-0.04, 0.07, 0], 0.03, "KitPlasticRed"),
                       box("Led", [0.05, 0.022, -0.03], [0.02, 0.005, 0.02], "KitLedBlue"),
                       cylinder("Aerial", [0.06, 0.07, 0.03], 0.01, 0.1, "KitMetal"),
                   ])),
        "Hammer": ("A hammer; held, it swings (the clip `Hammer`).", group("Hammer", [
            cylinder("Handle", [0, 0.15, 0], 0.035, 0.3, "KitWood"),
            box("Head", [0, 0.31, 0], [0.14, 0.06, 0.06], "KitMetalDark"),
        ])),
        "Drone": ("A small drone with four rotors (they spin: `drone_spin`) and a blue eye.", group("Drone", [
            box("Body", [0, 0, 0], [0.3, 0.08, 0.3], "KitPlasticWhite"),
            ball("Eye", [0, 0, -0.15], 0.08, "KitLedBlue"),
        ] + [pivot("Rotor%d" % i, [x, 0.06, z], [
            cylinder("Hub", [0, 0, 0], 0.04, 0.04, "KitMetalDark"),
            box("Blade", [0, 0.02, 0], [0.2, 0.005, 0.03], "KitPlasticBlack"),
        ]) for i, (x, z) in enumerate([(-0.17, -0.17), (0.17, -0.17), (-0.17, 0.17), (0.17, 0.17)])]
          + [box("Arm%d" % i, [0, 0.02, 0], [0.5, 0.02, 0.03], "KitMetalDark", rot=[0, a, 0])
             for i, a in enumerate([45, -45])],
            components=[{"type": "Animator", "clips": ["clips/kit/drone_spin.json"]}])),
        "Egg": ("An egg.", group("Egg", [ball("Shell", [0, 0.05, 0], 0.08, "KitEgg", squash=(1, 1.3, 1))])),
        "Battery": ("A battery cell.", group("Battery", [
            cylinder("Cell", [0, 0.08, 0], 0.08, 0.16, "KitBattery"),
            cylinder("Cap", [0, 0.17, 0], 0.03, 0.02, "KitMetal"),
        ])),
    }
    for colour in ("Blue", "Yellow", "Orange", "Purple"):
        out["KeyCard" + colour] = ("A %s key card." % colour.lower(), group("KeyCard" + colour, [
            box("Card", [0, 0, 0], [0.09, 0.005, 0.055], "KitCard" + colour),
            box("Stripe", [0, 0.003, 0.015], [0.09, 0.002, 0.01], "KitPlasticBlack"),
        ]))
    return out


def item_clips():
    """Hand items' clips move the held piece, which the hand names `model`."""
    return {
        "remote_wave": clip("remote_wave", 0.6, False, [
            curve("model", "rotation.z", [(0, 0), (0.15, 18), (0.3, -14), (0.45, 8), (0.6, 0)]),
            curve("model", "position.y", [(0, -0.05), (0.15, 0.0), (0.6, 0.0)]),
        ]),
        "hammer_hold": clip("Hold", 2.0, True, [swing("model", "rotation.x", 3, 2.0, 2.0)]),
        "Hammer": clip("Hammer", 0.45, False, [
            curve("model", "rotation.x", [(0, 0), (0.12, -50), (0.25, 70), (0.45, 0)]),
        ]),
        # The world's death as the player sees it: the view tilts and sinks, reddens, then goes
        # black. Played in real time, so it runs while an ad holds the game's time still.
        "player_die": clip("player_die", 2.6, False, [
            curve("Camera", "rotation.z", [(0, 0), (0.6, 22), (1.4, 38)]),
            curve("Camera", "position.y", [(0, 0.7), (0.5, 0.4), (1.4, -0.45)]),
            curve("Camera/DeathVeil", "color.a", [(0, 0), (0.3, 0.45), (1.4, 0.75), (2.4, 1.0)]),
            curve("Camera/DeathVeil", "color.r", [(0, 0.55), (1.4, 0.5), (2.4, 0.0)]),
        ]),
        "drone_spin": clip("drone_spin", 0.2, True, [
            curve("Rotor%d" % i, "rotation.y", [(0, 0), (0.1, 180 * (1 if i % 2 else -1)),
                                                (0.2, 360 * (1 if i % 2 else -1))]) for i in range(4)
        ]),
        "lamp_flicker": clip("lamp_flicker", 7.0, True, [
            curve("Light", "active", [(0, 1), (5.1, 1), (5.12, 0), (5.2, 0), (5.22, 1), (5.4, 1), (5.42, 0),
                                      (5.5, 1), (7.0, 1)]),
        ]),
    }


# --- creatures ------------------------------------------------------------------------------------

def _eyes(y, z, spread, size):
    return [ball("EyeLeft", [-spread, y, z], size, "KitEyeRed"), ball("EyeRight", [spread, y, z], size, "KitEyeRed")]


def _biped(name, material, height, accent, head_parts=(), extra=()):
    """An upright creature: `Body` (torso and head, which leans for a run), arms and legs on pivots."""
    leg = height * 0.42
    hip = leg
    torso = height * 0.38
    shoulder = hip + torso * 0.9
    return group(name, [
        pivot("Body", [0, hip, 0], [
            capsule("Torso", [0, torso / 2, 0], height * 0.26, torso, material),
            ball("Head", [0, torso + height * 0.1, 0], height * 0.22, material),
            ball("Belly", [0, torso * 0.4, -height * 0.08], height * 0.14, accent),
        ] + _eyes(torso + height * 0.12, -height * 0.1, height * 0.05, height * 0.045) + list(head_parts)),
        limb("ArmLeft", [-height * 0.16, shoulder, 0], height * 0.36, height * 0.08, material),
        limb("ArmRight", [height * 0.16, shoulder, 0], height * 0.36, height * 0.08, material),
        limb("LegLeft", [-height * 0.07, hip, 0], leg, height * 0.1, material),
        limb("LegRight", [height * 0.07, hip, 0], leg, height * 0.1, material),
    ] + list(extra))


def _biped_clips(prefix, height):
    bob = height * 0.02
    return {
        prefix + "_idle": clip("Idle", 2.0, True, [
            swing("Body", "rotation.z", 3, 2.0, 2.0),
            swing("Body", "position.y", bob, 1.0, 2.0, centre=height * 0.42),
            swing("ArmLeft", "rotation.z", 4, 2.0, 2.0, centre=-6),
            swing("ArmRight", "rotation.z", 4, 2.0, 2.0, phase=0.5, centre=6),
        ]),
        prefix + "_walk": clip("Walking", 1.2, True, [
            swing("LegLeft", "rotation.x", 25, 1.2, 1.2),
            swing("LegRight", "rotation.x", 25, 1.2, 1.2, phase=0.5),
            swing("ArmLeft", "rotation.x", 20, 1.2, 1.2, phase=0.5),
            swing("ArmRight", "rotation.x", 20, 1.2, 1.2),
            swing("Body", "position.y", bob * 1.5, 0.6, 1.2, centre=height * 0.42),
            swing("Body", "rotation.z", 4, 1.2, 1.2),
        ]),
        prefix + "_run": clip("Run", 0.6, True, [
            swing("LegLeft", "rotation.x", 45, 0.6, 0.6),
            swing("LegRight", "rotation.x", 45, 0.6, 0.6, phase=0.5),
            swing("ArmLeft", "rotation.x", 40, 0.6, 0.6, phase=0.5, centre=-20),
            swing("ArmRight", "rotation.x", 40, 0.6, 0.6, centre=-20),
            swing("Body", "rotation.x", 3, 0.3, 0.6, centre=18),  # leans forward, towards -Z
            swing("Body", "position.y", bob * 2, 0.3, 0.6, centre=height * 0.42),
        ]),
        prefix + "_attack": clip("Attack", 0.8, False, [
            curve("Body", "rotation.x", [(0, 0), (0.25, -10), (0.45, 30), (0.8, 0)]),
            curve("ArmLeft", "rotation.x", [(0, 0), (0.25, -150), (0.45, -70), (0.8, 0)]),
            curve("ArmRight", "rotation.x", [(0, 0), (0.25, -150), (0.45, -70), (0.8, 0)]),
            curve("", "position.z", [(0, 0), (0.45, -0.5), (0.8, 0)]),
        ]),
    }


def _quadruped(name, material, length, height, extra=()):
    """A creature on four legs: `Body` with the head at its front (-Z) and legs on pivots."""
    hip = height * 0.5
    legs = []
    for side, x in (("Left", -length * 0.18), ("Right", length * 0.18)):
        for end, z in (("Front", -length * 0.35), ("Back", length * 0.35)):
            legs.append(limb("Leg" + end + side, [x, hip, z], hip, height * 0.12, material))
    return group(name, [
        pivot("Body", [0, hip, 0], [
            capsule("Trunk", [0, height * 0.12, 0], height * 0.5, length, material, rot=[90, 0, 0]),
            ball("Head", [0, height * 0.35, -length * 0.55], height * 0.42, material),
        ] + _eyes(height * 0.42, -length * 0.55 - height * 0.18, height * 0.08, height * 0.08) + list(extra)),
    ] + legs)


def _quadruped_clips(prefix, height):
    def legs(amplitude, period, length):
        return [swing("LegFrontLeft", "rotation.x", amplitude, period, length),
                swing("LegBackRight", "rotation.x", amplitude, period, length),
                swing("LegFrontRight", "rotation.x", amplitude, period, length, phase=0.5),
                swing("LegBackLeft", "rotation.x", amplitude, period, length, phase=0.5)]
    hip = height * 0.5
    return {
        prefix + "_idle": clip("Idle", 2.4, True, [swing("Body", "position.y", height * 0.02, 2.4, 2.4, centre=hip),
                                                  swing("Body", "rotation.y", 4, 2.4, 2.4)]),
        prefix + "_walk": clip("Walking", 0.9, True, legs(25, 0.9, 0.9) + [
            swing("Body", "position.y", height * 0.03, 0.45, 0.9, centre=hip)]),
        prefix + "_run": clip("Run", 0.45, True, legs(45, 0.45, 0.45) + [
            swing("Body", "rotation.x", 6, 0.45, 0.45, centre=8)]),
        prefix + "_attack": clip("Attack", 0.7, False, [
            curve("Body", "rotation.x", [(0, 0), (0.2, -15), (0.4, 20), (0.7, 0)]),
            curve("", "position.z", [(0, 0), (0.4, -0.6), (0.7, 0)]),
        ]),
    }


def _bird():
    return group("Bird", [
        pivot("Body", [0, 0.3, 0], [
            ball("Trunk", [0, 0, 0], 0.3, "KitFeather", squash=(0.9, 0.9, 1.3)),
            ball("Head", [0, 0.15, -0.15], 0.16, "KitFeather"),
            box("Beak", [0, 0.14, -0.26], [0.05, 0.04, 0.1], "KitPlasticOrange"),
        ] + _eyes(0.18, -0.21, 0.05, 0.04)),
        pivot("WingLeft", [-0.13, 0.35, 0], [box("Feathers", [-0.15, 0, 0], [0.3, 0.02, 0.2], "KitFeather")]),
        pivot("WingRight", [0.13, 0.35, 0], [box("Feathers", [0.15, 0, 0], [0.3, 0.02, 0.2], "KitFeather")]),
        limb("LegLeft", [-0.05, 0.18, 0], 0.18, 0.025, "KitPlasticOrange", mesh="Cube"),
        limb("LegRight", [0.05, 0.18, 0], 0.18, 0.025, "KitPlasticOrange", mesh="Cube"),
    ])


def _bird_clips():
    def flap(period, length, amplitude):
        return [swing("WingLeft", "rotation.z", amplitude, period, length),
                swing("WingRight", "rotation.z", -amplitude, period, length)]
    return {
        "bird_idle": clip("Idle", 1.6, True, flap(1.6, 1.6, 8) + [swing("Body", "rotation.x", 6, 0.8, 1.6)]),
        "bird_walk": clip("Walking", 0.5, True, [swing("LegLeft", "rotation.x", 30, 0.5, 0.5),
                                                 swing("LegRight", "rotation.x", 30, 0.5, 0.5, phase=0.5),
                                                 swing("Body", "rotation.z", 8, 0.5, 0.5)]),
        "bird_run": clip("Run", 0.3, True, flap(0.3, 0.3, 50) + [swing("Body", "position.y", 0.1, 0.3, 0.3, centre=0.5)]),
        "bird_attack": clip("Attack", 0.6, False, flap(0.2, 0.6, 60) + [
            curve("Body", "rotation.x", [(0, 0), (0.3, 40), (0.6, 0)]),
            curve("", "position.z", [(0, 0), (0.3, -0.5), (0.6, 0)])]),
    }


def _octopus():
    arms = []
    for i in range(8):
        import math
        a = i * 45.0
        x = 0.45 * math.sin(math.radians(a))
        z = 0.45 * math.cos(math.radians(a))
        arms.append(pivot("Arm%d" % i, [x, 0.35, z], [
            capsule("Tentacle", [0, -0.2, 0], 0.14, 0.6, "KitOctopus", rot=[0, 0, 0])], rot=[0, a, 0]))
    return group("Octopus", [
        pivot("Body", [0, 0.5, 0], [
            ball("Mantle", [0, 0.45, 0.1], 1.0, "KitOctopus", squash=(1, 1.2, 1.1)),
        ] + _eyes(0.25, -0.42, 0.2, 0.16)),
    ] + arms)


def _octopus_clips():
    def wave(period, length, amplitude):
        return [swing("Arm%d" % i, "rotation.x", amplitude, period, length, phase=i / 8.0, centre=-20) for i in range(8)]
    return {
        "octopus_idle": clip("Idle", 2.0, True, wave(2.0, 2.0, 10) + [swing("Body", "position.y", 0.05, 2.0, 2.0, centre=0.5)]),
        "octopus_walk": clip("Walking", 1.0, True, wave(1.0, 1.0, 25)),
        "octopus_run": clip("Run", 0.5, True, wave(0.5, 0.5, 35) + [swing("Body", "rotation.x", 4, 0.5, 0.5, centre=12)]),
        "octopus_attack": clip("Attack", 0.8, False, [
            curve("Arm0", "rotation.x", [(0, -20), (0.3, -120), (0.5, 20), (0.8, -20)]),
            curve("Arm1", "rotation.x", [(0, -20), (0.3, -110), (0.5, 10), (0.8, -20)]),
            curve("Arm7", "rotation.x", [(0, -20), (0.3, -110), (0.5, 10), (0.8, -20)]),
            curve("Body", "rotation.x", [(0, 0), (0.5, 20), (0.8, 0)])]),
    }


def _with_animator(obj, clip_files, glow=None):
    obj.setdefault("components", []).append(
        {"type": "Animator", "clips": ["clips/kit/%s.json" % c for c in clip_files], "defaultState": "Idle"})
    if glow:
        obj["children"].append(glow)
    return obj


def creatures():
    """(prefab name, doc, object, clip name prefix, clips)."""
    eye_glow = point_light("EyeGlow", [0, 1.9, -0.5], "#FF3020", 0.6, 2.5)
    tin_key = pivot("WindKey", [0, 0.5, 0.35], [
        cylinder("Shaft", [0, 0, 0.1], 0.06, 0.2, "KitTin", rot=[90, 0, 0]),
        box("Grip", [0, 0, 0.22], [0.4, 0.15, 0.04], "KitTin")])
    plush = _biped("CreaturePlush", "KitPlushGrey", 2.3, "KitPlushPink",
                   head_parts=[ball("EarLeft", [-0.25, 1.35, 0], 0.28, "KitPlushGrey"),
                               ball("EarRight", [0.25, 1.35, 0], 0.28, "KitPlushGrey"),
                               box("Stitch", [0, 0.85, -0.3], [0.4, 0.03, 0.02], "KitPlasticBlack")])
    tin = _biped("BossTin", "KitTin", 3.0, "KitRust", head_parts=[
        cylinder("Hat", [0, 1.7, 0], 0.4, 0.35, "KitPlasticRed")], extra=[tin_key])
    rubber = _biped("BossRubber", "KitPlushBlue", 3.4, "KitPlasticYellow", head_parts=[
        cylinder("HornLeft", [-0.25, 1.9, 0], 0.08, 0.3, "KitPlasticYellow", rot=[0, 0, 20]),
        cylinder("HornRight", [0.25, 1.9, 0], 0.08, 0.3, "KitPlasticYellow", rot=[0, 0, -20])])
    scientist = _biped("Scientist", "KitCoat", 1.8, "KitTrousers", head_parts=[
        box("Glasses", [0, 0.9, -0.2], [0.3, 0.05, 0.02], "KitPlasticBlack")])
    cat = _quadruped("Cat", "KitCatFur", 1.6, 1.0, extra=[
        box("EarLeft", [-0.12, 0.62, -0.9], [0.1, 0.16, 0.04], "KitCatFur", rot=[0, 0, 20]),
        box("EarRight", [0.12, 0.62, -0.9], [0.1, 0.16, 0.04], "KitCatFur", rot=[0, 0, -20]),
        capsule("Tail", [0, 0.4, 0.9], 0.08, 0.7, "KitCatFur", rot=[-40, 0, 0])])
    return [
        ("CreaturePlush", "The corridor creature: a tall grey plush with torn ears and a stitched mouth.",
         _with_animator(plush, ["plush_idle", "plush_walk", "plush_run", "plush_attack"], eye_glow),
         "plush", _biped_clips("plush", 2.3)),
        ("BossTin", "A boss: a tin wind-up soldier 3 m tall, its key turning on its back.",
         _with_animator(tin, ["tin_idle", "tin_walk", "tin_run", "tin_attack"]), "tin", _tin_clips()),
        ("BossRubber", "A boss: a blue rubber giant 3.4 m tall with yellow horns.",
         _with_animator(rubber, ["rubber_idle", "rubber_walk", "rubber_run", "rubber_attack"]), "rubber",
         _biped_clips("rubber", 3.4)),
        ("Scientist", "The scientist in a white coat and glasses.",
         _with_animator(scientist, ["scientist_idle", "scientist_walk", "scientist_run", "scientist_attack"]),
         "scientist", _biped_clips("scientist", 1.8)),
        ("Cat", "A black cat as big as a pony.",
         _with_animator(cat, ["cat_idle", "cat_walk", "cat_run", "cat_attack"]), "cat", _quadruped_clips("cat", 1.0)),
        ("Bird", "A dark bird that flaps and pecks.",
         _with_animator(_bird(), ["bird_idle", "bird_walk", "bird_run", "bird_attack"]), "bird", _bird_clips()),
        ("Octopus", "A purple octopus with eight waving arms.",
         _with_animator(_octopus(), ["octopus_idle", "octopus_walk", "octopus_run", "octopus_attack"]), "octopus",
         _octopus_clips()),
    ]


def _tin_clips():
    clips = _biped_clips("tin", 3.0)
    for c in clips.values():
        # Its key never stops turning.
        c["curves"].append(curve("WindKey", "rotation.z", [(0, 0), (c["length"] / 2, 180), (c["length"], 360)]))
    return clips
