#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Engine {
class GameObject;
class UiText;
} // namespace Engine

namespace Zarel {

// The auto-build button of the build sub-panel: the wrench count when the player has
// wrenches, else a video sign. A tap opens the auto-build choice, spending nothing yet;
// without a wrench a watched rewarded video earns one first.
class BuildSubAutoBuild : public Engine::Component {
    ENGINE_TYPE(BuildSubAutoBuild)
public:
    static constexpr const char* AutoBuildRv = "AutoBuild";

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("rvIcon", rvIcon);
        v("countTxt", countTxt);
    }

    // The button shows the wrenches the save holds (or the video offer).
    void UpdateWrenchCount();
    void SetInteractable(bool interactable);
    void OnTapped();

    Base::ZarelButton* Button() const { return btn.Get(); }
    bool ShowsVideoOffer() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowOverlay();

    Engine::Ref<Engine::GameObject> rvIcon;
    Engine::Ref<Engine::UiText> countTxt;
    Engine::Ref<Base::ZarelButton> btn;
};

} // namespace Zarel
