#pragma once

#include "platform/assets/Asset.h"
#include "platform/audio/Mixer.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "presentation/AudioSfx.h"

#include <string>
#include <vector>

namespace Zarel {

// The group of named sound effects the game plays.
class AudioSfxGroup : public Engine::Asset {
    ENGINE_TYPE(AudioSfxGroup)
public:
    static constexpr const char* Category = "sfx";
    static constexpr double MinInterval = 0.02;

    template <class V> void Reflect(V& v) { v("soundFxs", soundFxs); }

    // Adds every sound of the group to the library's "sfx" category, in order; the
    // library renders each clip on its first play. An empty entry or a sound without
    // clips is logged and left out.
    void AddToSoundLibrary(Engine::Mixer& library);
    bool IsRegistered() const { return registered; }
    bool Contains(const std::string& soundName) const;
    const std::vector<Engine::Ref<AudioSfx>>& SoundFxs() const { return soundFxs; }

private:
    std::vector<Engine::Ref<AudioSfx>> soundFxs;
    bool registered = false;
};

} // namespace Zarel
