/*
 * Turns the UI's draw list into flat textured quads. For each visible graphic it picks the image
 * or the text route; images split further into icons, rounded rectangles and plain or sprite
 * rectangles. Quads are appended in list order, so later graphics come after earlier ones. They
 * carry raw texture pointers, whose owners are the texture cache, the glyph atlases and a static
 * disc, so the textures must stay alive until the quads have been used.
 */
#include "engine/render/UiOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFonts.h"

namespace tollip {
namespace {

// Keyed by the whole message, so the same picture failing for a different reason is reported
// again.
void ReportOnce(const std::string& what) {
    // A missing picture must not flood the log every frame.
    static std::unordered_set<std::string> reported;
    if (reported.insert(what).second) {
        Log::Warning(what);
    }
}

// A name with a slash or a dot is taken as a path; a bare one such as "coin" becomes
// "sprites/coin.png". Null means an untextured quad, either because no sprite is set or because
// loading failed.
const Texture* SpriteTexture(const std::string& sprite) {
    if (sprite.empty()) {
        return nullptr;
    }
    const bool isPath = sprite.find('/') != std::string::npos || sprite.find('.') != std::string::npos;
    std::string error;
    const TextureRef texture = Texture::Load(isPath ? sprite : "sprites/" + sprite + ".png", error);
    if (!texture) {
        ReportOnce("UI image: " + error + "; drawn as a plain rectangle");
    }
    // The local reference ends here, but the cache inside Texture::Load holds another, which keeps
    // the pointer valid until ForgetLoaded.
    return texture.get();
}

// A white disc with soft edges; its four quarters make the corners of a rounded rectangle, and its
// middle row and column stretch into the sides.
const Texture* RoundedCornerTexture() {
    static const TextureRef texture = [] {
        constexpr int kSize = 64;
        constexpr float kRadius = kSize / 2.0f;
        Bitmap disc{kSize, kSize, std::vector<uint8_t>(static_cast<size_t>(kSize) * kSize * 4, 255)};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - kRadius;
                const float dy = static_cast<float>(y) + 0.5f - kRadius;
                // Measured from the pixel's centre, alpha falls from 1 to 0 over one pixel around
                // the radius: at distance 31.5 it is 1, at 32 it is 0.5, at 32.5 it is 0. Only
                // alpha is written, so the colour stays white and takes the image's tint.
                const float coverage = mathf::Clamp01(kRadius - std::sqrt(dx * dx + dy * dy) + 0.5f);
                disc.rgba[(static_cast<size_t>(y) * kSize + x) * 4 + 3] =
                    static_cast<uint8_t>(coverage * 255.0f);
            }
        }
        return std::make_shared<Texture>("rounded corner", std::move(disc));
    }();
    return texture.get();
}

// Cuts the rectangle into a 3 by 3 grid: corners of size r, with sides and middle stretched
// between them. The radius is held to half the shorter side so that opposite corners cannot
// overlap. A 100 by 20 rectangle with radius 16 gets r = 10, which leaves the middle row without
// height, so six quads are added instead of nine.
void AppendRounded(const Image& image, const Rect& rect, float radius, std::vector<OverlayQuad>& overlay) {
    const float r = std::min({radius, rect.width * 0.5f, rect.height * 0.5f});
    const float xs[] = {rect.x, rect.x + r, rect.x + rect.width - r, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + r, rect.y + rect.height - r, rect.y + rect.height};
    // The repeated 0.5 makes the middle cells sample the disc's centre line, where stretching does
    // not distort the curve.
    const float us[] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            OverlayQuad quad{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, image.color};
            quad.texture = RoundedCornerTexture();
            // uv rows run from the top.
            quad.uvMin = {us[column], 1.0f - us[row + 1]};
            // Row 0 takes v from 0.5 to 1, row 1 stays at 0.5 and row 2 takes 0 to 0.5.
            quad.uvMax = {us[column + 1], 1.0f - us[row]};
            overlay.push_back(quad);
        }
    }
}

void AppendIcon(const Image& image, std::string_view name, const Rect& rect,
                std::vector<OverlayQuad>& overlay) {
    const std::optional<char32_t> codepoint = ui_fonts::IconCodepoint(name);
    if (!codepoint) {
        ReportOnce("UI image: the icon font has no icon '" + std::string(name) + "'; nothing is drawn");
        return;
    }
    GlyphAtlas& atlas = GlyphAtlas::Icons();
    // The shorter side sets the glyph size, so a 40 by 24 rectangle asks for a 24 pixel icon.
    const std::optional<GlyphQuad> glyph = atlas.Glyph(*codepoint, std::min(rect.width, rect.height));
    if (!glyph) {
        return;
    }
    // Centred on the rectangle by the glyph's own box, so icons of any design sit in the middle.
    const Vec2 size = glyph->offsetMax - glyph->offsetMin;
    OverlayQuad quad{rect.center() - size * 0.5f, rect.center() + size * 0.5f, image.color};
    quad.texture = atlas.texture().get();
    quad.uvMin = glyph->uvMin;
    quad.uvMax = glyph->uvMax;
    overlay.push_back(quad);
}

