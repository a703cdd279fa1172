/*
 * Turns a vertex and a fragment source into a linked GL program and sets its uniforms by name.
 * Build compiles both stages, links them and logs what went wrong; a failed link puts the handle
 * back to 0. Call Use before Set, because the glUniform functions write to whichever program is in
 * use, not to the one whose location was looked up.
 */
#include "platform/render/GlProgram.h"

#include "platform/log/Log.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace Engine {
namespace {

const char* EmbeddedHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
const char* DesktopHeader = "#version 330 core\n";

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        gl::GetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        gl::GetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL reports a length of 0 when there is no log. The buffer still gets one zero byte then, so
    // the return below reads a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        gl::GetProgramInfoLog(object, length, nullptr, text.data());
    else
        gl::GetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

} // namespace

GlProgram::~GlProgram() {
    if (program) gl::DeleteProgram(program);
}

GLuint GlProgram::Compile(GLenum stage, const char* source) {
    const GLuint shader = gl::CreateShader(stage);
    // GL joins both strings into one source, and the null length array makes each end at its
    // terminating zero. The #version line must come before any other code, so the sources must not
    // carry their own. SetEmbedded has to be called before Build to have an effect on this choice.
    const char* parts[] = {embedded ? EmbeddedHeader : DesktopHeader, source};
    gl::ShaderSource(shader, 2, parts, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("shader " + programName +
                   (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + InfoLog(shader, false));
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::Build(const std::string& name, const char* vertexSource,
                      const char* fragmentSource) {
    programName = name;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Checked only after both compiles, so that errors in both stages are logged in one run.
    if (!vertex || !fragment) {
        if (vertex) gl::DeleteShader(vertex);
        if (fragment) gl::DeleteShader(fragment);
        return false;
    }
    program = gl::CreateProgram();
    gl::AttachShader(program, vertex);
    gl::AttachShader(program, fragment);
    gl::LinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = 0;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("shader " + name + " does not link: " + InfoLog(program, true));
        gl::DeleteProgram(program);
        program = 0;
    }
    return ok != 0;
}

GLint GlProgram::Location(const char* uniform) {
    auto it = locations.find(uniform);
    // A name the program does not use gives -1, which is cached like any other location. GL
    // silently ignores a uniform set at -1, so one set of uniforms can serve several programs.
    if (it == locations.end())
        it = locations.emplace(uniform, gl::GetUniformLocation(program, uniform)).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, int value) {
    gl::Uniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) {
    gl::Uniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, const Vector2& v) {
    gl::Uniform2f(Location(uniform), v.x, v.y);
}
void GlProgram::Set(const char* uniform, const Vector3& v) {
    gl::Uniform3f(Location(uniform), v.x, v.y, v.z);
}
void GlProgram::Set(const char* uniform, const Vector4& v) {
    gl::Uniform4f(Location(uniform), v.x, v.y, v.z, v.w);
}
void GlProgram::Set(const char* uniform, const Matrix4& m) {
    gl::UniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace Engine
