#include "platform/render/Gl.h"

#include "platform/log/Log.h"

#include <string>

namespace Engine::gl {

#define BOXWRIGHT_GL_DEFINE(type, name) type name = nullptr;
BOXWRIGHT_GL_FUNCTIONS(BOXWRIGHT_GL_DEFINE)
#undef BOXWRIGHT_GL_DEFINE

bool Load(void* (*getProcAddress)(const char*)) {
    bool complete = true;
    auto fetch = [&](auto& slot, const char* name) {
        // Casting between function and object pointers is how every GL loader works;
        // the C++ standard makes it conditionally supported and POSIX guarantees it.
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(getProcAddress(name));
        if (!slot && complete) {
            Log::Error(std::string("OpenGL function missing: ") + name);
            complete = false;
        }
    };
#define BOXWRIGHT_GL_FETCH(type, name) fetch(name, "gl" #name);
    BOXWRIGHT_GL_FUNCTIONS(BOXWRIGHT_GL_FETCH)
#undef BOXWRIGHT_GL_FETCH
    return complete;
}

} // namespace Engine::gl
