#pragma once
// The one place where the engine's types, world systems and hooks are registered. A program calls
// it (through RegisterGameTypes, for the game) before it loads any scene; calling it again does
// nothing.

namespace tollip {

void RegisterEngineTypes();

}  // namespace tollip
