#include "platform/render/TextCache.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

constexpr int IdleFramesBeforeRelease = 90;
constexpr int LoadSize = 32;

const char* const FontFolder = "/usr/share/fonts/truetype/";

TTF_Font* OpenFirst(std::initializer_list<const char*> files, bool& fellBack) {
    bool first = true;
    for (const char* file : files) {
        const std::string path = std::string(FontFolder) + file;
        if (std::filesystem::exists(path))
            if (TTF_Font* font = TTF_OpenFont(path.c_str(), LoadSize)) {
                fellBack = fellBack || !first;
                return font;
            }
        first = false;
    }
    return nullptr;
}

int WrappedAlign(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_CENTER;
    }
}

} // namespace

TextCache::TextCache() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError() +
                   "; texts are not drawn");
        return;
    }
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
    if (regular) TTF_CloseFont(regular);
    if (bold) TTF_CloseFont(bold);
    if (TTF_WasInit()) TTF_Quit();
}

TextCache::Texture TextCache::Render(const std::string& text, int pixelSize, bool boldStyle,
                                     TextAnchor alignment) {
    TTF_Font* font = boldStyle && bold ? bold : regular ? regular : bold;
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    // Wrapping at width 0 breaks lines only at "\n".
    SDL_Surface* drawn =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!drawn) {
        Log::Error(std::string("cannot draw the text \"") + text + "\": " + TTF_GetError());
        return {};
    }
    SDL_Surface* rgba =
        SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R, G, B, A
    SDL_FreeSurface(drawn);
    if (!rgba) return {};
    Texture t;
    t.width = rgba->w;
    t.height = rgba->h;
    gl::GenTextures(1, &t.id);
    gl::BindTexture(GL_TEXTURE_2D, t.id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows of a surface may be padded; upload them one by one when they are.
    const bool packed = rgba->pitch == rgba->w * 4;
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   packed ? rgba->pixels : nullptr);
    if (!packed) {
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(t.width) *
                                       static_cast<std::size_t>(t.height) * 4);
        for (int y = 0; y < t.height; ++y)
            std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        t.width * 4, rows.begin() + static_cast<long>(y) * t.width * 4);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       rows.data());
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return t;
}

const TextCache::Texture* TextCache::Get(const std::string& text, int pixelSize, bool boldStyle,
                                         TextAnchor alignment) {
    if (!Available() || text.empty()) return nullptr;
    const int size = std::clamp(pixelSize, 4, 256);
    const Key key{text, size, boldStyle, static_cast<int>(WrappedAlign(alignment))};
    auto it = entries.find(key);
    if (it == entries.end())
        it = entries.emplace(key, Entry{Render(text, size, boldStyle, alignment), 0}).first;
    it->second.idleFrames = 0;
    return it->second.texture.id ? &it->second.texture : nullptr;
}

void TextCache::EndFrame() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (++it->second.idleFrames > IdleFramesBeforeRelease) {
            gl::DeleteTextures(1, &it->second.texture.id);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
