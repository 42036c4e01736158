#pragma once
// Texture: an image the renderer samples. Textures are shared assets loaded from the content
// folder by path ("sprites/icon.png"), or drawn in code ("generated/concrete", see
// GeneratedTexture.h); a backend uploads one the first time it draws it and
// keys its copy by the texture's id, which no other texture of the run shares.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/meta/FieldCodec.h"
#include "engine/render/Bitmap.h"

namespace tollip {

class Texture {
  public:
    Texture(std::string name, Bitmap image);
    // A picture of a known size whose pixels are drawn by `draw` when something first reads them.
    Texture(std::string name, int width, int height, std::function<Bitmap()> draw);

    const std::string& name() const { return name_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Bitmap& image() const;
    uint64_t id() const { return id_; }
    // Bumped by every change of the pixels, so a backend knows to upload them again.
    uint64_t version() const { return version_; }
    // Changes a rectangle of pixels (a glyph atlas growing); `pixels` is width × height × 4.
    void Write(int x, int y, int width, int height, const uint8_t* pixels);
    // Makes the image larger, keeping its pixels at the top left and clearing the rest (a glyph
    // atlas that filled up); a smaller size is ignored.
    void Resize(int width, int height);

    // Loaded once per path; null with the reason naming the file when it cannot be read.
    static std::shared_ptr<Texture> Load(std::string_view path, std::string& error);
    static void ForgetLoaded();
    // One white pixel, for untextured drawing.
    static const std::shared_ptr<Texture>& White();

  private:
    std::string name_;
    mutable Bitmap image_;
    mutable std::function<Bitmap()> draw_;  // until the pixels are first read
    uint64_t id_ = 0;
    uint64_t version_ = 0;
};

using TextureRef = std::shared_ptr<Texture>;

// Authored as a path under the content folder, or null.
template <>
struct FieldCodec<TextureRef> {
    static std::string TypeName() { return "texture"; }
    static bool Read(const nlohmann::json& value, TextureRef& out, LoadContext&, std::string& error);
};

}  // namespace tollip
