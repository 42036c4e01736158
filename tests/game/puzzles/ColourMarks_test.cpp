/*
 * Checks the mapping from a colour to the shape that stands for it, first against a table of
 * expected marks and then within groups of colours used together. The table covers exact colours,
 * near shades and colours that must have no mark. The groups then make sure that no two colours
 * side by side could be confused by shape.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/ColourMarks.h"

namespace tollip::game {
namespace {

TEST(ColourMarksTest, EveryColourAPuzzleAsksForHasItsOwnMarkAndOthersNone) {
    struct Case {
        const char* name;
        Color color;
        MarkShape mark;
    };
    // Hex names are given as channels divided by 255: #125CFF is 18/255 = 0.0706, 92/255 = 0.3608
    // and 1. Several shades share one mark, so the match is by kind of colour, not by exact value.
    // Alpha plays no part: the hint's red at 0.3 still gets its circle.
    const std::vector<Case> cases = {
        {"the rooms' red", PuzzleColors::red, MarkShape::kCircle},
        {"the memory panel's red", {1, 0, 0, 1}, MarkShape::kCircle},
        {"the rooms' green", PuzzleColors::green, MarkShape::kSquare},
        {"the rooms' blue", PuzzleColors::blue, MarkShape::kBarUp},
        {"the boss panel's blue", {0, 0, 1, 1}, MarkShape::kBarUp},
        {"the memory panel's blue #125CFF", {0.0706f, 0.3608f, 1, 1}, MarkShape::kBarUp},
        {"the rooms' gold", PuzzleColors::gold, MarkShape::kBarAcross},
        {"the rooms' pink", PuzzleColors::pink, MarkShape::kCross},
        {"hot pink #FF69B4", {1, 0.4118f, 0.7059f, 1}, MarkShape::kCross},
        {"purple #9B21E2", {0.6078f, 0.1294f, 0.8863f, 1}, MarkShape::kBarsUp},
        {"white", Color::White(), MarkShape::kBarsAcross},
        {"a faint hint keeps its mark", {0.85098f, 0.32549f, 0.30980f, 0.3f}, MarkShape::kCircle},
        {"a slightly faded red", {0.8f, 0.3f, 0.3f, 1}, MarkShape::kCircle},
        {"a grey", {0.5f, 0.5f, 0.5f, 1}, MarkShape::kNone},
        {"black", Color::Black(), MarkShape::kNone},
        {"the solved portraits' pale gold", {1, 0.9137f, 0.6588f, 1}, MarkShape::kNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkFor(c.color), c.mark) << c.name;
    }
    // No two colours of one panel share a mark.
    const std::vector<std::vector<Color>> panels = {
        {PuzzleColors::red, PuzzleColors::green, PuzzleColors::blue, PuzzleColors::gold},
        {{1, 0, 0, 1}, {0.0706f, 0.3608f, 1, 1}, {0.6078f, 0.1294f, 0.8863f, 1}, {1, 0.4118f, 0.7059f, 1}},
        {{1, 0, 0, 1}, {0, 0, 1, 1}, Color::White(), {1, 0.4118f, 0.7059f, 1}},
    };
    for (const std::vector<Color>& panel : panels) {
        for (size_t i = 0; i < panel.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a colour with itself, so four
            // colours give six pairs. Two colours without a mark would also fail here, as both
            // give kNone.
            for (size_t j = i + 1; j < panel.size(); ++j) {
                EXPECT_NE(MarkFor(panel[i]), MarkFor(panel[j])) << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace tollip::game
