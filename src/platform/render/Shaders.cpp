/*
 * Supplies the GLSL text of the world, shadow, sky and UI programs, pieced together from adjacent
 * string literals so that shared macros sit in front of the code that uses them. Casters are first
 * drawn into the shadow map, the bounds shader reduces that depth to one value per block, and the
 * two lit fragment shaders then look up the position that the lit vertex shader worked out. Both
 * lit shaders paste in the same main(), which calls a Visibility() that each of them must define
 * before it. The UI shaders need no vertex positions: they build each quad's corners from
 * gl_VertexID.
 */
#include "platform/render/Shaders.h"

namespace Engine::Shaders {

// The sky gradient is shared by the background and the fog, so that far surfaces melt
// into it: haze at and below the horizon, deepening towards the top of the screen.
#define BOXWRIGHT_SKY_GLSL                                                                         \
    "uniform vec3 uSkyTop;\n"                                                                      \
    "uniform vec3 uSkyHorizon;\n"                                                                  \
    "uniform float uHorizon;\n"                                                                    \
    "uniform vec2 uViewport;\n"                                                                    \
    "vec3 Sky(vec2 fragment) {\n"                                                                  \
    "    float y = fragment.y / uViewport.y;\n"                                                    \
    "    float above = clamp((y - uHorizon) / max(1.0 - uHorizon, 0.2), 0.0, 1.0);\n"              \
    "    return mix(uSkyHorizon, uSkyTop, smoothstep(0.0, 1.0, above));\n"                         \
    "}\n"

// Where a mesh vertex is and which instance of the batch draws it.
#define BOXWRIGHT_INSTANCE_GLSL                                                                    \
    "layout(location = 0) in vec3 aPosition;\n"                                                    \
    "layout(location = 3) in vec4 aModel0;\n"                                                      \
    "layout(location = 4) in vec4 aModel1;\n"                                                      \
    "layout(location = 5) in vec4 aModel2;\n"                                                      \
    "layout(location = 6) in vec4 aModel3;\n"                                                      \
    "mat4 Model() { return mat4(aModel0, aModel1, aModel2, aModel3); }\n"

const char* const LitVertex = BOXWRIGHT_INSTANCE_GLSL R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams; // smoothness, receives shadows, shades bevels, unused
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
// The two solid passes must reach the very same depth for a surface.
invariant gl_Position;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec3 vShadow;
out float vBevel;
void main() {
    mat4 model = Model();
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
    vWorld = world.xyz;
    vNormal = n;
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    // A rounded edge's normal leaves the face axes; the further, the darker the edge.
    vec3 a = abs(aNormal);
    vBevel = aParams.z * clamp((1.0 - max(a.x, max(a.y, a.z))) / 0.3, 0.0, 1.0);
    vec4 s = uLightViewProjection * vec4(world.xyz + n * uShadowNormalOffset, 1.0);
    vShadow = s.xyz / s.w * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

// What the lit passes share: the interpolated surface, the light, the fog and the
// shadow filter's reach.
#define BOXWRIGHT_LIT_INPUTS_GLSL                                                                  \
    "in vec3 vWorld;\n"                                                                            \
    "in vec3 vNormal;\n"                                                                           \
    "in vec2 vUv;\n"                                                                               \
    "in vec4 vColor;\n"                                                                            \
    "in vec4 vParams;\n"                                                                           \
    "in vec3 vShadow;\n"                                                                           \
    "in float vBevel;\n"                                                                           \
    "uniform vec3 uLightDirection;\n"                                                              \
    "uniform vec3 uLightColor;\n"                                                                  \
    "uniform vec3 uAmbientSky;\n"                                                                  \
    "uniform vec3 uAmbientGround;\n"                                                               \
    "uniform float uShadowStrength;\n"                                                             \
    "uniform int uShadows;\n"                                                                      \
    "uniform vec2 uShadowTexel;\n"                                                                 \
    "uniform sampler2D uBaseMap;\n"                                                                \
    "uniform vec3 uEye;\n"                                                                         \
    "uniform vec2 uFog;\n"                                                                         \
    "uniform int uMode; // 0 standard, 1 grayscale, 2 unlit\n"                                     \
    "layout(location = 0) out vec4 fragColor;\n"                                                   \
    "// The filter's taps lie this many shadow-map texels from the centre.\n"                      \
    "const float TapSpread = 2.1;\n"                                                               \
    "bool Receives() {\n"                                                                          \
    "    return uShadows != 0 && vParams.y >= 0.5 && all(greaterThanEqual(vShadow, vec3(0.0))) "   \
    "&&\n"                                                                                         \
    "           all(lessThanEqual(vShadow, vec3(1.0)));\n"                                         \
    "}\n"                                                                                          \
    "float ShadowDepth() { return vShadow.z - 0.0015; }\n"

// Needs Sky(), the lit inputs and Visibility() defined earlier in the same source. Visibility() is
// not called in the unlit mode, so there the unshadowed program discards nothing. Wrapped diffuse
// is 0 at a facing of -0.3, about 0.23 edge-on and 1 head-on; the step() keeps highlights off
// sides turned from the light, which the wrap still brightens. With a shadow strength of 0.6, a
// fully blocked pixel keeps 0.4 of the light. Grayscale comes before the fog, so distant gray
// surfaces still fade into the coloured sky. Alpha comes from the instance colour alone, not from
// the texture.
#define BOXWRIGHT_LIT_MAIN_GLSL                                                                    \
    "void main() {\n"                                                                              \
    "    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);\n"                           \
    "    vec3 base = vColor.rgb * texture(uBaseMap, vUv).rgb;\n"                                   \
    "    vec3 colour = base;\n"                                                                    \
    "    if (uMode != 2) {\n"                                                                      \
    "        vec3 toLight = -normalize(uLightDirection);\n"                                        \
    "        float facing = dot(n, toLight);\n"                                                    \
    "        // Wrapped diffuse keeps the side away from the light soft instead of black.\n"       \
    "        float diffuse = clamp((facing + 0.3) / 1.3, 0.0, 1.0);\n"                             \
    "        float lit = mix(1.0, Visibility(), uShadowStrength);\n"                               \
    "        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);\n"                  \
    "        vec3 toEye = normalize(uEye - vWorld);\n"                                             \
    "        float s = vParams.x;\n"                                                               \
    "        float across = max(dot(n, normalize(toLight + toEye)), 0.0);\n"                       \
    "        // A sharp highlight, and on glossy surfaces (tape, stickers, plastic) a broad\n"     \
    "        // sheen around it and the sky mirrored at grazing angles: they read as a coat.\n"    \
    "        float gloss = s * s;\n"                                                               \
    "        float highlight = pow(across, mix(8.0, 90.0, s)) * s * 0.5 + pow(across, 12.0) * "    \
    "gloss * 0.18;\n"                                                                              \
    "        float grazing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);\n"                              \
    "        vec3 mirrored = uSkyHorizon * (grazing * grazing * grazing * gloss * 0.3);\n"         \
    "        colour = base * (ambient + uLightColor * diffuse * lit) + uLightColor * highlight * " \
    "lit * step(0.0, facing) + mirrored;\n"                                                        \
    "        colour *= 1.0 - vBevel * 0.32;\n"                                                     \
    "    }\n"                                                                                      \
    "    if (uMode == 1) colour = vec3(dot(colour, vec3(0.299, 0.587, 0.114)));\n"                 \
    "    float fog = smoothstep(uFog.x, uFog.y, distance(uEye, vWorld));\n"                        \
    "    fragColor = vec4(mix(colour, Sky(gl_FragCoord.xy), fog), vColor.a);\n"                    \
    "}\n"

// Each lookup returns the lit share, 1 when nothing nearer is stored. In the second loop the
// compared depth moves towards the light by 1, 1.5, 2 and 2.5 units, so a corner stays blocked
// only by a caster higher than that. For a receiver fully covered by a caster 1.7 units above, two
// of the four corners stay blocked: far is 2 / 4 = 0.5 and the result is 1 - 1 * (1 - 0.4) = 0.4.
// A caster closer than one unit gives far = 0 and full shadow. The max() avoids dividing by zero
// when no corner was blocked.
const char* const LitFragment = BOXWRIGHT_SKY_GLSL BOXWRIGHT_LIT_INPUTS_GLSL R"(
uniform sampler2DShadow uShadowMap;
uniform float uShadowDepthPerUnit; // shadow-map depth per world unit along the light

float Visibility() {
    if (!Receives()) return 1.0;
    // Nine filtered taps on a three-by-three grid spread over a few texels: a soft edge
    // without banding. A software renderer runs every tap for every pixel whatever a
    // branch says, so the grid is the smallest that keeps the edge smooth.
    float depth = ShadowDepth();
    vec2 spread = TapSpread * uShadowTexel;
    float sum = 0.0;
    float corners = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            float tap = texture(uShadowMap, vec3(vShadow.xy + vec2(float(x), float(y)) * spread, depth));
            sum += tap;
            if (x != 0 && y != 0) corners += tap;
        }
    float visible = sum / 9.0;
    // A caster high above the receiver (a part floating over the floor) leaves only a
    // faint shadow, as under a broad soft light: the grid's corners ask again whether
    // their blocker lies more than one to two and a half units above, and the share of
    // shadow that far blockers cast is lifted by four fifths.
    float distant = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(float(i & 1), float(i >> 1)) * 2.0 - 1.0;
        float above = uShadowDepthPerUnit * (1.0 + 0.5 * float(i));
        distant += 1.0 - texture(uShadowMap, vec3(vShadow.xy + corner * spread, depth - above));
    }
    float far = clamp(distant / max(4.0 - corners, 1.0), 0.0, 1.0);
    return 1.0 - (1.0 - visible) * (1.0 - 0.8 * far);
}
)" BOXWRIGHT_LIT_MAIN_GLSL;

