#pragma once

#include "platform/render/GlProgram.h"

namespace Engine {

// A depth texture the key light renders the casters into; the lit pass compares
// against it with hardware filtering. Beside it, a bounds map an eighth of its size
// holds the nearest caster of each block of texels, so that a pixel far from every
// shadow learns so from four samples instead of the whole filter.
class ShadowMap {
public:
    // A block is wider than the filter's reach of about six and a half texels, so the
    // corners of the reach meet at most two blocks in each direction.
    static constexpr int BoundsBlock = 8;

    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Valid() const { return valid; }
    int Size() const { return size; }
    GLuint Texture() const { return depth; }
    GLuint BoundsTexture() const { return bounds; }
    // Binds the map as the target and clears it.
    void BeginPass() const;
    // Fills the bounds map from the map, drawing one triangle with the empty vertex array.
    void FindBounds(GLuint screenVertexArray);

private:
    static GLuint DepthTexture(int size, GLenum filter);
    static GLuint DepthTarget(GLuint texture);

    int size;
    GLuint framebuffer = 0, depth = 0;
    GLuint boundsFramebuffer = 0, bounds = 0;
    GLuint readSampler = 0; // reads single texels of the map, without comparing
    GlProgram boundsProgram;
    bool valid = false;
};

} // namespace Engine
