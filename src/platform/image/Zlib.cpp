/*
 * Packs bytes into a zlib stream, expands such streams again and computes two checksums.
 * ZlibCompress finds earlier positions by a hash of three bytes and turns the input into literals
 * and back-references, which reach BitWriter as fixed Huffman codes. ZlibDecompress picks a
 * routine for each block, and the blocks append to one output vector that also serves as the
 * history for back-references. Both directions share the length and distance tables, so an edit
 * there changes writer and reader alike.
 */
#include "platform/image/Zlib.h"

#include <array>

namespace Engine {
namespace {

// Entry l is the shortest match length of symbol 257 + l; the extra bits add the rest.
constexpr int LengthBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int DistanceBase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
                                  193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int DistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

constexpr int WindowSize = 32768;
constexpr int MinMatch = 3;
constexpr int MaxMatch = 258;
// Limits the earlier positions tried for one input position, so that long runs of equal bytes do
// not make the search quadratic.
constexpr int MaxChain = 48;
constexpr int HashBits = 15;

class BitWriter {
public:
    // Deflate packs bits from the least significant end of each byte.
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            if (used == 0) out.push_back(0);
            out.back() = static_cast<std::uint8_t>(out.back() | (((value >> i) & 1u) << used));
            used = (used + 1) & 7;
        }
    }
    // Huffman codes go most significant bit first.
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bits((code >> i) & 1u, 1);
    }
    std::vector<std::uint8_t> out;

private:
    // Bits filled in the last byte; 0 means the next bit opens a new byte, so ZlibCompress can
    // place the header in out first.
    int used = 0;
};

// Also writes the end mark and length symbols, 256 to 287. Symbol 65 goes out as 0x71 in 8 bits,
// 200 as 0x1C8 in 9 and 256 as seven zero bits.
void WriteLiteral(BitWriter& w, int symbol) {
    if (symbol < 144) w.Code(static_cast<std::uint32_t>(0x30 + symbol), 8);
    else if (symbol < 256) w.Code(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
    else if (symbol < 280) w.Code(static_cast<std::uint32_t>(symbol - 256), 7);
    else w.Code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
}

// Picks the largest base not above each value and sends the remainder as extra bits. Length 20
// becomes symbol 269 (base 19) with 1 in two bits; distance 100 becomes code 13 (base 97) with 3
// in five bits. A length below 3 or a distance below 1 would walk the index below zero.
void WriteMatch(BitWriter& w, int length, int distance) {
    int l = 28;
    while (LengthBase[l] > length) --l;
    WriteLiteral(w, 257 + l);
    w.Bits(static_cast<std::uint32_t>(length - LengthBase[l]), LengthExtra[l]);
    int d = 29;
    while (DistanceBase[d] > distance) --d;
    w.Code(static_cast<std::uint32_t>(d), 5);
    w.Bits(static_cast<std::uint32_t>(distance - DistanceBase[d]), DistanceExtra[d]);
}

// Reads three bytes, so callers check that many remain. A collision costs only time, because the
// matcher compares the bytes themselves.
std::uint32_t Hash3(const std::uint8_t* p) {
    return ((static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]) * 2654435761u) >>
           (32 - HashBits);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Canonical Huffman decoding table, filled from code lengths.
struct Huffman {
    std::array<int, 16> count{};
    std::vector<int> symbols;
    explicit Huffman(const std::vector<int>& lengths) {
        for (int len : lengths) ++count[static_cast<std::size_t>(len)];
        // Length 0 marks an unused symbol and must not shift the offsets of the real codes.
        count[0] = 0;
        std::array<int, 16> offset{};
        for (std::size_t len = 1; len < 16; ++len) offset[len] = offset[len - 1] + count[len - 1];
        symbols.resize(lengths.size());
        for (std::size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s]) symbols[static_cast<std::size_t>(offset[static_cast<std::size_t>(lengths[s])]++)] = static_cast<int>(s);
    }
};

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> in) : data(in) {}
    bool Bits(int count, std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (pos >= data.size()) return false;
            value |= static_cast<std::uint32_t>((data[pos] >> bit) & 1u) << i;
            if (++bit == 8) {
                bit = 0;
                ++pos;
            }
        }
        return true;
    }
    // Grows the code bit by bit; first is the lowest code of the current length and index the slot
    // of its symbol. With the fixed literals, 0x71 starts with the 7 bits 56, past the 24 codes of
    // that length; at 8 bits first is 48 and index 24, so slot 24 + 113 - 48 = 89 yields symbol
    // 65.
    bool Decode(const Huffman& h, int& symbol) {
        int code = 0, first = 0, index = 0;
        for (std::size_t len = 1; len < 16; ++len) {
            std::uint32_t b;
            if (!Bits(1, b)) return false;
            code |= static_cast<int>(b);
            const int n = h.count[len];
            if (code - n < first) {
                symbol = h.symbols[static_cast<std::size_t>(index + code - first)];
                return true;
            }
            index += n;
            first = (first + n) << 1;
            code <<= 1;
        }
        return false;
    }
    void AlignToByte() {
        if (bit) {
            bit = 0;
            ++pos;
        }
    }
    std::size_t Position() const { return pos; }
    void Skip(std::size_t bytes) { pos += bytes; }
    std::span<const std::uint8_t> data;

private:
    std::size_t pos = 0;
    int bit = 0;
};