// The first of the two solid passes: it draws every pixel the key light reaches in full
// and leaves the rest (shadow and its soft edge) to the filtered pass. Each texel of the
// bounds map holds the nearest caster depth of a block of the shadow map wider than a
// pixel's filter, so four nearest samples, one at each corner of the filter's reach,
// tell for certain that no tap of the filter would meet a caster.
const char* const LitUnshadowedFragment = BOXWRIGHT_SKY_GLSL BOXWRIGHT_LIT_INPUTS_GLSL R"(
uniform sampler2DShadow uShadowBounds;

bool FullyLit() {
    if (!Receives()) return true;
    // The outer taps reach one texel further through their filtering, and a half texel
    // more towards the lower side where the filter's texels start.
    vec2 low = vShadow.xy - (TapSpread + 1.6) * uShadowTexel;
    vec2 high = vShadow.xy + (TapSpread + 0.6) * uShadowTexel;
    float depth = ShadowDepth();
    float lit = texture(uShadowBounds, vec3(low, depth)) * texture(uShadowBounds, vec3(high.x, low.y, depth)) *
                texture(uShadowBounds, vec3(low.x, high.y, depth)) * texture(uShadowBounds, vec3(high, depth));
    return lit > 0.5;
}

float Visibility() {
    if (!FullyLit()) discard;
    return 1.0;
}
)" BOXWRIGHT_LIT_MAIN_GLSL;

