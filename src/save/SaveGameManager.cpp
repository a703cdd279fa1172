/*
 * Owns the live model and decides when it reaches the disk. The first access through Loaded reads
 * the file and builds the model, whether that comes from OnAwake or from an earlier caller. Pause,
 * quit and a finished level then all go through Write, which also tracks whether the last write
 * failed.
 */
#include "save/SaveGameManager.h"

#include "data/DVR.h"
#include "data/ZarelConfig.h"
#include "monetisation/ZarelAnalyticsNubo.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "platform/sdk/Sdk.h"

#include <memory>

namespace Zarel {

ENGINE_REGISTER_COMPONENT(SaveGameManager)

namespace {

bool ItemsGoToHouse() {
    if (const ZarelConfig* config = ZarelConfig::Game()) return config->itemToHouse;
    Engine::Log::Error(
        "SaveGameManager: no configuration to read itemToHouse from; using the remote value");
    return DVR::ITEM_TO_HOUSE();
}

} // namespace

void SaveGameManager::OnAwake() {
    // The flag is static and outlives an instance, so a new manager starts it clean.
    lastWriteFailed = false;
    Loaded();
    Engine::Application::OnPause().AddListener(this, &SaveGameManager::OnApplicationPause);
    Engine::Application::OnQuit().AddListener(this, &SaveGameManager::OnApplicationQuit);
}

void SaveGameManager::OnDestroy() {
    Engine::Application::OnPause().RemoveListener(this, &SaveGameManager::OnApplicationPause);
    Engine::Application::OnQuit().RemoveListener(this, &SaveGameManager::OnApplicationQuit);
}

SaveGameModel& SaveGameManager::Loaded() const {
    if (!model) Load();
    return *model;
}

void SaveGameManager::Load() const {
    const std::filesystem::path& folder = Engine::Sdk::Current().DataFolder();
    SaveData110 record;
    if (folder.empty()) {
        Engine::Log::Warning("SaveGameManager: no data folder; progress is kept in memory only");
    } else {
        // The file object is created only with a data folder; without it Write returns at once and
        // raises no failure.
        file.emplace(folder);
        record = file->Load();
    }
    model.emplace(std::move(record), std::make_unique<ZarelAnalyticsNubo>());
    if (!moneyChanged)
        Engine::Log::Error(
            "SaveGameManager: no moneyChanged value is set; coin counters will not follow");
    // The listener holds its own copy of the reference and needs no pointer to the manager.
    model->moneyChangedEvent.AddListener([value = moneyChanged](int money) {
        if (value) value->SetValue(money);
    });
}

void SaveGameManager::Write() {
    if (!file) return;
    const bool written = file->Write(Model().Data());
    // Compared before the flag is overwritten. Results of fail, fail, good, fail raise the event
    // at the first and the fourth write.
    const bool newlyFailed = !written && !lastWriteFailed;
    lastWriteFailed = !written;
    if (newlyFailed) writeFailed.Invoke();
}

void SaveGameManager::DropUnknownIds(const KnownIds& known) {
    const Engine::ReadProblems dropped = Model().DropUnknownIds(known);
    if (dropped.empty()) return;
    for (const std::string& problem : dropped)
        Engine::Log::Error(std::string(SaveGameFile::FileName) + ": " + problem);
    // The ids are gone only from memory so far, so the copy still holds them.
    if (file) file->KeepCopyAside();
}

void SaveGameManager::OnLevelDone() {
    Model().OnLevelDone();
    Write();
}

void SaveGameManager::AddItem(const ItemId& item) {
    // Adding an item changes only the live record; it reaches the disk with the next write.
    Model().AddItem(item, ItemsGoToHouse());
}

void SaveGameManager::OnApplicationPause(bool paused) {
    if (paused) Write();
}

void SaveGameManager::OnApplicationQuit() {
    Write();
}

} // namespace Zarel
