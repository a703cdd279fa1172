#pragma once

#include "platform/math/Math.h"
#include "platform/render/Gl.h"

#include <map>
#include <string>

namespace Engine {

// A linked shader program with its uniform locations looked up once. Sources are
// written in the shared subset of GLSL ES 3.00 and GLSL 3.30; the version line and
// precisions are prepended for the context at hand.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    static void SetEmbedded(bool es) { embedded = es; }

    // False (after logging the compiler's words) when the program does not build.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Use() const { gl::UseProgram(program); }

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Vector4& value);
    void Set(const char* uniform, const Matrix4& value);

private:
    GLint Location(const char* uniform);
    GLuint Compile(GLenum stage, const char* source);

    static inline bool embedded = true;
    std::string programName;
    GLuint program = 0;
    std::map<std::string, GLint, std::less<>> locations;
};

} // namespace Engine
