/*
 * Turns the event system's draw list into overlay quads, keeping its order so that later items
 * cover earlier ones. An image gives at most one quad, while a text gives one for each character
 * the glyph atlas can supply. Graphics with no opacity are dropped before any texture or glyph is
 * looked up.
 */
#include "engine/render/UiOverlay.h"

#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"

namespace tollip {
namespace {

// A name containing a slash or a dot is used as a path; a bare one such as coin becomes
// sprites/coin.png. The raw pointer returned relies on the texture cache for its lifetime, so
// ForgetLoaded must not run while quads still use it.
const Texture* SpriteTexture(const std::string& sprite) {
    if (sprite.empty()) {
        return nullptr;
    }
    const bool isPath = sprite.find('/') != std::string::npos || sprite.find('.') != std::string::npos;
    std::string error;
    const TextureRef texture = Texture::Load(isPath ? sprite : "sprites/" + sprite + ".png", error);
    if (!texture) {
        // Once per sprite: a missing picture must not flood the log every frame.
        static std::unordered_set<std::string> reported;
        if (reported.insert(sprite).second) {
            Log::Warning("UI image: " + error + "; drawn as a plain rectangle");
        }
    }
    return texture.get();
}

void AppendImage(const Image& image, const Rect& rect, std::vector<OverlayQuad>& overlay) {
    OverlayQuad quad{rect.min(), rect.max(), image.color};
    quad.texture = SpriteTexture(image.sprite);
    // Both heights are divisors below, so a zero in either skips the fitting.
    if (quad.texture != nullptr && image.preserveAspect && quad.texture->height() > 0 && rect.height > 0) {
        const float textureAspect =
            static_cast<float>(quad.texture->width()) / static_cast<float>(quad.texture->height());
        const float rectAspect = rect.width / rect.height;
        // Fits the picture inside the rectangle, limited by whichever side runs out first: a 200 ×
        // 100 texture in a 100 × 100 rectangle has aspect 2 against 1, so it becomes 100 × 50,
        // centred.
        const Vec2 size = textureAspect > rectAspect ? Vec2{rect.width, rect.width / textureAspect}
                                                     : Vec2{rect.height * textureAspect, rect.height};
        quad.min = rect.center() - size * 0.5f;
        quad.max = rect.center() + size * 0.5f;
    }
    if (image.type == ImageType::kFilled) {
        // Filled from the left, as a progress bar.
        const float fill = mathf::Clamp01(image.fillAmount);
        // Position and uv shrink together, so the picture is cut off rather than squeezed. At
        // 0.25, a quad 200 pixels wide shows its left 50 pixels. This follows the aspect fit, so
        // the fraction applies to the fitted picture.
        quad.max.x = quad.min.x + (quad.max.x - quad.min.x) * fill;
        quad.uvMax.x = fill;
    }
    // Drops quads without area, such as an image filled to 0.
    if (quad.max.x > quad.min.x && quad.max.y > quad.min.y) {
        overlay.push_back(quad);
    }
}

void AppendText(const Text& text, const Rect& rect, float unitScale, std::vector<OverlayQuad>& overlay) {
    const TextLayout layout = LayoutText(text, rect, unitScale);
    GlyphAtlas& atlas = GlyphAtlas::Default();
    const FontMetrics& metrics = FontMetrics::Default();
    for (const TextLine& line : layout.lines) {
        Vec2 pen = line.baseline;
        size_t index = 0;
        while (index < line.text.size()) {
            // Moves index past the character it decodes; nothing else advances the loop.
            const char32_t codepoint = NextCodepoint(line.text, index);
            if (const std::optional<GlyphQuad> glyph = atlas.Glyph(codepoint, layout.pixelSize)) {
                OverlayQuad quad{pen + glyph->offsetMin, pen + glyph->offsetMax, text.color};
                quad.texture = atlas.texture().get();
                quad.uvMin = glyph->uvMin;
                quad.uvMax = glyph->uvMax;
                overlay.push_back(quad);
            }
            // The pen moves even when the atlas had no glyph, so the characters after it keep
            // their places.
            pen.x += metrics.Advance(codepoint, layout.pixelSize);
        }
    }
}

}  // namespace

void AppendUiOverlay(std::vector<OverlayQuad>& overlay) {
    EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        return;
    }
    // Static to reuse its storage between frames, so calls must not overlap. It is cleared first
    // because it still holds the previous call's graphic pointers.
    static std::vector<UiDrawItem> items;
    items.clear();
    events->CollectDrawList(items);
    for (const UiDrawItem& item : items) {
        if (item.graphic->color.a <= 0.0f) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            AppendImage(*image, item.screenRect, overlay);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            AppendText(*text, item.screenRect, item.unitScale, overlay);
        }
    }
}

}  // namespace tollip
