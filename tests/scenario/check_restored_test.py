#!/usr/bin/env python3
"""The restored-attempts check refuses each fault planted in a small level of its own (missions 0, 1
and 22), read against the game's real key table, and passes the table without one."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_restored  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
LEVEL = """// Generated.
{ "name": "Factory",
  "components": [
    { "type": "MissionController",
      "missions": [
        "@Hall/Mission_0:Mission",
        "@Corridor/Mission_1:Mission",
        "@LiftShaft/Mission_22:Mission"
      ],
      "drone": "@DroneBay/Drone:Drone" }
  ] }
"""
TABLE = "# id  script\n00  zero.txt\n01  restored_one.txt\n22  lift.txt\n"


def script(mission, prefs, after_start="expect log \"in Mission_{m}\"\n"):
    lines = ["# options: --ads nofill", "wait 1", "tap btn_yes"]
    lines += [f"set pref {key} {value}" for key, value in prefs]
    lines += ["tap btnStart", "wait 2"]
    return "\n".join(lines) + "\n" + after_start.format(m=mission) + "echo the player's done\n"


ZERO = [("cur_mission", 0), ("played_game", 1)]
ONE = [("cur_mission", 1), ("played_game", 1), ("has_remote", 1), ("coin", 150), ("toy_player_amount3", 2)]
LIFT = [("cur_mission", 22), ("has_remote", 1), ("has_hammer", 1), ("has_drone", 1),
        ("settings_colour_marks", 1), ("settings_language", "\"Korean\"")]


class RestoredTableCheck(unittest.TestCase):
    def run_check(self, table=TABLE, scripts=None):
        files = {"zero.txt": script(0, ZERO), "restored_one.txt": script(1, ONE), "lift.txt": script(22, LIFT)}
        files.update(scripts or {})
        with tempfile.TemporaryDirectory() as folder:
            base = Path(folder)
            (base / "Level.json").write_text(LEVEL)
            (base / "table.txt").write_text(table)
            for name, text in files.items():
                (base / name).write_text(text)
            sources = check_restored.Sources(
                table=base / "table.txt", scripts=base, level=base / "Level.json",
                store_headers=[ROOT / "game/core/PrefsData.h", ROOT / "game/ui/Setting.h"],
                controller_header=ROOT / "game/missions/MissionController.h")
            return [error.replace(folder + "/", "") for error in check_restored.check(sources)]

    def test_a_table_of_attempts_the_store_could_hold_passes(self):
        self.assertEqual(self.run_check(), [])

    def test_each_planted_fault_is_refused_naming_where_it_is(self):
        cases = [
            ("a mission of the level without a row",
             {"table": "00  zero.txt\n22  lift.txt\n"},
             "table.txt: the level's Mission_1 has no row; add '01  restored_one.txt'"),
            ("a row for a room not in the level yet",
             {"table": TABLE + "32  restored_one.txt\n"}, "table.txt:5: the level holds no Mission_32"),
            ("two rows for one mission",
             {"table": TABLE + "1 restored_one.txt\n"}, "table.txt:5: a second row for mission 1"),
            ("a malformed row", {"table": TABLE + "restored_one.txt\n"}, "table.txt:5: expected 'ID SCRIPT'"),
            ("a row naming no script", {"table": TABLE.replace("restored_one.txt", "none.txt")}, "table.txt:3: no script"),
            ("a script restoring at another mission",
             {"restored_one.txt": script(1, [("cur_mission", 2)] + ONE[1:])},
             "restored_one.txt:4: sets pref 'cur_mission' 2: restores at 2, not at its row's 1"),
            ("a script that never sets the mission",
             {"zero.txt": script(0, ZERO[1:])}, "zero.txt:5: starts without setting cur_mission to 0"),
            ("a script that never sees the mission entered",
             {"restored_one.txt": script(1, ONE, after_start="")}, 'restored_one.txt: never expects log "in Mission_1"'),
            ("a key card, which the store does not keep",
             {"restored_one.txt": script(1, ONE + [("blue_card", 1)])},
             "restored_one.txt:9: sets pref 'blue_card', which the store does not keep"),
            ("the drone before the game stops clearing it",
             {"restored_one.txt": script(1, ONE + [("has_drone", 1)])},
             "restored_one.txt:9: sets pref 'has_drone' 1: the game clears the drone up to mission 21"),
            ("the hammer before its room",
             {"restored_one.txt": script(1, ONE + [("has_hammer", 1)])},
             "restored_one.txt:9: sets pref 'has_hammer' 1: the hammer is first picked up in mission 16"),
            ("chapter 2 in chapter 1's rooms",
             {"lift.txt": script(22, LIFT + [("chapter", 2)])},
             "lift.txt:10: sets pref 'chapter' 2: mission 22 is not in chapter 2"),
            ("an attempt past the remote without it",
             {"restored_one.txt": script(1, [p for p in ONE if p[0] != "has_remote"])},
             "restored_one.txt:8: an attempt restored at 1 holds has_remote 1"),
            ("an attempt past the storage without the hammer",
             {"lift.txt": script(22, [p for p in LIFT if p[0] != "has_hammer"])},
             "lift.txt:9: an attempt restored at 22 holds has_hammer 1"),
            ("a teleport into the mission",
             {"restored_one.txt": script(1, ONE, after_start="teleport Mission_1\nexpect log \"in Mission_{m}\"\n")},
             "restored_one.txt:11: 'teleport' in a restored attempt"),
            ("an item handed over during the attempt",
             {"lift.txt": script(22, LIFT, after_start="set pref has_drone 1\n")},
             "lift.txt:12: sets a pref during the attempt"),
            ("a script fixing its own screen",
             {"zero.txt": script(0, ZERO).replace("--ads nofill", "--screen 720x1280")},
             "zero.txt:1: a restored attempt plays at every screen"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                table = change.pop("table", TABLE)
                errors = self.run_check(table, change)
                self.assertTrue(any(error.startswith(expected) for error in errors), errors)


if __name__ == "__main__":
    unittest.main()
