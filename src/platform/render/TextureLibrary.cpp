/*
 * Turns texture names into GL texture ids. The first request for a name generates its image,
 * uploads it with mipmaps and stores the id; later requests only read the map. Construction and
 * destruction both call GL, so a current context is needed for each.
 */
#include "platform/render/TextureLibrary.h"

#include "platform/graphics/ProceduralTexture.h"
#include "platform/log/Log.h"

namespace Engine {

TextureLibrary::TextureLibrary() {
    Image pixel(1, 1);
    pixel.rgba = {255, 255, 255, 255};
    white = Upload(pixel, false);
}

TextureLibrary::~TextureLibrary() {
    gl::DeleteTextures(1, &white);
    // Names without an image share the white id, which was deleted just above, so those map
    // entries are skipped.
    for (auto& [name, id] : textures)
        if (id != white) gl::DeleteTextures(1, &id);
}

GLuint TextureLibrary::Upload(const Image& image, bool mipmaps) {
    GLuint id = 0;
    gl::GenTextures(1, &id);
    gl::BindTexture(GL_TEXTURE_2D, id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, image.rgba.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                      mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Mipmapped textures tile across a surface; the others clamp, so linear filtering does not
    // blend in the opposite edge.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmaps) gl::GenerateMipmap(GL_TEXTURE_2D);
    return id;
}

GLuint TextureLibrary::Get(const std::string& name) {
    if (name.empty()) return white;
    if (auto it = textures.find(name); it != textures.end()) return it->second;
    const auto image = ProceduralTexture(name);
    if (!image) Log::Warning("no texture named \"" + name + "\"; drawn plain");
    const GLuint id = image ? Upload(*image, true) : white;
    // The white fallback is stored too, which keeps the warning to one per name.
    textures.emplace(name, id);
    return id;
}

} // namespace Engine
