#include "platform/image/Png.h"

#include "platform/log/Log.h"

#include <png.h>
#include <string>

namespace Engine {
namespace {

// Bigger images are refused before their pixels are allocated: a damaged header of a
// few bytes must not ask for gigabytes.
constexpr png_uint_32 MaxSide = 16384;

// One call of libpng's simplified API. libpng runs every step that can fail behind its
// own setjmp inside the library, frees what it allocated and hands the reason back in
// `message`, so no longjmp ever crosses a frame of ours. The destructor releases what a
// read that began but never finished still holds.
class PngCall {
public:
    PngCall() { image.version = PNG_IMAGE_VERSION; }
    explicit PngCall(const Image& pixels) : PngCall() {
        image.width = static_cast<png_uint_32>(pixels.width);
        image.height = static_cast<png_uint_32>(pixels.height);
        image.format = PNG_FORMAT_RGBA;
    }
    ~PngCall() { png_image_free(&image); }
    PngCall(const PngCall&) = delete;
    PngCall& operator=(const PngCall&) = delete;

    png_image image{};

    std::string Reason() const {
        return image.message[0] != '\0' ? image.message : "libpng gave no reason";
    }
    void LogWarning(const std::string& what) const {
        if ((image.warning_or_error & 3) == PNG_IMAGE_WARNING)
            Log::Warning("PNG " + what + ": " + image.message);
    }
};

// Why libpng must not be handed these pixels, or nothing when it may.
std::string Unwritable(const Image& image) {
    if (image.Empty()) return "the image is empty";
    if (static_cast<png_uint_32>(image.width) > MaxSide ||
        static_cast<png_uint_32>(image.height) > MaxSide)
        return "the image is larger than " + std::to_string(MaxSide) + " pixels on a side";
    if (image.rgba.size() !=
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return "the pixel buffer does not match the image size";
    return {};
}

void LogWriteError(const std::string& what, const std::string& reason) {
    Log::Error("cannot write PNG " + what + ": " + reason);
}

// Completes a read that png_image_begin_read_* has begun (or failed to begin).
std::optional<Image> FinishRead(PngCall& png, bool begun, const std::string& what) {
    if (begun && (png.image.width > MaxSide || png.image.height > MaxSide)) {
        Log::Error("cannot read PNG " + what + ": larger than " + std::to_string(MaxSide) +
                   " pixels on a side");
        return std::nullopt;
    }
    if (begun) {
        png.image.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
        if (png_image_finish_read(&png.image, nullptr, image.rgba.data(), 0, nullptr) != 0) {
            png.LogWarning(what);
            return image;
        }
    }
    Log::Error("cannot read PNG " + what + ": " + png.Reason());
    return std::nullopt;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    const std::string what = "to memory";
    if (const std::string problem = Unwritable(image); !problem.empty()) {
        LogWriteError(what, problem);
        return {};
    }
    PngCall png(image);
    // Room for the worst case, rows that do not compress at all, so one pass always fits.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
    std::vector<std::uint8_t> bytes(size);
    if (png_image_write_to_memory(&png.image, bytes.data(), &size, 0, image.rgba.data(), 0,
                                  nullptr) == 0) {
        LogWriteError(what, png.Reason());
        return {};
    }
    png.LogWarning(what);
    bytes.resize(size);
    return bytes;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> file) {
    PngCall png;
    const bool begun = png_image_begin_read_from_memory(&png.image, file.data(), file.size()) != 0;
    return FinishRead(png, begun, "from memory");
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
    if (const std::string problem = Unwritable(image); !problem.empty()) {
        LogWriteError(path.string(), problem);
        return false;
    }
    PngCall png(image);
    // libpng removes a file it could not write completely.
    if (png_image_write_to_file(&png.image, path.c_str(), 0, image.rgba.data(), 0, nullptr) == 0) {
        LogWriteError(path.string(), png.Reason());
        return false;
    }
    png.LogWarning(path.string());
    return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    PngCall png;
    const bool begun = png_image_begin_read_from_file(&png.image, path.c_str()) != 0;
    return FinishRead(png, begun, path.string());
}

} // namespace Engine
