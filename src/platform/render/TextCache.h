#pragma once

#include "platform/render/Gl.h"
#include "platform/ui/UiText.h"

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Labels rendered by SDL_ttf into textures, one per string, size and style, kept
// while they are drawn. The game's font is Comfortaa (Debian's fonts-comfortaa);
// DejaVu Sans stands in, with a warning, when it is missing.
class TextCache {
public:
    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;
    };

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool Available() const { return regular || bold; }
    // Null when the text cannot be drawn (no font, nothing to show).
    const Texture* Get(const std::string& text, int pixelSize, bool boldStyle,
                       TextAnchor alignment);
    // Frees the textures no frame has used for a while.
    void EndFrame();
    std::size_t Count() const { return entries.size(); }

private:
    using Key = std::tuple<std::string, int, bool, int>;
    struct Entry {
        Texture texture;
        int idleFrames = 0;
    };
    Texture Render(const std::string& text, int pixelSize, bool boldStyle, TextAnchor alignment);

    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    std::map<Key, Entry> entries;
};

} // namespace Engine
