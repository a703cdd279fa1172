#include "level/PendingBoxSide.h"

#include <algorithm>

#include "box/Box.h"
#include "build/Item.h"
#include "build/ItemPart.h"
#include "data/ItemDB.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "save/SaveGameManager.h"

namespace Zarel::PendingBoxSide {

namespace {
const char* const BoxFolder = "prefabs/boxes";
}

Box* GetBoxFab(const BoxId& boxId) {
    Engine::AssetDatabase* assets = Engine::Runtime::Current().Assets();
    if (!assets) return nullptr;
    const std::vector<std::string> boxes = assets->List(BoxFolder);
    const std::string path = std::string(BoxFolder) + "/" + boxId.Id();
    const bool known = std::find(boxes.begin(), boxes.end(), path) != boxes.end();
    if (!known) Engine::Log::Warning("No box found with id: " + boxId.Id());
    if (!known && boxes.empty()) return nullptr;
    Engine::GameObject* fab = assets->Template(known ? path : boxes.front());
    return fab ? fab->GetComponent<Box>() : nullptr;
}

std::vector<PuzzleDefinition> GetPuzzleDefinitions(const std::vector<std::string>& partIds, Engine::SystemRandom&) {
    std::vector<PuzzleDefinition> puzzles;
    Engine::AssetDatabase* assets = Engine::Runtime::Current().Assets();
    if (!assets) return puzzles;
    std::vector<std::string> boxes = assets->List(BoxFolder);
    if (boxes.empty()) return puzzles;
    const int level = SaveGameManager::Instance()->Level();
    for (std::size_t j = 0; j < partIds.size(); ++j) {
        const std::string& path = boxes[(static_cast<std::size_t>(level) - 1 + j) % boxes.size()];
        puzzles.push_back({BoxId(path.substr(path.rfind('/') + 1)), partIds[j]});
    }
    return puzzles;
}

std::vector<std::string> StartPartsCommon() {
    ItemDB* db = ItemDB::Game();
    return db ? db->GetAllHousePartIds() : std::vector<std::string>();
}

void SetItemPart(Box&, const std::string&) {}
ItemPart* GetItemPart(const Box&) { return nullptr; }
std::string ArchetypeIdText(const Box&) { return {}; }
BoxId Id(const Box& box) { return BoxId(box.gameObject()->Name()); }
void SetSolved(Box&) {}

Engine::Bounds GetWorldBounds(const Box& box) {
    Engine::BoundsBuilder all;
    for (const Engine::MeshRenderer* r : box.GetComponentsInChildren<Engine::MeshRenderer>()) all.Add(r->WorldBounds());
    return all.Result();
}

Engine::Bounds GetDesignBounds(const Box& box) {
    const float scale = box.transform()->LossyScale().x;
    const Engine::Vector3 size = GetWorldBounds(box).Size() / (scale != 0 ? scale : 1.0f);
    return {Engine::Vector3(0), size * 0.5f};
}
void HideRarityTag(Box&) {}
void ListenToBox(Box&, Level&, bool) {}

bool IsBomb(const ItemPart* part) {
    ItemDB* db = ItemDB::Game();
    Item* item = nullptr;
    return part && db && db->ItemBombFab() && db->TryGetItemFabFromPart(*part, item) && item == db->ItemBombFab();
}

void PauseFreePartBounce(Level&) {}
bool LevelCompleteOverlayActive() { return false; }
Base::ZarelButton* LevelCompleteClaimButton() { return nullptr; }
std::optional<Engine::Vector3> StyrofoamPoint(Box&) { return std::nullopt; }

} // namespace Zarel::PendingBoxSide
