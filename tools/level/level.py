"""The level prefab (content/prefabs/Level.json): it places the rooms one after the other, each at
the exit of the one before, and wires what crosses them: the mission list, the drone, the back
doors, the creatures' player. It also holds the player, the HUD and the in-game canvas, the closed
way on after the last room and the catch under the whole level."""

from kit import passage
from rooms import ROOMS
from rooms.hall import START

PLAYER = "@Player"
DRONE = "@DroneBay/Drone"
# How far the catch under the level reaches past the rooms, and how deep it lies: a player who
# leaves the level anywhere falls into it within a few seconds.
CATCH_MARGIN = 40
CATCH_DEPTH = -8


def _lifted(events, room):
    """A room's events as the level writes them: their paths start at the room."""
    return [dict(event, target="@%s/%s" % (room.name, event["target"][1:])) for event in events]


def _origins():
    at, origins = [0, 0, 0], []
    for room in ROOMS:
        origins.append(list(at))
        at = [a + b for a, b in zip(at, room.exit)]
    return origins, at


def _placement(index, room, origin):
    # "origin" is where the room stands in the level, for fields that take world positions.
    overrides = dict(room.wiring({"player": PLAYER, "drone": DRONE, "origin": origin}))
    if index >= 2:
        # Entering this mission switches off the room two back, so the room behind shuts its back
        # door onto it; the entry's own events still run first.
        behind = ROOMS[index - 1]
        own = room.mission_component().get("onTrigger", [])
        key = "Mission_%d:Mission" % room.mission_id
        wired = overrides.get(key, {})
        overrides[key] = dict(wired, onTrigger=_lifted(own, room) + wired.get("onTrigger", []) + [
            {"target": "@%s/%s" % (behind.name, behind.back_door), "method": "SetActive", "arg": True}])
    placement = {"prefab": "prefabs/rooms/%s.json" % room.name}
    if origin != [0, 0, 0]:
        placement["transform"] = {"position": origin}
    if overrides:
        placement["overrides"] = overrides
    return placement


def _way_on(at):
    """The way on past the last room: a short passage, closed at its end until its room is built."""
    x, y, z = at
    parts = passage("", x, z, 3, 6, closed_end=True)
    for part in parts:
        part["transform"]["position"][1] += y
    return {"name": "WayOn", "children": parts}


def _fall_catch(origins):
    xs, zs = [], []
    for room, origin in zip(ROOMS, origins):
        x0, x1, z0, z1 = room.footprint
        xs += [origin[0] + x0, origin[0] + x1]
        zs += [origin[2] + z0, origin[2] + z1]
    low = min(origin[1] for origin in origins) + CATCH_DEPTH
    x0, x1 = min(xs) - CATCH_MARGIN, max(xs) + CATCH_MARGIN
    z0, z1 = min(zs) - CATCH_MARGIN, max(zs) + CATCH_MARGIN
    return {"name": "FallCatch", "transform": {"position": [(x0 + x1) / 2, low, (z0 + z1) / 2]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0, 2, z1 - z0]},
                           {"type": "Dead"}]}


def _check_rooms():
    """The rules the level's wiring relies on, failing with the room at fault."""
    ids = [room.mission_id for room in ROOMS]
    for index, room in enumerate(ROOMS):
        if ids.count(room.mission_id) > 1:
            raise SystemExit("tools/level: mission %d is used by more than one room" % room.mission_id)
        if index >= 1 and not room.back_door:
            raise SystemExit("tools/level: room %s has no back door onto the room before it" % room.name)


def level():
    _check_rooms()
    origins, end = _origins()
    return {
        "name": "Factory",
        "components": [{"type": "MissionController",
                        "missions": ["@%s/Mission_%d:Mission" % (room.name, room.mission_id) for room in ROOMS],
                        "doorNeedItems": [], "drone": DRONE + ":Drone"}],
        "children": [_placement(i, room, origin) for i, (room, origin) in enumerate(zip(ROOMS, origins))] + [
            _way_on(end),
            _fall_catch(origins),
            {"prefab": "prefabs/Player.json", "transform": {"position": START},
             "overrides": {":PlayerMovement": {"joystick": "@HUD/joystick:FixedJoystick"}}},
            {"prefab": "prefabs/HUD.json"},
            {"prefab": "prefabs/InGameCanvas.json"},
            # The factory's blue-grey ambient and its fog, into which the player's camera clears.
            {"prefab": "prefabs/kit/FactoryLighting.json"},
        ],
    }