// Reads the same attribute locations as the lit vertex shader, so one instance layout serves both.
// uLightViewProjection must be the matrix the lit pass receives, or its lookups would land on the
// wrong texels. The normal offset is left out here: casters are stored where they really are, and
// only the receiving point is moved.
const char* const ShadowVertex = BOXWRIGHT_INSTANCE_GLSL R"(
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (Model() * vec4(aPosition, 1.0));
}
)";

// Empty because depth is written from gl_Position without help from the fragment stage, and the
// shadow framebuffer has no colour attachment. The stage must still exist, since a GLSL ES program
// does not link without a fragment shader.
const char* const ShadowFragment = R"(
void main() {}
)";

// One triangle that covers the screen, made from the vertex number alone, on the far
// plane: behind everything else drawn.
const char* const ScreenVertex = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Each pixel of the bounds map: the nearest depth in its block of the shadow map, a
// little nearer still so that the bounds never claim light that a tap would not see.
const char* const ShadowBoundsFragment = R"(
uniform sampler2D uShadowDepth;
uniform int uBlock;
void main() {
    ivec2 origin = ivec2(gl_FragCoord.xy) * uBlock;
    float nearest = 1.0;
    for (int y = 0; y < uBlock; ++y)
        for (int x = 0; x < uBlock; ++x)
            nearest = min(nearest, texelFetch(uShadowDepth, origin + ivec2(x, y), 0).r);
    gl_FragDepth = max(nearest - 1.0 / 1048576.0, 0.0);
}
)";

// The noise lies in 0..1, so after subtracting a half it shifts a colour by at most half of one
// 8-bit step. It depends on the pixel position alone, which keeps the pattern still from frame to
// frame. In Sky(), a horizon of 0.5 puts a pixel at height 0.75 at (0.75 - 0.5) / 0.5 = 0.5,
// midway between haze and top colour. The lower limit of 0.2 on that divisor prevents a division
// by zero when the horizon is at the top of the screen.
const char* const SkyFragment = BOXWRIGHT_SKY_GLSL R"(
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 colour = Sky(gl_FragCoord.xy);
    // A little noise against banding in the gradient.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    fragColor = vec4(colour + (noise - 0.5) / 255.0, 1.0);
}
)";

