/*
 * Builds panel templates on demand and clones them into live panels. OnAwake files each template
 * either by class name, still unbuilt, or by its actual type once built; PanelPrefab moves it from
 * the first map to the second. FindOrCreate then clones the template under this object and
 * remembers the copy in the map it was given, so one class can have separate copies as main panel
 * and as overlay.
 */
#include "framework/UiManager.h"

#include "platform/assets/ObjectTree.h"
#include "platform/reflect/Reflect.h"

namespace Zarel::Base {

ENGINE_REGISTER_COMPONENT(UiManager)
ENGINE_REGISTER_ASSET(UiElementsCollection)

namespace {

// The panel class a reference names after its colon ("@ui/x:IngamePanel"); empty when
// it names none.
std::string PanelClassOf(const std::string& reference) {
    const auto colon = reference.rfind(':');
    return colon == std::string::npos ? std::string() : reference.substr(colon + 1);
}

} // namespace

// A template that names its panel class is built when that panel is first shown; one
// that does not is built here to learn its class.
void UiManager::OnAwake() {
    // Set before the early return, so the canvas is available even without a template collection.
    canvas = GetComponent<Engine::Canvas>();
    if (!uiElements) return;
    for (const Engine::DeferredRef<BasePanel>& prefab : uiElements->panels) {
        const std::string panelClass = PanelClassOf(prefab.Reference());
        if (prefab.IsSet() && !panelClass.empty()) {
            const auto earlier = unbuiltPrefabs.find(panelClass);
            if (earlier == unbuiltPrefabs.end()) {
                unbuiltPrefabs.emplace(panelClass, prefab);
                continue;
            }
            // Two templates of one class: both are built, and the first keeps the class.
            AddPanelPrefab(earlier->second.Get());
            unbuiltPrefabs.erase(earlier);
        }
        AddPanelPrefab(prefab.Get());
    }
}

void UiManager::AddPanelPrefab(BasePanel* panel) {
    if (!panel) {
        Engine::Log::Error("UiManager: a panel template is missing");
        return;
    }
    // typeid on the dereferenced pointer gives the panel's actual class, not BasePanel, and that
    // is the key later lookups use.
    if (!panelPrefabs.emplace(std::type_index(typeid(*panel)), panel).second)
        Engine::Log::Error("UiManager: two panel templates of one class: " +
                           panel->gameObject()->Name());
}

BasePanel* UiManager::PanelPrefab(std::type_index type, const std::string& typeName) {
    if (BasePanel* built = Lookup(panelPrefabs, type)) return built;
    const auto unbuilt = unbuiltPrefabs.find(typeName);
    if (unbuilt == unbuiltPrefabs.end()) return nullptr;
    // Copied out first, because the erase invalidates the iterator.
    const Engine::DeferredRef<BasePanel> prefab = unbuilt->second;
    unbuiltPrefabs.erase(unbuilt);
    AddPanelPrefab(prefab.Get());
    // Looked up by type again instead of returning what was built: if the template's real class
    // differs from the name in its reference, it is filed under the real class and this answers
    // null.
    return Lookup(panelPrefabs, type);
}

void UiManager::Start() {
    // Read once; CanvasSize keeps this value afterwards, or (0, 0) without a canvas.
    if (canvas) canvasSize = canvas->Size();
}

BasePanel* UiManager::Lookup(const PanelMap& map, std::type_index type) {
    auto it = map.find(type);
    // An absent type and an empty reference both give null, so FindOrCreate makes a new copy in
    // either case.
    return it == map.end() ? nullptr : it->second.Get();
}

BasePanel* UiManager::FindOrCreate(PanelMap& map, std::type_index type,
                                   const std::string& typeName) {
    if (BasePanel* existing = Lookup(map, type)) return existing;
    BasePanel* prefab = PanelPrefab(type, typeName);
    if (!prefab) {
        Engine::Log::Error("Panel of type " + typeName + " does not exist in list");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(*prefab->gameObject(), transform()->Position(),
                                                   Engine::IdentityRotation(), transform());
    // Aligns the copy with this object, whatever rotation the object itself has.
    copy->transform()->SetLocalRotation(Engine::IdentityRotation());
    BasePanel* panel = nullptr;
    // The class must match exactly, so a panel of a derived class on the copy is not taken.
    for (const auto& c : copy->Components())
        if (auto* p = dynamic_cast<BasePanel*>(c.get()); p && std::type_index(typeid(*p)) == type)
            panel = p;
    // Assignment rather than emplace, since an entry with an empty reference may already be there.
    map[type] = panel;
    return panel;
}

void UiManager::HideOverlay(BasePanel* overlay) {
    if (!overlay) return;
    // Only panels in the overlay map are hidden; passing the current main panel has no effect.
    for (auto& [type, created] : overlays)
        if (created.Get() == overlay) overlay->Hide();
}

void UiManager::HideAllOverlays() {
    for (auto& [type, created] : overlays)
        if (BasePanel* overlay = created.Get()) overlay->Hide();
}

void UiManager::PushOverlayToFront(BasePanel* overlay) {
    // The last sibling is drawn in front, the counterpart of ShowPanel placing the main panel
    // first.
    if (overlay) overlay->transform()->SetAsLastSibling();
}

} // namespace Zarel::Base
