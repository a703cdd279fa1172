/*
 * Owns the scene objects and takes their components through waking, starting, per-frame steps and
 * destruction. A component passes from AwakeAndEnable to `pendingStarts`; RunStarts then starts it
 * and merges it into `behaviours`, the list that ForEachBehaviour walks. Callbacks may create or
 * destroy objects, so the start and destroy queues are copied along with life tokens before they
 * are worked through. Step fixes the order of a frame and ends with FlushDestroyed, which carries
 * out what Destroy queued.
 */
#include "platform/scene/Runtime.h"

#include "platform/log/Log.h"
#include "platform/scene/FrameTimes.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Engine {
namespace {
Runtime* current = nullptr;
constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

std::size_t TreeSize(const GameObject* root) {
    std::size_t size = 1;
    for (const Transform* child : root->transform()->Children())
        size += TreeSize(child->gameObject());
    return size;
}

void AppendPreOrder(GameObject* go, std::vector<GameObject*>& order) {
    order.push_back(go);
    for (Transform* child : go->transform()->Children())
        AppendPreOrder(child->gameObject(), order);
}

// The tree under `root`, a parent before its children and children in order, in a list
// made once to its size: a scene's trees hold thousands of objects.
std::vector<GameObject*> PreOrder(GameObject* root) {
    std::vector<GameObject*> order;
    order.reserve(TreeSize(root));
    AppendPreOrder(root, order);
    return order;
}
} // namespace

Runtime::Runtime() : previous(current) {
    current = this;
    scenes.push_back(std::make_unique<Scene>("Untitled", Scene::Kind::Regular));
    activeScene = scenes.back().get();
    scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent));
    persistentScene = scenes.back().get();
    scenes.push_back(std::make_unique<Scene>("Templates", Scene::Kind::Templates));
    templateScene = scenes.back().get();
}

Runtime::~Runtime() {
    // Tear down live objects with their callbacks, then templates without.
    for (Scene* s : {activeScene, persistentScene, templateScene})
        UnloadScene(*s);
    // Comes after the teardown, whose callbacks may still ask for Current. Nested runtimes must be
    // destroyed newest first for this to restore the right one.
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) {
        Log::Error("no engine runtime is running");
        std::abort();
    }
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

// Keeps the same Scene object and only empties and renames it, so references to the active scene
// stay valid across loads.
Scene& Runtime::CreateScene(const std::string& name) {
    UnloadScene(*activeScene);
    activeScene->sceneName = name;
    return *activeScene;
}

// Reads the list afresh each turn, so a root that a callback adds to this scene during the
// teardown is destroyed too.
void Runtime::UnloadScene(Scene& scene) {
    while (!scene.roots.empty())
        DestroyNow(scene.roots.back());
}

void Runtime::AddSystem(EngineSystem* system) {
    systems.push_back(system);
}

void Runtime::RemoveSystem(EngineSystem* system) {
    systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
}

GameObject* Runtime::NewObject(std::string name, Scene* scene, std::size_t componentCount) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    go->components.reserve(componentCount);
    go->SetName(std::move(name));
    go->scene = scene;
    go->slot = objects.size();
    auto transform = std::make_unique<Transform>();
    go->transformComponent = transform.get();
    go->Attach(std::move(transform), false);
    // Marked as awoken from the start, so AwakeAndEnable gives a transform neither an Awake nor a
    // wake number.
    go->transformComponent->awoken = true;
    objects.push_back(std::move(go));
    return objects.back().get();
}

std::vector<GameObject*> Runtime::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (const auto& o : objects)
        out.push_back(o.get());
    return out;
}

void Runtime::Register(Component* c) {
    c->wakeOrder = ++wakeCounter;
}

// Sorts only the newcomers by wake number and merges them into the list, which is already in that
// order: with 1, 4, 6 running, newcomers 5 and 2 give 1, 2, 4, 5, 6. A component that a later
// Start destroyed is dropped by its token, and transforms never join.
void Runtime::AddBehaviours(const std::vector<std::pair<Component*, LifeToken>>& startedNow) {
    std::vector<Component*> joining;
    for (const auto& [c, life] : startedNow)
        if (life->alive && c != c->attachedTo->transform() && c->behaviourSlot == NoSlot)
            joining.push_back(c);
    if (joining.empty()) return;
    const auto byWaking = [](const Component* a, const Component* b) {
        return a->wakeOrder < b->wakeOrder;
    };
    std::sort(joining.begin(), joining.end(), byWaking);
    // The merge reads `wakeOrder` through the stored pointers, so no null may be left in the list.
    DropEmptyBehaviourSlots();
    std::vector<Component*> merged;
    merged.reserve(behaviours.size() + joining.size());
    std::merge(behaviours.begin(), behaviours.end(), joining.begin(), joining.end(),
               std::back_inserter(merged), byWaking);
    behaviours.swap(merged);
    NumberBehaviourSlots();
}

