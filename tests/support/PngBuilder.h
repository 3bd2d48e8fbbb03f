/*
 * `makePng` lays out the signature and the chunks in file order. Rows are joined into one raw
 * buffer, wrapped as a zlib stream and stored in a single IDAT chunk. Two checksums are involved:
 * a CRC-32 closes each chunk, and an Adler-32 closes the zlib stream inside IDAT.
 */
#pragma once
// Writes PNG files byte by byte (stored deflate blocks, real checksums), so
// tests can decode known bytes and build colour types and headers that the
// engine's own encoder never writes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using ByteVector = std::vector<std::uint8_t>;

inline std::uint32_t crc32(const ByteVector& bytes, std::size_t begin = 0) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = begin; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void appendBigEndian32(ByteVector& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length covers the data alone, while the CRC covers type and data together, hence the joined
// buffer.
inline void appendPngChunk(ByteVector& out, std::string_view type, const ByteVector& data) {
    appendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    ByteVector typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    appendBigEndian32(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) blocks.
inline ByteVector zlibStored(const ByteVector& raw) {
    ByteVector out{0x78, 0x01};
    std::size_t at = 0;
    // The loop body runs once even for empty input, because the stream needs a final block.
    do {
        // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, and
        // only the second is marked last.
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 0xFFFF);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Length goes low byte first, followed by its complement: 5 is written as 05 00 FA FF.
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, stored high byte first, unlike the block lengths. The
    // single byte 1 gives a = 2 and b = 2, so 00 02 00 02.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    appendBigEndian32(out, b << 16 | a);
    return out;
}

struct PngSpec {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint8_t bitDepth = 8;
    std::uint8_t colorType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    ByteVector palette;          // RGB triples (PLTE)
    ByteVector transparency;     // tRNS, written when not empty
    std::vector<ByteVector> rows;  // top row first, without the filter byte
};

// Nothing checks the rows against the header, so the caller must pack them to fit width, bit depth
// and colour type.
inline ByteVector makePng(const PngSpec& spec) {
    ByteVector out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ByteVector header;
    appendBigEndian32(header, spec.width);
    appendBigEndian32(header, spec.height);
    header.insert(header.end(), {spec.bitDepth, spec.colorType, 0, 0, 0});
    appendPngChunk(out, "IHDR", header);
    // PNG requires the palette before the transparency, and both before the image data.
    if (!spec.palette.empty()) appendPngChunk(out, "PLTE", spec.palette);
    if (!spec.transparency.empty()) appendPngChunk(out, "tRNS", spec.transparency);
    ByteVector raw;
    for (const ByteVector& row : spec.rows) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), row.begin(), row.end());
    }
    appendPngChunk(out, "IDAT", zlibStored(raw));
    appendPngChunk(out, "IEND", {});
    return out;
}

inline std::string asString(const ByteVector& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace testing_support
