/*
 * Builds textures, changes their pixels and shares them by path. Load looks in one process-wide
 * map first, then reads a file or sets up a picture that is drawn later, and stores what it made.
 * Pixels of a drawn picture come into being in image(), which Write and Resize therefore call
 * before they touch the buffer. Both raise the version after a change, while the id stays fixed
 * from construction.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "engine/assets/ContentCache.h"
#include "engine/render/GeneratedTexture.h"

namespace tollip {
namespace {

// The map holds shared references, so a loaded texture stays alive until ForgetLoaded even when
// nobody else uses it.
std::unordered_map<std::string, TextureRef>& LoadedTextures() {
    static ContentCache<TextureRef> textures;
    return textures.entries();
}

uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Texture::Texture(std::string name, Bitmap image)
    : name_(std::move(name)), image_(std::move(image)), id_(NextTextureId()) {}

// The bitmap starts with a size and no pixels, so width() and height() answer without drawing.
Texture::Texture(std::string name, int width, int height, std::function<Bitmap()> draw)
    : name_(std::move(name)), image_{width, height, {}}, draw_(std::move(draw)), id_(NextTextureId()) {}

// The first call replaces the whole bitmap, size included, so `draw` must return the size promised
// to the constructor.
const Bitmap& Texture::image() const {
    if (draw_) {
        image_ = draw_();
        draw_ = nullptr;
    }
    return image_;
}

// Clips pixel by pixel: with x = -1 and width 3, column 0 is skipped and columns 1 and 2 land at 0
// and 1. The source offset still counts the full width.
void Texture::Write(int x, int y, int width, int height, const uint8_t* pixels) {
    image();
    for (int row = 0; row < height; ++row) {
        if (y + row < 0 || y + row >= image_.height) {
            continue;
        }
        for (int column = 0; column < width; ++column) {
            if (x + column < 0 || x + column >= image_.width) {
                continue;
            }
            const size_t to =
                (static_cast<size_t>(y + row) * image_.width + static_cast<size_t>(x + column)) * 4;
            const size_t from = (static_cast<size_t>(row) * width + static_cast<size_t>(column)) * 4;
            std::copy_n(pixels + from, 4, image_.rgba.begin() + static_cast<ptrdiff_t>(to));
        }
    }
    ++version_;
}

void Texture::Resize(int width, int height) {
    image();
    if (width < image_.width || height < image_.height) {
        return;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    const size_t oldRow = static_cast<size_t>(image_.width) * 4;
    for (int row = 0; row < image_.height; ++row) {
        // Rows move one at a time because their length changes: growing from 2 to 4 pixels wide
        // shifts row 1 from byte 8 to byte 16.
        std::copy_n(image_.rgba.begin() + static_cast<ptrdiff_t>(row * oldRow), oldRow,
                    rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(row) * width * 4));
    }
    image_ = Bitmap{width, height, std::move(rgba)};
    ++version_;
}

TextureRef Texture::Load(std::string_view path, std::string& error) {
    auto& loaded = LoadedTextures();
    const std::string key(path);
    if (const auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    TextureRef texture;
    if (IsGeneratedTexturePath(key)) {
        // Drawn when a renderer first needs the pixels: the level names dozens of patterns, and
        // drawing them was a third of the first load; a headless run never needs them.
        const std::vector<std::string>& known = GeneratedTexturePatterns();
        // The name is checked now because drawing happens later, when no caller is left to receive
        // the error.
        if (std::find(known.begin(), known.end(), key.substr(kGeneratedTexturePrefix.size())) ==
            known.end()) {
            GenerateTexture(key, error);  // names the patterns there are
            return nullptr;
        }
        texture = std::make_shared<Texture>(key, kGeneratedTextureSize, kGeneratedTextureSize, [key] {
            std::string ignored;
            return GenerateTexture(key, ignored);
        });
    } else {
        Bitmap image = Bitmap::ReadFile(Assets::ResolvePath(key), error);
        if (image.empty()) {
            return nullptr;
        }
        texture = std::make_shared<Texture>(key, std::move(image));
    }
    // Reached on success only, so a failed path is tried again by the next Load.
    loaded[key] = texture;
    return texture;
}

// Textures held elsewhere live on; loading their path again gives a new object with a new id.
void Texture::ForgetLoaded() {
    LoadedTextures().clear();
}

const TextureRef& Texture::White() {
    static const TextureRef white = std::make_shared<Texture>("white", Bitmap{1, 1, {255, 255, 255, 255}});
    return white;
}

bool FieldCodec<TextureRef>::Read(const nlohmann::json& value, TextureRef& out, LoadContext&,
                                  std::string& error) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) {
        error = "expected the path of an image, found " + detail::DescribeJson(value);
        return false;
    }
    out = Texture::Load(value.get<std::string>(), error);
    return out != nullptr;
}

}  // namespace tollip
