#pragma once
// Scripts made of other scripts: `include FILE [from LABEL] [to LABEL]` plays FILE's lines in its
// place, all of them or only those after `label FROM` and before `label TO`. FILE is a path from
// the including script's folder. A long run (the whole level) is written as parts this way, and a
// part can play a mission the way that mission's own script does, without a copy of its lines.

#include <filesystem>

#include "app/Script.h"

namespace tollip::app {

// How deep includes may nest: deeper is a cycle in all but name.
inline constexpr int kMaximumIncludeDepth = 8;

// Replaces every include line of `script`, parsed from `scriptPath`, by the lines it names, read
// and parsed in turn. False when one cannot be: `script` then names the file, line and fault.
// Lines taken from another file carry that file's path in `ScriptCommand::file`.
bool ExpandIncludes(ParsedScript& script, const std::filesystem::path& scriptPath);

}  // namespace tollip::app
