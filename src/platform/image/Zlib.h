#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// The checksums of PNG chunks and zlib streams.
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> data);

// A zlib stream of one deflate block with the fixed Huffman codes and a small
// LZ77 matcher: a fraction of the size of stored blocks for screenshots, in a page of code.
std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data);
// Reads streams of stored and fixed-code blocks (what ZlibCompress writes) and checks
// the Adler sum; answers nothing for anything else or a damaged stream.
std::optional<std::vector<std::uint8_t>> ZlibDecompress(std::span<const std::uint8_t> stream);

} // namespace Engine
