#pragma once

#include "platform/render/Gl.h"

namespace Engine {

// A depth texture the key light renders the casters into; the lit pass compares
// against it with hardware filtering.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Valid() const { return valid; }
    int Size() const { return size; }
    GLuint Texture() const { return depth; }
    // Binds the map as the target and clears it.
    void BeginPass() const;

private:
    int size;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    bool valid = false;
};

} // namespace Engine
