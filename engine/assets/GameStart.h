#pragma once
// Starting the game on the content folder: the build list, then scene 0.

#include <string>

namespace tollip {

class World;

// Gives the world the content folder's scenes (unless it has a scene source already) and loads
// build index 0. False, with the loader's message, when the build list or that scene is broken;
// the caller then reports it and stops instead of running an empty or half-built game.
bool StartGame(World& world, std::string& error);

}  // namespace tollip
