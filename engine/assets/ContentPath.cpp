/*
 * Turns a path written in content into a real file path under the content root, and reads that
 * file. ResolveContentPath first checks the text alone, then lets the file system follow links in
 * both the root and the joined path, and compares the two results. ReadContentFile runs that
 * resolution before touching the file, so a refused path is not opened. Each failure returns false
 * with a sentence in `error`.
 */
#include "engine/assets/ContentPath.h"

#include "engine/core/FileRead.h"

#include <system_error>

namespace tollip {
namespace {

// Compares whole path parts, not characters, so "/game/content2" does not count as inside
// "/game/content". The root itself counts as inside. Both paths must be canonical, or equal places
// could be spelled differently.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    auto rootPart = root.begin();
    auto candidatePart = candidate.begin();
    for (; rootPart != root.end(); ++rootPart, ++candidatePart) {
        if (rootPart->empty()) {
            continue;  // a trailing separator
        }
        if (candidatePart == candidate.end() || *rootPart != *candidatePart) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ResolveContentPath(const std::filesystem::path& root, std::string_view relative,
                        std::filesystem::path& out, std::string& error) {
    const std::string quoted = "'" + std::string(relative) + "'";
    if (root.empty()) {
        error = "no content folder is set, so " + quoted + " cannot be found";
        return false;
    }
    if (relative.empty()) {
        error = "an empty path names no file";
        return false;
    }
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) {
        error = "path " + quoted + " holds a character content paths may not use";
        return false;
    }
    const std::filesystem::path path(relative);
    // On Windows "C:a.json" and "/a.json" are not absolute, yet joining either to the root would
    // drop part of the root, so root names and root directories are refused as well.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        error = "path " + quoted + " is absolute; content paths are relative to the content folder";
        return false;
    }
    // Compares whole parts, so a name such as "a..b.json" passes.
    for (const std::filesystem::path& part : path) {
        if (part == "..") {
            error = "path " + quoted + " leaves the content folder";
            return false;
        }
    }
    std::error_code failure;
    // The root is made canonical too; otherwise a root that is itself reached through a link would
    // not match the resolved file.
    const std::filesystem::path canonicalRoot = std::filesystem::weakly_canonical(root, failure);
    if (failure) {
        error = "the content folder '" + root.string() + "' cannot be read: " + failure.message();
        return false;
    }
    // Resolves every symbolic link on the way, so a link that points outside is caught here.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(canonicalRoot / path, failure);
    if (failure || !IsInside(canonicalRoot, resolved)) {
        error = "path " + quoted + " leads outside the content folder";
        return false;
    }
    out = resolved;
    return true;
}

bool ReadContentFile(const std::filesystem::path& root, std::string_view relative, std::string& text,
                     std::string& error) {
    std::filesystem::path path;
    if (!ResolveContentPath(root, relative, path, error)) {
        return false;
    }
    std::error_code failure;
    if (!std::filesystem::exists(path, failure)) {
        error = "no such file '" + std::string(relative) + "' in the content folder";
        return false;
    }
    if (!ReadWholeFile(path, file_kind::kContent, text, error)) {
        return false;
    }
    return true;
}

}  // namespace tollip
