/*
 * Shows the notice when a save write fails and hides it after a while. One number, shownFor, is
 * both timer and flag: a failure sets it to 0, Update counts it up to `seconds`, and a negative
 * value means hidden.
 */
#include "ui/SaveFailedNotice.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "save/SaveGameManager.h"

namespace Zarel {

ENGINE_REGISTER_COMPONENT(SaveFailedNotice)

void SaveFailedNotice::Awake() {
    if (!notice) Engine::Log::Error("SaveFailedNotice: no notice object is set");
    if (notice) notice->SetActive(false);
    SaveGameManager::OnWriteFailed().AddListener(this, &SaveFailedNotice::OnWriteFailed);
}

void SaveFailedNotice::OnDestroy() {
    // The event does not belong to this component, so the listener must be taken off before the
    // component goes.
    SaveGameManager::OnWriteFailed().RemoveListener(this, &SaveFailedNotice::OnWriteFailed);
}

void SaveFailedNotice::OnWriteFailed() {
    // A new failure restarts the clock: with 4 seconds set, a second failure at 3 keeps the notice
    // up until 7.
    shownFor = 0;
    if (notice) notice->SetActive(true);
}

void SaveFailedNotice::Update() {
    if (shownFor < 0) return;
    // Unscaled time lets the notice run out even while game time is slowed or stopped.
    shownFor += Engine::Runtime::Current().GetTime().UnscaledDeltaTime();
    if (shownFor < seconds) return;
    shownFor = -1;
    if (notice) notice->SetActive(false);
}

bool SaveFailedNotice::Showing() const {
    return shownFor >= 0;
}

} // namespace Zarel
