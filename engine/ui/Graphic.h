#pragma once
// Graphic: a UI element that draws, and may catch pointers (raycastTarget). Image draws a sprite
// (or a plain rectangle of its colour when it has none); Text draws a string. They hold what a
// renderer needs and nothing of how it draws.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

class Graphic : public Behaviour {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    void OnEnable() override;
    void OnDisable() override;
};

enum class ImageType { kSimple, kSliced, kFilled };

class Image final : public Graphic {
  public:
    // An asset name (content/sprites/<name>.png), "icon:<name>" for an icon of the UI's icon font
    // (UiFonts.h) fitted into the rectangle, or empty for a plain rectangle.
    std::string sprite;
    // Canvas units; rounds the corners of a plain rectangle (no more than half its smaller side).
    float cornerRadius = 0.0f;
    ImageType type = ImageType::kSimple;
    float fillAmount = 1.0f;  // 0..1, drawn share of a filled image
    bool preserveAspect = false;
};

// Where text sits in its rectangle.
enum class TextAnchor {
    kUpperLeft,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight,
};

enum class FontStyle { kNormal, kBold };

class Text final : public Graphic {
  public:
    Text() { color = Color{0.19607843f, 0.19607843f, 0.19607843f, 1.0f}; }

    std::string text;                  // UTF-8
    std::string font = "NotoSansCJK";  // every text is set in the UI's one family (UiFonts.h)
    int fontSize = 14;                 // canvas units
    FontStyle fontStyle = FontStyle::kNormal;
    // Shrinks the text, down to minFontSize, until it fits its rectangle (TextLayout.h).
    bool bestFit = false;
    int minFontSize = 10;
    TextAnchor alignment = TextAnchor::kUpperLeft;
    bool wrap = true;            // break lines at the rectangle's width; false lets them run over
    bool clipVertically = true;  // drop lines that do not fit the rectangle's height
    float lineSpacing = 1.0f;
};

}  // namespace tollip
