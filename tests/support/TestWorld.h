#pragma once
// The headless test world: a fresh World with a fixed clock and seed, log lines captured, and
// helpers to step frames or seconds. Modules add their own recording backends as they grow.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tollip::testing {

class TestWorld {
  public:
    TestWorld();
    ~TestWorld();

    World& world() { return *world_; }

    // Frames of exactly 1/60 s unless told otherwise.
    void Frames(int count) { world_->StepFrames(count); }
    void Seconds(float seconds) { world_->StepSeconds(seconds); }

    const std::vector<LogLine>& logLines() const { return logLines_; }
    bool HasLog(const std::string& text) const;

  private:
    std::unique_ptr<World> world_;
    std::vector<LogLine> logLines_;
    int sinkId_ = 0;
};

}  // namespace tollip::testing
