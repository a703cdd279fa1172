/*
 * Binds a UI switch to a saved setting. The base class handles lookup, subscription and refresh,
 * while the two subclasses supply GetValue and SetValue for sound and haptics.
 */
#include "ui/OptionsToggle.h"

#include "platform/audio/Audio.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiToggle.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SoundToggle)
ENGINE_REGISTER_COMPONENT(HapticToggle)

namespace {
SaveGameManager* Save() {
    return SaveGameManager::HasInstance() ? SaveGameManager::Instance() : nullptr;
}
} // namespace

void OptionsToggle::OnEnable() {
    // The found switch is kept, so the listener is added once however often the component is
    // enabled.
    if (!toggle) {
        toggle = GetComponent<Engine::UiToggle>();
        if (!toggle) {
            Engine::Log::Error("options switch on " + gameObject()->Name() + " has no UiToggle");
            return;
        }
        toggle->onValueChanged.AddListener(this, &OptionsToggle::SetValue);
    }
    // Through SetValue as well, so the saved value is applied even when the switch already shows
    // it.
    toggle->SetIsOnWithoutNotify(GetValue());
    SetValue(GetValue());
}

bool SoundToggle::GetValue() const {
    // With no save manager sound counts as on, so enabling the switch unmutes the audio.
    return Save() ? Save()->Sound() : true;
}

void SoundToggle::SetValue(bool value) {
    if (SaveGameManager* save = Save()) save->SetSound(value);
    // The setting means "on" and the audio call means "muted", hence the negation. It takes effect
    // even when there is no save to store it in.
    Engine::Audio::SetMuted(!value);
}

bool HapticToggle::GetValue() const {
    return Save() ? Save()->Haptic() : true;
}

void HapticToggle::SetValue(bool value) {
    if (SaveGameManager* save = Save()) save->SetHaptic(value);
    Engine::Haptics::SetEnabled(value);
}

} // namespace Zarel
