/*
 * Turns asset paths and "@" references into live objects, loading each on first use. Resolve
 * splits a reference and goes to FindAsset for data or to Template for object trees; both take
 * their JSON from Raw, which reads through ReadFile and remembers the outcome. Loading an asset's
 * fields can lead back into Resolve through AssetContext, so the maps may gain entries while a
 * load is still running. Pointers handed out belong to the database or the template scene, not to
 * the caller.
 */
#include "platform/assets/AssetDatabase.h"

#include "platform/assets/AssetFolder.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/reflect/JsonAccess.h"
#include "platform/save/JsonFile.h"
#include "platform/scene/Runtime.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {
namespace {

// Asset paths come from our own files, but a typo like "../x" must not reach outside
// the asset folder.
bool IsSafeAssetPath(const std::string& path) {
    // "data/values/onMove" passes, while "/data/x", "data//x" and "data/../x" are refused.
    // Backslashes are refused outright because the split below knows only "/".
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// Passed to a type's load function for the length of one load: it sends the references found there
// back to the database and puts the asset's path in front of each error.
class AssetContext final : public LoadContext {
public:
    AssetContext(AssetDatabase& database, std::string sourceName)
        : db(database), source(std::move(sourceName)) {}
    void Error(const std::string& field, const std::string& message) override {
        Log::Error(source + ": " + field + ": " + message);
    }
    void Resolve(const std::string& path, RefSlot slot, const FieldName& name) override {
        Object* target = db.Resolve(path);
        if (!target) Error("", "missing reference " + path);
        if (!slot.Assign(target)) ReportWrongType(path, name.Text());
    }
    // Checks only that the target exists and leaves loading to the returned function. That
    // function keeps its own copy of the path and a pointer to the database, not to this context,
    // which is gone once the load ends; the database must outlive it.
    std::function<Object*()> Defer(const std::string& path, const FieldName&) override {
        if (!db.HasFileFor(path)) return nullptr;
        return [database = &db, path] { return database->Resolve(path); };
    }

private:
    AssetDatabase& db;
    std::string source;
};

} // namespace

AssetDatabase::AssetDatabase(std::filesystem::path folder) : root(std::move(folder)) {}

AssetDatabase::~AssetDatabase() = default;

// The search runs once per process, so a change to the environment after the first call has no
// effect.
std::filesystem::path AssetDatabase::DefaultRoot() {
    // Quietly: tools and tests ask for it often; the game logs its choice at start-up.
    static const std::filesystem::path folder = AssetFolder::Find(std::nullopt).folder;
    return folder;
}

// Neither logs nor caches, so that Raw and Problem can each treat a failure their own way; the
// reason is written to why only when the answer is null.
std::unique_ptr<Json> AssetDatabase::ReadFile(const std::string& path, std::string& why) const {
    if (!IsSafeAssetPath(path)) {
        why = "asset path is not allowed";
        return nullptr;
    }
    std::string whyNot;
    const std::optional<std::string> text =
        ReadSmallFile(root / (path + ".json"), MaxFileBytes, whyNot);
    if (!text) {
        why = whyNot == "missing" ? "missing asset" : "asset file " + whyNot;
        return nullptr;
    }
    std::optional<Json> parsed = ParseJsonObject(*text, whyNot);
    if (!parsed) {
        // These tests match the wording of ParseJsonObject's messages; if that wording changes,
        // the last branch reports the text as it comes.
        if (whyNot.starts_with("not valid JSON"))
            why = "asset is not valid JSON";
        else if (whyNot.ends_with("where an object belongs"))
            why = "asset is not a JSON object";
        else
            why = "asset is " + whyNot; // empty, or nested too deep

        return nullptr;
    }
    return std::make_unique<Json>(std::move(*parsed));
}

// A failure is stored as null too, so a broken file is read and logged once. The pointer holds
// only until Template erases the entry or AddRaw replaces it.
const Json* AssetDatabase::Raw(const std::string& path) {
    auto it = raw.find(path);
    if (it != raw.end()) return it->second.get();
    std::string why;
    std::unique_ptr<Json> read = ReadFile(path, why);
    if (!read) Log::Error(why + ": " + path);
    return (raw[path] = std::move(read)).get();
}

// A failure found here is not cached, so a later Raw still reads the file and logs it. Once Raw
// has failed, its reason is no longer known and the answer is just "broken asset".
std::string AssetDatabase::Problem(const std::string& path) {
    if (auto it = raw.find(path); it != raw.end())
        return it->second ? std::string() : "broken asset";
    std::string why;
    std::unique_ptr<Json> read = ReadFile(path, why);
    if (!read) return why;
    if (!read->is_object()) return "asset is not a JSON object";
    raw[path] = std::move(read);
    return {};
}

// Replaces the JSON only: an asset or template already built from this path stays as it is.
void AssetDatabase::AddRaw(const std::string& path, Json content) {
    raw[path] = std::make_unique<Json>(std::move(content));
    withoutFile.insert(path);
}

void AssetDatabase::Add(const std::string& path, std::unique_ptr<Asset> asset) {
    // The name is the last part of the path, "onMove" for "data/values/onMove". Without a slash,
    // rfind gives npos, adding 1 wraps to 0, and the whole path is used.
    asset->SetName(path.substr(path.rfind('/') + 1));
    assets[path] = std::move(asset);
}

Asset* AssetDatabase::FindAsset(const std::string& path) {
    if (auto it = assets.find(path); it != assets.end()) return it->second.get();
    return LoadAsset(path);
}

Asset* AssetDatabase::LoadAsset(const std::string& path) {
    const Json* node = Raw(path);
    if (!node) return nullptr;
    const std::string typeName = JsonAccess::TypeNameOf(*node);
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || type->kind != TypeKind::Asset || !type->create) {
        Log::Error(path + ": unknown asset type \"" + typeName + "\"");
        return nullptr;
    }
    std::unique_ptr<Object> made = type->create();
    // The kind was checked above, which is what this cast relies on.
    auto* asset = static_cast<Asset*>(made.release());
    asset->SetName(path.substr(path.rfind('/') + 1));
    // Registered before its fields load, so that assets may refer to each other.
    assets[path].reset(asset);
    AssetContext ctx(*this, path);
    // If A refers to B and B back to A, B receives A's pointer while A is half loaded, and B's
    // OnLoaded runs before A's. OnLoaded therefore cannot count on a referenced asset being
    // complete.
    type->load(*asset, *node, ctx);
    asset->OnLoaded();
    return asset;
}

