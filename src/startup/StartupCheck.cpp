/*
 * Counts what the scene and its tuning lack, logging an error for each gap. Run adds up the checks
 * of tuning, singletons, cameras and sounds, plus one cross-check that needs both tuning and
 * sounds. Each test ends in Require or Missing, which turn an absence into a log line and a 1 for
 * the sum. Where a container is itself absent, it counts once and the lookups inside it are
 * skipped, so the total is not a count of every name that would fail.
 */
#include "startup/StartupCheck.h"

#include "catalogue/ItemDB.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "framework/UiManager.h"
#include "framework/ZarelRoutineRunner.h"
#include "platform/log/Log.h"
#include "presentation/CameraSystem.h"
#include "save/SaveGameManager.h"

namespace Zarel {
namespace {

// Returns 1 so that a caller can log and count in one expression, as in `return missing +
// Missing(...)`.
int Missing(const std::string& what) {
    Engine::Log::Error("start-up check: " + what + " is missing");
    return 1;
}

int Require(bool present, const std::string& what) {
    return present ? 0 : Missing(what);
}

} // namespace

const std::vector<std::string>& StartupCheck::SoundNames() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names{
        "Fold",      "FoldFailBob",  "FoldFailFlip",   "FoldFailHold",       "FoldToBottom",
        "Free",      "ItemBuild",    "ItemBuildFirst", "ItemBuildCompleted", "Rip",
        "RipStart",  "StyroExplode", "StyroFail",      "StyroPress",         "Tape",
        "TapeStart", "ItemReveal",   "ItemTagSpawn",   "RoomComplete"};
    return names;
}

const std::vector<std::string>& StartupCheck::ShakeKeys() {
    static const std::vector<std::string> keys{"BuildPartAdded", "PlaceItemInRoom", "RoomChainOpen",
                                               "StyroBop",       "StyroExplode",    "StyroFailure"};
    return keys;
}

const std::vector<std::string>& StartupCheck::CameraNames() {
    static const std::vector<std::string> names{"StandardCam", "BoxQueueCam",  "PuzzleCam",
                                                "RipCam",      "ContainerCam", "HouseCam",
                                                "NineSlotCam", "CollectionCam"};
    return names;
}

// Null `variables` or `sounds` is a finding, not an error of the caller: each counts 1 and the
// other checks still run.
int StartupCheck::Run(const Variables* variables, const AudioSfxGroup* sounds,
                      const Engine::Component& main) {
    int missing = variables ? CheckTuning(*variables) : Missing("the Variables asset of Main");
    missing += CheckSingletons();
    missing += CheckCameras(main);
    missing += CheckSounds(sounds);
    // This sound's name is tuning data, so the fixed list of SoundNames cannot cover it. With
    // either pointer null there is nothing to compare, and that gap is already counted above.
    if (variables && sounds)
        missing += Require(sounds->Contains(variables->house.itemReveal),
                           "the sound \"" + variables->house.itemReveal +
                               "\" of Variables' house.itemReveal");
    return missing;
}

int StartupCheck::CheckTuning(const Variables& v) {
    int missing = Require(v.styrofoam.tapFx, "Variables' styrofoam.tapFx template");
    missing += Require(v.level.itemFullFx, "Variables' level.itemFullFx template");
    missing += Require(v.level.boxPack, "Variables' level.boxPack template");
    missing += Require(v.house.fxPlacePartInRoom, "Variables' house.fxPlacePartInRoom template");
    missing += Require(v.puzzleGenerator, "Variables' puzzleGenerator");
    missing += Require(v.boxDB, "Variables' boxDB");
    missing += Require(v.economy, "Variables' economy");
    missing += Require(v.GetCurrentEnvironment() != nullptr, "Variables' environment");
    // Checked last because the templates below are read through it; returning here keeps the count
    // so far and avoids dereferencing a null catalogue.
    if (!v.itemDB) return missing + Missing("Variables' itemDB");
    const ItemDB& items = *v.itemDB;
    missing += Require(items.HouseFab(), "the item catalogue's house template");
    missing += Require(items.ItemCoinGemsFab(), "the item catalogue's itemCoinGemsFab template");
    missing += Require(items.ItemWrenchFab(), "the item catalogue's itemWrenchFab template");
    missing += Require(items.ItemBombFab(), "the item catalogue's itemBombFab template");
    return missing;
}

int StartupCheck::CheckSingletons() {
    int missing = Require(SaveGameManager::HasInstance(), "the scene's SaveGameManager");
    missing += Require(Base::ZarelRoutineRunner::HasInstance(), "the scene's ZarelRoutineRunner");
    missing += Require(Base::UiManager::HasInstance(), "the scene's UiManager");
    // Without the manager the shakes cannot be asked for: the result grows by 1, not by 1 plus the
    // six keys.
    if (!Base::SimpleLensrigShakeManager::HasInstance())
        return missing + Missing("the scene's SimpleLensrigShakeManager");
    const Base::SimpleLensrigShakeManager& shakes = *Base::SimpleLensrigShakeManager::Instance();
    for (const std::string& key : ShakeKeys())
        missing += Require(shakes.HasShake(key), "the camera shake \"" + key + "\"");
    return missing;
}

int StartupCheck::CheckCameras(const Engine::Component& main) {
    const std::vector<CameraSystem*> systems = main.GetComponentsInChildren<CameraSystem>(true);
    // Only the first camera system found is asked, so a camera that sits in a second one counts as
    // missing. With no system at all the result is 1, not eight.
    if (systems.empty()) return Missing("the scene's CameraSystem");
    int missing = 0;
    for (const std::string& name : CameraNames())
        missing += Require(systems.front()->GetCamera(name), "the camera \"" + name + "\"");
    return missing;
}

int StartupCheck::CheckSounds(const AudioSfxGroup* sounds) {
    // A missing group is one error instead of one for each of the 19 names.
    if (!sounds) return Missing("the sound group of Main");
    int missing = 0;
    for (const std::string& name : SoundNames())
        missing += Require(sounds->Contains(name), "the sound \"" + name + "\"");
    return missing;
}

} // namespace Zarel
