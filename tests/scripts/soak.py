#!/usr/bin/env python3
"""A long run of the bot as a careless player, from a fresh data folder.

usage: soak.py BOXWRIGHT SAVE_DIR LEVELS MISTAKES SEED

The bot itself stops the run (and fails it) on a level that does not finish, on money
below zero or more tokens than the counter holds, and on a freed part that never
reaches the build area. Over its output, the save and the analytics this script then
checks that every level line keeps the money and the tokens within bounds, that an item
of every house rarity was owned by the end, and that the save and the analytics tell
the same story: the same levels completed, the same items owned and rooms opened.
"""

import json
import os
import re
import shutil
import subprocess
import sys

LEVEL_LINE = re.compile(r"^level (\d+): .*, (-?\d+) coins, (-?\d+) tokens, ")
TOKENS_MAX = 3


def fail(message):
    print("soak: " + message, file=sys.stderr)
    sys.exit(1)


def analytics_events(folder):
    events = []
    # The older file holds the earlier events when the log was rotated.
    for name in ("analytics.1.jsonl", "analytics.jsonl"):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as lines:
            events.extend(json.loads(line) for line in lines if line.strip())
    return events


def check_levels(output, levels):
    seen = []
    for line in output.splitlines():
        match = LEVEL_LINE.match(line)
        if not match:
            continue
        level, coins, tokens = (int(group) for group in match.groups())
        if coins < 0:
            fail(f"level {level} left the money at {coins}")
        if not 0 <= tokens <= TOKENS_MAX:
            fail(f"level {level} left {tokens} tokens")
        seen.append(level)
    if seen != list(range(1, levels + 1)):
        fail(f"the run reported {len(seen)} levels, not levels 1 to {levels} in order")


def check_rarities(output):
    never = [line for line in output.splitlines() if line.startswith("autoplay: no ")]
    if never:
        fail("; ".join(never))
    owned = [line for line in output.splitlines() if line.startswith("autoplay: first ")]
    print("soak: " + "; ".join(owned))


def check_story(folder, levels):
    with open(os.path.join(folder, "savegame.json"), encoding="utf-8") as file:
        save = json.load(file)["SaveData100"]
    events = analytics_events(folder)
    completed = [e["level"] for e in events if e.get("kind") == "level_completed"]
    if save["level"] != levels + 1:
        fail(f"the save stands at level {save['level']} after {levels} levels")
    # Rotation keeps the newest events: the levels run on to the save's, and when the
    # first level is still there, everything since the fresh start is.
    first = completed[0] if completed else levels + 1
    if completed != list(range(first, levels + 1)):
        fail(f"the analytics complete {len(completed)} levels, not levels {first} to {levels}")
    if first != 1:
        print(f"soak: the analytics begin at level {first}; items and rooms are not compared")
        return
    design = [e["name"] for e in events if e.get("kind") == "design"]
    items = [name for name in design if name.startswith("House:ItemComplete_")]
    if len(items) != len(save["items"]):
        fail(f"the save owns {len(save['items'])} items, the analytics completed {len(items)}")
    rooms = [name for name in design if name.startswith("House:RoomOpen_")]
    if len(rooms) != len(save["openRooms"]):
        fail(f"the save has {len(save['openRooms'])} rooms open, the analytics opened {len(rooms)}")
    if save["money"] < 0 or not 0 <= save["tokens"] <= TOKENS_MAX:
        fail(f"the save holds {save['money']} coins and {save['tokens']} tokens")
    print(f"soak: save at level {save['level']}, {len(save['items'])} items, "
          f"{len(save['openRooms'])} rooms, {save['money']} coins; the analytics agree")


def main():
    if len(sys.argv) != 6:
        fail(__doc__.strip().splitlines()[2])
    game, folder, levels, mistakes, seed = sys.argv[1:]
    levels = int(levels)
    shutil.rmtree(folder, ignore_errors=True)
    run = subprocess.run(
        [game, "--headless", "--fast", "--autoplay", str(levels), "--mistakes", mistakes,
         "--seed", seed, "--save-dir", folder],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, check=False)
    summary = [line for line in run.stdout.splitlines() if line.startswith("autoplay: ")]
    print("\n".join(summary))
    if run.returncode != 0:
        print(run.stderr[-4000:], file=sys.stderr)
        fail(f"the run stopped with status {run.returncode}")
    check_levels(run.stdout, levels)
    check_rarities(run.stdout)
    check_story(folder, levels)


if __name__ == "__main__":
    main()
