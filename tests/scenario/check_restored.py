#!/usr/bin/env python3
"""Checks the table of restored attempts against the level and the preference store.

An attempt restored at a mission starts from what the store keeps for a player who reached that
mission and left: the mission, the chapter, the remote and the hammer once picked up, the drone only
after the mission the game clears it up to, coins, toys, the consent and played flags and the
settings. Key cards, batteries, eggs and every other thing a room hands out start over. So each row's
script must set cur_mission to its id before it starts the game, expect the log line of entering that
mission, set only keys the store declares (game/core/PrefsData.h, game/ui/Setting.h) with values a
real store could hold at that mission, own what such a player owns, and then play through the real
controls only (no teleport, no call, no pref set once the game has started). Every mission the level holds (content/prefabs/Level.json) needs
a row, and a row for a mission the level does not hold is refused.

    check_restored.py [REPOSITORY]

Prints one line per fault, naming the table's line or the script's line and the key, and exits 1.
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

# The remote lies in the entrance hall (mission 0) and the hammer in the storage (16); a player
# restored past them has picked them up, and neither is ever given back.
REMOTE_MISSION = 0
HAMMER_MISSION = 16
# The end lift (28) switches to chapter 2 on its way down; the chapter's rooms start at 29.
CHAPTER_TWO_SWITCH = 28
CHAPTER_TWO_FROM = 29
START_TAP = ["tap", "btnStart"]


@dataclass
class Sources:
    table: Path
    scripts: Path
    level: Path
    store_headers: list
    controller_header: Path


def repository_sources(root: Path) -> Sources:
    return Sources(table=root / "tests/scenario/restored_attempts.txt",
                   scripts=root / "content/scripts",
                   level=root / "content/prefabs/Level.json",
                   store_headers=[root / "game/core/PrefsData.h", root / "game/ui/Setting.h"],
                   controller_header=root / "game/missions/MissionController.h")


@dataclass
class Row:
    line: int
    mission: int
    script: str


@dataclass
class StoreKeys:
    exact: set = field(default_factory=set)
    # Keys followed by an id in decimal, such as toy_player_amount3.
    composite: set = field(default_factory=set)

    def holds(self, key: str) -> bool:
        if key in self.exact:
            return True
        base = key.rstrip("0123456789")
        return base != key and base in self.composite


def split_words(line: str) -> list:
    """A script line's words as the game's script reader splits them: '#' at a word's start begins
    a comment, a double-quoted word may hold spaces and the escapes \\" and \\\\."""
    words = []
    i = 0
    while i < len(line):
        if line[i] in " \t\r":
            i += 1
            continue
        if line[i] == "#":
            break
        word = ""
        if line[i] == '"':
            i += 1
            while True:
                if i >= len(line):
                    raise ValueError("a quoted word is not closed")
                if line[i] == "\\" and line[i + 1:i + 2] in ('"', "\\"):
                    word += line[i + 1]
                    i += 2
                elif line[i] == '"':
                    i += 1
                    break
                else:
                    word += line[i]
                    i += 1
        else:
            while i < len(line) and line[i] not in " \t\r":
                word += line[i]
                i += 1
        words.append(word)
    return words


def read_table(path: Path, errors: list) -> list:
    rows = []
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        text = text.split("#", 1)[0].strip()
        if not text:
            continue
        words = text.split()
        if len(words) != 2 or not words[0].isdigit():
            errors.append(f"{path}:{number}: expected 'ID SCRIPT', got '{text}'")
            continue
        rows.append(Row(number, int(words[0]), words[1]))
    return rows


def level_missions(path: Path) -> list:
    """The mission ids of the level's MissionController, in level order."""
    text = path.read_text(encoding="utf-8")
    listed = re.search(r'"missions"\s*:\s*\[(.*?)\]', text, re.S)
    if not listed:
        return []
    return [int(m) for m in re.findall(r'/Mission_(\d+):Mission"', listed.group(1))]


def store_keys(headers: list) -> StoreKeys:
    keys = StoreKeys()
    for header in headers:
        text = header.read_text(encoding="utf-8")
        keys.exact.update(re.findall(r'(?:Int|Flag|String)Pref\s+\w+\{"([^"]+)"', text))
        for name, key in re.findall(r'std::string_view\s+(\w+)\s*=\s*"([^"]+)"', text):
            keys.exact.add(key)
            if name == key:
                # A bare key name in the key table is a composite's prefix (see ToyAmountKey).
                keys.composite.add(key)
    return keys


def drone_kept_after(header: Path) -> int:
    found = re.search(r"kDroneKeptAfterMission\s*=\s*(\d+)", header.read_text(encoding="utf-8"))
    if not found:
        raise SystemExit(f"{header}: no kDroneKeptAfterMission")
    return int(found.group(1))


