#pragma once
// Whether the UI can draw every translation: a text with a character the text font lacks would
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

}  // namespace tollip
