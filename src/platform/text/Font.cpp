/*
 * Turns UTF-8 text into a white image whose alpha holds the glyphs' coverage. Text is decoded and
 * split into lines, each line is measured, and then each is drawn at its own baseline and offset.
 * Measuring and drawing go through the same `Walk`, so both see the same pen positions and
 * kerning. Sizes are limited to `MaxImageSide`, and drawing clips whatever falls outside the
 * image.
 */
#include "platform/text/Font.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb/stb_truetype.h>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
// Fonts are a few hundred kilobytes; anything far larger is not one.
constexpr std::uintmax_t MaxFontBytes = 32u * 1024u * 1024u;
// A label larger than this is cut off rather than allocated.
constexpr int MaxImageSide = 8192;

// The length of the UTF-8 sequence a lead byte starts, or 0 when it starts none.
int SequenceLength(unsigned char lead) {
    // 80..BF only continue a sequence, C0 and C1 could only start overlong forms, and leads above
    // F4 would pass U+10FFFF, so all of these give 0.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::vector<std::u32string> SplitLines(std::string_view text) {
    // Starts with one line, so an empty text has one empty line and "a\n" has two. Height counts
    // in the same way.
    std::vector<std::u32string> lines(1);
    for (const char32_t c : DecodeUtf8(text)) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

} // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(Replacement);
            // Only one byte is skipped, so the bytes after a bad lead are tried again: E2 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            wellFormed = wellFormed && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (!wellFormed || overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

struct Font::Face {
    // stb_truetype keeps a pointer into these bytes, so they must live, unchanged, as long as
    // `info`.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};

    struct Metrics {
        float scale;
        int ascent;   // pixels above the baseline, rounded up
        int height;   // ascent and descent, rounded up
        int lineSkip; // from one baseline to the next, rounded up
    };

    // The font's descent is normally negative, so subtracting it adds the part below the baseline.
    // With an em of 2048 units, ascent 1900, descent -500 and gap 100, size 16 gives a scale of
    // 1/128, an ascent of 15, a height of 19 and a line skip of 20.
    Metrics MetricsAt(int pixelSize) const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
        return {scale, static_cast<int>(std::ceil(static_cast<float>(ascent) * scale)),
                static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * scale)),
                static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * scale))};
    }

    // Walks the glyphs of one line: visit(glyph, penX) for each, answering the pen's end.
    template <class Visit>
    float Walk(const std::u32string& line, float scale, Visit&& visit) const {
        float pen = 0;
        int previous = 0;
        for (const char32_t c : line) {
            const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
            // Glyph 0 stands for a missing character, so neither the first glyph nor one after a
            // missing character is kerned.
            if (previous)
                pen +=
                    scale * static_cast<float>(stbtt_GetGlyphKernAdvance(&info, previous, glyph));
            visit(glyph, pen);
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
            pen += scale * static_cast<float>(advance);
            previous = glyph;
        }
        // The pen stays fractional throughout; rounding at each glyph would let the error grow
        // along the line.
        return pen;
    }

    // A glyph's bitmap can reach past its advance, as slanted letters do, so the width is the
    // larger of the pen's end and the rightmost pixel. Empty bitmaps, such as a space, count only
    // by their advance.
    int LineWidth(const std::u32string& line, float scale) const {
        float right = 0;
        const float pen = Walk(line, scale, [&](int glyph, float x) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scale, scale, x - std::floor(x), 0, &x0,
                                            &y0, &x1, &y1);
            if (x1 > x0) right = std::max(right, std::floor(x) + static_cast<float>(x1));
        });
        return static_cast<int>(std::ceil(std::max(pen, right)));
    }

    // The pen is split into a whole pixel and a fraction: 10.25 places the glyph from pixel 10 and
    // rasterises it shifted by 0.25. `y0` counts downwards from the baseline, so with a baseline
    // of 15 and `y0` of -12 the bitmap starts in row 3.
    void DrawLine(const std::u32string& line, float scale, int left, int baseline,
                  Image& image) const {
        std::vector<unsigned char> coverage;
        Walk(line, scale, [&](int glyph, float x) {
            const float shift = x - std::floor(x);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scale, scale, shift, 0, &x0, &y0, &x1,
                                            &y1);
            const int w = x1 - x0, h = y1 - y0;
            if (w <= 0 || h <= 0) return;
            coverage.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            stbtt_MakeGlyphBitmapSubpixel(&info, coverage.data(), w, h, w, scale, scale, shift, 0,
                                          glyph);
            const int originX = left + static_cast<int>(std::floor(x)) + x0;
            const int originY = baseline + y0;
            for (int row = 0; row < h; ++row) {
                const int y = originY + row;
                if (y < 0 || y >= image.height) continue;
                for (int col = 0; col < w; ++col) {
                    const int px = originX + col;
                    // A glyph may start left of the pen or belong to a line wider than the image,
                    // so pixels outside are skipped.
                    if (px < 0 || px >= image.width) continue;
                    std::uint8_t& alpha = image.Pixel(px, y)[3];
                    // Boxes of neighbouring glyphs can overlap; taking the maximum keeps an empty
                    // corner of one from erasing the other.
                    alpha = std::max(alpha, coverage[static_cast<std::size_t>(row * w + col)]);
                }
            }
        });
    }
};

