#pragma once
// Running the project's own programs (tollip, check_content) as a player or a maintainer would:
// a command line in, its exit code and everything it printed out.

#include <filesystem>
#include <string>

namespace tollip::testing {

struct ProgramRun {
    int exitCode = -1;   // -1 when it did not exit normally
    std::string output;  // standard output and error together
};

// Runs `command` through the shell, in `workingDirectory` when one is given.
ProgramRun RunProgram(const std::string& command, const std::filesystem::path& workingDirectory = {});

// The path of a program of this build ("tollip", "check_content").
std::string BuiltProgram(const std::string& name);

// A full copy of the repository's content folder at `into` (replacing what is there), for a
// test that breaks one file of the real content.
void CopyRepositoryContent(const std::filesystem::path& into);

}  // namespace tollip::testing
