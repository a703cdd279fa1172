#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/image/Image.h"

namespace Engine {

// PNG files of 8-bit RGBA images, written with our own small deflate (see Zlib.h).
std::vector<std::uint8_t> EncodePng(const Image& image);
// Reads 8-bit RGB or RGBA files without interlacing, compressed as EncodePng does.
std::optional<Image> DecodePng(std::span<const std::uint8_t> file);

// Logged errors and false / nothing when the file cannot be written or read.
bool WritePng(const std::filesystem::path& path, const Image& image);
std::optional<Image> ReadPng(const std::filesystem::path& path);

} // namespace Engine
