/*
 * Runs shell commands through popen, draining their output to the end before asking for the exit
 * status, and prepares fresh copies of the content for tests to damage.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "tests/support/TestWorld.h"

namespace tollip::testing {

ProgramRun RunProgram(const std::string& command, const std::filesystem::path& workingDirectory) {
    // With `&&`, a failed cd skips the command and leaves a non-zero exit code.
    const std::string line =
        (workingDirectory.empty() ? "" : "cd '" + workingDirectory.string() + "' && ") + command + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code, which gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string BuiltProgram(const std::string& name) {
    return std::string(TOLLIP_BINARY_DIR) + "/" + name;
}

void CopyRepositoryContent(const std::filesystem::path& into) {
    // Without an overwrite option the copy below would fail on existing files.
    std::filesystem::remove_all(into);
    std::filesystem::copy(
        TestWorld::RepositoryContent(), into,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
}

}  // namespace tollip::testing