GameObject* AssetDatabase::Template(const std::string& path) {
    if (auto it = templates.find(path); it != templates.end()) return it->second;
    // The null entry is made first: a build that leads back to this path finds it instead of
    // starting again, and a broken file is not tried twice. The reference stays valid while other
    // templates are added, as std::map does not move its entries.
    GameObject*& slot = templates[path];
    const Json* node = Raw(path);
    if (!node) return nullptr;
    slot = ObjectTree::Build(*node, Runtime::Current().TemplateScene(), nullptr, this, path);
    // The template scene never wakes, but its objects must still read as active as
    // authored, so that code looking for the active parts of a template finds them.
    if (slot) Runtime::Current().Activate(slot);
    // Built, the tree is what every later use reads: the parsed file is let go (a later
    // Raw reads the file again), which keeps the memory of a run and its teardown small.
    if (!withoutFile.contains(path)) raw.erase(path);
    return slot;
}

Object* AssetDatabase::Resolve(const std::string& reference) {
    if (reference.size() < 2 || reference[0] != '@') return nullptr;
    std::string path = reference.substr(1);
    std::string typeName;
    // "@prefabs/x#Child/Path:Type" loses ":Type" here and "#Child/Path" further down, leaving
    // "prefabs/x" to load. The two pieces are joined again for FindInTree.
    if (const auto colon = path.find(':'); colon != std::string::npos) {
        typeName = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    // For data the type after the colon is dropped unchecked; a mismatch has to be caught by
    // whoever receives the object.
    if (path.rfind("data/", 0) == 0) return FindAsset(path);
    std::string inside; // "#Child/Path": an object inside the template
    if (const auto hash = path.find('#'); hash != std::string::npos) {
        inside = path.substr(hash + 1);
        path = path.substr(0, hash);
    }
    GameObject* templateRoot = Template(path);
    if (!templateRoot || (inside.empty() && typeName.empty())) return templateRoot;
    return ObjectTree::FindInTree(templateRoot,
                                  "#" + inside + (typeName.empty() ? "" : ":" + typeName));
}

bool AssetDatabase::HasFileFor(const std::string& reference) const {
    if (reference.size() < 2 || reference[0] != '@') return false;
    // The count leaves out the "@": in "@prefabs/x#Child" the "#" is at 10, so 9 characters are
    // taken. With no "#" or ":" the count is huge and substr takes the rest.
    const std::string path = reference.substr(1, reference.find_first_of("#:") - 1);
    // What is already in memory answers before the disk does, so added content counts without a
    // file and a file known to be broken does not.
    if (assets.contains(path)) return true;
    if (auto it = templates.find(path); it != templates.end()) return it->second != nullptr;
    if (auto it = raw.find(path); it != raw.end()) return it->second != nullptr;
    if (!IsSafeAssetPath(path)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(root / (path + ".json"), error);
}

std::vector<std::string> AssetDatabase::List(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path dir = root / folder;
    // A missing folder sets ec and gives an empty list; an error while advancing ends the walk and
    // keeps what was found.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::string rel =
            std::filesystem::relative(it->path(), root).replace_extension().generic_string();
        out.push_back(rel);
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace Engine
