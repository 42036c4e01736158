#pragma once
// Prefab: an object template read from a content file, ready to be instantiated any number of
// times (see Assets::Instantiate). Its file holds one object description, written as a scene's
// objects are; references inside it are paths from its root ("@Frame/Handle", "@" for the root).

#include <memory>
#include <string>

#include "engine/assets/JsonDocument.h"

namespace tollip {

class Prefab {
  public:
    explicit Prefab(std::shared_ptr<const JsonDocument> document) : document_(std::move(document)) {}

    // The file it was read from, relative to the content folder.
    const std::string& path() const { return document_->file(); }
    const nlohmann::json& description() const { return document_->root(); }
    const std::shared_ptr<const JsonDocument>& document() const { return document_; }

  private:
    std::shared_ptr<const JsonDocument> document_;
};

}  // namespace tollip
