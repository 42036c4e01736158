/*
 * Holds the process's one PrefsStore and swaps it on request. Use ignores null, so store() has a
 * store to return, but references taken from it earlier dangle after a swap.
 */
#include "engine/prefs/PlayerPrefs.h"

namespace tollip {
namespace {

std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> current = PrefsStore::OpenInMemory();
    return current;
}

}  // namespace

PrefsStore& PlayerPrefs::store() {
    return *Current();
}

void PlayerPrefs::UseDataDir(const std::filesystem::path& dataDir) {
    Use(PrefsStore::OpenFile(dataDir / kFileName));
}

void PlayerPrefs::UseInMemory() {
    Use(PrefsStore::OpenInMemory());
}

void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
    if (store != nullptr) {
        Current() = std::move(store);
    }
}

}  // namespace tollip
