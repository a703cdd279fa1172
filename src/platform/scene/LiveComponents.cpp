/*
 * Keeps components in buckets by exact dynamic type and answers a query for a type with a list in
 * scene walk order. Add and Remove touch the buckets and advance a stamp, MatchOf records which
 * buckets fit the asked type, and Sorted gathers those buckets and sorts them again only after a
 * change. Each component stores its slot in its bucket, so removal needs no search.
 */
#include "platform/scene/LiveComponents.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {

namespace {

constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

template <class List, class Item> int IndexIn(const List& list, const Item& item) {
    // An item not in the list gets the largest int and so sorts last.
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? std::numeric_limits<int>::max() : static_cast<int>(it - list.begin());
}

// Where a walk of the scenes meets the component: its scene, its root among the
// scene's roots, the child index at every level below, its place on the object.
std::vector<int> WalkKey(const Component* c, const std::vector<std::unique_ptr<Scene>>& scenes) {
    // Built from the component upwards, then reversed so that the outermost level compares first.
    // The second component on child 2 of root 0 in scene 0 gets {0, 0, 2, min + 1}; the first one
    // on that object's child 0 gets {0, 0, 2, 0, min} and comes later, as min + 1 is below 0.
    std::vector<int> key;
    const GameObject* go = c->gameObject();
    const auto& components = go->Components();
    // Below every child index, so that an object's components come before its children.
    key.push_back(
        std::numeric_limits<int>::min() +
        static_cast<int>(std::find_if(components.begin(), components.end(),
                                      [c](const auto& owned) { return owned.get() == c; }) -
                         components.begin()));
    const Transform* t = go->transform();
    for (; t->Parent(); t = t->Parent())
        key.push_back(IndexIn(t->Parent()->Children(), t));
    const Scene* scene = go->GetScene();
    key.push_back(scene ? IndexIn(scene->Roots(), t->gameObject()) : 0);
    // A scene outside the list gets the index past the end, after all listed ones.
    const auto sceneAt = std::find_if(scenes.begin(), scenes.end(),
                                      [scene](const auto& owned) { return owned.get() == scene; });
    key.push_back(static_cast<int>(sceneAt - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

} // namespace

void LiveComponents::Add(Component* c) {
    if (c->liveSlot != NoSlot) return;
    Bucket& bucket = byType[std::type_index(typeid(*c))];
    // Queries first made while this bucket was empty are still untested, so they are caught up
    // here with the new component as sample. The tested flags keep a bucket from entering a match
    // twice.
    bucket.tested.resize(matches.size(), false);
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (!bucket.tested[i]) Test(bucket, matches[i], i, c);
    c->liveSlot = bucket.members.size();
    bucket.members.push_back(c);
    ++count;
    ++membersStamp;
}

void LiveComponents::Remove(Component* c) {
    if (c->liveSlot == NoSlot) return;
    // The bucket is found by dynamic type, so this must run before the component's destructor
    // begins.
    std::vector<Component*>& members = byType[std::type_index(typeid(*c))].members;
    Component* last = members.back();
    // The last member fills the gap: removing slot 1 of 4 moves the member of slot 3 there. The
    // removed component's slot is cleared afterwards, which also covers the case where it is
    // itself the last.
    members[c->liveSlot] = last;
    last->liveSlot = c->liveSlot;
    members.pop_back();
    c->liveSlot = NoSlot;
    --count;
    ++membersStamp;
}

void LiveComponents::Test(Bucket& bucket, Match& match, std::size_t index,
                          const Component* sample) {
    bucket.tested[index] = true;
    // One sample answers for the whole bucket, since its members share one dynamic type.
    if (match.isA(sample)) match.buckets.push_back(&bucket);
}

LiveComponents::Match& LiveComponents::MatchOf(std::type_index type, TypeTest isA) {
    // The index stored for a new type is the place that the push_back below fills.
    const auto [at, added] = matchIndex.try_emplace(type, matches.size());
    if (added) {
        matches.push_back({isA, {}, {}});
        // A bucket without members has no sample to test: it is tested at its next Add.
        for (auto& [bucketType, bucket] : byType) {
            bucket.tested.resize(matches.size(), false);
            if (!bucket.members.empty())
                Test(bucket, matches.back(), at->second, bucket.members.front());
        }
    }
    return matches[at->second];
}

// Sorting costs a walk up from every member, so the order is kept until a member comes
// or goes or the hierarchy changes.
const std::vector<Component*>&
LiveComponents::Sorted(Match& match, const std::vector<std::unique_ptr<Scene>>& sceneOrder) {
    // Both stamps are needed, as moving an object changes the order without changing the members.
    // The result is the cached list itself, which a later refresh rewrites.
    if (match.membersStamp == membersStamp && match.hierarchyStamp == Transform::HierarchyStamp())
        return match.sorted;
    match.sorted.clear();
    for (const Bucket* bucket : match.buckets)
        match.sorted.insert(match.sorted.end(), bucket->members.begin(), bucket->members.end());
    SortInWalkOrder(match.sorted, sceneOrder);
    match.membersStamp = membersStamp;
    match.hierarchyStamp = Transform::HierarchyStamp();
    return match.sorted;
}

void LiveComponents::SortInWalkOrder(std::vector<Component*>& found,
                                     const std::vector<std::unique_ptr<Scene>>& sceneOrder) {
    if (found.size() < 2) return;
    // Keys are built once per component rather than in each comparison, and addresses play no part
    // in the order.
    std::vector<std::pair<std::vector<int>, Component*>> keyed;
    keyed.reserve(found.size());
    for (Component* c : found)
        keyed.emplace_back(WalkKey(c, sceneOrder), c);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < found.size(); ++i)
        found[i] = keyed[i].second;
}

} // namespace Engine
