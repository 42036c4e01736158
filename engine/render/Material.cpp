/*
 * Reads material files into shared Material objects and keeps each one by name. Load looks in the
 * cache, then parses the file, lets ReadMaterial fill a new material, and caches it only if that
 * succeeds. FieldCodec goes through Load, so fields naming the same asset get the same object.
 * Colours live in a short list searched by property name, in which a name occurs once.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <unordered_map>

#include "engine/assets/ContentCache.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/FileRead.h"

namespace tollip {
namespace {

std::unordered_map<std::string, MaterialRef>& LoadedMaterials() {
    static ContentCache<MaterialRef> materials;
    return materials.entries();
}

// On an error, `where` is the value at fault, for its line.
bool ReadMaterial(const nlohmann::json& json, Material& material, const nlohmann::json*& where,
                  std::string& error) {
    if (!json.is_object()) {
        error = "expected an object";
        return false;
    }
    // Stops at the first bad value, leaving the material partly filled; Load then drops it.
    for (const auto& [key, value] : json.items()) {
        where = &value;
        Color color;
        if (key == "color" || key == "emission") {
            if (!detail::ReadColor(value, color, error)) {
                error = "'" + key + "': " + error;
                return false;
            }
            material.SetColor(key == "color" ? material_property::kColor : material_property::kEmissionColor,
                              color);
        } else if (key == "colors") {
            if (!value.is_object()) {
                error = "'colors': expected an object of named colours";
                return false;
            }
            // An entry named _Color here writes the same slot as the 'color' key, so the one read
            // later wins.
            for (const auto& [property, named] : value.items()) {
                where = &named;
                if (!detail::ReadColor(named, color, error)) {
                    error = "'colors." + property + "': " + error;
                    return false;
                }
                material.SetColor(property, color);
            }
        } else if (key == "texture") {
            // Null is accepted and means no texture, as if the key were absent.
            if (!value.is_null()) {
                if (!value.is_string()) {
                    error = "'texture': expected the path of an image";
                    return false;
                }
                TextureRef texture = Texture::Load(value.get<std::string>(), error);
                if (!texture) {
                    return false;
                }
                material.SetMainTexture(std::move(texture));
            }
        } else if (key == "textureOffset" || key == "textureScale") {
            Vec2 pair{0.0f};
            if (!detail::ReadFloats(value, &pair.x, 2, 2, error)) {
                error = "'" + key + "': " + error;
                return false;
            }
            key == "textureOffset" ? material.SetMainTextureOffset(pair) : material.SetMainTextureScale(pair);
        } else if (key == "tileSize") {
            // A negative size is refused here, since SetTileSize would quietly turn -2 into 0.
            if (!value.is_number() || value.get<float>() < 0.0f) {
                error = "'tileSize': expected metres, 0 or more";
                return false;
            }
            material.SetTileSize(value.get<float>());
        } else if (key == "unlit") {
            if (!value.is_boolean()) {
                error = "'unlit': expected true or false";
                return false;
            }
            material.SetUnlit(value.get<bool>());
        } else {
            // A misspelt key fails the load instead of being passed over.
            error = "unknown key '" + key + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

Material::Material(std::string name) : name_(std::move(name)) {
    // Without this entry a new material's main colour would read as clear, (0, 0, 0, 0).
    colors_.push_back({std::string(material_property::kColor), Color::White()});
}

std::shared_ptr<Material> Material::CopyOf(const Material& original) {
    // The copy stays out of the cache, so Load never returns it. A copy of a copy gets the suffix
    // twice.
    auto copy = std::make_shared<Material>(original);
    copy->name_ = original.name_ + " (Instance)";
    return copy;
}

Color Material::GetColor(std::string_view property) const {
    for (const NamedColor& named : colors_) {
        if (named.property == property) {
            return named.value;
        }
    }
    // A stored clear colour reads the same; HasColor tells the two apart.
    return Color::Clear();
}

void Material::SetColor(std::string_view property, const Color& color) {
    for (NamedColor& named : colors_) {
        if (named.property == property) {
            named.value = color;
            return;
        }
    }
    colors_.push_back({std::string(property), color});
}

bool Material::HasColor(std::string_view property) const {
    for (const NamedColor& named : colors_) {
        if (named.property == property) {
            return true;
        }
    }
    return false;
}

void Material::SetTextureOffset(std::string_view property, const Vec2& offset) {
    if (property == material_property::kMainTexture) {
        mainTextureOffset_ = offset;
    }
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    return property == material_property::kMainTexture ? mainTextureOffset_ : Vec2{0.0f};
}

MaterialRef Material::Load(std::string_view name, std::string& error) {
    auto& loaded = LoadedMaterials();
    const std::string key(name);
    // A hit gives out the shared object itself, with any change made to it since it was loaded.
    if (const auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    const std::string path = Assets::ResolvePath("materials/" + key + ".json");
    // With an error_code, exists reports a failed lookup as false instead of throwing.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        error = path + ": no material named '" + key + "'";
        return nullptr;
    }
    std::string content;
    if (!ReadWholeFile(path, file_kind::kContent, content, error)) {
        return nullptr;
    }
    LoadError failure;
    const auto document = JsonDocument::Parse(path, std::move(content), failure);
    if (!document) {
        error = failure.ToString();
        return nullptr;
    }
    const nlohmann::json& json = document->root();
    auto material = std::make_shared<Material>(key);
    std::string reason;
    // Starts at the root so that a failure before the first key, such as a file holding a list,
    // still has a line to report.
    const nlohmann::json* where = &json;
    if (!ReadMaterial(json, *material, where, reason)) {
        error = path + ":" + std::to_string(document->LineOf(*where)) + ": " + reason;
        return nullptr;
    }
    // Reached only on success, so a name that failed is looked up on disk again at the next call.
    loaded[key] = material;
    return material;
}

void Material::ForgetLoaded() {
    // Holders of a loaded material keep it alive, but a later Load makes a new object, which no
    // longer compares equal to theirs.
    LoadedMaterials().clear();
}

bool FieldCodec<MaterialRef>::Read(const nlohmann::json& value, MaterialRef& out, LoadContext&,
                                   std::string& error) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) {
        error = "expected the name of a material, found " + detail::DescribeJson(value);
        return false;
    }
    // A failed load leaves out null, whereas a value of the wrong type above leaves it as it was.
    out = Material::Load(value.get<std::string>(), error);
    return out != nullptr;
}

}  // namespace tollip
