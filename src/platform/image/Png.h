#pragma once

#include "platform/image/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// PNG files of 8-bit RGBA images, through libpng. Every failure logs one error with
// libpng's reason and answers empty bytes, nothing or false.
std::vector<std::uint8_t> EncodePng(const Image& image);
// Reads any standard PNG (every colour type, bit depth and interlacing) as 8-bit RGBA;
// files without alpha come out opaque.
std::optional<Image> DecodePng(std::span<const std::uint8_t> file);

// A file that cannot be written completely is removed rather than left half written.
bool WritePng(const std::filesystem::path& path, const Image& image);
std::optional<Image> ReadPng(const std::filesystem::path& path);

} // namespace Engine
