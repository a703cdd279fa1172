#pragma once

#include "platform/render/Gl.h"
#include "platform/text/Font.h"
#include "platform/ui/UiText.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Engine {

// Labels rasterised by the engine's Font into textures, one per string, size and style,
// kept while they are drawn. The game's font is Comfortaa (Debian's fonts-comfortaa,
// packed at the same path into the browser build); DejaVu Sans stands in, with a
// warning, when it is missing.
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
    Texture Render(const std::string& text, int pixelSize, bool boldStyle, TextAlign alignment);

    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    std::map<Key, Entry> entries;
};

} // namespace Engine
