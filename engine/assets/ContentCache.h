#pragma once
// Things read from the content folder by name (materials, sounds, pictures, clips), each read
// once and shared afterwards. When a content folder is chosen again the cache starts afresh, so a
// name never stands for a file of the folder before, nor for a file as it was before.

#include <string>
#include <unordered_map>

#include "engine/assets/Assets.h"

namespace tollip {

template <typename T>
class ContentCache {
  public:
    std::unordered_map<std::string, T>& entries() {
        if (folder_ != Assets::contentFolderCount()) {
            entries_.clear();
            folder_ = Assets::contentFolderCount();
        }
        return entries_;
    }

  private:
    std::unordered_map<std::string, T> entries_;
    int folder_ = -1;
};

}  // namespace tollip
