#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Engine {
class UiToggle;
}

namespace Zarel {

// A switch of the options overlay over one saved setting. Each time it is enabled the
// switch shows the saved value, and each change of the switch is stored and applied.
class OptionsToggle : public Engine::Component {
public:
    virtual bool GetValue() const = 0;
    virtual void SetValue(bool value) = 0;

    Engine::UiToggle* Toggle() const { return toggle; }

protected:
    void OnEnable() override;

private:
    Engine::UiToggle* toggle = nullptr;
};

// Sound on or off: muting the audio exactly when off.
class SoundToggle final : public OptionsToggle {
    ENGINE_TYPE(SoundToggle)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
    bool GetValue() const override;
    void SetValue(bool value) override;
};

// Haptics on or off.
class HapticToggle final : public OptionsToggle {
    ENGINE_TYPE(HapticToggle)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
    bool GetValue() const override;
    void SetValue(bool value) override;
};

} // namespace Zarel
