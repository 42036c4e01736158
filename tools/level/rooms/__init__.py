"""The rooms of the level, in the order the player goes through them: each mission's room is one
module here, and one line below places it after the one before."""

from rooms import (battery_workshop, bird_nest, boss_room, cage_hall, cage_room, cat_alley, code_machine,
                   conveyor_hall, corridor, dial_room, drone_bay, drone_factory, egg_boss_hall, end_lift, hall,
                   high_gallery, lamp_hall, launch_bay, lift_shaft, memory_room, painting_room,
                   picture_boss_room, platform_shaft, power_room, shuttle, smelter, storage, sunken_floor,
                   switch_room, toy_gallery, train_yard, tv_room, water_room)

ROOMS = [
    hall.ROOM,
    corridor.ROOM,
    drone_bay.ROOM,
    high_gallery.ROOM,
    toy_gallery.ROOM,
    painting_room.ROOM,
    switch_room.ROOM,
    lamp_hall.ROOM,
    power_room.ROOM,
    battery_workshop.ROOM,
    platform_shaft.ROOM,
    tv_room.ROOM,
    memory_room.ROOM,
    code_machine.ROOM,
    boss_room.ROOM,
    dial_room.ROOM,
    storage.ROOM,
    smelter.ROOM,
    water_room.ROOM,
    cat_alley.ROOM,
    cage_hall.ROOM,
    bird_nest.ROOM,
    lift_shaft.ROOM,
    train_yard.ROOM,
    egg_boss_hall.ROOM,
    shuttle.ROOM,
    drone_factory.ROOM,
    picture_boss_room.ROOM,
    end_lift.ROOM,
    # Chapter 2, under the factory: the end lift's shaft comes down into it.
    sunken_floor.ROOM,
    cage_room.ROOM,
    launch_bay.ROOM,
    # Mission 32, the fly gap, comes here once its room is built.
    conveyor_hall.ROOM,
]
