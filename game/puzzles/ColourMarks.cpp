/*
 * Turns a colour into one of seven simple shapes and draws it with two objects. A colour comes in
 * through Show, or once from `source` in Awake; MarkFor picks the shape, PartsOf splits it in two,
 * and Draw passes the halves to DrawPart, which handles both UI images and boxes in a room. The
 * shape is kept while the setting is off, so Update only has to redraw when the setting changes.
 */
#include "game/puzzles/ColourMarks.h"

#include <array>
#include <utility>

#include "engine/meta/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace tollip::game {
namespace {

// Further than this (squared distance in RGB) from every puzzle colour, a colour has no mark.
constexpr float kNearEnough = 0.06f;
// Dark, so that it reads on every puzzle colour.
constexpr Color kInk{0.08f, 0.08f, 0.09f, 1.0f};
constexpr float kDepth = 0.02f;

struct Part {
    Vec2 size;  // a share of the mark's size; zero: the part is not drawn
    bool round = false;
    Vec2 offset{0.0f};  // from the mark's centre, a share of its size
};

// Sizes and offsets are shares of the mark, so one table serves both UI and rooms. On a 50 by 50
// mark, kBarsUp gives two parts 10 wide and 40 high, centred 10 left and 10 right of the middle. A
// shape of one part leaves the second at size zero, and kNone leaves both so.
std::pair<Part, Part> PartsOf(MarkShape shape) {
    switch (shape) {
        case MarkShape::kCircle:
            return {{{0.7f, 0.7f}, true}, {}};
        case MarkShape::kSquare:
            return {{{0.6f, 0.6f}}, {}};
        case MarkShape::kBarUp:
            return {{{0.22f, 0.8f}}, {}};
        case MarkShape::kBarAcross:
            return {{{0.8f, 0.22f}}, {}};
        case MarkShape::kCross:
            return {{{0.22f, 0.8f}}, {{0.8f, 0.22f}}};
        case MarkShape::kBarsUp:
            return {{{0.2f, 0.8f}, false, {-0.2f, 0.0f}}, {{0.2f, 0.8f}, false, {0.2f, 0.0f}}};
        case MarkShape::kBarsAcross:
            return {{{0.8f, 0.2f}, false, {0.0f, 0.2f}}, {{0.8f, 0.2f}, false, {0.0f, -0.2f}}};
        case MarkShape::kNone:
            break;
    }
    return {};
}

void DrawPart(GameObject* object, const Part& part, Vec2 markSize, float alpha) {
    if (object == nullptr) {
        return;
    }
    // Testing the width is enough, since PartsOf gives every drawn part a width above zero. The
    // object is also switched on again here, because an earlier shape may have hidden it: a circle
    // hides partB, a cross needs it back.
    const bool drawn = part.size.x > 0.0f;
    object->SetActive(drawn);
    if (!drawn) {
        return;
    }
    Color ink = kInk;
    ink.a = alpha;
    if (auto* rect = object->GetComponent<RectTransform>()) {
        rect->sizeDelta = part.size * markSize;
        rect->anchoredPosition = part.offset * markSize;
        if (auto* image = object->GetComponent<Image>()) {
            image->color = ink;
            // Half the side as radius makes a circle of a square image: on a 50 by 50 mark the
            // side is 35 and the radius 17.5. The other shapes write zero, since the same image
            // may have drawn a circle before.
            image->cornerRadius = part.round ? rect->sizeDelta.x * 0.5f : 0.0f;
        }
        return;
    }
    // With no rectangle, markSize plays no part: the scale is relative to the mark's own
    // transform. kDepth flattens the sphere into a disc.
    object->transform().SetLocalScale(Vec3(part.size.x, part.size.y, kDepth));
    object->transform().SetLocalPosition(Vec3(part.offset.x, part.offset.y, 0.0f));
    if (auto* renderer = object->GetComponent<MeshRenderer>()) {
        renderer->mesh = part.round ? PrimitiveType::kSphere : PrimitiveType::kCube;
        renderer->material()->SetColor(ink);
    }
}

}  // namespace

bool ColourMarksOn() {
    return PlayerPrefs::GetInt(kColourMarksKey, 0) == 1;
}

MarkShape MarkFor(const Color& color) {
    struct Entry {
        Color color;
        MarkShape shape;
    };
    static constexpr std::array<Entry, 14> kMarks{{
        {PuzzleColors::red, MarkShape::kCircle},
        {Color::Red(), MarkShape::kCircle},
        {PuzzleColors::green, MarkShape::kSquare},
        {Color::Green(), MarkShape::kSquare},
        {PuzzleColors::blue, MarkShape::kBarUp},
        {Color::Blue(), MarkShape::kBarUp},
        {{0.07059f, 0.36078f, 1.0f, 1.0f}, MarkShape::kBarUp},  // #125CFF
        {PuzzleColors::gold, MarkShape::kBarAcross},
        {Color::Yellow(), MarkShape::kBarAcross},
        {PuzzleColors::pink, MarkShape::kCross},
        {{1.0f, 0.41176f, 0.70588f, 1.0f}, MarkShape::kCross},       // #FF69B4
        {{0.60784f, 0.12941f, 0.88627f, 1.0f}, MarkShape::kBarsUp},  // #9B21E2
        {{0.55686f, 0.42353f, 0.76863f, 1.0f}, MarkShape::kBarsUp},  // #8E6CC4
        {Color::White(), MarkShape::kBarsAcross},
    }};
    MarkShape nearest = MarkShape::kNone;
    // Starting at the limit means a colour needs a distance below 0.06 to get a mark at all, and
    // on a tie the earlier entry stays. A mid grey (0.5, 0.5, 0.5) is about 0.062 from the puzzle
    // green, its nearest entry, so it gets none.
    float best = kNearEnough;
    for (const Entry& entry : kMarks) {
        const float dr = color.r - entry.color.r;
        const float dg = color.g - entry.color.g;
        const float db = color.b - entry.color.b;
        const float distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
            best = distance;
            nearest = entry.shape;
        }
    }
    return nearest;
}

void ColourMark::Awake() {
    // The source is read this once, so later changes of its colour are not followed. Without a
    // source shape_ is left alone, which keeps the colour of a Show that ran before this Awake.
    if (source && source->sharedMaterial()) {
        shape_ = MarkFor(source->sharedMaterial()->color());
    }
    Draw();
}

void ColourMark::Update() {
    // drawn_ is the setting as of the last Draw, so a change is drawn once and the following
    // frames do nothing.
    if (ColourMarksOn() != drawn_) {
        Draw();
    }
}

void ColourMark::Show(const Color& color, float alpha) {
    shape_ = MarkFor(color);
    alpha_ = alpha;
    Draw();
}

void ColourMark::Clear() {
    shape_ = MarkShape::kNone;
    Draw();
}

void ColourMark::Draw() {
    drawn_ = ColourMarksOn();
    const auto [a, b] = PartsOf(drawn_ ? shape_ : MarkShape::kNone);
    const auto* rect = gameObject().GetComponent<RectTransform>();
    const Vec2 size = rect != nullptr ? rect->sizeDelta : Vec2(1.0f);
    DrawPart(partA.get(), a, size, alpha_);
    DrawPart(partB.get(), b, size, alpha_);
}

void RegisterColourMarks() {
    TypeRegistry::Register<ColourMark>("ColourMark", [](auto& type) {
        type.Field("partA", &ColourMark::partA, kRequired);
        type.Field("partB", &ColourMark::partB);
        type.Field("source", &ColourMark::source);
    });
}

}  // namespace tollip::game
