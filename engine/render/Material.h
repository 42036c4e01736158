#pragma once
// Material: how a surface looks. A main colour ("_Color"), an emission colour
// ("_EmissionColor"), any other named colours, and a main texture ("_MainTex") with its offset
// and scale.
//
// Materials are shared: every renderer that names the same material asset holds the same
// object, and game rules compare materials by that identity. Reading a renderer's material
// gives the renderer its own copy first (see MeshRenderer), so recolouring it changes no other.
//
// Assets live in <content>/materials/<name>.json:
//   { "color": "#FF0000", "emission": [0, 0, 0, 1], "colors": { "_RimColor": "#FFFFFF" },
//     "texture": "sprites/stripes.png", "textureOffset": [0, 0], "textureScale": [1, 1],
//     "tileSize": 2, "unlit": false }
//
// With a tile size the texture repeats every that many metres of surface, however large the
// object is scaled (a floor of 12 m and a crate of 1 m share one material and look alike); without
// one (0) it stretches once over each face. An unlit material shows its colour as it is, whatever
// light falls on it (a veil before the camera, a painted sign that must read in the dark).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/meta/FieldCodec.h"
#include "engine/render/Texture.h"

namespace tollip {

namespace material_property {
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kEmissionColor = "_EmissionColor";
inline constexpr std::string_view kMainTexture = "_MainTex";
}  // namespace material_property

class Material {
  public:
    explicit Material(std::string name = "Material");
    // A copy, named "<name> (Instance)" as an owned copy reads in the engine's logs.
    static std::shared_ptr<Material> CopyOf(const Material& original);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color color() const { return GetColor(material_property::kColor); }
    void SetColor(const Color& color) { SetColor(material_property::kColor, color); }
    // A colour this material does not have reads as (0, 0, 0, 0).
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    bool HasColor(std::string_view property) const;
    Color emissionColor() const { return GetColor(material_property::kEmissionColor); }

    const TextureRef& mainTexture() const { return mainTexture_; }
    void SetMainTexture(TextureRef texture) { mainTexture_ = std::move(texture); }
    Vec2 mainTextureOffset() const { return mainTextureOffset_; }
    void SetMainTextureOffset(const Vec2& offset) { mainTextureOffset_ = offset; }
    Vec2 mainTextureScale() const { return mainTextureScale_; }
    void SetMainTextureScale(const Vec2& scale) { mainTextureScale_ = scale; }
    float tileSize() const { return tileSize_; }
    void SetTileSize(float metres) { tileSize_ = metres > 0.0f ? metres : 0.0f; }
    bool unlit() const { return unlit_; }
    void SetUnlit(bool unlit) { unlit_ = unlit; }
    // Only the main texture has an offset; other names are ignored and read as zero.
    void SetTextureOffset(std::string_view property, const Vec2& offset);
    Vec2 GetTextureOffset(std::string_view property) const;

    // The asset <content>/materials/<name>.json, loaded once; the same object on every call.
    // Null with the reason naming the file (and line) when it cannot be loaded.
    static std::shared_ptr<Material> Load(std::string_view name, std::string& error);
    static void ForgetLoaded();

  private:
    struct NamedColor {
        std::string property;
        Color value;
    };
    std::string name_;
    std::vector<NamedColor> colors_;
    TextureRef mainTexture_;
    Vec2 mainTextureOffset_{0.0f};
    Vec2 mainTextureScale_{1.0f};
    float tileSize_ = 0.0f;
    bool unlit_ = false;
};

using MaterialRef = std::shared_ptr<Material>;

// Authored as the material's asset name ("Red" for materials/Red.json), or null.
template <>
struct FieldCodec<MaterialRef> {
    static std::string TypeName() { return "material"; }
    static bool Read(const nlohmann::json& value, MaterialRef& out, LoadContext&, std::string& error);
};

}  // namespace tollip
