/*
 * Turns the group's sound assets into items of the audio library. Each usable entry becomes one
 * item under the shared category, with one variant per clip, and is later played by its name.
 */
#include "presentation/AudioSfxGroup.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(AudioSfxGroup)

namespace {
Engine::SoundItem MakeItem(const AudioSfx& sfx) {
    Engine::SoundItem item;
    item.name = sfx.Name();
    item.minInterval = AudioSfxGroup::MinInterval;
    item.loopMode = sfx.GetLoopMode();
    // The null first field leaves the variant without ready audio; the patch beside it is what
    // gets rendered.
    for (const AudioSubSfx& sub : sfx.Clips())
        item.variants.push_back({nullptr, sub.clip, sub.volume, sub.randomPitch});
    return item;
}
} // namespace

void AudioSfxGroup::AddToSoundLibrary(Engine::Mixer& library) {
    library.CreateCategory(Category);
    for (std::size_t i = 0; i < soundFxs.size(); ++i) {
        const AudioSfx* sfx = soundFxs[i].Get();
        if (!sfx) {
            Engine::Log::Error("sound group " + Name() + ": entry " + std::to_string(i) +
                               " names no sound; it is left out");
            continue;
        }
        if (sfx->Clips().empty()) {
            Engine::Log::Error("sound " + sfx->Name() + " has no clips; it stays silent");
            continue;
        }
        library.AddItem(Category, MakeItem(*sfx));
    }
    // Set even when entries were left out: it tells that the pass was made, not that each sound
    // was added.
    registered = true;
}

// Searches the group's own list, so it answers before registration too and counts a sound that has
// no clips.
bool AudioSfxGroup::Contains(const std::string& soundName) const {
    for (const Engine::Ref<AudioSfx>& sfx : soundFxs)
        if (sfx && sfx->Name() == soundName) return true;
    return false;
}
} // namespace Zarel
