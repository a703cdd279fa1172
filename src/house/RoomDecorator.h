#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Zarel {

// Something in a room that follows the room's decoration style (0, 1 or 2).
class RoomDecorator : public Engine::Component {
public:
    virtual void SetState(int state) = 0;
};

// Gives its meshes the material of the style: m2 for 2, m1 for 1, m0 otherwise.
class RoomDecoratorMaterial : public RoomDecorator {
    ENGINE_TYPE(RoomDecoratorMaterial)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("meshes", meshes);
        v("m0", m0);
        v("m1", m1);
        v("m2", m2);
    }
    void SetState(int state) override;

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshes;
    Engine::Ref<Engine::Material> m0, m1, m2;
};

// Two materials for one mesh, as one style.
struct DoubleMaterial {
    Engine::Ref<Engine::Material> material0;
    Engine::Ref<Engine::Material> material1;
    template <class V> void Reflect(V& v) {
        v("material0", material0);
        v("material1", material1);
    }
};

// Gives its meshes the two materials of the style, picked as RoomDecoratorMaterial does.
class RoomDecoratorDualMaterials : public RoomDecorator {
    ENGINE_TYPE(RoomDecoratorDualMaterials)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("meshes", meshes);
        v("m0", m0);
        v("m1", m1);
        v("m2", m2);
    }
    void SetState(int state) override;

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshes;
    DoubleMaterial m0, m1, m2;
};

// Shows its own object in the styles whose flag is set; any other state hides it.
class RoomDecoratorObject : public RoomDecorator {
    ENGINE_TYPE(RoomDecoratorObject)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("active0", active0);
        v("active1", active1);
        v("active2", active2);
    }
    void SetState(int state) override;

private:
    bool active0 = true;
    bool active1 = false;
    bool active2 = false;
};

} // namespace Zarel