// Vertices 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), the order of a triangle strip,
// so the attributes must stay the same for all four. The quad reaches past the rectangle by the
// softness plus two pixels, which leaves room for the faded edge outside it. A 100 by 40 rectangle
// without softness is drawn 104 by 44; vLocal then runs to 52 across while vHalf stays 50, so
// distances are still measured from the true edge. Pixel y counts upwards from the bottom of the
// viewport.
const char* const UiShapeVertex = R"(
layout(location = 0) in vec4 aRect;  // x, y, width, height in pixels
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShape; // corner radius, softness, gradient, shape
layout(location = 3) in vec4 aFill;  // method, amount, origin, clockwise
uniform vec2 uViewport;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vColor;
out vec4 vShape;
out vec4 vFill;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    float margin = aShape.y + 2.0;
    vec2 position = aRect.xy - margin + corner * (aRect.zw + 2.0 * margin);
    vHalf = aRect.zw * 0.5;
    vLocal = position - (aRect.xy + vHalf);
    vColor = aColor;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(position / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Must stand after the version line and before the first use of RADIAL_FILL in the shape fragment
// source. A program built without it treats fill method 3 as unfilled and shows the whole shape,
// so radial fills have to be drawn with the program that has it. The newline ends the directive;
// without it the source that follows would become part of the macro.
const char* const RadialFillDefine = "#define RADIAL_FILL\n";

// Distances are signed, negative inside. For half size (50, 20) and radius 8, the point (50, 0)
// gives q = (8, -12) and 8 + 0 - 8 = 0, exactly on the edge, where coverage is one half. Shape 1
// is a circle, shape 2 has fully round ends, and other shapes cap their radius at the shorter half
// side. Radial origins 0 to 3 start at the bottom, right, top and left. From the bottom,
// counter-clockwise, the right side lies at a quarter turn and the left side's -90 degrees wraps
// to three quarters, so an amount of 0.25 stops at the right.
const char* const UiShapeFragment = R"(
in vec2 vLocal;
in vec2 vHalf;
in vec4 vColor;
in vec4 vShape;
in vec4 vFill;
layout(location = 0) out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Whether the point lies in the shown part of a filled image. A software renderer
// works out every branch for every pixel, so the arc of a radial fill, the costly one,
// is built only into the program that draws radial fills.
bool Filled(vec2 uv) {
    int method = int(vFill.x + 0.5);
    float amount = vFill.y;
    int origin = int(vFill.z + 0.5);
    if (method == 1) return origin == 0 ? uv.x <= amount : uv.x >= 1.0 - amount;
    if (method == 2) return origin == 0 ? uv.y <= amount : uv.y >= 1.0 - amount;
#ifdef RADIAL_FILL
    if (method == 3) {
        vec2 start = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0) : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
        vec2 p = normalize(vLocal + vec2(1e-5));
        float turn = atan(start.x * p.y - start.y * p.x, dot(start, p)); // counter-clockwise, -pi..pi
        if (vFill.w > 0.5) turn = -turn;
        return mod(turn, 6.2831853) <= amount * 6.2831853;
    }
#endif
    return true;
}

void main() {
    float shortest = min(vHalf.x, vHalf.y);
    int shape = int(vShape.w + 0.5);
    float distance;
    if (shape == 1) distance = length(vLocal) - shortest;
    else distance = RoundedBox(vLocal, vHalf, shape == 2 ? shortest : min(vShape.x, shortest));
    float edge = max(vShape.y, 0.0) + 1.2;
    float coverage = 1.0 - smoothstep(-edge * 0.5, edge * 0.5, distance);
    vec2 uv = (vLocal + vHalf) / max(2.0 * vHalf, vec2(1.0));
    if (!Filled(uv)) coverage = 0.0;
    vec3 colour = vColor.rgb * (1.0 + vShape.z * (uv.y - 0.5) * 2.0);
    fragColor = vec4(colour, vColor.a * coverage);
}
)";

// Draws one quad per text from uniforms alone, with corners in the same strip order as the shapes.
// The vertical flip gives the upper corners v = 0, which is the first row uploaded. Letters stay
// sharp when uRect has the texture's own size and starts on whole pixels; otherwise linear
// filtering blends neighbouring texels.
const char* const UiTextVertex = R"(
uniform vec4 uRect; // x, y, width, height in pixels
uniform vec2 uViewport;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = vec2(corner.x, 1.0 - corner.y); // glyph images store their top row first
    gl_Position = vec4((uRect.xy + corner * uRect.zw) / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Takes only the alpha of the glyph image, so one cached texture serves every text colour. The
// colour is not multiplied by alpha here, so blending has to weigh it by the source alpha. A half
// covered texel under a colour of alpha 0.5 comes out at 0.25.
const char* const UiTextFragment = R"(
in vec2 vUv;
uniform sampler2D uGlyphs;
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.rgb, uColor.a * texture(uGlyphs, vUv).a);
}
)";

} // namespace Engine::Shaders
