#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/audio/SynthPatch.h"
#include "platform/random/Random.h"
#include "platform/reflect/EnumNames.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

enum class LoopMode { None, Loop };

ENGINE_ENUM_NAMES(LoopMode, {"none", LoopMode::None}, {"loop", LoopMode::Loop})

// One way a sound can sound: a clip at a volume, its pitch spread by up to
// `randomPitch` semitones either way on every play. Without a clip the patch is
// rendered on the variant's first play, so that start-up does not wait for every sound.
struct SoundVariant {
    std::shared_ptr<const SoundClip> clip;
    SynthPatch patch;
    float volume = 1;
    float randomPitch = 0;
};

// A playable sound: a name, the least time between two plays, how it loops, and the
// variants it picks among.
struct SoundItem {
    std::string name;
    double minInterval = 0.02;
    LoopMode loopMode = LoopMode::None;
    std::vector<SoundVariant> variants;
};

// The audio library: sound items grouped in categories, played by name into voices
// that `Render` mixes to mono samples. A device pulls `Render` from its own thread, a
// test or a headless run calls it into a buffer; every call is guarded by one lock.
class Mixer {
public:
    static constexpr int MaxVoices = 32;
    static constexpr float MasterVolume = 0.7f;

    explicit Mixer(int sampleRate = 48000, std::uint32_t seed = 0x5eed);

    int SampleRate() const { return sampleRate; }
    void CreateCategory(const std::string& category);
    // False, after logging, when the category does not exist; an item of the same
    // name is replaced.
    bool AddItem(const std::string& category, SoundItem item);
    bool HasItem(const std::string& name) const;

    // Plays the named sound `semitones` above its pitch at game time `now`; answers the
    // voice's handle, or 0 when muted, unknown (logged once per name, unless the library
    // is still empty) or played again within the item's minimum interval.
    int Play(const std::string& name, float semitones, double now);
    // The named sound as the one looping music, from its start.
    int PlayMusic(const std::string& name, float volume = 1);
    void StopMusic();
    void Stop(int handle);
    bool IsPlaying(int handle) const;
    int ActiveVoices() const;

    // Muting silences every voice at once and refuses plays until unmuted; the music
    // keeps its place and is heard again after.
    void SetMuted(bool muted);
    bool Muted() const;

    // Mixes the next `frames` mono samples into `out` (overwriting it).
    void Render(float* out, int frames);

private:
    struct Voice {
        int handle = 0;
        std::shared_ptr<const SoundClip> clip;
        double position = 0;
        double rate = 1;
        float volume = 1;
        bool loop = false;
    };

    bool MixVoice(Voice& voice, float* out, int frames) const;
    // A voice of one of the item's variants (rendering it first, outside the lock, when
    // it has no clip yet); no clip when the item has no variant.
    Voice MakeVoice(const std::string& name, float semitones, std::unique_lock<std::mutex>& held);

    int sampleRate;
    RandomGenerator random;
    mutable std::mutex lock;
    std::map<std::string, std::vector<std::string>> categories;
    std::map<std::string, SoundItem> items;
    std::map<std::string, double> lastPlayed;
    std::map<std::string, bool> reportedUnknown;
    std::vector<Voice> voices;
    Voice music;
    bool muted = false;
    int nextHandle = 1;
};

} // namespace Engine
