#include "engine/render/Texture.h"

#include <atomic>
#include <unordered_map>

#include "engine/platform/ContentDirectory.h"

namespace tollip {
namespace {

std::unordered_map<std::string, TextureRef>& LoadedTextures() {
    static std::unordered_map<std::string, TextureRef> textures;
    return textures;
}

uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), image_(std::move(image)), id_(NextTextureId()) {}

TextureRef Texture::Load(std::string_view path, std::string& error) {
    auto& loaded = LoadedTextures();
    const std::string key(path);
    if (const auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    Image image = Image::ReadFile(ContentDirectory::Resolve(key), error);
    if (image.empty()) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(key, std::move(image));
    loaded[key] = texture;
    return texture;
}

void Texture::ForgetLoaded() {
    LoadedTextures().clear();
}

const TextureRef& Texture::White() {
    static const TextureRef white = std::make_shared<Texture>("white", Image{1, 1, {255, 255, 255, 255}});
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
