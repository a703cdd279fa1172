/*
 * Keeps named sounds and turns plays into voices that Render sums into one mono block, with a
 * single mutex around the shared state. Play and PlayMusic look up the name and get their voice
 * from MakeVoice, which releases the mutex while it renders a missing clip. Anything looked up
 * before that call may therefore have changed after it. Categories only list names; playing goes
 * by the item map alone.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Synth.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Mixer::Mixer(int rate, std::uint32_t seed) : sampleRate(rate), random(seed) {}

void Mixer::CreateCategory(const std::string& category) {
    std::lock_guard guard(lock);
    categories.try_emplace(category);
}

bool Mixer::AddItem(const std::string& category, SoundItem item) {
    std::lock_guard guard(lock);
    auto found = categories.find(category);
    if (found == categories.end()) {
        Log::Error("audio: no category \"" + category + "\" for the sound \"" + item.name +
                   "\"; the sound is not added");
        return false;
    }
    std::vector<std::string>& names = found->second;
    if (std::find(names.begin(), names.end(), item.name) == names.end()) names.push_back(item.name);
    // Copied first, because the move on the next line empties the item. Voices already sounding
    // share ownership of their old clip and play on.
    const std::string name = item.name;
    items[name] = std::move(item);
    reportedUnknown.erase(name);
    return true;
}

bool Mixer::HasItem(const std::string& name) const {
    std::lock_guard guard(lock);
    return items.contains(name);
}

// Expects `held` locked and returns with it locked, but may release it in between. The name must
// exist, as at() throws otherwise.
Mixer::Voice Mixer::MakeVoice(const std::string& name, float semitones,
                              std::unique_lock<std::mutex>& held) {
    Voice voice;
    voice.handle = nextHandle++;
    SoundItem* item = &items.at(name);
    voice.loop = item->loopMode == LoopMode::Loop;
    if (item->variants.empty()) return voice;
    const auto pick = item->variants.size() > 1 ? random.NextUInt() % item->variants.size() : 0;
    if (!item->variants[pick].clip) {
        // A copy, since the item can be replaced while the lock is open.
        const SynthPatch patch = item->variants[pick].patch;
        held.unlock(); // the device keeps mixing while the clip renders
        auto clip = std::make_shared<const SoundClip>(Synth::Render(patch, sampleRate));
        held.lock();
        // Looked up afresh after the gap. If the replacement has too few variants, the voice goes
        // back without a clip.
        auto found = items.find(name);
        if (found == items.end() || found->second.variants.size() <= pick) return voice;
        item = &found->second;
        // If another thread rendered the same variant meanwhile, its clip is kept and this one
        // dropped.
        if (!item->variants[pick].clip) item->variants[pick].clip = std::move(clip);
    }
    const SoundVariant& variant = item->variants[pick];
    const float spread = variant.randomPitch * static_cast<float>(2.0 * random.NextDouble() - 1.0);
    voice.clip = variant.clip;
    voice.volume = variant.volume;
    // Clip samples to advance per output sample. A 24000 Hz clip played 12 semitones up at 48000
    // Hz gives 2 * 0.5 = 1.
    voice.rate = std::exp2((semitones + spread) / 12.0) * variant.clip->sampleRate / sampleRate;
    return voice;
}

int Mixer::Play(const std::string& name, float semitones, double now) {
    std::unique_lock guard(lock);
    if (muted) return 0;
    auto found = items.find(name);
    if (found == items.end()) {
        // An empty library (a part of the game run without its start-up) has nothing to
        // miss; the start-up check reports a missing sound group.
        if (!items.empty() && !reportedUnknown[name]) {
            Log::Error("audio: no sound is named \"" + name + "\"; it stays silent");
            reportedUnknown[name] = true;
        }
        return 0;
    }
    auto last = lastPlayed.find(name);
    // A clock that went back (a new run) starts the interval afresh.
    if (last != lastPlayed.end() && now >= last->second &&
        now - last->second < found->second.minInterval)
        return 0;
    // Stamped before MakeVoice opens the lock, so a repeat within the interval is refused even
    // while the clip is still rendering.
    lastPlayed[name] = now;
    Voice voice = MakeVoice(name, semitones, guard);
    if (!voice.clip) return 0;
    // New voices go to the back, so the front one started first.
    if (voices.size() >= MaxVoices) voices.erase(voices.begin()); // the oldest gives way
    voices.push_back(voice);
    return voice.handle;
}

int Mixer::PlayMusic(const std::string& name, float volume) {
    std::unique_lock guard(lock);
    if (!items.contains(name)) {
        Log::Error("audio: no music is named \"" + name + "\"; the music stays as it is");
        return 0;
    }
    // The old music keeps playing while a new clip renders, and is replaced only by this
    // assignment. Muting does not stop the change.
    music = MakeVoice(name, 0, guard);
    music.loop = true;
    music.volume *= volume;
    return music.handle;
}

void Mixer::StopMusic() {
    std::lock_guard guard(lock);
    music = {};
}

void Mixer::Stop(int handle) {
    std::lock_guard guard(lock);
    std::erase_if(voices, [handle](const Voice& v) { return v.handle == handle; });
    if (music.handle == handle) music = {};
}

bool Mixer::IsPlaying(int handle) const {
    std::lock_guard guard(lock);
    // Idle music has handle 0, so 0 must not count as a match.
    if (handle != 0 && music.handle == handle && music.clip) return true;
    return std::any_of(voices.begin(), voices.end(),
                       [handle](const Voice& v) { return v.handle == handle; });
}

int Mixer::ActiveVoices() const {
    std::lock_guard guard(lock);
    return static_cast<int>(voices.size()) + (music.clip ? 1 : 0);
}

void Mixer::SetMuted(bool value) {
    std::lock_guard guard(lock);
    muted = value;
    if (muted) voices.clear();
}

bool Mixer::Muted() const {
    std::lock_guard guard(lock);
    return muted;
}

// Linear interpolation between neighbouring samples; false once a one-shot has ended.
bool Mixer::MixVoice(Voice& voice, float* out, int frames) const {
    // The voice must have a clip. Samples are added to `out`, so the caller clears it first.
    const std::vector<float>& s = voice.clip->samples;
    const double size = static_cast<double>(s.size());
    if (s.empty()) return false;
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= size) {
            if (!voice.loop) return false;
            // At a high rate one step may pass the end by more than a whole loop. Position 10.5 in
            // a loop of 10 samples becomes 0.5.
            voice.position = std::fmod(voice.position, size);
        }
        const auto at = static_cast<std::size_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(at));
        // The last sample blends into the first when looping, and into silence otherwise.
        const float next = at + 1 < s.size() ? s[at + 1] : (voice.loop ? s[0] : 0.0f);
        out[i] += (s[at] + (next - s[at]) * frac) * voice.volume * MasterVolume;
        voice.position += voice.rate;
    }
    // Lets a one-shot that ended exactly with this block be removed now, not on the next Render.
    return voice.loop || voice.position < size;
}

void Mixer::Render(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard guard(lock);
    // The buffer is already silent here, and returning before the mix leaves the music's position
    // where it was.
    if (muted) return;
    std::erase_if(voices, [&](Voice& v) { return !MixVoice(v, out, frames); });
    if (music.clip && !MixVoice(music, out, frames)) music = {};
    // Clamped after summing, since voices that fit alone can exceed the range together.
    for (int i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace Engine
