#pragma once
// The built-in demo: a small lit room with a crate, a goal to walk to, and a HUD with a button,
// a counter and a joystick. It exercises the renderer, audio, the UI, input and the preference
// store without the game's content, and is what `tollip --demo` plays.

#include <string>

namespace tollip::app {

// Builds the demo into the current world's active scene.
void BuildDemoScene();

// The demo's script: content/demo/demo.script, or the built-in copy when the content has none.
std::string DemoScript(const std::string& contentDirectory);

}  // namespace tollip::app
