#pragma once

#include "platform/image/Image.h"
#include "platform/render/Gl.h"

#include <map>
#include <string>

namespace Engine {

// GPU textures by the names materials give them, made on first use from the
// procedural generators. No name, or an unknown one, binds plain white (an unknown
// one is logged once).
class TextureLibrary {
public:
    TextureLibrary();
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    GLuint Get(const std::string& name);
    static GLuint Upload(const Image& image, bool mipmaps);

private:
    GLuint white = 0;
    std::map<std::string, GLuint> textures;
};

} // namespace Engine
