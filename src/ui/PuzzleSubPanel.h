#pragma once

#include "flow/GameState.h"
#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Zarel {

// The bottom of the in-game panel while a box is opened: the tutorial hints.
class PuzzleSubPanel : public Base::SubPanelBase {
    ENGINE_TYPE(PuzzleSubPanel)
public:
    static constexpr int RotateTutorialLevel = 2;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("tutorialHat", tutorialHat);
        v("tapTutorial", tapTutorial);
        v("rotateTutorial", rotateTutorial);
    }

    // The rotate hint shows on the level that teaches turning the box.
    void Show() override;
    // A solved box needs no more turning.
    void OnGameStateChanged(GameState state);
    // Bound to the tap hint's channels: the finger points at the hint, or goes.
    void OnShowTapTutorial(Engine::Transform* hint);
    void OnHideTapTutorial(Engine::Transform* hint);
    void SetTutorialsActive(bool active);

    Engine::GameObject* TutorialHat() const { return tutorialHat.Get(); }
    Engine::GameObject* RotateTutorial() const { return rotateTutorial.Get(); }
    Engine::GameObject* TapTutorial() const { return tapTutorial.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> tutorialHat;
    Engine::Ref<Engine::GameObject> tapTutorial;
    Engine::Ref<Engine::GameObject> rotateTutorial;
};

} // namespace Zarel
