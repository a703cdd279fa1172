#include "framework/UiManager.h"

#include "platform/assets/ObjectTree.h"
#include "platform/reflect/Reflect.h"

namespace Zarel::Base {

ENGINE_REGISTER_COMPONENT(UiManager)
ENGINE_REGISTER_ASSET(UiElementsCollection)

void UiManager::OnAwake() {
    canvas = GetComponent<Engine::Canvas>();
    if (!uiElements) return;
    for (const Engine::Ref<BasePanel>& prefab : uiElements->panels) {
        BasePanel* panel = prefab.Get();
        if (!panel) {
            Engine::Log::Error("UiManager: a panel template is missing");
            continue;
        }
        if (!panelPrefabs.emplace(std::type_index(typeid(*panel)), panel).second)
            Engine::Log::Error("UiManager: two panel templates of one class: " +
                               panel->gameObject()->Name());
    }
}

void UiManager::Start() {
    if (canvas) canvasSize = canvas->Size();
}

BasePanel* UiManager::Lookup(const PanelMap& map, std::type_index type) {
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second.Get();
}

BasePanel* UiManager::FindOrCreate(PanelMap& map, std::type_index type,
                                   const std::string& typeName) {
    if (BasePanel* existing = Lookup(map, type)) return existing;
    BasePanel* prefab = Lookup(panelPrefabs, type);
    if (!prefab) {
        Engine::Log::Error("Panel of type " + typeName + " does not exist in list");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(*prefab->gameObject(), transform()->Position(),
                                                   Engine::IdentityRotation(), transform());
    copy->transform()->SetLocalRotation(Engine::IdentityRotation());
    BasePanel* panel = nullptr;
    for (const auto& c : copy->Components())
        if (auto* p = dynamic_cast<BasePanel*>(c.get()); p && std::type_index(typeid(*p)) == type)
            panel = p;
    map[type] = panel;
    return panel;
}

void UiManager::HideOverlay(BasePanel* overlay) {
    if (!overlay) return;
    for (auto& [type, created] : overlays)
        if (created.Get() == overlay) overlay->Hide();
}

void UiManager::HideAllOverlays() {
    for (auto& [type, created] : overlays)
        if (BasePanel* overlay = created.Get()) overlay->Hide();
}

void UiManager::PushOverlayToFront(BasePanel* overlay) {
    if (overlay) overlay->transform()->SetAsLastSibling();
}

} // namespace Zarel::Base
