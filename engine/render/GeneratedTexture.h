#pragma once
// Surfaces of the toy factory drawn in code when they are first loaded, so no picture of them is
// stored: a material names one as "generated/<pattern>" where it would name an image file.
//
// Every pattern is 128 × 128 and the same on every run; all but the mural (a picture, stretched
// once over its panel) tile seamlessly, their noise wrapping at the edges. Most carry their own colours
// (concrete greys with a blue cast, wood, cardboard); the pale ones ("plastic", "paint", "fabric") are meant
// to be tinted by the material's colour.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace tollip {

inline constexpr std::string_view kGeneratedTexturePrefix = "generated/";
inline constexpr int kGeneratedTextureSize = 128;

// True for a path of the form "generated/<anything>".
bool IsGeneratedTexturePath(std::string_view path);

// The pattern a path names; an empty bitmap and the reason, listing the known patterns, when
// there is no such pattern.
Bitmap GenerateTexture(std::string_view path, std::string& error);

// The names after "generated/", in a fixed order.
const std::vector<std::string>& GeneratedTexturePatterns();

}  // namespace tollip
