/*
 * Turns texts into GL textures once and reuses them from frame to frame. Get looks a text up by
 * content, size, style and alignment and renders it when it is not there; EndFrame ages the
 * entries and frees those no longer asked for. A pointer from Get should not be kept across
 * EndFrame, which may delete its texture.
 */
#include "platform/render/TextCache.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

constexpr int IdleFramesBeforeRelease = 90;

const char* const FontFolder = "/usr/share/fonts/truetype/";

// A file that exists but does not load is passed over like a missing one. fellBack is set but
// never cleared, so one flag can gather the outcome of several calls.
std::unique_ptr<Font> OpenFirst(std::initializer_list<const char*> files, bool& fellBack) {
    bool first = true;
    for (const char* file : files) {
        const std::string path = std::string(FontFolder) + file;
        if (std::filesystem::exists(path))
            if (auto font = Font::Load(path)) {
                fellBack = fellBack || !first;
                return font;
            }
        first = false;
    }
    return nullptr;
}

TextAlign AlignOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return TextAlign::Leading;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TextAlign::Trailing;
    default:
        return TextAlign::Centered;
    }
}

} // namespace

TextCache::TextCache() {
    bool fellBack = false;
    bold = OpenFirst({"comfortaa/Comfortaa-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf"}, fellBack);
    regular = OpenFirst({"comfortaa/Comfortaa-Regular.ttf", "dejavu/DejaVuSans.ttf"}, fellBack);
    if (fellBack)
        Log::Warning("the Comfortaa font is missing (install fonts-comfortaa); using DejaVu Sans");
    if (!Available())
        Log::Error("no font found under /usr/share/fonts/truetype; texts are not drawn");
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries)
        gl::DeleteTextures(1, &entry.texture.id);
}

TextCache::Texture TextCache::Render(const std::string& text, int pixelSize, bool boldStyle,
                                     TextAlign alignment) {
    // Falls back to whichever font was loaded; at least one must be, which Get checks first.
    const Font& font = boldStyle && bold ? *bold : regular ? *regular : *bold;
    const Image drawn = font.Render(text, pixelSize, alignment);
    // The empty result is cached too, so Get returns null for it without rendering again.
    if (drawn.Empty()) return {};
    Texture t;
    t.width = drawn.width;
    t.height = drawn.height;
    gl::GenTextures(1, &t.id);
    gl::BindTexture(GL_TEXTURE_2D, t.id);
    // RGBA rows are multiples of four bytes, so this matches tightly packed pixels; an alignment
    // of 8 would skew images of odd width.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   drawn.rgba.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

const TextCache::Texture* TextCache::Get(const std::string& text, int pixelSize, bool boldStyle,
                                         TextAnchor alignment) {
    if (!Available() || text.empty()) return nullptr;
    // Clamped before the key is made, so sizes 300 and 400 share the entry for 256.
    const int size = std::clamp(pixelSize, 4, 256);
    // Only the horizontal part of the anchor matters here: UpperLeft and LowerLeft share one
    // texture.
    const TextAlign align = AlignOf(alignment);
    const Key key{text, size, boldStyle, static_cast<int>(align)};
    auto it = entries.find(key);
    if (it == entries.end())
        it = entries.emplace(key, Entry{Render(text, size, boldStyle, align), 0}).first;
    it->second.idleFrames = 0;
    return it->second.texture.id ? &it->second.texture : nullptr;
}

void TextCache::EndFrame() {
    for (auto it = entries.begin(); it != entries.end();) {
        // The count is 1 at the end of the frame of last use, so an entry goes at the 91st
        // EndFrame after its last Get.
        if (++it->second.idleFrames > IdleFramesBeforeRelease) {
            gl::DeleteTextures(1, &it->second.texture.id);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
