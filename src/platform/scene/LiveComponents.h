#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class Scene;

// Every live component of the runtime, grouped by its exact type: a component is live
// from its OnEnable to its OnDisable, that is while it is enabled, its object active in
// the hierarchy and its scene's lifecycles running. A lookup by type costs only the
// live components of the matching types, not a walk of the scene.
class LiveComponents {
public:
    void Add(Component* c);
    void Remove(Component* c);

    // The live components that are a `T`, in the order a depth-first walk of the
    // scenes finds them (scene by scene, roots in order, an object before its
    // children, components in their order on the object).
    template <class T>
    std::vector<T*> OfType(const std::vector<std::unique_ptr<Scene>>& sceneOrder);

    std::size_t Count() const { return count; }

private:
    using TypeTest = bool (*)(const Component*);
    struct Bucket {
        std::vector<Component*> members;
        std::vector<bool> tested; // by each type asked for, once it had a member
    };
    // The buckets whose type is a `T` of one lookup, and its last answer with the
    // stamps it is good for.
    struct Match {
        TypeTest isA;
        std::vector<Bucket*> buckets;
        std::vector<Component*> sorted;
        std::uint64_t membersStamp = ~0ull;
        std::uint64_t hierarchyStamp = ~0ull;
    };

    template <class T> static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    Match& MatchOf(std::type_index type, TypeTest isA);
    const std::vector<Component*>& Sorted(Match& match,
                                          const std::vector<std::unique_ptr<Scene>>& sceneOrder);
    static void Test(Bucket& bucket, Match& match, std::size_t index, const Component* sample);
    static void SortInWalkOrder(std::vector<Component*>& found,
                                const std::vector<std::unique_ptr<Scene>>& sceneOrder);

    std::unordered_map<std::type_index, Bucket> byType;
    std::unordered_map<std::type_index, std::size_t> matchIndex;
    std::vector<Match> matches;
    std::size_t count = 0;
    std::uint64_t membersStamp = 0; // advances on every Add and Remove
};

template <class T>
std::vector<T*> LiveComponents::OfType(const std::vector<std::unique_ptr<Scene>>& sceneOrder) {
    const std::vector<Component*>& found =
        Sorted(MatchOf(std::type_index(typeid(T)), &IsA<T>), sceneOrder);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found)
        out.push_back(static_cast<T*>(c));
    return out;
}

} // namespace Engine