Font::Font(std::unique_ptr<Face> f) : face(std::move(f)) {}
// Defined here because `Face` is complete only in this file.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size is checked before reading, so an oversized file never gets loaded into memory.
    if (error || size == 0 || size > MaxFontBytes) {
        Log::Error("cannot read the font " + file.string() +
                   (error ? ": " + error.message() : ": not a font file"));
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    std::ifstream in(file, std::ios::binary);
    face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (face->bytes.size() != size || offset < 0 ||
        !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        Log::Error("the font " + file.string() + " is damaged or not TrueType");
        return nullptr;
    }
    // The constructor is private, which make_unique cannot reach. Moving the pointer leaves the
    // Face where it is, so `info` stays valid.
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

int Font::Width(std::string_view text, int pixelSize) const {
    const Face::Metrics m = face->MetricsAt(std::max(pixelSize, 1));
    int width = 0;
    for (const std::u32string& line : SplitLines(text))
        width = std::max(width, face->LineWidth(line, m.scale));
    return std::min(width, MaxImageSide);
}

int Font::Height(std::string_view text, int pixelSize) const {
    const Face::Metrics m = face->MetricsAt(std::max(pixelSize, 1));
    // The byte of "\n" never occurs inside a longer UTF-8 sequence, so counting bytes finds the
    // same lines as decoding does.
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    // The last line adds its height, not a whole skip: three lines with skip 20 and height 19 take
    // 59 pixels. The product is formed in long long because many lines could overflow an int.
    return static_cast<int>(std::min<long long>(
        static_cast<long long>(lines - 1) * m.lineSkip + m.height, MaxImageSide));
}

Image Font::Render(std::string_view text, int pixelSize, TextAlign align) const {
    const int size = std::max(pixelSize, 1);
    const Face::Metrics m = face->MetricsAt(size);
    const std::vector<std::u32string> lines = SplitLines(text);
    std::vector<int> widths;
    int width = 0;
    for (const std::u32string& line : lines) {
        widths.push_back(face->LineWidth(line, m.scale));
        width = std::max(width, widths.back());
    }
    const int height = Height(text, size);
    // `height` comes already limited, so reaching the limit is the only sign of a cut; `width` is
    // still the full one.
    if (width > MaxImageSide || height >= MaxImageSide)
        Log::Warning("a text of " + std::to_string(lines.size()) +
                     " lines is larger than a texture may be and is cut off");
    width = std::min(width, MaxImageSide);
    if (width <= 0) return {};
    Image image(width, height);
    // Colour is white even where no glyph falls, so blending between neighbouring pixels does not
    // darken the edges.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int baseline = static_cast<int>(i) * m.lineSkip + m.ascent;
        // Later lines would start below the image too, so the loop can end.
        if (baseline - m.ascent >= height) break;
        // Negative for a line wider than the limit: 8200 pixels in 8192 give -8, so centring
        // starts at -4 and both ends are clipped.
        const int slack = width - widths[i];
        const int left = align == TextAlign::Leading    ? 0
                         : align == TextAlign::Trailing ? slack
                                                        : slack / 2;
        face->DrawLine(lines[i], m.scale, left, baseline, image);
    }
    return image;
}

} // namespace Engine