// Shifts the entries, so the `behaviourSlot` numbers are stale until NumberBehaviourSlots runs.
void Runtime::DropEmptyBehaviourSlots() {
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
    emptyBehaviourSlots = 0;
}

void Runtime::NumberBehaviourSlots() {
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        behaviours[i]->behaviourSlot = i;
}

// Empties the slot instead of erasing it, so positions hold for a ForEachBehaviour in progress and
// for the slots of other components.
void Runtime::Unregister(Component* c) {
    if (c->behaviourSlot == NoSlot) return;
    behaviours[c->behaviourSlot] = nullptr;
    c->behaviourSlot = NoSlot;
    ++emptyBehaviourSlots;
}

void Runtime::AwakeAndEnable(Component* c) {
    if (!c->awoken) {
        c->awoken = true;
        Register(c);
        c->Awake();
    }
    EnableIfActive(c);
}

void Runtime::EnableIfActive(Component* c) {
    if (c->enabledCalled || !c->awoken || !c->IsActiveAndEnabled() || c->destroyQueued) return;
    // The flag and the live entry come before the callback, so a nested call does nothing and a
    // lookup made in OnEnable already finds this component.
    c->enabledCalled = true;
    live.Add(c);
    c->OnEnable();
    // A component that has not started is queued again each time it is enabled; RunStarts skips
    // the repeats.
    if (!c->started) pendingStarts.push_back(c);
}

void Runtime::DisableIfEnabled(Component* c) {
    if (!c->enabledCalled) return;
    c->enabledCalled = false;
    live.Remove(c);
    c->OnDisable();
}

void Runtime::Activate(GameObject* root) {
    root->RefreshActiveInHierarchy(false);
    if (!root->scene || !root->scene->IsLive()) return;
    // A parent wakes before its children; objects created by an Awake are woken by
    // their own creation.
    const std::vector<GameObject*> order = PreOrder(root);
    std::vector<LifeToken> alive;
    alive.reserve(order.size());
    for (GameObject* go : order)
        alive.push_back(go->Life());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // An earlier Awake may have destroyed this object or switched it off.
        if (!alive[i]->alive || !order[i]->activeInHierarchy) continue;
        for (std::size_t k = 0; k < order[i]->components.size(); ++k)
            AwakeAndEnable(order[i]->components[k].get());
    }
}

// A component found idle in every phase gives up its slot here. It stays live and enabled, and is
// only no longer stepped.
template <class F> void Runtime::ForEachBehaviour(unsigned char phase, F&& f) {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours[i];
        if (!c || !c->enabledCalled || (c->idlePhases & phase)) continue;
        f(c);
        // A step may destroy its own component, which empties the slot first.
        if (behaviours[i] == c && c->idlePhases == Component::IdleInEveryPhase) Unregister(c);
    }
}

// A start may destroy any other component, so each is held with its life token.
void Runtime::RunStarts() {
    if (pendingStarts.empty()) return;
    std::vector<std::pair<Component*, LifeToken>> starting;
    starting.reserve(pendingStarts.size());
    for (Component* c : pendingStarts)
        starting.emplace_back(c, c->Life());
    // Emptied before the callbacks, so a component enabled by a Start waits for the next call.
    pendingStarts.clear();
    std::vector<std::pair<Component*, LifeToken>> startedNow;
    for (auto& [c, life] : starting) {
        // `started` catches a component queued twice. One that is switched off is passed over, and
        // enabling it later queues it again.
        if (!life->alive || c->started || !c->enabledCalled) continue;
        c->started = true;
        c->Start();
        startedNow.emplace_back(c, std::move(life));
    }
    AddBehaviours(startedNow);
}

