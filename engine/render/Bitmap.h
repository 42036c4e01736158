#pragma once
// Bitmaps in memory (8-bit RGBA, first row at the top) and their files: PNG, JPEG and the other
// formats stb_image reads, PNG written.

#include <cstdint>
#include <string>
#include <vector>

namespace tollip {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), y counted from the top.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    // Null image with the reason naming the file when it cannot be read.
    static Bitmap ReadFile(const std::string& path, std::string& error);
    bool WritePng(const std::string& path, std::string& error) const;
};

}  // namespace tollip
