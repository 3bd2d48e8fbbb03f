/*
 * Walks a PNG chunk by chunk, or a JPEG segment by segment, and gives the declared size only if
 * the walk reaches the end marker. The first bytes choose the walker. Checksums and compressed
 * data are not examined, so a decoder can still fail on an image that passes here. Each length is
 * compared with the bytes left before the position moves past it, which keeps the position within
 * the data.
 */
#include "engine/graphics/ImageProbe.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngChunkOverhead = 12;  // length, type, CRC
// PNG limits lengths and sizes to 31 bits, so an accepted width or height also fits an int.
constexpr std::uint32_t kPngMaxLength = 0x7FFFFFFF;
constexpr std::size_t kNotFound = std::numeric_limits<std::size_t>::max();

// The caller must have checked that four bytes are there. Each byte is widened before its shift,
// so a high first byte never lands in a sign bit; 00 00 01 00 gives 256.
std::uint32_t bigEndian32(Bytes bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

std::uint16_t bigEndian16(Bytes bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

// The array of 5 is four letters and the closing NUL; only the letters are compared.
bool hasChunkType(Bytes bytes, std::size_t at, const char (&type)[5]) {
    return std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

Error truncated(const char* format) { return Error{std::string("truncated ") + format + " data"}; }

Result<ImageHeader> probePng(Bytes bytes) {
    ImageHeader header{ImageFormat::Png, 0, 0};
    std::size_t at = kPngSignature.size();
    for (bool first = true;; first = false) {
        // `at` is never past the end, so this subtraction cannot wrap.
        if (bytes.size() - at < kPngChunkOverhead) return truncated("PNG");
        const std::uint32_t length = bigEndian32(bytes, at);
        if (length > kPngMaxLength) return Error{"corrupt PNG chunk length"};
        // Subtracting from what is left, not adding to `at`, keeps a huge length from overflowing
        // the sum.
        if (bytes.size() - at - kPngChunkOverhead < length) return truncated("PNG");
        const std::size_t type = at + 4;
        if (first) {
            // The exact length of 13, already known to be present, is what makes the width and
            // height reads below stay in bounds.
            if (!hasChunkType(bytes, type, "IHDR") || length != 13) return Error{"PNG without an IHDR header"};
            const std::uint32_t width = bigEndian32(bytes, type + 4);
            const std::uint32_t height = bigEndian32(bytes, type + 8);
            if (width == 0 || height == 0 || width > kPngMaxLength || height > kPngMaxLength) {
                return Error{"PNG declares an invalid size"};
            }
            header.width = static_cast<int>(width);
            header.height = static_cast<int>(height);
        }
        if (hasChunkType(bytes, type, "IEND")) return header;
        // With the 13-byte IHDR, `at` goes from 8 to 8 + 12 + 13 = 33, the start of the next
        // chunk.
        at += kPngChunkOverhead + length;
    }
}

// SOF0..SOF15 carry the frame size; C4 (DHT), C8 (reserved) and CC (DAC) share the range.
bool isJpegFrameMarker(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// These markers have no length field after them, so the walk must not try to read one.
bool isJpegStandaloneMarker(std::uint8_t code) { return code == 0x01 || (code >= 0xD0 && code <= 0xD7); }

// Entropy-coded data runs until the first 0xFF that is neither a stuffed zero,
// a restart marker nor a fill byte. Returns where that marker starts.
std::size_t skipJpegEntropyData(Bytes bytes, std::size_t at) {
    for (std::size_t i = at; i + 1 < bytes.size(); ++i) {
        if (bytes[i] != 0xFF) continue;
        const std::uint8_t next = bytes[i + 1];
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
            // Steps over both bytes of the pair. On a fill byte only one is passed: in FF FF D9
            // the second FF is looked at next and its position returned.
            ++i;
        } else if (next != 0xFF) {
            return i;
        }
    }
    return kNotFound;
}

Result<ImageHeader> probeJpeg(Bytes bytes) {
    ImageHeader header{ImageFormat::Jpeg, 0, 0};
    bool sawFrame = false;
    std::size_t at = 2;  // after SOI
    while (true) {
        if (at >= bytes.size()) return truncated("JPEG");
        if (bytes[at] != 0xFF) return Error{"corrupt JPEG marker"};
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;
        if (at >= bytes.size()) return truncated("JPEG");
        // Fill bytes are used up by now, so this is the marker's code and `at` moves to what
        // follows it.
        const std::uint8_t code = bytes[at++];
        if (code == 0xD9) {
            if (!sawFrame) return Error{"JPEG without a frame header"};
            return header;
        }
        if (isJpegStandaloneMarker(code)) continue;
        if (code == 0x00 || code == 0xD8) return Error{"corrupt JPEG marker"};
        if (bytes.size() - at < 2) return truncated("JPEG");
        // The length counts its own two bytes, so 2 is the smallest valid value and adding it to
        // `at` lands on the next marker.
        const std::size_t length = bigEndian16(bytes, at);
        if (length < 2) return Error{"corrupt JPEG segment length"};
        if (bytes.size() - at < length) return truncated("JPEG");
        // The first frame header decides the size; later ones are stepped over like other
        // segments.
        if (isJpegFrameMarker(code) && !sawFrame) {
            // Eight bytes are the length (2), precision (1), height (2), width (2) and component
            // count (1), so the reads at offsets 3 and 5 stay inside the segment.
            if (length < 8) return Error{"corrupt JPEG frame header"};
            header.height = bigEndian16(bytes, at + 3);
            header.width = bigEndian16(bytes, at + 5);
            if (header.width == 0 || header.height == 0) return Error{"JPEG declares an invalid size"};
            sawFrame = true;
        }
        at += length;
        // Scan data has no length of its own, so the next marker has to be searched for. A
        // progressive file comes through here once for each scan.
        if (code == 0xDA) {
            if (!sawFrame) return Error{"JPEG scan before its frame header"};
            at = skipJpegEntropyData(bytes, at);
            if (at == kNotFound) return truncated("JPEG");
        }
    }
}

bool startsWith(Bytes bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

Result<ImageHeader> probeImage(Bytes bytes) {
    // The third byte already belongs to the marker after SOI; it guarantees probeJpeg a byte to
    // read at offset 2.
    static constexpr std::array<std::uint8_t, 3> kJpegStart{0xFF, 0xD8, 0xFF};
    if (bytes.empty()) return Error{"no image data"};
    if (startsWith(bytes, kPngSignature)) return probePng(bytes);
    if (startsWith(bytes, kJpegStart)) return probeJpeg(bytes);
    return Error{"not a PNG or JPEG image"};
}

}  // namespace engine