void Runtime::RunFixedSteps() {
    const float step = time.FixedDeltaTime();
    fixedAccumulator += time.DeltaTime();
    // Spends game time in whole steps and carries the rest over: with a step of 0.02 and 0.05
    // accumulated, two steps run and 0.01 stays. The small tolerance keeps float rounding from
    // holding back a step that is due.
    while (fixedAccumulator >= step - 1e-6f) {
        fixedAccumulator -= step;
        ForEachBehaviour(Component::IdleFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        const PhaseTimer timed(FramePhase::Physics);
        for (EngineSystem* s : systems)
            s->FixedStep(step);
    }
}

void Runtime::Step(float realSeconds) {
    if (FrameTimes* times = FrameTimes::Active()) times->BeginFrame();
    const PhaseTimer timed(FramePhase::Logic);
    Runtime* outer = current;
    current = this;
    time.Advance(realSeconds);
    sceneManager.Update();
    for (EngineSystem* s : systems)
        s->EarlyUpdate();
    RunFixedSteps();
    RunStarts();
    ForEachBehaviour(Component::IdleUpdate, [](Component* c) { c->Update(); });
    routines.Resume(WaitCondition::Phase::AfterUpdate, time.FrameCount());
    tweens.Update(time.DeltaTime(), time.UnscaledDeltaTime());
    for (EngineSystem* s : systems)
        s->Update();
    ForEachBehaviour(Component::IdleLateUpdate, [](Component* c) { c->LateUpdate(); });
    for (EngineSystem* s : systems)
        s->LateUpdate();
    routines.Resume(WaitCondition::Phase::EndOfFrame, time.FrameCount());
    for (EngineSystem* s : systems)
        s->EndOfFrame();
    FlushDestroyed();
    current = outer;
}

// Only queues the target, which stays alive until FlushDestroyed; its enabled components keep
// stepping for the rest of the frame. The `destroyQueued` flag prevents a second entry and, on a
// component, stops EnableIfActive from enabling it meanwhile.
void Runtime::Destroy(Object* target) {
    if (!target || !target->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->destroyQueued) return;
        go->destroyQueued = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->destroyQueued) return;
        c->destroyQueued = true;
    } else {
        Log::Error("only scene objects and components can be destroyed: " + target->Name());
        return;
    }
    pendingDestroy.push_back(target);
}

void Runtime::DestroyImmediate(Object* target) {
    if (!target || !target->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(target))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(target))
        DestroyComponentNow(c);
}

// Works in batches because an OnDestroy may queue more. The tokens are taken before anything in
// the batch is freed: if a parent and then its child are queued, destroying the parent turns the
// child's token false and the child is skipped.
void Runtime::FlushDestroyed() {
    while (!pendingDestroy.empty()) {
        std::vector<std::pair<Object*, LifeToken>> batch;
        for (Object* o : pendingDestroy)
            batch.emplace_back(o, o->Life());
        pendingDestroy.clear();
        for (auto& [object, life] : batch)
            if (life->alive) DestroyImmediate(object);
    }
    // Compacts only above half: 51 empty slots of 100 trigger it, 50 do not. The frame's walks
    // over the list are done by now.
    if (emptyBehaviourSlots * 2 > behaviours.size()) {
        DropEmptyBehaviourSlots();
        NumberBehaviourSlots();
    }
}

// Makes separate passes over the tree: disable everything, then call OnDestroy and mark as dead,
// and free the memory last. A callback can thus still reach other objects of the tree.
void Runtime::DestroyNow(GameObject* root) {
    const std::vector<GameObject*> order = PreOrder(root);
    root->destroyQueued = true;
    for (GameObject* go : order)
        for (auto& c : go->components)
            DisableIfEnabled(c.get());
    for (GameObject* go : order) {
        for (auto& c : go->components) {
            Component* comp = c.get();
            if (comp->awoken && comp != go->transform()) comp->OnDestroy();
            routines.StopAllOf(comp);
            Unregister(comp);
            comp->MarkDestroyed();
        }
        go->MarkDestroyed();
    }
    // Must precede the release below, because the test reads each queued component.
    pendingStarts.erase(std::remove_if(pendingStarts.begin(), pendingStarts.end(),
                                       [](Component* c) { return !c->IsAlive(); }),
                        pendingStarts.end());
    root->transform()->Detach();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        Release(*it);
}

// Frees an object in constant time by moving the last one into its place: of five objects,
// releasing slot 1 puts the one from slot 4 there. The order of `objects` is therefore not
// creation order.
void Runtime::Release(GameObject* go) {
    const std::size_t slot = go->slot;
    if (slot + 1 != objects.size()) {
        std::swap(objects[slot], objects.back());
        objects[slot]->slot = slot;
    }
    objects.pop_back();
}

void Runtime::DestroyComponentNow(Component* c) {
    GameObject* go = c->attachedTo;
    if (c == go->transform()) {
        Log::Error("a transform cannot be destroyed without its object: " + go->Name());
        return;
    }
    DisableIfEnabled(c);
    if (c->awoken) c->OnDestroy();
    routines.StopAllOf(c);
    Unregister(c);
    c->MarkDestroyed();
    pendingStarts.erase(std::remove(pendingStarts.begin(), pendingStarts.end(), c),
                        pendingStarts.end());
    auto& list = go->components;
    list.erase(
        std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
        list.end());
}

// Moves the whole tree that holds `go`, from its topmost ancestor down, not `go` alone.
void Runtime::MarkPersistent(GameObject* go) {
    GameObject* root = go->transform()->Root()->gameObject();
    if (root->scene == persistentScene) return;
    root->transform()->Detach();
    for (GameObject* g : PreOrder(root))
        g->scene = persistentScene;
    persistentScene->AddRoot(root);
}

} // namespace Engine
