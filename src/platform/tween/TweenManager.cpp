#include "platform/tween/TweenManager.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace Engine {
namespace {

TweenManager* current = nullptr;

bool IsDead(const std::unique_ptr<Tween>& tween) {
    return !tween || tween->IsKilled();
}

// Walks by index over the entries present at the start: callbacks may append to the
// vector (reallocating it) or empty a slot while the walk goes on.
template <class F> void ForEachPresent(std::vector<std::unique_ptr<Tween>>& tweens, F&& f) {
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Tween* tween = tweens[i].get()) f(*tween);
}

} // namespace

TweenManager::~TweenManager() {
    if (current == this) current = nullptr;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating) {
        Log::Error("TweenManager: Update called from inside a tween callback; ignored");
        return;
    }
    updating = true;
    AdoptPending();
    ForEachPresent(running, [&](Tween& tween) { tween.Update(scaledDt, unscaledDt); });
    RemoveDead();
    updating = false;
}

void TweenManager::KillAll(bool complete) {
    const auto kill = [complete](Tween& tween) { tween.Kill(complete); };
    ForEachPresent(running, kill);
    ForEachPresent(pending, kill);
}

int TweenManager::ActiveCount() const {
    const auto alive = [](const std::unique_ptr<Tween>& tween) { return !IsDead(tween); };
    return static_cast<int>(std::count_if(running.begin(), running.end(), alive) +
                            std::count_if(pending.begin(), pending.end(), alive));
}

std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    const auto isThis = [&](const std::unique_ptr<Tween>& t) { return t.get() == &tween; };
    for (auto* list : {&pending, &running}) {
        const auto slot = std::find_if(list->begin(), list->end(), isThis);
        // The slot stays, empty, until the next sweep: a walk over the list may be under way.
        if (slot != list->end()) return std::move(*slot);
    }
    return nullptr;
}

void TweenManager::AdoptPending() {
    std::vector<std::unique_ptr<Tween>> arrived = std::move(pending);
    pending.clear();
    for (auto& tween : arrived)
        if (!IsDead(tween)) running.push_back(std::move(tween));
}

void TweenManager::RemoveDead() {
    std::erase_if(running, IsDead);
}

TweenManager* TweenManager::Current() {
    return current;
}

TweenManager::Scope::Scope(TweenManager& manager) : previous(current) {
    current = &manager;
}

TweenManager::Scope::~Scope() {
    current = previous;
}

} // namespace Engine
