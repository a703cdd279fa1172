/*
 * Sends a small synthetic picture through the PNG encoder and decoder, in memory and on disk, and
 * requires the same bytes back. Refused input must yield an empty result and exactly one logged
 * error. The damaged cases start from a good encoding and change it in place, so one parameterised
 * test serves them. The log capture begins after the setup, so the count of one belongs to the
 * call under test.
 */
#include "platform/image/Png.h"

#include "platform/log/Log.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <png.h>
#include <string_view>
#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Smooth in every channel, alpha included, so that transparency must survive too.
Engine::Image Gradient(int w, int h) {
    Engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.Pixel(x, y);
            // The product is an int and is narrowed after the division, so it cannot wrap: at w =
            // 97 the last column gives 96 * 255 / 97 = 252.
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = 200;
            p[3] = static_cast<std::uint8_t>((x + y) * 255 / (w + h));
        }
    return image;
}

// Where the body of the first chunk of this type starts in an encoded file.
std::size_t ChunkBody(const Bytes& file, std::string_view type) {
    const auto at = std::search(file.begin(), file.end(), type.begin(), type.end());
    EXPECT_NE(at, file.end()) << type;
    // A chunk is stored as length, type, body and CRC, so the body begins right after the four
    // type letters and the type itself sits at body - 4.
    return static_cast<std::size_t>(at - file.begin()) + type.size();
}

TEST(Png, EncodedImagesDecodeToTheSamePixels) {
    const Engine::Image image = Gradient(97, 61);
    const Bytes file = Engine::EncodePng(image);
    // The raw pixels take 97 * 61 * 4 = 23668 bytes, so the file must stay below 5917.
    EXPECT_LT(file.size(), image.rgba.size() / 4) << "a smooth gradient is stored compressed";
    const auto back = Engine::DecodePng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 97);
    EXPECT_EQ(back->height, 61);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST(Png, WritesAndReadsFiles) {
    Testing::TempFolder folder;
    const auto path = folder / "shot.png";
    ASSERT_TRUE(Engine::WritePng(path, Gradient(16, 9)));
    const auto back = Engine::ReadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 16);
    EXPECT_EQ(back->rgba, Gradient(16, 9).rgba);
}

TEST(Png, FilesWithoutAlphaReadAsOpaque) {
    const std::uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = 2;
    header.height = 2;
    header.format = PNG_FORMAT_RGB;
    // size goes in as the buffer's capacity and comes back as the bytes written; the resize below
    // then drops the unused tail.
    Bytes file(512);
    png_alloc_size_t size = file.size();
    ASSERT_NE(png_image_write_to_memory(&header, file.data(), &size, 0, rgb, 0, nullptr), 0)
        << header.message;
    file.resize(size);

    const auto image = Engine::DecodePng(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba,
              (Bytes{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255}));
}

struct Damage {
    std::string name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*apply)(Bytes& file);
};

class DamagedPng : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPng, IsRefusedWithOneError) {
    Bytes file = Engine::EncodePng(Gradient(32, 32));
    GetParam().apply(file);
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::DecodePng(file));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot read PNG from memory: ")) << log.Errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Png, DamagedPng,
    ::testing::Values(
        Damage{"CutInsideTheImageData", [](Bytes& f) { f.resize(ChunkBody(f, "IDAT") + 20); }},
        Damage{"FlippedImageByte", [](Bytes& f) { f[ChunkBody(f, "IDAT") + 20] ^= 0xFF; }},
        Damage{"OnlyTheSignature", [](Bytes& f) { f.resize(8); }},
        Damage{"NotAPng",
               [](Bytes& f) {
                   // Nine bytes, one more than a PNG signature, so the content is what gets
                   // refused here and not a short length.
                   f.assign({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
               }},
        Damage{"Empty", [](Bytes& f) { f.clear(); }},
        // A valid header that asks for 40000 x 40000 pixels: refused before they are allocated.
        Damage{"GiantHeader",
               [](Bytes& f) {
                   // IHDR begins with width and height, four big-endian bytes each, and 0x9c40 is
                   // 40000. The literal holds zero bytes, hence the explicit count of 4.
                   const std::size_t body = ChunkBody(f, "IHDR");
                   for (std::size_t side : {body, body + 4})
                       std::copy_n("\0\0\x9c\x40", 4, &f[side]);
                   // The CRC covers the type and the 13 body bytes, 17 in all. Without a fresh one
                   // the file would be refused for its checksum and the size would go untested.
                   const auto crc = crc32(0, &f[body - 4], 17);
                   for (int i = 0; i < 4; ++i)
                       f[body + 13 + static_cast<std::size_t>(i)] =
                           static_cast<std::uint8_t>(crc >> (24 - 8 * i));
               }}),
    Testing::CaseName());

TEST(Png, TruncatedAndMissingFilesAreRefusedWithOneError) {
    Testing::TempFolder folder;
    const auto cut = folder / "cut.png";
    ASSERT_TRUE(Engine::WritePng(cut, Gradient(64, 64)));
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    for (const auto& path : {cut, folder / "missing.png"}) {
        // A new capture for each path, so the second count does not include the first error.
        Engine::LogCapture log;
        EXPECT_FALSE(Engine::ReadPng(path));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Contains("cannot read PNG " + path.string() + ": ")) << log.Errors()[0];
    }
}

TEST(Png, ImagesThatCannotBeWrittenFailWithOneErrorAndNoFile) {
    Testing::TempFolder folder;
    Engine::Image shortBuffer = Gradient(4, 4);
    // A 4 x 4 image needs 64 bytes; ten remain while width and height still say 4.
    shortBuffer.rgba.resize(10);
    const struct {
        std::filesystem::path path;
        Engine::Image image;
        std::string_view reason;
    } cases[] = {
        {folder / "missing-dir" / "shot.png", Gradient(2, 2), "No such file or directory"},
        {folder / "empty.png", Engine::Image{}, "the image is empty"},
        {folder / "short.png", shortBuffer, "the pixel buffer does not match the image size"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(Engine::WritePng(c.path, c.image));
        EXPECT_FALSE(std::filesystem::exists(c.path));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0],
                  "cannot write PNG " + c.path.string() + ": " + std::string(c.reason));
    }
    Engine::LogCapture log;
    // Encoding to memory has no path to name, so failure shows as an empty result and a message
    // that says "to memory".
    EXPECT_TRUE(Engine::EncodePng(shortBuffer).empty());
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "cannot write PNG to memory: the pixel buffer does not match the image size"});
}

} // namespace
