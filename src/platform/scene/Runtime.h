#pragma once

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LiveComponents.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenManager.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class AssetDatabase;
class SceneLoad;

// A part of the engine that runs at fixed points of every frame (input, physics,
// tweens, the camera rig, rendering).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void EarlyUpdate() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void EndOfFrame() {}
};

// The running engine: every live object, the scenes, time, routines and the frame.
// One runtime is current at a time; tests make their own.
//
// A frame: time advances; systems' EarlyUpdate (input); fixed steps (components'
// FixedUpdate, then systems' FixedStep, every 0.02 s of game time); pending Starts;
// Update; routines; tweens; systems' Update; LateUpdate; systems' LateUpdate;
// end-of-frame routines; systems' EndOfFrame; deferred destruction.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    void Step(float realSeconds);

    Time& GetTime() { return time; }
    RoutineScheduler& Routines() { return routines; }
    SceneManager& Scenes() { return sceneManager; }
    TweenManager& Tweens() { return tweens; }

    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }
    Scene& TemplateScene() { return *templateScene; }
    // Replaces the active scene's objects with a new, empty scene of that name.
    Scene& CreateScene(const std::string& name);

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // An engine system that lives and dies with this runtime (physics, touch, the
    // camera rig), made from the runtime and added on first use. Owned systems outlive
    // every scene object, so objects can still unregister while the runtime shuts down.
    template <class T> T& GetSystem();
    template <class T> T* FindSystem() const;

    void SetAssets(AssetDatabase* db) { assets = db; }
    AssetDatabase* Assets() const { return assets; }

    // Deferred to the end of the frame. Destroying an object destroys its children.
    void Destroy(Object* target);
    void DestroyImmediate(Object* target);
    void MarkPersistent(GameObject* go);

    // Wakes every object of a tree built with lifecycles held back (Instantiate, scene
    // load): all Awakes and OnEnables run now, Starts before the next Update.
    void Activate(GameObject* root);

    // Every enabled component that is a `T` on an active object of a live scene, found
    // by walking the scenes: objects whose lifecycles have not started yet included.
    template <class T> std::vector<T*> FindObjectsOfType() const;
    // The live components that are a `T` (OnEnable ran, OnDisable not since), in the
    // order of the walk above, at the cost of those components only: for lookups made
    // every frame.
    template <class T> std::vector<T*> LiveObjectsOfType() const { return live.OfType<T>(scenes); }
    std::size_t LiveComponentCount() const { return live.Count(); }
    std::vector<GameObject*> AllObjects() const;

    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneLoader;
    friend class ObjectCloner;

    // `componentCount` (the transform included) is room made for the components to come.
    GameObject* NewObject(std::string name, Scene* scene, std::size_t componentCount = 1);
    void Register(Component* c);
    void Unregister(Component* c);
    void AddBehaviours(const std::vector<std::pair<Component*, LifeToken>>& startedNow);
    void DropEmptyBehaviourSlots();
    void NumberBehaviourSlots();
    void AwakeAndEnable(Component* c);
    void EnableIfActive(Component* c);
    void DisableIfEnabled(Component* c);
    void RunStarts();
    void RunFixedSteps();
    template <class F> void ForEachBehaviour(unsigned char phase, F&& f);
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Release(GameObject* go);
    void UnloadScene(Scene& scene);

    Time time;
    RoutineScheduler routines;
    SceneManager sceneManager{*this};
    TweenManager tweens;
    TweenManager::Scope tweenScope{tweens};
    std::vector<std::unique_ptr<EngineSystem>>
        ownedSystems; // declared before the objects: dies after them
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* persistentScene = nullptr;
    Scene* templateScene = nullptr;
    // The started components whose per-frame steps run, in the order they woke. A
    // component joins once it has started, so one that woke and was switched off
    // before its start costs the steps nothing. A slot is emptied when its component
    // is destroyed or has shown that it leaves every step empty, and the list is
    // compacted once half of it is empty.
    std::vector<Component*> behaviours;
    std::size_t emptyBehaviourSlots = 0;
    std::uint64_t wakeCounter = 0;
    mutable LiveComponents live; // a lookup caches which types match
    std::vector<Component*> pendingStarts;
    std::vector<Object*> pendingDestroy;
    std::vector<EngineSystem*> systems;
    AssetDatabase* assets = nullptr;
    float fixedAccumulator = 0;
    Runtime* previous = nullptr;
};

template <class T> T* Runtime::FindSystem() const {
    for (const auto& owned : ownedSystems) {
        const EngineSystem& system = *owned; // typeid of a plain reference: no call inside it
        if (typeid(system) == typeid(T)) return static_cast<T*>(owned.get());
    }
    return nullptr;
}

template <class T> T& Runtime::GetSystem() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto made = std::make_unique<T>(*this);
    T& system = *made;
    ownedSystems.push_back(std::move(made));
    AddSystem(&system);
    return system;
}

template <class T> std::vector<T*> Runtime::FindObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& s : scenes) {
        if (!s->IsLive()) continue;
        for (GameObject* root : s->Roots())
            for (T* c : root->GetComponentsInChildren<T>(false))
                if (c->Enabled()) out.push_back(c);
    }
    return out;
}

} // namespace Engine
