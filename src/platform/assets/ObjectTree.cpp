/*
 * Builds object trees from JSON nodes and deep-copies existing ones, each in two passes: first the
 * objects and components are made, then the references between them are set. Build walks the nodes
 * through SceneLoader, while one TreeContext queues the "#" references until the tree stands. Copy
 * walks the original through ObjectCloner, gathers pairs of original and copy, and remaps the new
 * components with them. The two meet at prefab nodes, where BuildNode copies the resolved template
 * and then applies the node's own values. New objects stay inactive in the hierarchy until
 * activated, which Instantiate does as its last step.
 */
#include "platform/assets/ObjectTree.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/reflect/JsonAccess.h"
#include "platform/scene/Runtime.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace Engine {
namespace {

// Matches the exact registered name, so the name of a base type finds nothing. With several
// components of one type, the first in component order is returned.
Object* FindComponentNamed(GameObject* go, const std::string& typeName) {
    for (const auto& c : go->Components())
        if (c->Type() && c->Type()->name == typeName) return c.get();
    return nullptr;
}

// Collects the tree's own references until every node exists.
class TreeContext final : public LoadContext {
public:
    TreeContext(AssetDatabase* database, std::string sourceName)
        : db(database), source(std::move(sourceName)) {}

    // With source "prefabs/x", where "Root/Arm/" and field "speed", the line reads "prefabs/x:
    // Root/Arm/speed: ..." and leads straight to the faulty node.
    void Error(const std::string& field, const std::string& message) override {
        Log::Error(source + ": " + where + field + ": " + message);
    }

    // A "#" reference may name an object that is built later, so it waits in `pending`. An "@"
    // reference is looked up at once through the database. An empty path, another prefix, or "@"
    // without a database is logged and the slot set to null.
    void Resolve(const std::string& path, RefSlot slot, const FieldName& name) override {
        if (!path.empty() && path[0] == '#') {
            pending.push_back({path, where, name.Text(), slot});
        } else if (!path.empty() && path[0] == '@' && db) {
            Object* target = db->Resolve(path);
            if (!target) Error("", "missing reference " + path);
            // Reached with a null target as well, so a missing asset is logged and the slot is
            // still assigned.
            if (!slot.Assign(target)) ReportWrongType(path, name.Text());
        } else {
            Error("", "cannot resolve reference " + path);
            slot.Assign(nullptr);
        }
    }

    // The asset is not resolved here but each time the returned function is called. That function
    // holds the bare database pointer, so the database must outlive it.
    std::function<Object*()> Defer(const std::string& path, const FieldName& name) override {
        if (path.empty() || path[0] != '@' || !db) return LoadContext::Defer(path, name);
        // Without a file for the path the result is an empty function, which a caller must test
        // for before calling it.
        if (!db->HasFileFor(path)) return nullptr;
        return [database = db, path] { return database->Resolve(path); };
    }

    // May run only after the whole tree is built. Each path is followed from the tree's root, not
    // from the object that holds the reference.
    void Finish(GameObject* root) {
        for (Pending& p : pending) {
            Object* target = ObjectTree::FindInTree(root, p.path);
            // Uses the place saved with the reference, because `where` has been wound back by the
            // time this runs.
            if (!target) Log::Error(source + ": " + p.where + "missing reference " + p.path);
            if (!p.slot.Assign(target)) ReportWrongType(p.path, p.field);
        }
        pending.clear();
    }

