#pragma once

#include "platform/image/Image.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Where the shorter lines of a text sit: at the left, in the middle, at the right.
enum class TextAlign { Leading, Centered, Trailing };

// A TrueType font read whole from its file, that lays out and rasterises the short
// labels of the interface with stb_truetype. A size is the height of the font's em
// square in pixels.
class Font {
public:
    // Null, after logging why, when the file cannot be read or holds no usable font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The UTF-8 `text`, broken into lines only at "\n", each line placed by `align` within
    // the widest one, as white pixels whose alpha is the glyphs' coverage. Lines are one
    // line spacing apart; the image is as tall as the lines and as wide as the widest.
    // Bytes that are not UTF-8 draw as the font's replacement glyph.
    Image Render(std::string_view text, int pixelSize, TextAlign align) const;
    // The size Render answers, without drawing.
    int Width(std::string_view text, int pixelSize) const;
    int Height(std::string_view text, int pixelSize) const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face;
};

// The code points of UTF-8 `text`; each byte that does not start a well-formed sequence
// becomes U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

} // namespace Engine
