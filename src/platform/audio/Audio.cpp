#include "platform/audio/Audio.h"

#include "platform/scene/Runtime.h"

namespace Engine {

void Audio::Play(const std::string& name, float pitchSemitones) {
    if (played.size() > 4096) played.erase(played.begin(), played.begin() + 2048);
    const double now = Runtime::HasCurrent() ? Runtime::Current().GetTime().Now() : 0.0;
    played.push_back({name, pitchSemitones, now});
}

} // namespace Engine
