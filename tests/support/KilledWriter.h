#pragma once
// Killing a writer at a chosen moment: the child process performs numbered writes, acknowledging
// each once it has returned; the parent kills it with SIGKILL after a given number of
// acknowledgements and learns the last write that was acknowledged. What that write stored must
// survive the kill.

#include <cstdint>
#include <functional>

namespace tollip::testing {

struct KilledWriter {
    bool killed = false;           // false when the child stopped by itself (a write failed)
    int32_t lastAcknowledged = 0;  // `first` - 1 when none was
    int acknowledged = 0;
};

// Runs `write(i)` for i = first, first + 1, ... in a child process until it is killed, after
// `acknowledgementsBeforeKill` of them (those already sent when the kill lands count too).
KilledWriter KillWriterAfter(int acknowledgementsBeforeKill, int32_t first,
                             const std::function<bool(int32_t)>& write);

}  // namespace tollip::testing
