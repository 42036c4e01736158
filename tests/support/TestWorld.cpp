#include "tests/support/TestWorld.h"

#include "engine/core/Random.h"

namespace tollip::testing {

TestWorld::TestWorld() {
    Random::InitState(12345);
    world_ = std::make_unique<World>();
    sinkId_ = Log::AddSink([this](const LogLine& line) { logLines_.push_back(line); });
    world_->CreateEmptyScene("Test");
}

TestWorld::~TestWorld() {
    world_.reset();
    Log::RemoveSink(sinkId_);
}

bool TestWorld::HasLog(const std::string& text) const {
    for (const LogLine& line : logLines_) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace tollip::testing
