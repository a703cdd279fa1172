#pragma once

#include "framework/BasePanel.h"
#include "framework/Singleton.h"
#include "framework/UiElementsCollection.h"
#include "platform/camera/Camera.h"
#include "platform/math/Math.h"
#include "platform/ui/Canvas.h"

#include <map>
#include <string>
#include <typeindex>

namespace Zarel::Base {

// Every screen of the game on one canvas. Panels are made from their templates the
// first time they are asked for, then only shown and hidden: one current main panel,
// drawn behind any number of overlays.
class UiManager : public Singleton<UiManager> {
    ENGINE_TYPE(UiManager)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("uiElements", uiElements);
        v("uiCamera", uiCamera);
    }

    Engine::Canvas* Canvas() const { return canvas.Get(); }
    Engine::Camera* Camera() const { return uiCamera.Get(); }
    Engine::Vector2 CanvasSize() const { return canvasSize; }

    template <class T> T* ShowPanel() {
        T* panel = FindOrCreate<T>(panels);
        if (!panel) return nullptr;
        if (currentPanel && currentPanel.Get() != panel) currentPanel->Hide();
        panel->Show();
        currentPanel = panel;
        panel->transform()->SetAsFirstSibling(); // overlays stay in front of it
        return panel;
    }

    template <class T> T* ShowOverlay() {
        T* overlay = FindOrCreate<T>(overlays);
        if (overlay) overlay->Show();
        return overlay;
    }

    template <class T> void HideOverlay() {
        if (T* overlay = GetOverlay<T>()) overlay->Hide();
    }
    void HideOverlay(BasePanel* overlay);
    void HideAllOverlays();
    template <class T> void PushOverlayToFront() { PushOverlayToFront(GetOverlay<T>()); }
    void PushOverlayToFront(BasePanel* overlay);

    template <class T> T* GetOverlay() const {
        return dynamic_cast<T*>(Lookup(overlays, typeid(T)));
    }
    template <class T> bool IsOverlayActive() const {
        T* overlay = GetOverlay<T>();
        return overlay && overlay->gameObject()->ActiveSelf();
    }

    BasePanel* GetCurrentPanel() const { return currentPanel.Get(); }
    template <class T> T* GetCurrentPanelAs() const { return dynamic_cast<T*>(currentPanel.Get()); }
    // Only when the current panel's class is exactly T.
    template <class T> bool TryGetCurrentPanel(T*& panel) const {
        BasePanel* current = currentPanel.Get();
        panel = current && typeid(*current) == typeid(T) ? static_cast<T*>(current) : nullptr;
        return panel != nullptr;
    }

protected:
    void OnAwake() override;
    void Start() override;

private:
    using PanelMap = std::map<std::type_index, Engine::Ref<BasePanel>>;

    template <class T> T* FindOrCreate(PanelMap& map) {
        return dynamic_cast<T*>(FindOrCreate(map, typeid(T), T::StaticType().name));
    }
    BasePanel* FindOrCreate(PanelMap& map, std::type_index type, const std::string& typeName);
    static BasePanel* Lookup(const PanelMap& map, std::type_index type);
    void AddPanelPrefab(BasePanel* panel);
    // The template of the panel class, built now when it was not yet.
    BasePanel* PanelPrefab(std::type_index type, const std::string& typeName);

    Engine::Ref<UiElementsCollection> uiElements;
    Engine::Ref<Engine::Camera> uiCamera;
    std::map<std::type_index, Engine::Ref<BasePanel>> panelPrefabs;
    // By the panel class their references name.
    std::map<std::string, Engine::DeferredRef<BasePanel>> unbuiltPrefabs;
    PanelMap panels;
    PanelMap overlays;
    Engine::Ref<BasePanel> currentPanel;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Vector2 canvasSize{0, 0};
};

} // namespace Zarel::Base
