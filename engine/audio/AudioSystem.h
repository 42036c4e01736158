#pragma once
// The audio module's share of the frame: at the end of each frame the null device moves
// playback on by the frame's unscaled time, and the mixer holds still while the application is
// in the background.

#include "engine/core/WorldSystem.h"

namespace tollip {

class AudioSystem final : public WorldSystem {
  public:
    void OnRender() override;
};

}  // namespace tollip
