/*
 * Creates the key light's depth texture and its smaller bounds texture, each with its own
 * framebuffer, and fills the second from the first. An update runs BeginPass, then the caster
 * draws, then FindBounds; without the last step the bounds would still describe the earlier
 * casters. Both passes change the viewport and FindBounds leaves framebuffer 0 bound, so the
 * caller has to set its own target and viewport afterwards.
 */
#include "platform/render/ShadowMap.h"

#include "platform/log/Log.h"
#include "platform/render/Shaders.h"

namespace Engine {

GLuint ShadowMap::DepthTexture(int size, GLenum filter) {
    GLuint texture = 0;
    gl::GenTextures(1, &texture);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                   GL_UNSIGNED_INT, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup compares instead of returning depth: 1 where the reference is no farther than the
    // stored value, else 0. With GL_LINEAR the hardware can blend neighbouring results into a soft
    // edge.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return texture;
}

// A framebuffer that draws depth alone into `texture`; 0 when the driver refuses it.
GLuint ShadowMap::DepthTarget(GLuint texture) {
    GLuint framebuffer = 0;
    gl::GenFramebuffers(1, &framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // With no colour attachment, desktop OpenGL may report the framebuffer incomplete unless draw
    // and read buffers are both none.
    const GLenum none = GL_NONE;
    gl::DrawBuffers(1, &none);
    gl::ReadBuffer(GL_NONE);
    const bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (complete) return framebuffer;
    gl::DeleteFramebuffers(1, &framebuffer);
    return 0;
}

ShadowMap::ShadowMap(int mapSize) : size(mapSize) {
    depth = DepthTexture(size, GL_LINEAR);
    // A 1024 map gets 128 by 128 bounds. Nearest filtering keeps each block's answer separate.
    bounds = DepthTexture(size / BoundsBlock, GL_NEAREST);
    framebuffer = DepthTarget(depth);
    boundsFramebuffer = DepthTarget(bounds);
    gl::GenSamplers(1, &readSampler);
    gl::SamplerParameteri(readSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::SamplerParameteri(readSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Overrides the texture's compare mode, because reading raw depth through a plain sampler2D is
    // undefined while comparison is on.
    gl::SamplerParameteri(readSampler, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    const bool built =
        boundsProgram.Build("shadow bounds", Shaders::ScreenVertex, Shaders::ShadowBoundsFragment);
    valid = framebuffer && boundsFramebuffer && built;
    if (!valid) Log::Warning("shadow map cannot be drawn into; drawing without shadows");
}

ShadowMap::~ShadowMap() {
    gl::DeleteSamplers(1, &readSampler);
    gl::DeleteFramebuffers(1, &boundsFramebuffer);
    gl::DeleteFramebuffers(1, &framebuffer);
    gl::DeleteTextures(1, &bounds);
    gl::DeleteTextures(1, &depth);
}

void ShadowMap::BeginPass() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::Viewport(0, 0, size, size);
    // Clearing depth obeys the depth mask, so it must be on first.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::FindBounds(GLuint screenVertexArray) {
    gl::BindFramebuffer(GL_FRAMEBUFFER, boundsFramebuffer);
    gl::Viewport(0, 0, size / BoundsBlock, size / BoundsBlock);
    gl::Enable(GL_DEPTH_TEST);
    // Depth is written only while the depth test is enabled; GL_ALWAYS lets every pixel replace
    // the old bounds without a clear.
    gl::DepthFunc(GL_ALWAYS);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_CULL_FACE);
    boundsProgram.Use();
    boundsProgram.Set("uShadowDepth", 0);
    boundsProgram.Set("uBlock", BoundsBlock);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, depth);
    gl::BindSampler(0, readSampler);
    gl::BindVertexArray(screenVertexArray);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    // Left bound, the sampler would switch off comparison for the next texture on unit 0.
    gl::BindSampler(0, 0);
    gl::DepthFunc(GL_LEQUAL);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine
