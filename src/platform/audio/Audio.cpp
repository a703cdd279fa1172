/*
 * Passes plays by name to one shared Mixer, records them with their time and handle, and mixes
 * into a capture buffer when no device is open.
 */
#include "platform/audio/Audio.h"

#include "platform/scene/Runtime.h"

#include <cmath>

namespace Engine {

Mixer& Audio::Library() {
    static Mixer library;
    return library;
}

int Audio::Play(const std::string& name, float pitchSemitones) {
    // Dropping 2048 entries at once keeps the shifting rare, but positions in the record change
    // then.
    if (played.size() > 4096) played.erase(played.begin(), played.begin() + 2048);
    const double now = Runtime::HasCurrent() ? Runtime::Current().GetTime().Now() : 0.0;
    const int handle = Library().Play(name, pitchSemitones, now);
    played.push_back({name, pitchSemitones, now, handle});
    return handle;
}

int Audio::PlayMusic(const std::string& name, float volume) {
    return Library().PlayMusic(name, volume);
}

void Audio::RenderWithoutDevice(float seconds) {
    // An open device already pulls the library; rendering here too would advance its voices twice.
    if (deviceOpen || seconds <= 0) return;
    Mixer& library = Library();
    const auto frames = static_cast<int>(std::lround(seconds * library.SampleRate()));
    // At 48000 Hz this is 96000 samples, so trimming starts above 192000.
    const auto keep = static_cast<std::size_t>(CaptureSeconds * library.SampleRate());
    const std::size_t start = captured.size();
    captured.resize(start + static_cast<std::size_t>(frames));
    library.Render(captured.data() + start, frames);
    // Trimmed only once twice over, so that the cost per frame stays small.
    if (captured.size() > 2 * keep)
        captured.erase(captured.begin(), captured.end() - static_cast<std::ptrdiff_t>(keep));
}

} // namespace Engine
