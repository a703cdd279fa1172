#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/JsonFields.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

class GameObject;

// Every asset under assets/, found by its path without extension ("data/values/onMove",
// "prefabs/boxes/Small", "scenes/Main"). Data assets are made on first use and live as
// long as the database; templates are object trees in the runtime's template scene.
// A broken or missing asset is logged with its path and answers null.
class AssetDatabase {
public:
    // Far above any asset the game has; a larger file is treated as broken. Files nest
    // at most MaxJsonNesting levels (platform/save/JsonFile.h).
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    explicit AssetDatabase(std::filesystem::path root);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The folder of the game's own assets.
    static std::filesystem::path DefaultRoot();

    Asset* FindAsset(const std::string& path);
    template <class T> T* Get(const std::string& path) { return dynamic_cast<T*>(FindAsset(path)); }
    GameObject* Template(const std::string& path);
    // Any reference target: "@data/x" (an asset), "@prefabs/x" (a template root),
    // "@prefabs/x#Child/Path" (an object inside a template), each with an optional
    // ":Type" for a component of that object.
    Object* Resolve(const std::string& reference);
    // Whether the file a reference names is there (or its content was added), without
    // reading it: the cheap check for a reference that is resolved on first use.
    bool HasFileFor(const std::string& reference) const;

    // The parsed JSON of an asset file; null (after logging) when missing or broken.
    const Json* Raw(const std::string& path);
    // Why an asset file cannot be used (missing, not JSON, not an object), without
    // logging; empty when it reads. A file that reads stays loaded.
    std::string Problem(const std::string& path);
    // Registers an asset file's content without a file, for tests and generated content.
    void AddRaw(const std::string& path, Json content);
    // Registers an asset made in code under a path.
    void Add(const std::string& path, std::unique_ptr<Asset> asset);
    std::vector<std::string> List(const std::string& folder) const;
    // Every asset of class T loaded so far, in path order.
    template <class T> std::vector<T*> Loaded() const {
        std::vector<T*> out;
        for (const auto& [path, asset] : assets)
            if (auto* typed = dynamic_cast<T*>(asset.get())) out.push_back(typed);
        return out;
    }
    const std::filesystem::path& Root() const { return root; }

private:
    Asset* LoadAsset(const std::string& path);
    std::unique_ptr<Json> ReadFile(const std::string& path, std::string& why) const;

    std::filesystem::path root;
    // Null for a file that is missing or broken. Held apart so that this header needs only
    // json_fwd.hpp.
    std::map<std::string, std::unique_ptr<Json>> raw;
    // Content registered by AddRaw: it has no file to be read again from.
    std::set<std::string> withoutFile;
    std::map<std::string, std::unique_ptr<Asset>> assets;
    std::map<std::string, GameObject*> templates;
};

} // namespace Engine
