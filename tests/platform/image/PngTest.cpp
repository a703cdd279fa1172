#include <gtest/gtest.h>

#include <string_view>

#include "platform/image/Png.h"
#include "platform/image/Zlib.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "support/TempFolder.h"

namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Engine::Image Gradient(int w, int h) {
    Engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = 200;
            p[3] = 255;
        }
    return image;
}

TEST(Checksums, MatchTheStandardCheckValues) {
    EXPECT_EQ(Engine::Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Engine::Adler32(Bytes("Wikipedia")), 0x11E60398u);
}

TEST(Zlib, RoundTripsRepetitiveAndRandomData) {
    std::vector<std::uint8_t> data;
    for (int i = 0; i < 70000; ++i) data.push_back(static_cast<std::uint8_t>(i % 7 == 0 ? i : 42));
    Engine::RandomGenerator random(7);
    for (int i = 0; i < 5000; ++i) data.push_back(static_cast<std::uint8_t>(random.NextUInt()));
    const auto packed = Engine::ZlibCompress(data);
    EXPECT_LT(packed.size(), data.size() / 3);
    const auto unpacked = Engine::ZlibDecompress(packed);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, data);
    EXPECT_EQ(*Engine::ZlibDecompress(Engine::ZlibCompress({})), std::vector<std::uint8_t>{});
}

TEST(Zlib, DamagedStreamsAreRefused) {
    std::vector<std::uint8_t> packed = Engine::ZlibCompress(Bytes("cardboard cardboard cardboard"));
    std::vector<std::uint8_t> flipped = packed;
    flipped[flipped.size() / 2] ^= 0x10;
    EXPECT_FALSE(Engine::ZlibDecompress(flipped));
    EXPECT_FALSE(Engine::ZlibDecompress(std::span(packed).first(packed.size() - 3)));
    EXPECT_FALSE(Engine::ZlibDecompress({}));
}

TEST(Png, EncodedImagesDecodeToTheSamePixels) {
    const Engine::Image image = Gradient(97, 61);
    const auto file = Engine::EncodePng(image);
    EXPECT_LT(file.size(), image.rgba.size() / 4) << "filters and matches shrink a smooth gradient";
    const auto back = Engine::DecodePng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 97);
    EXPECT_EQ(back->height, 61);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST(Png, CorruptFilesAreRefusedAndMissingOnesLogged) {
    auto file = Engine::EncodePng(Gradient(8, 8));
    file[40] ^= 0xFF; // inside the image data: the chunk's checksum no longer matches
    EXPECT_FALSE(Engine::DecodePng(file));
    EXPECT_FALSE(Engine::DecodePng(Bytes("not a png")));
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::ReadPng("/nonexistent/shot.png"));
    EXPECT_TRUE(log.Contains("cannot open /nonexistent/shot.png"));
    EXPECT_FALSE(Engine::WritePng("/nonexistent/dir/shot.png", Gradient(2, 2)));
}

TEST(Png, WritesAndReadsFiles) {
    Testing::TempFolder folder;
    const auto path = folder.Path() / "shot.png";
    ASSERT_TRUE(Engine::WritePng(path, Gradient(16, 9)));
    const auto back = Engine::ReadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, Gradient(16, 9).rgba);
}

} // namespace
