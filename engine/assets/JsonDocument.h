#pragma once
// A parsed content file (JSON, comments allowed) that can tell on which line any of its values
// was written.
//
// Loading parses plainly, which is fast; the map of lines is built only when an error needs one,
// by parsing the kept text a second time with a counting reader.
//
// Every reader of authored or stored JSON goes through Parse: it refuses nesting deeper than
// kMaximumDepth before the parser's recursion sees it, and numbers the parser cannot hold.

#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadError.h"

namespace tollip {

class JsonDocument {
  public:
    // Null, with `error` naming the file and line, when the text is not well-formed JSON or
    // nests deeper than content ever needs to.
    static std::shared_ptr<const JsonDocument> Parse(std::string file, std::string text, LoadError& error);

    const std::string& file() const { return file_; }
    const nlohmann::json& root() const { return root_; }

    // The line `value` starts on (its key's line, for a member of an object); 0 when `value` is
    // not part of this document. The first call maps every value once; later calls look it up.
    int LineOf(const nlohmann::json& value) const;

    static constexpr int kMaximumDepth = 128;

  private:
    JsonDocument() = default;
    void BuildLines() const;

    std::string file_;
    std::string text_;
    nlohmann::json root_;
    mutable std::unique_ptr<std::unordered_map<const nlohmann::json*, int>> lines_;
};

}  // namespace tollip
