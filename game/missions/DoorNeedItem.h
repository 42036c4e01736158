#pragma once
// The item gate lives with its family in ItemGates.h; this name stays for the callers that
// include it by the class's own name.
#include "game/missions/ItemGates.h"