def value_fault(key: str, value: str, mission: int, drone_after: int) -> str:
    """Why a restored attempt at `mission` cannot hold key=value, or an empty string."""
    if key == "cur_mission":
        return "" if value == str(mission) else f"restores at {value}, not at its row's {mission}"
    if key == "has_drone" and value == "1" and mission <= drone_after:
        return f"the game clears the drone up to mission {drone_after}"
    if key == "has_hammer" and value == "1" and mission < HAMMER_MISSION:
        return f"the hammer is first picked up in mission {HAMMER_MISSION}"
    if key == "chapter":
        wanted = {"1"} if mission < CHAPTER_TWO_SWITCH else {"2"} if mission >= CHAPTER_TWO_FROM else {"1", "2"}
        if value not in wanted:
            return f"mission {mission} is not in chapter {value}"
    return ""


def owned_at(mission: int) -> dict:
    """What a player restored at `mission` holds for certain, whichever way they came."""
    owned = {}
    if mission > REMOTE_MISSION:
        owned["has_remote"] = "1"
    if mission > HAMMER_MISSION:
        owned["has_hammer"] = "1"
    if mission >= CHAPTER_TWO_FROM:
        owned["chapter"] = "2"
    return owned


def check_script(path: Path, mission: int, keys: StoreKeys, drone_after: int) -> list:
    errors = []
    started = False
    stored = {}
    entered = False
    entry = f"in Mission_{mission}"
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if number == 1 and text.startswith("# options:") and "--screen" in text:
            errors.append(f"{path}:1: a restored attempt plays at every screen; drop its --screen")
        try:
            words = split_words(text)
        except ValueError as error:
            errors.append(f"{path}:{number}: {error}")
            continue
        if not words:
            continue
        where = f"{path}:{number}"
        if words == START_TAP and not started:
            started = True
            for key, wanted in owned_at(mission).items():
                if stored.get(key) != wanted:
                    errors.append(f"{where}: an attempt restored at {mission} holds {key} {wanted}; "
                                  f"set it before starting")
            if "cur_mission" not in stored:
                errors.append(f"{where}: starts without setting cur_mission to {mission}")
        elif words[:2] == ["set", "pref"] and started:
            errors.append(f"{where}: sets a pref during the attempt; what it holds comes from playing")
        elif words[:2] == ["set", "pref"] and len(words) == 4:
            key, value = words[2], words[3]
            if not keys.holds(key):
                errors.append(f"{where}: sets pref '{key}', which the store does not keep")
                continue
            fault = value_fault(key, value, mission, drone_after)
            if fault:
                errors.append(f"{where}: sets pref '{key}' {value}: {fault}")
            stored[key] = value
        elif words[0] in ("teleport", "call"):
            errors.append(f"{where}: '{words[0]}' in a restored attempt; play it through the controls")
        elif words[:3] == ["expect", "log", entry] and started:
            entered = True
    if not started:
        errors.append(f"{path}: never taps btnStart")
    elif not entered:
        errors.append(f'{path}: never expects log "{entry}" after starting')
    return errors


def check(sources: Sources) -> list:
    errors = []
    rows = read_table(sources.table, errors)
    missions = level_missions(sources.level)
    if not missions:
        return errors + [f"{sources.level}: no MissionController missions found"]
    keys = store_keys(sources.store_headers)
    drone_after = drone_kept_after(sources.controller_header)
    seen = {}
    for row in rows:
        where = f"{sources.table}:{row.line}"
        if row.mission in seen:
            errors.append(f"{where}: a second row for mission {row.mission} (the first is line {seen[row.mission]})")
            continue
        seen[row.mission] = row.line
        if row.mission not in missions:
            errors.append(f"{where}: the level holds no Mission_{row.mission}")
            continue
        script = sources.scripts / row.script
        if not script.is_file():
            errors.append(f"{where}: no script {script}")
            continue
        errors.extend(check_script(script, row.mission, keys, drone_after))
    for mission in missions:
        if mission not in seen:
            errors.append(f"{sources.table}: the level's Mission_{mission} has no row; add "
                          f"'{mission:02d}  {restoring_script(sources.scripts, mission)}'")
    return errors


def restoring_script(scripts: Path, mission: int) -> str:
    """The name of a script that restores at `mission`, to suggest for its row."""
    setting = re.compile(rf"^set pref cur_mission {mission}\s*$", re.M)
    for script in sorted(scripts.glob("restored_*.txt")):
        if setting.search(script.read_text(encoding="utf-8")):
            return script.name
    return "restored_<room>.txt"


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    sources = repository_sources(root)
    errors = check(sources)
    for error in errors:
        print(error)
    if errors:
        return 1
    print(f"restored attempts: {len(level_missions(sources.level))} missions, a row each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
