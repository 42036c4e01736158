#pragma once
// Whether the UI can draw every translation and every icon: a text with a character the text font lacks would
// show a box (or nothing) to players of that language, so the content check reports it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"

namespace tollip {

class Font;

// One error per translated text of the localisation table `csv` (named `file` in the errors) that
// has a character `font` does not draw, naming the line, the term, the language and the
// character. A table that cannot be read is one error; an empty font fails with the package to install.
std::vector<LoadError> FindUndrawableTranslations(std::string_view csv, const std::string& file,
                                                  const Font& font);

// One error per "icon:<name>" sprite in the content file `text` (named `file` in the errors) whose
// name the icon font does not have: the picture would be missing wherever it shows.
std::vector<LoadError> FindUnknownIcons(std::string_view text, const std::string& file);

}  // namespace tollip
