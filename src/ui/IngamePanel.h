#pragma once

#include <map>
#include <typeindex>

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiImage;
class UiText;
} // namespace Engine

namespace Zarel {

// The main panel while a level is played: the level number, the sub-panels of the
// level loop (puzzle, build) and the tokens a freed part earns.
class IngamePanel : public Base::BasePanel {
    ENGINE_TYPE(IngamePanel)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("levelNumber", levelNumber);
        v("topGradient", topGradient);
    }

    void Show() override;
    void SetAsSolvingBox(bool isTimeChallenge);
    void SetAsMain(int levelNr, bool levelCompleted);
    void SetAsMain() { SetAsMain(cachedLevel, false); }
    void HideProgress();
    // A freed box part earns a token on the levels the remote pacing names, while the
    // nine-slot machine is on; the save holds at most its maximum.
    void AddToken();
    // The remote pacing alone: whether level L earns a token.
    static bool LevelEarnsToken(int level, int tokenFirst, int tokenInterval, bool nineSlot);
    void SetTopGradientAlpha(float alpha);

    template <class T> T* ShowSubPanel() {
        T* panel = GetSubPanel<T>();
        if (panel) panel->Show();
        return panel;
    }
    template <class T> T* GetSubPanel() const {
        auto it = subPanels.find(std::type_index(typeid(T)));
        return it == subPanels.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
    }
    template <class T> void HideSubPanel() {
        if (T* panel = GetSubPanel<T>()) panel->Hide();
    }
    void HideAllSubPanels();

    int CachedLevel() const { return cachedLevel; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UiText> levelNumber;
    Engine::Ref<Engine::UiImage> topGradient;
    std::map<std::type_index, Engine::Ref<Base::SubPanelBase>> subPanels;
    int cachedLevel = 1;
};

} // namespace Zarel
