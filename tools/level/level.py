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
# How far short of a room below it a catch stops.
CATCH_GAP = 1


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


def _lowest(room, origin):
    """The lowest floor a room reaches: its entrance, or the far end of a way down (a lift shaft
    whose exit lies below its entrance)."""
    return origin[1] + min(0, room.exit[1])


def _z_span(room, origin):
    return origin[2] + room.footprint[2], origin[2] + room.footprint[3]


def _fall_catches(origins):
    """One catch under each level of floors: the rooms that reach down to the same lowest floor
    share one, 8 m under it. A catch stops short, along the way, of every room whose floor lies
    below it (past a shaft down, say), so that it never lies across that room's space; such a
    room is caught by the deeper catch under it. The first catch keeps the name FallCatch."""
    lows = [round(_lowest(room, origin), 3) for room, origin in zip(ROOMS, origins)]
    levels = sorted(set(lows), key=lows.index)
    catches = []
    for number, level in enumerate(levels):
        members = [(room, origin) for room, origin, low in zip(ROOMS, origins, lows) if low == level]
        xs = [origin[0] + x for room, origin in members for x in room.footprint[:2]]
        zs = [z for room, origin in members for z in _z_span(room, origin)]
        x0, x1 = min(xs) - CATCH_MARGIN, max(xs) + CATCH_MARGIN
        z0, z1 = min(zs) - CATCH_MARGIN, max(zs) + CATCH_MARGIN
        y = level + CATCH_DEPTH
        for room, origin, low in zip(ROOMS, origins, lows):
            if low >= y + 1:
                continue
            below0, below1 = _z_span(room, origin)
            if below0 >= max(zs):
                z1 = min(z1, below0 - CATCH_GAP)
            elif below1 <= min(zs):
                z0 = max(z0, below1 + CATCH_GAP)
            else:
                raise SystemExit("tools/level: room %s lies under the floors of %s and beside them along the way; "
                                 "the catch under those floors would cross it" % (room.name, members[0][0].name))
        catches.append({"name": "FallCatch" if number == 0 else "FallCatch_%d" % number,
                        "transform": {"position": [(x0 + x1) / 2, y, (z0 + z1) / 2]},
                        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0, 2, z1 - z0]},
                                       {"type": "Dead"}]})
    return catches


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
                        "doorNeedItems": ["@%s/%s:DoorNeedItem" % (room.name, gate) for room in ROOMS
                                          for gate in room.gates],
                        "drone": DRONE + ":Drone"}],
        "children": [_placement(i, room, origin) for i, (room, origin) in enumerate(zip(ROOMS, origins))] + [
            _way_on(end),
        ] + _fall_catches(origins) + [
            {"prefab": "prefabs/Player.json", "transform": {"position": START},
             "overrides": {":PlayerMovement": {"joystick": "@HUD/joystick:FixedJoystick"}}},
            {"prefab": "prefabs/HUD.json"},
            {"prefab": "prefabs/InGameCanvas.json"},
            # The factory's blue-grey ambient and its fog, into which the player's camera clears.
            {"prefab": "prefabs/kit/FactoryLighting.json"},
        ],
    }
