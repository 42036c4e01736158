#pragma once
// A content folder made for one test: files written from strings, removed again afterwards.
// Choosing it (Use) replaces the content folder until the next TestWorld chooses the
// repository's again.

#include <filesystem>
#include <map>
#include <string>

namespace tollip::testing {

using Files = std::map<std::string, std::string>;

class TempContent {
  public:
    // Starts with a build list of one scene, scenes/Main.json, unless `files` gives its own.
    explicit TempContent(const std::map<std::string, std::string>& files = {});
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& path, const std::string& text) const;
    const std::filesystem::path& root() const { return root_; }
    // Makes this the content folder; fails the test when it cannot be.
    void Use() const;

  private:
    std::filesystem::path root_;
};

}  // namespace tollip::testing
