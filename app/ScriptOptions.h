#pragma once
// A script may name the conditions it was written for on its first line:
//
//   # options: --lang French --clock "2024-03-10 23:30:00"
//
// Those options replace the ones of the command line that they name, so that the script plays
// the same whoever runs it. Only the options that shape the device and the game's luck may be
// named there; where the run reads and writes its files stays with whoever runs it.

#include <string>
#include <vector>

namespace tollip::app {

struct ScriptOptionsLine {
    std::vector<std::string> arguments;  // empty when the script names none
    std::string error;                   // empty when the line is good
};

ScriptOptionsLine ReadScriptOptions(const std::string& scriptText);

}  // namespace tollip::app
