// The layering rules of the source tree, checked on every file: the game's folders depend
// downwards only (core, services, ui, player, missions, world, enemies, puzzles); the engine knows
// nothing of the game; game headers stay free of the JSON library, also through the engine
// headers they include (its forward declarations are fine); the game reaches SDL, GL, Bullet,
// Recast/Detour, SQLite, stb and the operating system only through the engine; and no type,
// system or hook registers itself from a static initialiser (each folder lists its Register
// functions instead).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order is the rule: a folder's index is its rank, and a file may include only from its own
// rank or a lower one. So world (5) may use player (3) but not puzzles (7). Moving an entry
// changes what is allowed, and a new folder has to be added at its proper depth, since one not
// listed has no rank.
constexpr std::array<std::string_view, 8> kGameFolders = {"core",     "services", "ui",      "player",
                                                          "missions", "world",    "enemies", "puzzles"};

// Library and system headers the game may not name; the engine wraps each of them.
constexpr std::array<std::string_view, 22> kHiddenFromGame = {"SDL",
                                                              "GL/",
                                                              "GLES",
                                                              "EGL/",
                                                              "KHR/",
                                                              "bullet/",
                                                              "btBullet",
                                                              "BulletCollision/",
                                                              "BulletDynamics/",
                                                              "LinearMath/",
                                                              "Recast",
                                                              "Detour",
                                                              "recastnavigation/",
                                                              "sqlite3",
                                                              "stb",
                                                              "unistd.h",
                                                              "fcntl.h",
                                                              "dirent.h",
                                                              "dlfcn.h",
                                                              "pthread.h",
                                                              "sys/",
                                                              "windows.h"};

// One broken rule. CheckFile gives the path and a line number counted from 1, while JsonReach
// gives the path alone, as its fault runs through several files.
struct Finding {
    std::string where;  // file:line
    std::string rule;

    // Lets the tests compare single findings and whole vectors of them with EXPECT_EQ, so both the
    // place and the exact wording count.
    bool operator==(const Finding&) const = default;
};

// -1 for a path outside the game's folders.
int GameRank(std::string_view path) {
    if (!path.starts_with("game/")) {
        return -1;
    }
    // Drops the five characters of "game/", so that "game/world/Doors.h" becomes "world/Doors.h"
    // and the text before the next slash is the folder.
    path.remove_prefix(5);
    const size_t slash = path.find('/');
    // A file lying directly in game/ belongs to no folder and so has no rank.
    if (slash == std::string_view::npos) {
        return -1;
    }
    const auto found = std::find(kGameFolders.begin(), kGameFolders.end(), path.substr(0, slash));
    // The distance from the start of the array is the rank: "world" gives 5. A folder that is not
    // listed gives -1, like a path outside the game.
    return found == kGameFolders.end() ? -1 : static_cast<int>(found - kGameFolders.begin());
}

// The findings of one file, given its path from the repository root and its text.
std::vector<Finding> CheckFile(const std::string& path, const std::string& text) {
    // Accepts quotes or angle brackets and blanks around the hash sign; group 1 is the path
    // between the delimiters. Being static, the pattern is compiled once and not again for each
    // file.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    // A namespace-scope variable whose initialiser registers or installs something, or runs a
    // lambda on the spot: the shape a static registration takes.
    static const std::regex staticRegistration(
        R"(^(\[\[maybe_unused\]\]\s*)?((static|inline|const|constexpr)\s+)*(bool|auto|int)\s+\w+\s*=\s*()"
        R"(\[[^\]]*\]\s*(\(\))?\s*\{|[\w:]*(Register|Install)\w*\s*[<(]))");
    const bool inGame = path.starts_with("game/");
    const bool inEngine = path.starts_with("engine/");
    const bool isHeader = path.ends_with(".h");
    // This is -1 for engine files, which keeps the upward rule below from applying to them.
    const int rank = GameRank(path);

    std::vector<Finding> findings;
    std::istringstream lines(text);
    std::string line;
    // The text is judged one line at a time, with no memory of earlier lines, so a construct is
    // recognised by what stands on a single line.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = path + ":" + std::to_string(number);
        std::smatch match;
        if (std::regex_search(line, match, include)) {
            const std::string target = match[1].str();
            const int targetRank = GameRank(target);
            // Both ranks matter. An unranked includer is skipped by the first test, and an
            // unranked target, such as an engine or system header, is -1 and can never exceed a
            // rank of 0 or more.
            if (rank >= 0 && targetRank > rank) {
                findings.push_back({where, "upward include of " + target});
            }
            if (inEngine && target.starts_with("game/")) {
                findings.push_back({where, "engine includes " + target});
            }
            if (inGame && isHeader && target.starts_with("nlohmann/")) {
                findings.push_back({where, "game header includes " + target});
            }
            // Entries are compared as prefixes of the include path, so "SDL" covers "SDL2/SDL.h"
            // and "sys/" covers "sys/stat.h". A new entry must not be the start of a path the game
            // needs, such as "engine/".
            if (inGame &&
                std::any_of(kHiddenFromGame.begin(), kHiddenFromGame.end(),
                            [&target](std::string_view hidden) { return target.starts_with(hidden); })) {
                findings.push_back({where, "game includes " + target});
            }
        } else if ((inGame || inEngine) && std::regex_search(line, staticRegistration)) {
            // The pattern is anchored at the first column and allows no indent, so an indented
            // registration call inside a function passes while the same call initialising a
            // variable at the margin is caught. For a lambda, the opening line up to its brace is
            // enough.
            findings.push_back({where, "static registration"});
        }
    }
    return findings;
}

