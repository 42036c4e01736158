"""The rooms of the level, in the order the player goes through them: each mission's room is one
module here, and one line below places it after the one before."""

from rooms import corridor, drone_bay, hall, switch_room

ROOMS = [
    hall.ROOM,
    corridor.ROOM,
    drone_bay.ROOM,
    # Missions 3 to 5 come between the bay and the switch room as their rooms are built.
    switch_room.ROOM,
]
