#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Owns and advances the running tweens. Tweens made during an update wait for the next
// one, and killed tweens are freed only between updates, so callbacks may create and
// kill freely. The factories in Tweens.h create into the current manager, which the
// runtime (or a test) installs with a Scope.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float scaledDt, float unscaledDt);
    void KillAll(bool complete = false);
    // Tweens alive at top level, waiting ones included; nested tweens count as part of
    // their sequence.
    int ActiveCount() const;

    template <class T, class... Args> T& Create(Args&&... args) {
        auto tween = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *tween;
        pending.push_back(std::move(tween));
        return created;
    }

    // Hands a tween over to a new owner (a sequence); null when this manager does not
    // hold it.
    std::unique_ptr<Tween> Release(Tween& tween);

    static TweenManager* Current();

    // Makes a manager current for its lifetime, then restores the previous one.
    class Scope {
    public:
        explicit Scope(TweenManager& manager);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager* previous;
    };

private:
    void AdoptPending();
    void RemoveDead();

    std::vector<std::unique_ptr<Tween>> running;
    std::vector<std::unique_ptr<Tween>> pending;
    bool updating = false;
};

} // namespace Engine
