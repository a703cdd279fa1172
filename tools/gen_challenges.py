#!/usr/bin/env python3
"""Writes the time challenges (assets/data/catalogue/ChallengeDB.json): each opens at a
level, names a box template and gives the seconds to open it in. The list's order is the
order on the challenge screen, and a challenge's position in it is its id in saves and
analytics, so new challenges go at the end. Run `python3 tools/gen_challenges.py`.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "data" / "catalogue" / "ChallengeDB.json"

# (level, seconds, box): the first opens after level 5; the time grows with the box.
CHALLENGES = [
    (5, 30, "Mailer"),
    (8, 30, "TapeSmall"),
    (12, 40, "ShippingPlain"),
    (16, 40, "TapeBox"),
    (20, 45, "FlatTape"),
    (25, 50, "LongTape"),
    (30, 55, "BigTuck"),
    (40, 60, "BigCrate"),
]


def challenge_db():
    for _, _, box in CHALLENGES:
        if not (ROOT / "assets" / "prefabs" / "boxes" / (box + ".json")).exists():
            raise SystemExit("gen_challenges: no box template named %s" % box)
    return {"type": "ChallengeDB",
            "challenges": [{"level": level, "seconds": seconds, "box": "@prefabs/boxes/%s:Box" % box}
                           for level, seconds, box in CHALLENGES]}


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(json.dumps(challenge_db(), indent=2) + "\n")


if __name__ == "__main__":
    main()
