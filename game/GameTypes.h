#pragma once
// The one place where the game's types are registered, the engine's first. Every program that
// loads game content (the game, the content checker, tests, benchmarks) calls it once at start;
// calling it again does nothing. Adding a behaviour adds one line to its folder's <Folder>Types.cpp.

namespace tollip::game {

void RegisterGameTypes();

}  // namespace tollip::game