    // The names down to the current object, each followed by a slash. BuildNode extends it before
    // reading components and children, and restores it afterwards.
    std::string where;

private:
    struct Pending {
        std::string path;
        std::string where; // the object whose field it is
        std::string field;
        RefSlot slot;
    };
    // May be null; "@" references and prefab nodes then fail with an error.
    AssetDatabase* db;
    std::string source;
    std::vector<Pending> pending;
};

struct Pose {
    Vector3 p{0, 0, 0};
    Quaternion r{1, 0, 0, 0};
    Vector3 s{1, 1, 1};
    template <class V> void Reflect(V& v) {
        v("p", p);
        v("r", r);
        v("s", s);
    }
};

// Starts from the transform's present values, so a part that ReadField leaves alone is written
// back unchanged. This matters for prefab nodes, whose transform already holds the template's
// pose.
void ReadTransform(const Json& node, Transform& t, TreeContext& ctx) {
    Pose pose{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    ReadField(node, pose, ctx, "transform");
    t.SetLocalPosition(pose.p);
    t.SetLocalRotation(pose.r);
    t.SetLocalScale(pose.s);
}

// Touches only what the node mentions, which is what makes a prefab node an override: {"prefab":
// "@prefabs/x", "layer": 3} changes the layer and keeps the template's name. A name that is not a
// string is passed over without an error.
void ReadObjectHeader(const Json& node, GameObject& go, TreeContext& ctx) {
    if (auto it = node.find("name"); it != node.end() && it->is_string())
        go.SetName(it->get<std::string>());
    if (auto it = node.find("active"); it != node.end()) {
        bool active = true;
        ReadField(*it, active, ctx, "active");
        go.SetActive(active);
    }
    if (auto it = node.find("layer"); it != node.end()) {
        int layer = 0;
        ReadField(*it, layer, ctx, "layer");
        go.SetLayer(layer);
    }
    if (auto it = node.find("transform"); it != node.end())
        ReadTransform(*it, *go.transform(), ctx);
}

} // namespace

class SceneLoader {
public:
    // Returns null when the node cannot be built. For a child that drops the child with its
    // subtree while its siblings are still built; for the root it makes Build return null.
    static GameObject* BuildNode(const Json& node, Scene& scene, Transform* parent,
                                 AssetDatabase* db, TreeContext& ctx) {
        if (!node.is_object()) {
            ctx.Error("", "an object node must be a JSON object");
            return nullptr;
        }
        GameObject* go = nullptr;
        if (auto it = node.find("prefab"); it != node.end()) {
            GameObject* source =
                it->is_string() && db
                    ? dynamic_cast<GameObject*>(db->Resolve(it->get<std::string>()))
                    : nullptr;
            // A prefab value that is not a string, an absent database, and a reference that
            // resolves to something other than a GameObject all end here.
            if (!source) {
                ctx.Error("prefab", "missing template " + it->dump());
                return nullptr;
            }
            // The copy's inner references are already remapped when it returns. Components and
            // children listed in this node are then added to those of the template.
            go = ObjectTree::Copy(*source, scene, parent);
        } else {
            go = Runtime::Current().NewObject("GameObject", &scene);
            go->activeInHierarchy = false;
            go->transform()->Attach(parent, -1);
        }
        // Read before `where` is extended, so a bad layer on Arm under Root is reported at
        // "Root/layer", but a bad component entry at "Root/Arm/components". The path uses the name
        // after any override.
        ReadObjectHeader(node, *go, ctx);
        const std::string outer = ctx.where;
        ctx.where = outer + go->Name() + "/";
        ReadComponents(node, *go, ctx);
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (const Json& child : *it)
                BuildNode(child, scene, go->transform(), db, ctx);
        ctx.where = outer;
        return go;
    }

private:
    static void ReadComponents(const Json& node, GameObject& go, TreeContext& ctx) {
        auto it = node.find("components");
        if (it == node.end()) return;
        if (!it->is_array()) {
            ctx.Error("components", "expected an array");
            return;
        }
        go.components.reserve(go.components.size() + it->size());
        for (const Json& entry : *it) {
            const std::string typeName = JsonAccess::TypeNameOf(entry);
            const TypeInfo* type = TypeRegistry::Find(typeName);
            // A bad entry is skipped alone; the remaining components still load. The kind check is
            // also what makes the static_cast below valid.
            if (!type || type->kind != TypeKind::Component || !type->create) {
                ctx.Error("components", "unknown component type \"" + typeName + "\"");
                continue;
            }
            std::unique_ptr<Object> made = type->create();
            Component* c = go.Attach(
                std::unique_ptr<Component>(static_cast<Component*>(made.release())), false);
            type->load(*c, entry, ctx);
        }
    }
};

// References resolve against the node built here, even when it hangs under an existing parent. If
// the root fails, the queued references are dropped with the context.
GameObject* ObjectTree::Build(const Json& node, Scene& scene, Transform* parent, AssetDatabase* db,
                              const std::string& source) {
    TreeContext ctx(db, source);
    GameObject* root = SceneLoader::BuildNode(node, scene, parent, db, ctx);
    if (root) ctx.Finish(root);
    return root;
}

// "#Arm/Hand:Door" splits into the path "Arm/Hand" and the type "Door", while "#:Door" looks on
// the root itself. The first colon ends the path, so an object with a colon in its name cannot be
// reached. Without a type the GameObject is returned.
Object* ObjectTree::FindInTree(GameObject* root, const std::string& reference) {
    if (!root || reference.empty() || reference[0] != '#') return nullptr;
    std::string path = reference.substr(1);
    std::string typeName;
    if (const auto colon = path.find(':'); colon != std::string::npos) {
        typeName = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
    if (!t) return nullptr;
    if (typeName.empty()) return t->gameObject();
    if (typeName == "Transform") return t;
    return FindComponentNamed(t->gameObject(), typeName);
}

class ObjectCloner {
public:
    // Copies one object and then its children, appending to `copies` and `made`, which the whole
    // recursion shares. References are left for Copy to remap.
    static GameObject* CopyNode(const GameObject& from, Scene& scene, Transform* parent,
                                std::vector<RemapTable::Pair>& copies,
                                std::vector<Component*>& made) {
        GameObject* to = Runtime::Current().NewObject(from.Name(), &scene, from.components.size());
        to->activeInHierarchy = false;
        to->activeSelf = from.activeSelf;
        to->layer = from.layer;
        Transform& t = *to->transform();
        t.SetLocalPosition(from.transform()->LocalPosition());
        t.SetLocalRotation(from.transform()->LocalRotation());
        t.SetLocalScale(from.transform()->LocalScale());
        t.Attach(parent, -1);
        // The object, its transform and its components are paired separately, since a reference
        // may point at any of them.
        copies.emplace_back(&from, to);
        copies.emplace_back(from.transform(), to->transform());
        for (const auto& c : from.Components()) {
            // The new object came with its own transform, filled in above; copying this one would
            // attach a second.
            if (c.get() == from.transform()) continue;
            const TypeInfo* type = c->Type();
            if (!type || !type->create) {
                Log::Error("cannot copy a component without registered type on " + from.Name());
                continue;
            }
            std::unique_ptr<Object> fresh = type->create();
            type->copy(*c, *fresh);
            Component* copy = to->Attach(
                std::unique_ptr<Component>(static_cast<Component*>(fresh.release())), false);
            copy->SetName(c->Name());
            copies.emplace_back(c.get(), copy);
            made.push_back(copy);
        }
        for (Transform* child : from.transform()->Children())
            CopyNode(*child->gameObject(), scene, &t, copies, made);
        return to;
    }
};

// Remapping waits until the full tree is copied. If a component on the first child refers to the
// second child, the second child's pair does not exist yet when the first is copied.
GameObject* ObjectTree::Copy(const GameObject& original, Scene& scene, Transform* parent) {
    std::vector<RemapTable::Pair> copies;
    std::vector<Component*> made;
    GameObject* root = ObjectCloner::CopyNode(original, scene, parent, copies, made);
    const RemapTable map(std::move(copies));
    for (Component* c : made)
        c->Type()->remap(*c, map);
    return root;
}

// The copy joins the parent's scene, so a parent must belong to one; without a parent it goes to
// the active scene.
GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Runtime& rt = Runtime::Current();
    Scene& scene = parent ? *parent->gameObject()->GetScene() : rt.ActiveScene();
    GameObject* copy = ObjectTree::Copy(original, scene, parent);
    rt.Activate(copy);
    return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    Runtime& rt = Runtime::Current();
    Scene& scene = parent ? *parent->gameObject()->GetScene() : rt.ActiveScene();
    GameObject* copy = ObjectTree::Copy(original, scene, parent);
    // Placed after attaching and before activation, so code that runs on waking already sees the
    // final pose.
    copy->transform()->SetPositionAndRotation(position, rotation);
    rt.Activate(copy);
    return copy;
}

} // namespace Engine
