// check_content: loads every scene and prefab of a content folder with every registered type and
// reports each malformed file, unknown type, field or method, wrong value and unresolved
// reference with its file, line and object, each translation with a character the UI font does
// not draw, and each icon the icon font lacks. Exits 1 when there is any, 2 on bad usage.
//
//   check_content [content-folder]      (default: content)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/GlyphCoverage.h"
#include "engine/ui/UiFonts.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && std::string(argv[1]) == "--help")) {
        std::fprintf(stderr, "usage: check_content [content-folder]\n");
        return 2;
    }
    const std::string folder = argc == 2 ? argv[1] : "content";
    tollip::game::RegisterGameTypes();
    // The report is the output; building objects for the check must not add log noise.
    tollip::Log::SetStderrEnabled(false);
    std::string error;
    if (!tollip::Assets::SetContentRoot(folder, &error)) {
        std::fprintf(stderr, "check_content: %s\n", error.c_str());
        return 1;
    }
    tollip::World world;
    tollip::ContentReport report = tollip::CheckContent(world);
    const std::filesystem::path table = std::filesystem::path(folder) / "localization.csv";
    if (std::filesystem::exists(table)) {
        std::stringstream csv;
        csv << std::ifstream(table, std::ios::binary).rdbuf();
        for (tollip::LoadError& problem :
             tollip::FindUndrawableTranslations(csv.str(), "localization.csv", tollip::ui_fonts::Text())) {
            report.errors.push_back(std::move(problem));
        }
    }
    // An icon sprite is a name the loader takes as text: only the icon font knows whether it draws.
    for (const char* kind : {"scenes", "prefabs", "resources"}) {
        const std::filesystem::path root = std::filesystem::path(folder) / kind;
        if (!std::filesystem::is_directory(root)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::stringstream json;
            json << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            const std::string file = std::filesystem::relative(entry.path(), folder).generic_string();
            for (tollip::LoadError& problem : tollip::FindUnknownIcons(json.str(), file)) {
                report.errors.push_back(std::move(problem));
            }
        }
    }
    for (const tollip::LoadError& problem : report.errors) {
        std::fprintf(stderr, "%s/%s\n", folder.c_str(), problem.ToString().c_str());
    }
    std::printf("check_content: %d scenes, %d prefabs, %zu errors\n", report.scenes, report.prefabs,
                report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
