#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tollip::game::RegisterGameTypes();
    // Tests read log lines through sinks; keep standard error for test output.
    tollip::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
