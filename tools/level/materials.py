"""The level's materials and the in-game canvas's notice clip."""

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
