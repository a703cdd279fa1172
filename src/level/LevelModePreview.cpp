// The level mode's start on a requested box or level (`--box NAME`, `--level N`).
#include "box/Box.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "level/LevelPreview.h"
#include "orders/OrderData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "save/SaveGameManager.h"

namespace Zarel {
namespace {

SaveGameManager& Save() {
    return *SaveGameManager::Instance();
}

Box* BoxTemplate(const std::string& name) {
    Engine::AssetDatabase* assets = Engine::Runtime::Current().Assets();
    Engine::GameObject* root = assets ? assets->Template("prefabs/boxes/" + name) : nullptr;
    Box* box = root ? root->GetComponent<Box>() : nullptr;
    if (root && !box) Engine::Log::Error("--box " + name + ": the template holds no Box");
    // Taken straight from the assets, not from the catalogue that gives its boxes their ids.
    if (box && box->Id().IsEmpty()) box->InitWithId();
    return box;
}

} // namespace

void LevelMode::StartOnPreviewLevel() {
    const LevelPreview& preview = LevelPreview::Requested();
    if (preview.level <= 0 || preview.level == Save().Level()) return;
    Save().SetLevel(preview.level);
    Engine::Log::Info("level mode: starts on level " + std::to_string(preview.level));
}

// The requested box takes the place of the first waiting puzzle's box, with its
// content; with nothing waiting it holds the free order's first content. A box that
// cannot be made is reported and the saved queue plays as it is.
void LevelMode::QueueBacklog() {
    if (!level) return;
    std::vector<PuzzleDefinition> backlog = Level::SavedBacklog();
    const std::string& boxName = LevelPreview::Requested().box;
    Box* fab = boxName.empty() ? nullptr : BoxTemplate(boxName);
    if (!fab || !level->BoxQueue()) {
        if (!backlog.empty()) level->AddToQueue(backlog);
        return;
    }
    std::string part;
    if (!backlog.empty())
        part = backlog.front().partId;
    else if (freeOrder)
        if (const auto puzzles = freeOrder->GetPuzzles(1); !puzzles.empty())
            part = puzzles.front().partId;
    Box* box = Engine::Instantiate(*fab, level->BoxQueue()->transform());
    if (!box) return;
    box->SetItemPart(part);
    level->BoxQueue()->AddBox(box, false);
    if (backlog.empty())
        Save().EnqueuePartToBacklog(PuzzleDefSave(box->Id(), part));
    else
        backlog.erase(backlog.begin());
    level->AddToQueue(backlog);
    Engine::Log::Info("level mode: opens with box " + boxName + " holding " + part);
}

} // namespace Zarel
