#include "platform/image/Png.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/image/Zlib.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
enum Filter : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> body) {
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutU32(out, Crc32(std::span(out).subspan(start)));
}

std::uint8_t PaethPredictor(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// The prediction each filter subtracts: from the left (a), above (b) and above-left (c) bytes.
std::uint8_t Predict(Filter f, int a, int b, int c) {
    switch (f) {
    case None: return 0;
    case Sub: return static_cast<std::uint8_t>(a);
    case Up: return static_cast<std::uint8_t>(b);
    case Average: return static_cast<std::uint8_t>((a + b) / 2);
    case Paeth: return PaethPredictor(a, b, c);
    }
    return 0;
}

void FilterRow(Filter f, const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, int bpp, std::uint8_t* out) {
    for (std::size_t i = 0; i < bytes; ++i) {
        const int a = i >= static_cast<std::size_t>(bpp) ? row[i - static_cast<std::size_t>(bpp)] : 0;
        const int b = above ? above[i] : 0;
        const int c = above && i >= static_cast<std::size_t>(bpp) ? above[i - static_cast<std::size_t>(bpp)] : 0;
        out[i] = static_cast<std::uint8_t>(row[i] - Predict(f, a, b, c));
    }
}

// Each row takes the filter whose output looks smallest, the usual rule of thumb.
std::vector<std::uint8_t> FilteredRows(const Image& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * static_cast<std::size_t>(image.height));
    std::vector<std::uint8_t> trial(stride), best(stride);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.Pixel(0, y);
        const std::uint8_t* above = y > 0 ? image.Pixel(0, y - 1) : nullptr;
        long bestScore = -1;
        Filter bestFilter = None;
        for (Filter f : {None, Sub, Up, Paeth}) {
            FilterRow(f, row, above, stride, 4, trial.data());
            long score = 0;
            for (std::uint8_t v : trial) score += v < 128 ? v : 256 - v;
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = f;
                best.swap(trial);
            }
        }
        out.push_back(bestFilter);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

bool Unfilter(std::vector<std::uint8_t>& raw, int width, int height, int bpp, std::vector<std::uint8_t>& pixels) {
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp);
    if (raw.size() != (stride + 1) * static_cast<std::size_t>(height)) return false;
    pixels.resize(stride * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = &raw[static_cast<std::size_t>(y) * (stride + 1)];
        if (in[0] > Paeth) return false;
        const auto f = static_cast<Filter>(in[0]);
        std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * stride];
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= static_cast<std::size_t>(bpp) ? row[i - static_cast<std::size_t>(bpp)] : 0;
            const int b = above ? above[i] : 0;
            const int c = above && i >= static_cast<std::size_t>(bpp) ? above[i - static_cast<std::size_t>(bpp)] : 0;
            row[i] = static_cast<std::uint8_t>(in[1 + i] + Predict(f, a, b, c));
        }
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> out(Signature.begin(), Signature.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, standard filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", ZlibCompress(FilteredRows(image)));
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> file) {
    if (file.size() < Signature.size() || !std::equal(Signature.begin(), Signature.end(), file.begin())) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    std::vector<std::uint8_t> compressed;
    for (std::size_t p = Signature.size(); p + 12 <= file.size();) {
        const std::uint32_t length = GetU32(&file[p]);
        if (length > file.size() - p - 12) return std::nullopt;
        const auto typeAndBody = file.subspan(p + 4, length + 4);
        if (Crc32(typeAndBody) != GetU32(&file[p + 8 + length])) return std::nullopt;
        const std::string type(typeAndBody.begin(), typeAndBody.begin() + 4);
        const std::uint8_t* body = &file[p + 8];
        if (type == "IHDR" && length == 13) {
            width = static_cast<int>(GetU32(body));
            height = static_cast<int>(GetU32(body + 4));
            if (body[8] != 8 || body[12] != 0 || (body[9] != 6 && body[9] != 2)) return std::nullopt;
            channels = body[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), body, body + length);
        } else if (type == "IEND") {
            break;
        }
        p += 12 + length;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || !channels) return std::nullopt;
    auto raw = ZlibDecompress(compressed);
    std::vector<std::uint8_t> pixels;
    if (!raw || !Unfilter(*raw, width, height, channels, pixels)) return std::nullopt;
    Image image(width, height);
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height); i < n; ++i) {
        for (int k = 0; k < 3; ++k) image.rgba[i * 4 + static_cast<std::size_t>(k)] = pixels[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(k)];
        image.rgba[i * 4 + 3] = channels == 4 ? pixels[i * 4 + 3] : 255;
    }
    return image;
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
    if (image.Empty()) {
        Log::Error("cannot write an empty image to " + path.string());
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Log::Error("cannot write " + path.string());
        return false;
    }
    return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot open " + path.string());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = DecodePng(bytes);
    if (!image) Log::Error("not a PNG this game can read: " + path.string());
    return image;
}

} // namespace Engine
