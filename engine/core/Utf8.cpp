/*
 * Walks the text once from front to back: the lead byte fixes a sequence's length and the range of
 * its second byte, and the first sequence that breaks either ends the scan.
 */
#include "engine/core/Utf8.h"

namespace tollip {
namespace {

bool Bad(size_t at, size_t* firstBadByte) {
    if (firstBadByte != nullptr) {
        *firstBadByte = at;
    }
    return false;
}

}  // namespace

bool IsValidUtf8(std::string_view text, size_t* firstBadByte) {
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            // After E0 a smaller second byte would spell a value that fits in two bytes, so E0 80
            // 80 is refused and E0 A0 80 passes.
            low = byte == 0xE0 ? 0xA0 : 0x80;
            high = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            low = byte == 0xF0 ? 0x90 : 0x80;
            high = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            return Bad(i, firstBadByte);
        }
        // Checked before the loop below, which would otherwise read past the end of a text cut off
        // in mid-sequence.
        if (i + length > text.size()) {
            return Bad(i, firstBadByte);
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return Bad(i, firstBadByte);
            }
        }
        i += length;
    }
    return true;
}

}  // namespace tollip
