#include "game/missions/Hints.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
void RegisterHints() {
    TypeRegistry::Register<HintResult>("HintResult",
                                       [](auto& type) { type.Method("CheckAds", &HintResult::CheckAds); });
}

}  // namespace tollip::game
