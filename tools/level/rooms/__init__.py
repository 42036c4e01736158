"""The rooms of the level, in the order the player goes through them: each mission's room is one
module here, and one line below places it after the one before."""

from rooms import (battery_workshop, bird_nest, cage_room, cat_alley, corridor, drone_bay, egg_boss_hall, end_lift,
                   hall, high_gallery, lamp_hall, lift_shaft, platform_shaft, power_room, shuttle, storage, switch_room,
                   toy_gallery, train_yard, tv_room, water_room)
from rooms import memory_room
from rooms import boss_room
from rooms import smelter
from rooms import code_machine, dial_room, painting_room
from rooms import conveyor_hall, drone_factory
from rooms import cage_hall
from rooms import picture_boss_room
from rooms import launch_bay
from rooms import sunken_floor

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
    conveyor_hall.ROOM,
]
