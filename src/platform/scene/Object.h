#pragma once

#include "platform/scene/ObjectLife.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct TypeInfo;

// Base of everything the engine creates, names and destroys: scene objects,
// components and data assets.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::uint64_t InstanceId() const { return instanceId; }

    bool IsAlive() const { return life->alive; }
    LifeToken Life() const { return life; }

    // The registered type of a reflected object; null for plain engine objects.
    virtual const TypeInfo* Type() const { return nullptr; }

protected:
    Object();
    void MarkDestroyed() { life->alive = false; }

private:
    friend class Scene;
    friend class Runtime;
    std::string name;
    std::shared_ptr<ObjectLife> life;
    std::uint64_t instanceId;
};

} // namespace Engine
