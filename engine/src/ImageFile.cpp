/*
 * Finds an image's pixel size from its PNG or JPEG header without decoding pixels. Reading by name
 * loads the whole file, then the bytes are tried as PNG and after that as JPEG. The output size is
 * written only on success.
 */
#include "lm/ImageFile.h"

#include <cstdint>
#include <cstring>

#include "lm/Files.h"

namespace lm {

namespace {

// Both formats are big-endian. The uint8_t cast stops bytes of 0x80 and up from sign-extending;
// callers check the bounds.
uint32_t be32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
uint32_t be16(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 8) | uint32_t(uint8_t(b[at + 1]));
}

bool pngSize(const std::string& b, Size& out) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach through the width at 16 and the height at 20, inside the IHDR chunk that must
    // come first.
    if (b.size() < 24 || std::memcmp(b.data(), sig, 8) != 0 || b.compare(12, 4, "IHDR") != 0) return false;
    const uint32_t w = be32(b, 16), h = be32(b, 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
    out = Size{float(w), float(h)};
    return true;
}

bool jpegSize(const std::string& b, Size& out) {
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return false;
    size_t p = 2;
    while (p + 4 <= b.size()) {
        if (uint8_t(b[p]) != 0xFF) return false;
        const uint8_t marker = uint8_t(b[p + 1]);
        if (marker == 0xFF) {
            ++p;
            continue;
        }  // fill byte
        // These markers stand alone, with no length field to skip.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            p += 2;
            continue;
        }
        // The length counts its own two bytes, hence the minimum of 2.
        const uint32_t len = be16(b, p + 2);
        if (len < 2 || p + 2 + len > b.size()) return false;
        // C4, C8 and CC lie in the range but aren't frame headers, so they carry no size.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // 7 covers the length (2), precision (1), height (2) and width (2).
            if (len < 7) return false;
            const uint32_t h = be16(b, p + 5), w = be16(b, p + 7);
            if (w == 0 || h == 0) return false;
            out = Size{float(w), float(h)};
            return true;
        }
        p += 2 + len;
    }
    return false;
}

}  // namespace

bool ImageFile::sizeFromBytes(const std::string& bytes, Size& out) {
    return pngSize(bytes, out) || jpegSize(bytes, out);
}

bool ImageFile::readSize(const std::string& file, Size& out) {
    if (file.empty()) return false;
    std::string bytes;
    if (!Files::instance().readFile(file, bytes)) return false;
    return sizeFromBytes(bytes, out);
}

}  // namespace lm