// The order of the tests matters: an icon name wins over everything, and rounding applies only
// without a sprite. A filled image skips rounding, since its right edge has to be cut at the fill
// amount.
void AppendImage(const Image& image, const Rect& rect, float unitScale, std::vector<OverlayQuad>& overlay) {
    if (const std::string_view icon = ui_fonts::IconName(image.sprite); !icon.empty()) {
        AppendIcon(image, icon, rect, overlay);
        return;
    }
    if (image.sprite.empty() && image.cornerRadius > 0.0f && image.type != ImageType::kFilled) {
        AppendRounded(image, rect, image.cornerRadius * unitScale, overlay);
        return;
    }
    OverlayQuad quad{rect.min(), rect.max(), image.color};
    quad.texture = SpriteTexture(image.sprite);
    // Fits the picture inside the rectangle and centres it. A 200 by 100 texture in a 100 by 100
    // rectangle has aspect 2 against 1, so the width limits it and it becomes 100 by 50. The
    // height checks keep both divisions away from zero.
    if (quad.texture != nullptr && image.preserveAspect && quad.texture->height() > 0 && rect.height > 0) {
        const float textureAspect =
            static_cast<float>(quad.texture->width()) / static_cast<float>(quad.texture->height());
        const float rectAspect = rect.width / rect.height;
        const Vec2 size = textureAspect > rectAspect ? Vec2{rect.width, rect.width / textureAspect}
                                                     : Vec2{rect.height * textureAspect, rect.height};
        quad.min = rect.center() - size * 0.5f;
        quad.max = rect.center() + size * 0.5f;
    }
    if (image.type == ImageType::kFilled) {
        // Filled from the left, as a progress bar.
        const float fill = mathf::Clamp01(image.fillAmount);
        // The edge and the texture coordinate shrink together, so the picture is cut off rather
        // than squeezed: a fill of 0.25 on a 200 wide quad leaves 50 with uvMax.x at 0.25. This
        // follows the aspect fit, so the fraction is of the fitted picture.
        quad.max.x = quad.min.x + (quad.max.x - quad.min.x) * fill;
        quad.uvMax.x = fill;
    }
    // A fill of zero or an empty rectangle adds no quad.
    if (quad.max.x > quad.min.x && quad.max.y > quad.min.y) {
        overlay.push_back(quad);
    }
}

// Layout, glyphs and advances must share one font style and one pixel size, or the letters would
// drift from the widths the lines were laid out with.
void AppendText(const Text& text, const Rect& rect, float unitScale, std::vector<OverlayQuad>& overlay) {
    const TextLayout layout = LayoutText(text, rect, unitScale);
    GlyphAtlas& atlas = text.fontStyle == FontStyle::kBold ? GlyphAtlas::Bold() : GlyphAtlas::Default();
    const FontMetrics& metrics = FontMetrics::Of(text.fontStyle);
    for (const TextLine& line : layout.lines) {
        Vec2 pen = line.baseline;
        size_t index = 0;
        while (index < line.text.size()) {
            // Moves `index` past the character it decodes, which may take several bytes; this is
            // what ends the loop.
            const char32_t codepoint = NextCodepoint(line.text, index);
            if (const std::optional<GlyphQuad> glyph = atlas.Glyph(codepoint, layout.pixelSize)) {
                OverlayQuad quad{pen + glyph->offsetMin, pen + glyph->offsetMax, text.color};
                quad.texture = atlas.texture().get();
                quad.uvMin = glyph->uvMin;
                quad.uvMax = glyph->uvMax;
                overlay.push_back(quad);
            }
            // Outside the glyph test, so a character without a glyph still takes up its width.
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
    // Kept between calls to reuse its memory, so it must be emptied before each collection.
    static std::vector<UiDrawItem> items;
    items.clear();
    events->CollectDrawList(items);
    for (const UiDrawItem& item : items) {
        if (item.graphic->color.a <= 0.0f) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            AppendImage(*image, item.screenRect, item.unitScale, overlay);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            AppendText(*text, item.screenRect, item.unitScale, overlay);
        }
    }
}

}  // namespace tollip
