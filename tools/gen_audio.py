#!/usr/bin/env python3
"""Writes the game's sounds: one AudioSfx per named sound under assets/data/audio/sfx/ and the
group that registers them all (assets/data/audio/Sfx.json). Each sound is a patch of the
engine's synthesiser (platform/audio/SynthPatch.h): tones mixed together, each with a wave, a
pitch glide, an envelope, filters and grains, so the repository carries no recorded audio.
Run `python3 tools/gen_audio.py` after editing the table below."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SFX = ROOT / "assets" / "data" / "audio" / "sfx"
GROUP = ROOT / "assets" / "data" / "audio" / "Sfx.json"


def tone(wave, frequency, sustain, decay, attack=0.003, **fields):
    """One tone of a patch; `fields` are any other SynthTone fields."""
    t = {"wave": wave, "frequency": frequency, "attack": attack, "sustain": sustain, "decay": decay}
    t.update(fields)
    return t


def noise(sustain, decay, **fields):
    """White noise (held at 20 kHz), shaped by its filters."""
    return tone("noise", 20000, sustain, decay, **fields)


def thump(frequency, end, decay, **fields):
    """A low body knock: a sine falling in pitch."""
    return tone("sine", frequency, 0.01, decay, attack=0.002, frequencyEnd=end, **fields)


def coin(delay=0.0, frequency=987.77, volume=0.55):
    """The two rising notes of a coin (a fourth apart)."""
    return tone("square", frequency, 0.12, 0.28, delay=delay, duty=0.5, lowpass=5000,
                notes=[0, 5], noteLength=0.07, volume=volume)


def sound(tones, volume=1.0, random_pitch=0.0, clip_volume=1.0):
    return {"clips": [{"clip": {"tones": tones, "volume": volume}, "volume": clip_volume,
                       "randomPitch": random_pitch}]}


# Each sound is tuned to what it marks in the game.
SOUNDS = {
    # A cardboard flap swinging shut: a soft swish, then a dull knock and a papery tick.
    "Fold": sound([noise(0.05, 0.12, attack=0.03, lowpass=1800, volume=0.35, seed=11),
                   thump(150, 70, 0.12, delay=0.12, volume=0.9),
                   noise(0.005, 0.03, delay=0.12, highpass=2500, volume=0.3, seed=12)],
                  random_pitch=1.0),
    # A flap laid onto the bottom: heavier and lower than a fold.
    "FoldToBottom": sound([noise(0.06, 0.14, attack=0.04, lowpass=1000, volume=0.35, seed=13),
                           thump(110, 45, 0.22, delay=0.1, volume=1.0),
                           noise(0.01, 0.05, delay=0.1, lowpass=700, volume=0.5, seed=14)],
                          random_pitch=0.5),
    # Wrong fold, the flap flips back: two dull falling blips.
    "FoldFailFlip": sound([tone("square", 196, 0.14, 0.06, lowpass=1200, notes=[0, -4], noteLength=0.09,
                                volume=0.45)]),
    # Wrong fold, a flap is held down: a wobbling buzz.
    "FoldFailHold": sound([tone("saw", 140, 0.15, 0.1, lowpass=1000, vibratoDepth=1.5, vibratoRate=18,
                                volume=0.5)]),
    # A small bob of a flap that cannot move.
    "FoldFailBob": sound([tone("sine", 260, 0.04, 0.1, frequencyEnd=190, volume=0.6)]),
    # A loose insert comes free: a rising pop with a little air.
    "Free": sound([tone("sine", 420, 0.06, 0.12, frequencyEnd=980, volume=0.7),
                   noise(0.01, 0.05, highpass=3000, volume=0.25, seed=15)], random_pitch=0.5),
    # A part clicks into its build slot.
    "ItemBuild": sound([tone("triangle", 520, 0.02, 0.12, frequencyEnd=470, volume=0.7),
                        noise(0.003, 0.02, highpass=2000, volume=0.35, seed=16)], random_pitch=0.5),
    # The first part of an item: the same click, brighter.
    "ItemBuildFirst": sound([tone("triangle", 660, 0.02, 0.14, frequencyEnd=600, volume=0.7),
                             tone("sine", 1320, 0.01, 0.12, delay=0.03, volume=0.25),
                             noise(0.003, 0.02, highpass=2000, volume=0.35, seed=17)]),
    # An item is complete: a short rising fanfare in C with a bright top note.
    "ItemBuildCompleted": sound([tone("square", 523.25, 0.36, 0.3, duty=0.25, lowpass=4000,
                                      notes=[0, 4, 7, 12], noteLength=0.09, volume=0.4),
                                 tone("triangle", 261.63, 0.36, 0.35, notes=[0, 4, 7, 12], noteLength=0.09,
                                      volume=0.5),
                                 tone("sine", 2093, 0.05, 0.3, delay=0.36, vibratoDepth=0.2, vibratoRate=7,
                                      volume=0.3)]),
    # One squeak of tape coming off the cardboard (played again and again while it peels).
    "Tape": sound([noise(0.03, 0.04, attack=0.005, highpass=1500, lowpass=6000, grainRate=400, grainDepth=0.8,
                         volume=0.6, seed=18),
                   tone("saw", 900, 0.03, 0.04, lowpass=3000, volume=0.2)], random_pitch=0.3),
    # Tape starts to peel: a longer crackling squeal that rises.
    "TapeStart": sound([noise(0.18, 0.1, attack=0.01, highpass=1200, grainRate=250, grainDepth=0.9,
                              volume=0.6, seed=19),
                        tone("saw", 600, 0.18, 0.1, frequencyEnd=1100, lowpass=2500, volume=0.2)]),
    # One crackle of a cardboard strip tearing (played again and again along the tear).
    "Rip": sound([noise(0.05, 0.05, attack=0.002, highpass=600, lowpass=5000, grainRate=600, grainDepth=1.0,
                        volume=0.8, seed=20)], random_pitch=0.5),
    # A strip starts to tear: a bigger rip with a knock of the cardboard.
    "RipStart": sound([noise(0.2, 0.15, attack=0.005, highpass=300, lowpass=3000, grainRate=300, grainDepth=0.9,
                             volume=0.8, seed=21),
                       thump(120, 60, 0.1, volume=0.5)]),
    # A press on the foam: a short rubbery squeak.
    "StyroPress": sound([tone("square", 620, 0.06, 0.06, frequencyEnd=480, duty=0.3, lowpass=2500,
                              vibratoDepth=0.5, vibratoRate=30, volume=0.45)], random_pitch=1.0),
    # The foam bursts: a loud breath of noise over a deep knock, with crackles.
    "StyroExplode": sound([noise(0.08, 0.5, attack=0.002, punch=1.0, lowpass=2500, volume=0.7, seed=22),
                           thump(90, 40, 0.3, volume=0.9),
                           noise(0.1, 0.25, highpass=2000, grainRate=200, grainDepth=1.0, volume=0.35,
                                 seed=23)]),
    # A wrong tap: a low "nope" of two buzzing notes.
    "StyroFail": sound([tone("square", 110, 0.2, 0.08, lowpass=900, notes=[0, -1], noteLength=0.12,
                             volume=0.5)]),
    # Coins claimed twice over: two coins.
    "ClaimX2": sound([coin(), coin(0.12, volume=0.45)]),
    # Coins claimed on the timing bar: three coins climbing.
    "ClaimTiming": sound([coin(), coin(0.1, 1108.73, 0.45), coin(0.2, 1318.51, 0.4)]),
    # One coin picked up.
    "CoinPickup": sound([coin()], random_pitch=0.3),
    # A gem picked up: a bright rising sparkle.
    "GemPickup": sound([tone("sine", 1567.98, 0.15, 0.25, notes=[0, 7, 12], noteLength=0.05, volume=0.5),
                        tone("sine", 3135.96, 0.1, 0.2, delay=0.1, volume=0.2)], random_pitch=0.3),
    # A button of the interface: a soft click.
    "ButtonTap": sound([tone("sine", 1200, 0.01, 0.04, frequencyEnd=800, volume=0.5),
                        noise(0.002, 0.015, highpass=3000, volume=0.25, seed=24)]),
    # A strap's buckle snaps open.
    "StrapOpen": sound([noise(0.01, 0.06, attack=0.001, punch=1.0, highpass=1500, volume=0.6, seed=25),
                        tone("square", 300, 0.02, 0.1, frequencyEnd=150, lowpass=1500, volume=0.35)]),
    # A rope is cut: a snip and the twang of the loose end.
    "RopeCut": sound([noise(0.005, 0.03, highpass=3000, volume=0.5, seed=26),
                      noise(0.005, 0.03, delay=0.05, highpass=3000, volume=0.5, seed=27),
                      tone("saw", 220, 0.05, 0.25, delay=0.05, frequencyEnd=160, lowpass=1800, vibratoDepth=0.6,
                           vibratoRate=12, volume=0.35)]),
    # A box is set down in the pack (raised in pitch per slot by the caller).
    "BoxDropOff": sound([thump(120, 60, 0.2, volume=0.9),
                         noise(0.02, 0.08, lowpass=700, volume=0.45, seed=28)]),
    # The box pack lands.
    "ContainerLand": sound([thump(80, 35, 0.35, volume=1.0),
                            noise(0.03, 0.15, lowpass=500, volume=0.5, seed=29)]),
    # The box pack's lid pops off.
    "ContainerOpen": sound([tone("sine", 300, 0.05, 0.12, frequencyEnd=700, volume=0.6),
                            noise(0.02, 0.1, highpass=1500, volume=0.3, seed=30)]),
    # An item is revealed in its room: a rising triad with a shimmer.
    "ItemReveal": sound([tone("triangle", 783.99, 0.2, 0.3, notes=[0, 4, 7], noteLength=0.07, volume=0.5),
                         tone("sine", 3135.96, 0.1, 0.3, delay=0.14, vibratoDepth=0.3, vibratoRate=9, volume=0.2)]),
    # A room's chain breaks: a metal clank, then a fanfare.
    "RoomComplete": sound([noise(0.01, 0.15, attack=0.001, highpass=2500, volume=0.5, seed=31),
                           tone("square", 1400, 0.01, 0.2, duty=0.2, lowpass=6000, vibratoDepth=0.3,
                                vibratoRate=40, volume=0.25),
                           tone("square", 392, 0.45, 0.35, delay=0.15, duty=0.25, lowpass=4000,
                                notes=[0, 4, 7, 12, 16], noteLength=0.09, volume=0.4),
                           tone("triangle", 196, 0.45, 0.4, delay=0.15, notes=[0, 4, 7, 12, 16], noteLength=0.09,
                                volume=0.5)]),
    # A rarity tag pops up over an item.
    "ItemTagSpawn": sound([tone("sine", 1760, 0.01, 0.06, frequencyEnd=2000, volume=0.45)], random_pitch=0.5),
}


def dump(value):
    return json.dumps(value, indent=2)


def main():
    SFX.mkdir(parents=True, exist_ok=True)
    for old in SFX.glob("*.json"):
        if old.stem not in SOUNDS:
            old.unlink()
    for name, fields in SOUNDS.items():
        (SFX / (name + ".json")).write_text(dump({"type": "AudioSfx", **fields}) + "\n")
    GROUP.write_text(dump({"type": "AudioSfxGroup",
                           "soundFxs": ["@data/audio/sfx/" + name for name in SOUNDS]}) + "\n")


if __name__ == "__main__":
    main()
