#pragma once
// Colour marks: every colour the puzzles ask for also carries a shape, so that a player who does
// not tell the colours apart can still match them. The marks show only while the preference
// "settings_colour_marks" is 1 (off by default); a mark follows the setting as it changes.
//
//   red    a circle          gold   a bar across      purple  two bars upright
//   green  a square          pink   a cross           white   two bars across
//   blue   a bar upright     any other colour (a grey, black): no mark
//
// A colour is given the mark of the nearest of the colours the puzzles use (the rooms' palette
// below and the brighter ones of the memory and boss panels), so a tinted or faded copy keeps its
// mark. The same shapes are drawn on the panel's buttons and slots (two
// UI rectangles) and on the pictures and clues in the rooms (two thin boxes).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace tollip::game {

enum class MarkShape { kNone, kCircle, kSquare, kBarUp, kBarAcross, kCross, kBarsUp, kBarsAcross };

// The puzzles' colours, which the panels, the materials of the rooms and the codes share.
namespace PuzzleColors {
inline constexpr Color red{0.85098f, 0.32549f, 0.30980f, 1.0f};    // #D9534F
inline constexpr Color green{0.49804f, 0.74902f, 0.49804f, 1.0f};  // #7FBF7F
inline constexpr Color blue{0.35686f, 0.75294f, 0.87059f, 1.0f};   // #5BC0DE
inline constexpr Color gold{0.94118f, 0.67843f, 0.30588f, 1.0f};   // #F0AD4E
inline constexpr Color pink{0.89804f, 0.56078f, 0.72157f, 1.0f};   // #E58FB8
}  // namespace PuzzleColors

inline constexpr std::string_view kColourMarksKey = "settings_colour_marks";

bool ColourMarksOn();
// The mark of the puzzle colour nearest to `color` (alpha ignored); kNone when none is near.
MarkShape MarkFor(const Color& color);

// Draws a mark with two parts, each a UI image (sized in the mark's own rectangle) or a box
// (scaled in the mark's own space). Show sets the colour to mark; a mark on a thing that never
// changes colour (a swatch, a clue) names that thing's renderer as `source` instead. Update
// follows the setting.
class ColourMark : public Behaviour {
  public:
    Ref<GameObject> partA;
    Ref<GameObject> partB;
    Ref<MeshRenderer> source;  // may be empty

    void Awake() override;
    void Update() override;

    // Marks `color`, drawn at `alpha` (a faint hint stays faint).
    void Show(const Color& color, float alpha = 1.0f);
    // No mark, as on an empty slot.
    void Clear();

    MarkShape shape() const { return shape_; }
    // What a player sees: kNone while the setting is off.
    MarkShape shown() const { return drawn_ ? shape_ : MarkShape::kNone; }

  private:
    void Draw();

    MarkShape shape_ = MarkShape::kNone;
    float alpha_ = 1.0f;
    bool drawn_ = false;
};

}  // namespace tollip::game
