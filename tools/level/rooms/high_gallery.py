"""Mission 3, the high gallery: 10 x 14 and 8 m high. A button hangs under the ceiling by the north
wall, far out of reach: the player calls the drone and flies it into the button, which opens the
shutter on."""

from kit import Room, box_room, call, door, lamp, mission, open_door, piece, place, shutter, toy

HEIGHT = 8.0
BUTTON = [0, HEIGHT - 0.05, 10]


def scenery():
    """A tall stock gallery: shelves along the side walls, pipes high up; the middle stays clear
    from the entrance to the button, the drone's line."""
    return [
        piece("ShelfStocked", "ShelfWest", [-4.5, 0, 5], facing="east"),
        piece("ShelfStocked", "ShelfEast", [4.5, 0, 8], facing="west"),
        piece("BoxStack", "Boxes", [-4.2, 0, 11.5], facing="east"),
        piece("Barrel", "Barrel", [4.2, 0, 2.0]),
        piece("PipeRun", "PipesWest", [-4.75, 6.5, 7], facing="east"),
        piece("PipeRun", "PipesEast", [4.75, 6.5, 7], facing="west"),
        piece("LampStrip", "StripDoor", [2.5, 0, 13.78], facing="south"),
    ]


def _drone_icon(name, kit_name, x, model_scale):
    """A plaque the drone lesson recolours (red and pulsing: use this now), with its model before it."""
    return {"name": name, "active": False, "transform": {"position": [x, 0, 0], "scale": [0.7, 0.7, 0.05]},
            "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["KitPlasticWhite"]},
                           {"type": "TweenAnimation", "kind": "Scale", "endValue": [0.8, 0.8, 0.05], "duration": 0.5,
                            "loops": -1, "loopType": "Yoyo", "autoplay": False}],
            "children": [{"prefab": "prefabs/kit/%s.json" % kit_name, "name": "Model",
                          "transform": {"position": [0, 0, -3], "scale": model_scale}}]}


def drone_hint():
    """The drone lesson on the west wall by the entrance: the remote's plaque lights while the
    drone is put away, the drone's while it flies, until the button is hit."""
    return {"name": "DroneHint", "transform": {"position": [-4.75, 2.4, 3.5], "rotation": [0, -90, 0]},
            "components": [{"type": "DroneHint", "remote": "@Decor_3/DroneHint/RemoteIcon",
                            "drone": "@Decor_3/DroneHint/DroneIcon"}],
            "children": [_drone_icon("RemoteIcon", "Remote", -0.5, [3, 3, 42]),
                         _drone_icon("DroneIcon", "Drone", 0.5, [1.5, 1.5, 21])]}


def decor():
    return {"name": "Decor_3", "children": box_room("", -5, 5, 0, 14, south=[(-1.5, 1.5)], north=[(-1.5, 1.5)],
                                                     wall_material="KitWallPaintGreen", height=HEIGHT) +
            scenery() + [
        door("BackDoor_3", 0, -1.5, 1.5, +1, closed=False),
        shutter("Door_3", 14, -1.5, 1.5, -1),
        place("CeilingButton", "TopButton", BUTTON,
              overrides={":ButtonTop": {"objectOfButtonTop": "@Decor_3/Door_3",
                                        "onTurnOn": [call("@Mission_3:Mission", "SetProcessMission")]}}),
        # A toy in the corner by the way on: with the toy gallery's four, the first gate's five for
        # an attempt restored in the toy gallery.
        toy(6, "Toy_HighGallery", [4.35, 0, 13.35], facing="west"),
        drone_hint(),
        lamp("LampSouth", [0, 3.4, 3], intensity=1.0),
        lamp("LampHigh", [0, 7.2, 6], intensity=1.1, light_range=10),
    ]}


def wiring(refs):
    # An attempt restored here has no drone: entering shows it on its shelf in the bay and opens the
    # bay's shutter, so the player can fetch it.
    return {"Mission_3:Mission": {"onTrigger": [call(refs["drone"] + ":Drone", "Reveal"), open_door("@DroneBay/Decor_2/Door_2")]}}


ROOM = Room(
    "HighGallery", 3,
    [mission(3, [0, 1.5, 2], [9.6, 3, 3.6], [], [("m3_fly_drone", -1), ("m3_go_on", -1)],
             on_trigger=[call("@Decor_3/DroneHint:DroneHint", "OnPlayerTriggerMission")],
             on_complete=[call("@Mission_3:Mission", "NextTutorial"),
                          call("@Decor_3/DroneHint:DroneHint", "OnCompleteHint")], steps=1),
     decor()],
    exit=[0, 0, 14], back_door="Decor_3/BackDoor_3", footprint=(-5, 5, 0, 14), wiring=wiring,
    comment="The high gallery (mission 3): the drone flown into a button under the ceiling opens the way.")
