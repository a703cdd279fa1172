/*
 * Renders a patch of tones into a clip ahead of playback. Render sizes the buffer, AddTone sums
 * each tone into it, and the total is clamped at the end. For each sample, a tone's pitch advances
 * a phase, the phase gives the waveform, and noise, filters, grain and envelope shape it. Nothing
 * is kept between calls, so the same patch and rate give the same samples.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

constexpr float TwoPi = 6.28318530718f;

// A tiny generator of its own, so that a tone's noise depends only on its seed.
class NoiseSource {
public:
    // The shifts and xors below would keep a zero state at zero forever, so seed 0 is replaced.
    explicit NoiseSource(unsigned seed) : state(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [-1, 1].
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

float Envelope(const SynthTone& tone, float t) {
    if (t < tone.attack) return tone.attack > 0 ? t / tone.attack : 1.0f;
    t -= tone.attack;
    if (t < tone.sustain) return 1.0f + tone.punch * (1.0f - t / tone.sustain);
    t -= tone.sustain;
    if (tone.decay <= 0 || t >= tone.decay) return 0.0f;
    const float left = 1.0f - t / tone.decay;
    return left * left; // falls fast at first, like a struck or plucked sound
}

// The pitch at time t: a glide over the tone's length, stepped by its notes and
// wobbled by its vibrato.
float FrequencyAt(const SynthTone& tone, float t, float length) {
    float f = tone.frequency;
    // Glides by ratio, not by difference: from 400 to 100 the halfway pitch is 200.
    if (tone.frequencyEnd > 0 && length > 0 && tone.frequency > 0)
        f *= std::pow(tone.frequencyEnd / tone.frequency, std::min(t / length, 1.0f));
    if (!tone.notes.empty() && tone.noteLength > 0) {
        // Past the last note, that note is held.
        const auto step =
            std::min(static_cast<std::size_t>(t / tone.noteLength), tone.notes.size() - 1);
        f *= std::exp2(tone.notes[step] / 12.0f);
    }
    if (tone.vibratoDepth != 0 && tone.vibratoRate > 0)
        f *= std::exp2(tone.vibratoDepth * std::sin(TwoPi * tone.vibratoRate * t) / 12.0f);
    return f;
}

// Expects a phase in [0, 1); `held` is used by noise alone.
float Oscillator(Waveform wave, float phase, float duty, float held) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(TwoPi * phase);
    case Waveform::Triangle:
        return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Waveform::Square:
        return phase < duty ? 1.0f : -1.0f;
    case Waveform::Saw:
        return 2.0f * phase - 1.0f;
    case Waveform::Noise:
        return held;
    }
    return 0.0f;
}

// The share of the remaining distance a filter covers per sample; a higher cutoff brings it closer
// to 1.
float OnePoleCoefficient(float cutoff, int sampleRate) {
    return 1.0f - std::exp(-TwoPi * cutoff / static_cast<float>(sampleRate));
}

} // namespace

void Synth::AddTone(const SynthTone& tone, float gain, int sampleRate, std::vector<float>& out) {
    const float length = tone.attack + tone.sustain + tone.decay;
    const auto first = static_cast<std::size_t>(std::max(tone.delay, 0.0f) * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    NoiseSource noise(tone.seed);
    // Without a lowpass the coefficient 1 passes the input through unchanged.
    const float lowA = tone.lowpass > 0 ? OnePoleCoefficient(tone.lowpass, sampleRate) : 1.0f;
    const float highA = tone.highpass > 0 ? OnePoleCoefficient(tone.highpass, sampleRate) : 0.0f;
    float phase = 0, held = noise.Next(), low = 0, bottom = 0, grain = 1, grainClock = 0;
    const float dt = 1.0f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        // Phase is accumulated rather than computed from t, so a change of pitch causes no jump in
        // the wave.
        phase += FrequencyAt(tone, t, length) * dt;
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            held = noise.Next(); // noise is held for one cycle: its frequency colours it
        }
        float x = Oscillator(tone.wave, phase, tone.duty, held);
        if (tone.noiseMix > 0) x = x * (1.0f - tone.noiseMix) + noise.Next() * tone.noiseMix;
        low += lowA * (x - low);
        // `bottom` follows the slow part of `low`; subtracting it leaves the higher frequencies.
        bottom += highA * (low - bottom);
        x = low - (tone.highpass > 0 ? bottom : 0.0f);
        if (tone.grainRate > 0 && (grainClock += tone.grainRate * dt) >= 1.0f) {
            grainClock -= 1.0f;
            // The noise is mapped to [0, 1], so a depth of 0.4 gives a gain between 0.6 and 1,
            // held until the next grain.
            grain = 1.0f - tone.grainDepth * (0.5f + 0.5f * noise.Next());
        }
        out[first + i] += x * Envelope(tone, t) * tone.volume * grain * gain;
    }
}

SoundClip Synth::Render(const SynthPatch& patch, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    // Fixes the clip's length; AddTone cuts off tones that would run past it.
    clip.samples.assign(static_cast<std::size_t>(patch.Seconds() * sampleRate), 0.0f);
    for (const SynthTone& tone : patch.tones)
        AddTone(tone, patch.volume, sampleRate, clip.samples);
    for (float& s : clip.samples)
        s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

} // namespace Engine