const Huffman& FixedLiterals() {
    static const Huffman h = [] {
        std::vector<int> lengths(288);
        for (int s = 0; s < 288; ++s) lengths[static_cast<std::size_t>(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        return Huffman(lengths);
    }();
    return h;
}

const Huffman& FixedDistances() {
    static const Huffman h(std::vector<int>(30, 5));
    return h;
}

bool InflateStored(BitReader& in, std::vector<std::uint8_t>& out) {
    in.AlignToByte();
    const std::size_t p = in.Position();
    if (p + 4 > in.data.size()) return false;
    const unsigned len = in.data[p] | in.data[p + 1] << 8;
    const unsigned nlen = in.data[p + 2] | in.data[p + 3] << 8;
    // The length is followed by its complement, both little-endian; a mismatch or too few
    // remaining bytes rejects the block.
    if ((len ^ 0xFFFFu) != nlen || p + 4 + len > in.data.size()) return false;
    out.insert(out.end(), in.data.begin() + static_cast<long>(p + 4), in.data.begin() + static_cast<long>(p + 4 + len));
    in.Skip(4 + len);
    return true;
}

bool InflateFixed(BitReader& in, std::vector<std::uint8_t>& out) {
    for (;;) {
        int symbol;
        if (!in.Decode(FixedLiterals(), symbol)) return false;
        if (symbol < 256) {
            out.push_back(static_cast<std::uint8_t>(symbol));
            continue;
        }
        if (symbol == 256) return true;
        const int l = symbol - 257;
        // Symbols 286 and 287 have fixed codes but no entry in the length tables.
        if (l >= 29) return false;
        std::uint32_t extra;
        if (!in.Bits(LengthExtra[l], extra)) return false;
        const std::size_t length = static_cast<std::size_t>(LengthBase[l]) + extra;
        int d;
        if (!in.Decode(FixedDistances(), d) || d >= 30 || !in.Bits(DistanceExtra[d], extra)) return false;
        const std::size_t distance = static_cast<std::size_t>(DistanceBase[d]) + extra;
        if (distance > out.size()) return false;
        // Copies byte by byte because a match may overlap its own output: distance 1 with length 5
        // repeats the last byte five times.
        for (std::size_t i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
    }
}

} // namespace

// The inversions on entry and exit cancel between calls, so passing an earlier result as crc
// continues it over the next piece of data.
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::uint8_t byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at each byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data) {
    BitWriter w;
    // Read as one big-endian number, 0x7801 is 30721 = 31 * 991, which passes the header check in
    // ZlibDecompress.
    w.out = {0x78, 0x01};
    w.Bits(1, 1); // the last block
    w.Bits(1, 2); // fixed Huffman codes
    // head holds the latest position for each hash, and previous links a position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<int> head(1u << HashBits, -1);
    std::vector<int> previous(data.size(), -1);
    const int n = static_cast<int>(data.size());
    auto insert = [&](int at) {
        if (at + MinMatch > n) return;
        const std::uint32_t h = Hash3(&data[static_cast<std::size_t>(at)]);
        previous[static_cast<std::size_t>(at)] = head[h];
        head[h] = at;
    };
    for (int i = 0; i < n;) {
        int bestLength = 0, bestDistance = 0;
        if (i + MinMatch <= n) {
            int candidate = head[Hash3(&data[static_cast<std::size_t>(i)])];
            const int limit = std::min(MaxMatch, n - i);
            // Candidates run from nearest to farthest, so the first one outside the window ends
            // the search, and an equally long match farther back does not replace a nearer one.
            for (int chain = 0; candidate >= 0 && i - candidate <= WindowSize && chain < MaxChain; ++chain) {
                int length = 0;
                while (length < limit && data[static_cast<std::size_t>(candidate + length)] == data[static_cast<std::size_t>(i + length)]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = i - candidate;
                    if (length == limit) break;
                }
                candidate = previous[static_cast<std::size_t>(candidate)];
            }
        }
        if (bestLength >= MinMatch) {
            WriteMatch(w, bestLength, bestDistance);
            // Positions inside the match are indexed too, so later matches can start there.
            for (int k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            WriteLiteral(w, data[static_cast<std::size_t>(i)]);
            insert(i);
            ++i;
        }
    }
    WriteLiteral(w, 256);
    std::vector<std::uint8_t> out = std::move(w.out);
    // The trailer sums the uncompressed input, not the packed bytes.
    PutBigEndian(out, Adler32(data));
    return out;
}

std::optional<std::vector<std::uint8_t>> ZlibDecompress(std::span<const std::uint8_t> stream) {
    // Six bytes are the two of the header plus the four of the checksum. The remaining tests
    // refuse methods other than deflate, a header not divisible by 31 and streams that need a
    // preset dictionary.
    if (stream.size() < 6 || (stream[0] & 0x0F) != 8 || ((stream[0] << 8) | stream[1]) % 31 != 0 || (stream[1] & 0x20))
        return std::nullopt;
    BitReader in(stream.subspan(2, stream.size() - 6));
    std::vector<std::uint8_t> out;
    for (std::uint32_t last = 0; !last;) {
        std::uint32_t type;
        if (!in.Bits(1, last) || !in.Bits(2, type)) return std::nullopt;
        // Dynamic Huffman blocks (type 2) and the reserved type 3 count as failures.
        const bool ok = type == 0 ? InflateStored(in, out) : type == 1 ? InflateFixed(in, out) : false;
        if (!ok) return std::nullopt;
    }
    const std::uint8_t* tail = &stream[stream.size() - 4];
    const std::uint32_t expected = static_cast<std::uint32_t>(tail[0]) << 24 | static_cast<std::uint32_t>(tail[1]) << 16 |
                                   static_cast<std::uint32_t>(tail[2]) << 8 | tail[3];
    if (Adler32(out) != expected) return std::nullopt;
    return out;
}

} // namespace Engine
