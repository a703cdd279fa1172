#pragma once

#include "platform/reflect/EnumNames.h"

#include <vector>

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

ENGINE_ENUM_NAMES(Waveform, {"sine", Waveform::Sine}, {"triangle", Waveform::Triangle},
                  {"square", Waveform::Square}, {"saw", Waveform::Saw}, {"noise", Waveform::Noise})

// One voice of a synthesised sound: an oscillator whose pitch glides from `frequency`
// to `frequencyEnd` over its length, shaped by an attack / sustain / decay envelope,
// optionally stepping through `notes` (semitones above `frequency`, `noteLength` each),
// filtered, and chopped into grains for crackling textures. Times are seconds.
struct SynthTone {
    Waveform wave = Waveform::Sine;
    float delay = 0;
    float frequency = 440;
    float frequencyEnd = 0; // 0 keeps the start frequency
    float duty = 0.5f;      // the high share of a square wave's cycle
    float attack = 0.005f;
    float sustain = 0.05f;
    float decay = 0.1f;
    float punch = 0;        // extra level at the start of the sustain, fading over it
    float vibratoDepth = 0; // semitones
    float vibratoRate = 0;  // hertz
    float noiseMix = 0;     // share of white noise mixed into a tonal wave
    float lowpass = 0;      // one-pole cut-off in hertz; 0 leaves the top open
    float highpass = 0;     // one-pole cut-off in hertz; 0 leaves the bottom open
    float grainRate = 0;    // random level changes per second; 0 keeps the level steady
    float grainDepth = 0;   // how far a grain may drop the level, 0 to 1
    std::vector<float> notes;
    float noteLength = 0.1f;
    float volume = 1;
    unsigned seed = 1; // the noise and grains of the tone

    float End() const { return delay + attack + sustain + decay; }

    template <class V> void Reflect(V& v) {
        v("wave", wave);
        v("delay", delay);
        v("frequency", frequency);
        v("frequencyEnd", frequencyEnd);
        v("duty", duty);
        v("attack", attack);
        v("sustain", sustain);
        v("decay", decay);
        v("punch", punch);
        v("vibratoDepth", vibratoDepth);
        v("vibratoRate", vibratoRate);
        v("noiseMix", noiseMix);
        v("lowpass", lowpass);
        v("highpass", highpass);
        v("grainRate", grainRate);
        v("grainDepth", grainDepth);
        v("notes", notes);
        v("noteLength", noteLength);
        v("volume", volume);
        v("seed", seed);
    }
};

// A sound described by its tones, mixed together; the text form of a clip.
struct SynthPatch {
    std::vector<SynthTone> tones;
    float volume = 1;

    // The sound's length: until its last tone has decayed.
    float Seconds() const {
        float end = 0;
        for (const SynthTone& tone : tones)
            end = tone.End() > end ? tone.End() : end;
        return end;
    }

    template <class V> void Reflect(V& v) {
        v("tones", tones);
        v("volume", volume);
    }
};

} // namespace Engine
