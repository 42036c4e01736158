#pragma once
// Bitmaps in memory (8-bit RGBA, first row at the top) and their files: PNG read and written.
// Other formats are refused: the game ships PNG only, and stb's other readers are less robust
// against damaged files.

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
    // The picture a PNG file's bytes hold; null with the reason when they hold none.
    static Bitmap Decode(const std::vector<uint8_t>& bytes, std::string& error);

    // Wider or taller pictures are refused before their pixels are allocated.
    static constexpr int kMaximumSide = 4096;
    bool WritePng(const std::string& path, std::string& error) const;
};

}  // namespace tollip