// Game headers that reach the JSON library through the project's own headers: `files` maps each
// path from the repository root to its text.
std::vector<Finding> JsonReach(const std::map<std::string, std::string>& files) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    // Holds the include targets of each file in the order written. A file with no includes gets no
    // entry, which the walk below has to allow for.
    std::map<std::string, std::vector<std::string>> includes;
    for (const auto& [path, text] : files) {
        std::istringstream lines(text);
        std::string line;
        std::smatch match;
        while (std::getline(lines, line)) {
            if (std::regex_search(line, match, include)) {
                includes[path].push_back(match[1].str());
            }
        }
    }
    std::vector<Finding> findings;
    // The map is sorted by path, so findings come out in path order whatever order the files were
    // read in; the test below compares against a list in that order.
    for (const auto& [path, direct] : includes) {
        if (!path.starts_with("game/") || !path.ends_with(".h")) {
            continue;
        }
        // Walks the project's headers from this one; `through` remembers how each was reached.
        std::map<std::string, std::string> through = {{path, ""}};
        // Headers still to be visited, used as a stack: the latest one found is followed first, so
        // the chain reported is one that exists but not necessarily the shortest.
        std::vector<std::string> open = {path};
        while (!open.empty()) {
            const std::string current = open.back();
            open.pop_back();
            const auto found = includes.find(current);
            // Reached for a header that includes nothing, which is a dead end.
            if (found == includes.end()) {
                continue;
            }
            for (const std::string& target : found->second) {
                // An exact match, so "nlohmann/json_fwd.hpp" does not count as reaching the
                // library.
                if (target == "nlohmann/json.hpp") {
                    std::string chain = current;
                    // Follows the links back to the start, whose own link is the empty string that
                    // ends the loop. From FieldCodec.h the steps are EventList.h, Item.h and
                    // Doors.h, each put in front, so the chain reads from the game header down to
                    // the last includer.
                    for (std::string step = through[current]; !step.empty(); step = through[step]) {
                        chain = step + " > " + chain;
                    }
                    findings.push_back({path, "game header reaches nlohmann/json.hpp through " + chain});
                    // Emptying the stack ends the outer loop as the break ends the inner one, so a
                    // header is reported once even if several routes lead to the library.
                    open.clear();
                    break;
                }
                // Only files in the map are followed, which leaves out system and library headers.
                // The emplace succeeds only the first time a header is reached, so include cycles
                // end and the links recorded for the chain are not overwritten.
                if (files.count(target) != 0 && through.emplace(target, current).second) {
                    open.push_back(target);
                }
            }
        }
    }
    return findings;
}

TEST(SourceLayout, AGameHeaderMayNotReachTheJsonLibraryThroughOthers) {
    const std::map<std::string, std::string> tree = {
        {"game/world/Doors.h", "#include \"engine/core/Component.h\"\n#include \"game/core/Item.h\"\n"},
        {"game/core/Item.h", "#include \"engine/meta/EventList.h\"\n"},
        {"engine/meta/EventList.h",
         "#include <nlohmann/json_fwd.hpp>\n#include \"engine/meta/FieldCodec.h\"\n"},
        {"engine/meta/FieldCodec.h", "#include <nlohmann/json.hpp>\n"},
        {"engine/core/Component.h", "#include <string>\n"},
        {"game/world/Doors.cpp", "#include \"engine/meta/FieldCodec.h\"\n"},
    };
    const std::vector<Finding> findings = JsonReach(tree);
    const std::vector<Finding> expected = {
        {"game/core/Item.h",
         "game header reaches nlohmann/json.hpp through game/core/Item.h > "
         "engine/meta/EventList.h > engine/meta/FieldCodec.h"},
        {"game/world/Doors.h",
         "game header reaches nlohmann/json.hpp through game/world/Doors.h > "
         "game/core/Item.h > engine/meta/EventList.h > engine/meta/FieldCodec.h"},
    };
    EXPECT_EQ(findings, expected) << "sources may include it; a forward declaration is no reach";
}

