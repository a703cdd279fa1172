#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls, in this order:
// Awake once when the object is first active (all Awakes of a loaded tree run before
// any Start), OnEnable whenever it becomes active and enabled, Start once before its
// first Update, then FixedUpdate / Update / LateUpdate each frame, OnDisable when it
// stops being active and enabled, and OnDestroy (only if it was awake) when destroyed.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return attachedTo; }
    Transform* transform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awoken; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Starts a step routine owned by this component: it runs at once up to its first
    // wait and ends when the component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class V> void Reflect(V& v) { v("enabled", enabled); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty per-frame steps mark themselves as not overridden, so the runtime stops
    // calling them after the first frame; an override never calls these.
    virtual void FixedUpdate() { idlePhases |= IdleFixedUpdate; }
    virtual void Update() { idlePhases |= IdleUpdate; }
    virtual void LateUpdate() { idlePhases |= IdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class LiveComponents;
    GameObject* attachedTo = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran and no OnDisable since
    bool destroyQueued = false;
    enum IdlePhase : unsigned char {
        IdleFixedUpdate = 1,
        IdleUpdate = 2,
        IdleLateUpdate = 4,
        IdleInEveryPhase = IdleFixedUpdate | IdleUpdate | IdleLateUpdate
    };
    unsigned char idlePhases = 0; // the per-frame steps this type leaves empty
    std::uint64_t wakeOrder = 0;  // when it woke: its place among the stepped components
    std::size_t behaviourSlot = static_cast<std::size_t>(-1);
    std::size_t liveSlot = static_cast<std::size_t>(-1); // in its type's live list
};

} // namespace Engine
