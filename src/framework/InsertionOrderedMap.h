#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarel::Base {

// A map that enumerates its entries in the order they were first added. Catalogue
// selections walk their maps and a seeded generator then picks by index, so the order
// of enumeration is part of the game's behaviour and must not depend on hashing.
template <class K, class V, class Hash = std::hash<K>> class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return index.contains(key); }
    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    V* Find(const K& key) {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    const V* Find(const K& key) const {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }

    // The value of `key`, added at the end with a default value when it is new.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        index.emplace(key, entries.size());
        return entries.emplace_back(key, V{}).second;
    }

    // False, leaving the map unchanged, when the key is present already.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return true;
    }

    void Clear() {
        entries.clear();
        index.clear();
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    const Entry& At(std::size_t position) const { return entries[position]; }

private:
    std::vector<Entry> entries;
    std::unordered_map<K, std::size_t, Hash> index;
};

} // namespace Zarel::Base
