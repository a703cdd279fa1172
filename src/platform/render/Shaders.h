#pragma once

// GLSL sources of the renderer, in the subset shared by GLSL ES 3.00 and 3.30
// (GlProgram prepends the version line).
namespace Engine::Shaders {

// Vertex layout of meshes (locations 0..2) and of the per-instance data (3..8).
enum Attribute { Position = 0, Normal = 1, Uv = 2, Model0 = 3, Color = 7, Params = 8 };

extern const char* const LitVertex;
extern const char* const LitFragment;
extern const char* const LitUnshadowedFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
extern const char* const ScreenVertex;
extern const char* const ShadowBoundsFragment;
extern const char* const SkyFragment;
extern const char* const UiShapeVertex;
extern const char* const UiShapeFragment;
// Put before the shape fragment source, it builds the radial fills in.
extern const char* const RadialFillDefine;
extern const char* const UiTextVertex;
extern const char* const UiTextFragment;

} // namespace Engine::Shaders
