/*
 * Expands a parsed script in place, splicing in for each include the commands of the file it
 * names. Expand and IncludeOne call each other, one level per nested file, and share one Expansion
 * that holds the chain of open files, the bytes read so far and the fault that stopped the work. A
 * false result travels straight up to ExpandIncludes, which empties the command list and copies
 * the fault into the script.
 */
#include "app/ScriptInclude.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/FileRead.h"

namespace tollip::app {
namespace {

struct Expansion {
    std::vector<std::filesystem::path> open;  // the files being expanded, outermost first
    size_t totalBytes = 0;
    std::string errorFile;
    int errorLine = 0;
    std::string error;

    bool Fail(const std::string& file, int line, const std::string& what) {
        errorFile = file;
        errorLine = line;
        error = what;
        return false;
    }
};

// The first label of that name wins when a script repeats it; the end iterator means there is
// none.
std::vector<ScriptCommand>::const_iterator FindLabel(const std::vector<ScriptCommand>& commands,
                                                     const std::string& label) {
    return std::find_if(commands.begin(), commands.end(), [&](const ScriptCommand& command) {
        return command.kind == CommandKind::kLabel && command.name == label;
    });
}

bool Expand(std::vector<ScriptCommand>& commands, const std::filesystem::path& path,
            const std::string& shownName, Expansion& expansion);

// The lines one include line stands for, expanded in turn, appended to `out`.
bool IncludeOne(const ScriptCommand& include, const std::filesystem::path& fromPath,
                const std::string& fromName, std::vector<ScriptCommand>& out, Expansion& expansion) {
    const std::filesystem::path path = (fromPath.parent_path() / include.name).lexically_normal();
    const std::string shownName = path.string();
    std::error_code error;
    // Compared in canonical form, so two spellings of one file still count as a cycle.
    const std::filesystem::path identity = std::filesystem::weakly_canonical(path, error);
    if (std::find(expansion.open.begin(), expansion.open.end(), identity) != expansion.open.end()) {
        return expansion.Fail(fromName, include.line, "'" + include.name + "' includes itself");
    }
    // The run script is in `open` too, so with a limit of 8 a chain may be eight files long, that
    // script included.
    if (static_cast<int>(expansion.open.size()) >= kMaximumIncludeDepth) {
        return expansion.Fail(fromName, include.line,
                              "includes nest deeper than " + std::to_string(kMaximumIncludeDepth));
    }
    std::string text;
    std::string readError;
    if (!ReadWholeFile(path, file_kind::kScript, text, readError)) {
        return expansion.Fail(fromName, include.line, readError);
    }
    // Every file of a run together is held to one script's ceiling, so includes cannot multiply
    // a run past what a single script may be.
    expansion.totalBytes += text.size();
    if (expansion.totalBytes > file_kind::kScript.ceiling) {
        return expansion.Fail(fromName, include.line,
                              "the included scripts hold more than a script may (" +
                                  std::to_string(file_kind::kScript.ceiling) + " bytes)");
    }
    ParsedScript parsed = ParseScript(text);
    // A parse fault is blamed on the included file and its own line; the other faults found here
    // point at the include line.
    if (parsed.errorLine != 0) {
        return expansion.Fail(shownName, parsed.errorLine, parsed.error);
    }
    auto first = parsed.commands.cbegin();
    auto last = parsed.commands.cend();
    if (!include.fromLabel.empty()) {
        first = FindLabel(parsed.commands, include.fromLabel);
        if (first == parsed.commands.cend()) {
            return expansion.Fail(fromName, include.line,
                                  "'" + include.name + "' has no label '" + include.fromLabel + "'");
        }
        ++first;
    }
    if (!include.toLabel.empty()) {
        last = FindLabel(parsed.commands, include.toLabel);
        if (last == parsed.commands.cend()) {
            return expansion.Fail(fromName, include.line,
                                  "'" + include.name + "' has no label '" + include.toLabel + "'");
        }
        // Adjacent labels give an empty but valid range. Naming one label at both ends puts `last`
        // one before `first` and is refused here, since a vector cannot be built from a reversed
        // range.
        if (last < first) {
            return expansion.Fail(fromName, include.line,
                                  "in '" + include.name + "' the label '" + include.toLabel +
                                      "' comes before '" + include.fromLabel + "'");
        }
    }
    // Lines outside the labels are dropped before expansion, so the includes among them are not
    // opened.
    std::vector<ScriptCommand> taken(first, last);
    // Open just while its own lines are expanded, so a file may be included twice in a row but not
    // from within itself.
    expansion.open.push_back(identity);
    if (!Expand(taken, path, shownName, expansion)) {
        return false;
    }
    expansion.open.pop_back();
    for (ScriptCommand& command : taken) {
        // Lines from deeper files already carry their own path and must keep it.
        if (command.file.empty()) {
            command.file = shownName;
        }
        out.push_back(std::move(command));
    }
    return true;
}

// Commands are moved out as the loop goes, so after a failure the list is partly emptied and the
// callers discard it.
bool Expand(std::vector<ScriptCommand>& commands, const std::filesystem::path& path,
            const std::string& shownName, Expansion& expansion) {
    std::vector<ScriptCommand> expanded;
    expanded.reserve(commands.size());
    for (ScriptCommand& command : commands) {
        if (command.kind != CommandKind::kInclude) {
            expanded.push_back(std::move(command));
        } else if (!IncludeOne(command, path, shownName, expanded, expansion)) {
            return false;
        }
    }
    commands = std::move(expanded);
    return true;
}

}  // namespace

bool ExpandIncludes(ParsedScript& script, const std::filesystem::path& scriptPath) {
    Expansion expansion;
    std::error_code error;
    expansion.open.push_back(std::filesystem::weakly_canonical(scriptPath, error));
    // The empty name makes a fault in the run script itself leave `errorFile` empty.
    if (Expand(script.commands, scriptPath, "", expansion)) {
        return true;
    }
    script.commands.clear();
    script.errorFile = expansion.errorFile;
    script.errorLine = expansion.errorLine;
    script.error = expansion.error;
    return false;
}

}  // namespace tollip::app