// Returns the whole text, or an empty string when the file cannot be opened.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}

// Feeds CheckFile made-up paths with one line of text each. The path need not exist on disk: it
// only decides which rules apply.
TEST(SourceLayout, EachRuleCatchesItsFault) {
    struct Case {
        const char* name;
        const char* path;
        const char* text;
        const char* rule;  // the expected rule, or "" for none
    };
    const Case cases[] = {
        {"downward include", "game/world/Doors.cpp", "#include \"game/player/MainUi.h\"\n", ""},
        {"same folder", "game/player/MainUi.cpp", "#include \"game/player/MainUi.h\"\n", ""},
        {"upward include", "game/world/Doors.cpp", "#include \"game/puzzles/HolePuzzle.h\"\n",
         "upward include of game/puzzles/HolePuzzle.h"},
        {"upward from core", "game/core/GamePlay.cpp", "  #  include \"game/player/MainUi.h\"\n",
         "upward include of game/player/MainUi.h"},
        {"engine reaching the game", "engine/ui/Canvas.cpp", "#include \"game/core/Item.h\"\n",
         "engine includes game/core/Item.h"},
        {"JSON in a game header", "game/missions/Mission.h", "#include <nlohmann/json.hpp>\n",
         "game header includes nlohmann/json.hpp"},
        {"JSON in a game source", "game/services/KIVMediationConfig.cpp", "#include <nlohmann/json.hpp>\n",
         ""},
        {"SDL in the game", "game/player/PlayerCam.cpp", "#include <SDL2/SDL.h>\n",
         "game includes SDL2/SDL.h"},
        {"Bullet in the game", "game/world/Doors.cpp", "#include <btBulletDynamicsCommon.h>\n",
         "game includes btBulletDynamicsCommon.h"},
        {"an OS header in the game", "game/core/PrefsData.cpp", "#include <sys/stat.h>\n",
         "game includes sys/stat.h"},
        {"SDL in the engine", "engine/input/InputSystem.cpp", "#include <SDL2/SDL.h>\n", ""},
        {"static registration", "game/world/Doors.cpp",
         "const bool kRegistered = TypeRegistry::Register<Cabinet>(\"Cabinet\", [](auto&) {});\n",
         "static registration"},
        {"static world system", "engine/audio/AudioSystem.cpp",
         "[[maybe_unused]] const bool kSystem = RegisterWorldSystem(900, [] { return nullptr; });\n",
         "static registration"},
        {"static lambda run on the spot", "engine/ui/EventSystem.cpp", "const bool kInstalled = [] {\n",
         "static registration"},
        {"registration inside a function", "game/world/Doors.cpp",
         "    TypeRegistry::Register<Cabinet>(\"Cabinet\", [](auto&) {});\n", ""},
        {"a plain constant", "game/world/Doors.cpp", "constexpr bool kDebugBuild = false;\n", ""},
    };
    for (const Case& c : cases) {
        const std::vector<Finding> findings = CheckFile(c.path, c.text);
        if (std::string_view(c.rule).empty()) {
            // The message is built only when the check fails, that is when there is a finding, so
            // front() is not called on an empty vector.
            EXPECT_TRUE(findings.empty()) << c.name << ": " << findings.front().rule;
        } else {
            // Fatal because the next line reads the first finding; a miss here also ends the
            // remaining cases.
            ASSERT_EQ(findings.size(), 1u) << c.name;
            EXPECT_EQ(findings.front(), (Finding{std::string(c.path) + ":1", c.rule})) << c.name;
        }
    }
}

TEST(SourceLayout, TheTreeKeepsEveryRule) {
    const fs::path root = TOLLIP_SOURCE_DIR;
    int checked = 0;
    std::vector<Finding> findings;
    std::map<std::string, std::string> tree;
    for (const char* top : {"engine", "game"}) {
        // Paths handed to the rules start at "engine/" or "game/", so the tests themselves are not
        // walked.
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            // The generic form uses forward slashes on every platform, which the "game/" prefixes
            // and the include paths looked up in the tree rely on.
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            const std::string text = ReadFile(entry.path());
            const std::vector<Finding> found = CheckFile(relative, text);
            tree.emplace(relative, text);
            findings.insert(findings.end(), found.begin(), found.end());
            ++checked;
        }
    }
    EXPECT_GT(checked, 100) << "the walk found the sources";
    // Has to wait until the walk is over, since a chain of includes can lead into any file of the
    // tree.
    const std::vector<Finding> reach = JsonReach(tree);
    findings.insert(findings.end(), reach.begin(), reach.end());
    for (const Finding& finding : findings) {
        // Does not stop the test, so one run lists all the findings.
        ADD_FAILURE() << finding.where << ": " << finding.rule;
    }
}

}  // namespace
