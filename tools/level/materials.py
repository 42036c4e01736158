"""The level's materials, the in-game canvas's notice clip and the mechanisms' clips."""

MATERIALS = {
    "LevelFloor": {"color": "#3A3530"},
    "LevelCeiling": {"color": "#1C1A1E"},
    "LevelWall": {"color": "#4B4452"},
    "LevelBlocker": {"color": "#6B2B2B"},
    "LevelCrate": {"color": "#6A4E2E"},
    "LevelToy": {"color": "#B8486B"},
    "LevelLamp": {"color": "#FFE2B0", "emission": [0.9, 0.75, 0.5, 1]},
    "LevelRemote": {"color": "#9AA3AD", "emission": [0.1, 0.2, 0.3, 1]},
    "LevelCardBlue": {"color": "#2F6BFF", "emission": [0.05, 0.1, 0.4, 1]},
    "LevelDrone": {"color": "#E6E6E6", "emission": [0.1, 0.2, 0.3, 1]},
    "LevelCreature": {"color": "#2A1A1A"},
    # A switched row's bulbs: dull glass until the row first lights them.
    "LevelRowLampGlow": {"color": "#FFE2B0", "emission": [0.03, 0.025, 0.02, 1]},
    # A machine's warning blink, and the icons of its panel (recoloured as ingredients are found).
    "LevelWarningRed": {"color": "#E02A1A", "emission": [0.6, 0.05, 0.02, 1]},
    "LevelIcon": {"color": "#FFFFFF", "unlit": True},
    # A material slot that draws nothing: a body whose warning shows in a later slot fills the
    # earlier ones with it, so only that slot is seen.
    "LevelSlotEmpty": {"color": [0, 0, 0, 0]},
    # Window glass the drone can break: faintly blue, mostly clear.
    "LevelGlass": {"color": [0.62, 0.8, 0.9, 0.35], "emission": [0.02, 0.04, 0.06, 1]},
    # A bar of iron fresh from the smelter.
    "LevelIronGlow": {"color": "#8A8F96", "emission": [0.5, 0.18, 0.05, 1]},
    # A battery holder's lamp, dark until the holder is full.
    "LevelHolderLampOff": {"color": "#3A2A20"},
    "LevelHolderLampOn": {"color": "#FFE7A0", "emission": [1.6, 1.3, 0.5, 1]},
    # A lamp a button recolours to show its state: white under a faint glow of its own.
    "LevelIndicator": {"color": "#FFFFFF", "emission": [0.25, 0.25, 0.25, 1]},
    # Glass a boss smashes through: faintly blue, seen through.
    "LevelGlass": {"color": "#A8D8FF40", "emission": [0.04, 0.08, 0.12, 1]},
    # Dark flood water with a cold sheen of its own, so it reads under the room's few lamps.
    "LevelWater": {"color": "#16394A", "emission": [0.02, 0.08, 0.12, 1]},
    # The puzzles' colours (game/puzzles/ColourMarks.h holds the same values): paint that glows a
    # little of itself, so a colour still reads in the dark rooms. The solved look is a warm gold.
    "PuzzleRed": {"color": "#D9534F", "emission": [0.18, 0.06, 0.06, 1]},
    "PuzzleGreen": {"color": "#7FBF7F", "emission": [0.08, 0.15, 0.08, 1]},
    "PuzzleBlue": {"color": "#5BC0DE", "emission": [0.06, 0.13, 0.17, 1]},
    "PuzzleGold": {"color": "#F0AD4E", "emission": [0.18, 0.12, 0.05, 1]},
    "PuzzlePink": {"color": "#E58FB8", "emission": [0.17, 0.1, 0.13, 1]},
    "PuzzleSolved": {"color": "#FFE9A8", "emission": [0.55, 0.45, 0.2, 1]},
    "PuzzleInk": {"color": "#141417"},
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


def _clip(name, length, curves):
    return {"name": name, "length": length, "loop": False,
            "curves": [{"path": path, "property": prop, "keys": keys} for path, prop, keys in curves]}


# The mechanisms' clips, written as content/clips/<name>.json. An animator plays its first clip when
# enabled, so each mechanism's resting pose comes first.
MECHANISM_CLIPS = {
    # The card slides up into the reader's slot.
    "card_rest": _clip("card_rest", 0.1, [("Cards", "position.y", [[0, -0.12]])]),
    "card_open_door": _clip("card_open_door", 0.6, [("Cards", "position.y", [[0, -0.12], [0.6, 0.06]])]),
    # A lever thrown from up (30 degrees) to down (-40 degrees).
    "switch_off": _clip("switch_off", 0.1, [("Lever/Handle", "rotation.x", [[0, 30]])]),
    # A crafting machine's press: the ram comes down on the tray and goes back up.
    # The smelter's crucible tips to pour and comes back.
    "smelter_idle": _clip("smelter_idle", 0.1, [("Crucible", "rotation.z", [[0, 0]])]),
    "smelter_pour": _clip("smelter_pour", 1.5, [("Crucible", "rotation.z", [[0, 0], [0.6, -55], [1.2, -55], [1.5, -20]])]),
    "machine_idle": _clip("machine_idle", 0.1, [("Ram", "position.y", [[0, 0.6]])]),
    "machine_craft": _clip("machine_craft", 2.0, [("Ram", "position.y", [[0, 0.6], [0.6, 0.2], [1.2, 0.6],
                                                                          [1.6, 0.2], [2.0, 0.6]])]),
    "switch_on": _clip("switch_on", 0.8, [("Lever/Handle", "rotation.x", [[0, 30], [0.8, -40]])]),
    # Double doors swinging away from the room on their outer edges, and back.
    "double_rest": _clip("double_rest", 0.1, [("LeafLeft", "rotation.y", [[0, 0]]), ("LeafRight", "rotation.y", [[0, 0]])]),
    "double_open": _clip("double_open", 1.0, [("LeafLeft", "rotation.y", [[0, 0], [1.0, -95]]),
                                              ("LeafRight", "rotation.y", [[0, 0], [1.0, 95]])]),
    "double_close": _clip("double_close", 1.0, [("LeafLeft", "rotation.y", [[0, -95], [1.0, 0]]),
                                                ("LeafRight", "rotation.y", [[0, 95], [1.0, 0]])]),
    # A cage's bars: raised in the roof, dropped round the boss, flung up as it breaks out.
    "bars_raised": _clip("bars_raised", 0.1, [("Bars", "position.y", [[0, 3.6]])]),
    "bars_drop": _clip("bars_drop", 0.8, [("Bars", "position.y", [[0, 3.6], [0.8, 0]])]),
    "bars_break": _clip("bars_break", 0.5, [("Bars", "position.y", [[0, 0], [0.5, 4.5]])]),
    # The octopus on the fishing panel sways while it swims and leaps when it is caught: UI elements
    # show only their scale, so both clips move that.
    "fishing_swim": dict(_clip("swim", 1.6, [("", "scale.x", [[0, 1], [0.8, 1.08], [1.6, 1]]),
                                             ("", "scale.y", [[0, 1], [0.8, 0.92], [1.6, 1]])]), loop=True),
    "fishing_catch": _clip("octopus_catch", 0.5, [("", "scale.x", [[0, 1], [0.2, 1.35], [0.5, 1]]),
                                                  ("", "scale.y", [[0, 1], [0.2, 1.35], [0.5, 1]])]),
    # The television: its dark screen (the animator's "New State", played first) and its picture,
    # which flickers as a programme would.
    "tv_off": _clip("New State", 0.1, [("Model/Screen", "active", [[0, 0]]), ("Model/ScreenOff", "active", [[0, 1]]),
                                       ("Glow", "active", [[0, 0]])]),
    "tv_playing": dict(_clip("tv_playing", 1.2, [("Model/Screen", "active", [[0, 1]]),
                                                 ("Model/ScreenOff", "active", [[0, 0]]),
                                                 ("Glow", "active", [[0, 1]]),
                                                 ("Model/Screen", "scale.y", [[0, 0.5], [0.55, 0.47], [0.6, 0.5],
                                                                              [1.2, 0.5]])]), loop=True),
    # A double door whose leaves swing on their outer edges: shut (played first), swinging open,
    # swinging shut.
    "door_double_rest": _clip("door_double_rest", 0.1, [("Model/LeafLeft", "rotation.y", [[0, 0]]),
                                                        ("Model/LeafRight", "rotation.y", [[0, 0]])]),
    "door_double_swing": _clip("door_double_swing", 1.0, [("Model/LeafLeft", "rotation.y", [[0, 0], [1.0, -100]]),
                                                          ("Model/LeafRight", "rotation.y", [[0, 0], [1.0, 100]])]),
    # Flung open from behind, as by a creature bursting through.
    "door_double_burst": _clip("door_double_burst", 0.3, [("Model/LeafLeft", "rotation.y", [[0, 0], [0.3, 100]]),
                                                          ("Model/LeafRight", "rotation.y", [[0, 0], [0.3, -100]])]),
    "door_double_shut": _clip("door_double_shut", 0.5, [("Model/LeafLeft", "rotation.y", [[0, -100], [0.5, 0]]),
                                                        ("Model/LeafRight", "rotation.y", [[0, 100], [0.5, 0]])]),
    # The sunken floor's block at rest at the pit's near edge, and its one ride across (a breath
    # for the rider to settle, then 3.5 s to the far edge).
    "sunken_rest": _clip("sunken_rest", 0.1, [("Block_29", "position.z", [[0, 5.0]])]),
    "sunken_ride": _clip("sunken_ride", 4.0, [("Block_29", "position.z", [[0, 5.0], [0.5, 5.0], [4.0, 10.0]])]),
    # The end lift at rest, and shaking on its way down while the creature shows.
    "elevator_rest": _clip("elevator_rest", 0.1, [("Cab", "rotation.z", [[0, 0]])]),
    "elevator": _clip("elevator", 2.4, [("Cab", "rotation.z", [[0, 0], [0.3, 2.5], [0.6, -2], [0.9, 1.5], [1.2, -1],
                                                                 [1.8, 0.5], [2.4, 0]]),
                                         ("Cab", "position.x", [[0, 0], [0.2, 0.05], [0.4, -0.05], [0.6, 0]])]),
    # The caged bird's door: standing open, and swung shut.
    "cage_open": _clip("cage_open", 0.1, [("", "rotation.y", [[0, -100]])]),
    "cage_close": _clip("cage_close", 0.8, [("", "rotation.y", [[0, -100], [0.8, 0]])]),
    # The two-cab lift: the west cab in the hall and the east one up at the gallery; the ride swaps
    # them in 3 s and the return swaps them back, each ending in its arrival event.
    "lift22_rest": _clip("lift22_rest", 0.1, [("Cab1", "position.y", [[0, 0]]), ("Cab2", "position.y", [[0, 5]])]),
    "lift22_start": dict(_clip("lift22_start", 3.0, [("Cab1", "position.y", [[0, 0], [3.0, 5]]),
                                                     ("Cab2", "position.y", [[0, 5], [3.0, 0]])]),
                         events=[{"time": 3.0, "method": "OnElevatorAnimComplete1"}]),
    "lift22_back": dict(_clip("lift22_back", 3.0, [("Cab1", "position.y", [[0, 5], [3.0, 0]]),
                                                   ("Cab2", "position.y", [[0, 0], [3.0, 5]])]),
                        events=[{"time": 3.0, "method": "OnElevatorAnimComplete2"}]),
    # The fall's cut-scene: its length is how long it lasts; its line fades in.
    "fall_trailer": _clip("fall_trailer", 4.0, [("txtTrailer", "color.a", [[0, 0], [1.0, 1]])]),
}
