/*
 * Forks a child that keeps writing numbered items and reports each finished one through a pipe,
 * then kills it abruptly once enough reports have arrived. The result tells how far the writer had
 * provably got.
 */
#include "tests/support/KilledWriter.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tollip::testing {

KilledWriter KillWriterAfter(int acknowledgementsBeforeKill, int32_t first,
                             const std::function<bool(int32_t)>& write) {
    KilledWriter result;
    result.lastAcknowledged = first - 1;
    int acks[2];
    if (pipe(acks) != 0) {
        return result;
    }
    const pid_t child = fork();
    if (child < 0) {
        return result;
    }
    if (child == 0) {
        close(acks[0]);
        for (int32_t i = first;; ++i) {
            if (!write(i) || ::write(acks[1], &i, sizeof(i)) != static_cast<ssize_t>(sizeof(i))) {
                _exit(3);
            }
        }
    }
    // The parent must drop its own write end, or the reads below would never see the end of the
    // pipe once the child is gone.
    close(acks[1]);
    int32_t received = 0;
    while (result.acknowledged < acknowledgementsBeforeKill &&
           read(acks[0], &received, sizeof(received)) == sizeof(received)) {
        result.lastAcknowledged = received;
        ++result.acknowledged;
    }
    kill(child, SIGKILL);
    // The child may have finished more writes before the signal landed; draining the pipe counts
    // those too.
    while (read(acks[0], &received, sizeof(received)) == sizeof(received)) {
        result.lastAcknowledged = received;
        ++result.acknowledged;
    }
    close(acks[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // False if the child left by itself through _exit(3) after a failed write.
    result.killed = WIFSIGNALED(status);
    return result;
}

}  // namespace tollip::testing
