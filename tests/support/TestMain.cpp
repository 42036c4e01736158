#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through sinks; keep standard error for test output.
    tollip::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
