// stb_image and stb_image_write are implemented in this one translation unit of the engine.

#include "engine/render/Bitmap.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tollip {

Bitmap Bitmap::ReadFile(const std::string& path, std::string& error) {
    Bitmap image;
    int channels = 0;
    // The final 4 asks stb_image for four channels per pixel whatever the file holds, so channels,
    // the file's own count, is not used afterwards.
    stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (pixels == nullptr) {
        error = path + ": " + (stbi_failure_reason() != nullptr ? stbi_failure_reason() : "cannot be read");
        // Failure shows as a bitmap for which empty() is true; error is left untouched on success.
        return {};
    }
    // Widening width first keeps the product in size_t. The pixels are copied, so stb_image's
    // buffer must still be freed below.
    image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

bool Bitmap::WritePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = path + ": nothing to write (no frame was rendered)";
        return false;
    }
    // Rows are packed without padding, so the stride is width * 4 bytes.
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace tollip
