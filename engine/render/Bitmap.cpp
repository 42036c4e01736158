// stb_image and stb_image_write are implemented in this one translation unit of the engine.

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <cstring>

#include "engine/core/FileRead.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Decode checks at compile time that this equals Bitmap::kMaximumSide, so the two change together;
// it must be defined before stb_image.h is included to take effect.
#define STBI_MAX_DIMENSIONS 4096
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tollip {
namespace {

// stb_image sizes its buffer for a chunk from the length the chunk claims before it reads it: an
// 80-byte file claiming a 2 GiB chunk costs 2 GiB. Every chunk must lie within the file.
bool PngChunksFit(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        return false;
    }
    size_t offset = sizeof kSignature;
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum, so 12 bytes besides the
    // data. After the signature, a first chunk of 13 data bytes moves the offset from 8 to 33.
    while (offset + 12 <= bytes.size()) {
        const uint8_t* p = bytes.data() + offset;
        const size_t length = size_t{p[0]} << 24 | size_t{p[1]} << 16 | size_t{p[2]} << 8 | size_t{p[3]};
        // The loop condition keeps this subtraction from going below zero; adding the claimed
        // length to the offset instead could wrap where size_t has 32 bits.
        if (length > bytes.size() - offset - 12) {
            return false;
        }
        if (std::memcmp(p + 4, "IEND", 4) == 0) {
            return true;
        }
        offset += 12 + length;
    }
    // Running out of bytes before an IEND chunk counts as damage, so a file cut short is refused
    // here.
    return false;
}

}  // namespace

Bitmap Bitmap::ReadFile(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, file_kind::kImage, bytes, error)) {
        return {};
    }
    std::string reason;
    Bitmap image = Decode(bytes, reason);
    if (image.empty()) {
        // Decode knows no file name, so the path is put in front of its reason here; an error from
        // ReadWholeFile is passed on as it stands.
        error = path + ": " + reason;
    }
    return image;
}

Bitmap Bitmap::Decode(const std::vector<uint8_t>& bytes, std::string& error) {
    static_assert(kMaximumSide == STBI_MAX_DIMENSIONS);
    // stb_image takes the length as an int, so the cast below needs this limit.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "too large to be a picture";
        return {};
    }
    if (!PngChunksFit(bytes)) {
        error = "not a PNG picture, or a damaged one";
        return {};
    }
    Bitmap image;
    int channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds; channels only receives the
    // file's own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width,
                                            &image.height, &channels, 4);
    if (pixels == nullptr) {
        error = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "not a PNG picture";
        return {};
    }
    // Widening before the multiplication keeps the size out of int arithmetic. The pixels are
    // copied because stb_image owns its buffer, which is freed next.
    image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

bool Bitmap::WritePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = path + ": nothing to write (no frame was rendered)";
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace tollip
