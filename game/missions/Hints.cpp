#include "game/missions/Hints.h"

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"

namespace tollip::game {
void RegisterHints() {
    TypeRegistry::Register<HintResult>("HintResult",
                                       [](auto& type) { type.Method("CheckAds", &HintResult::CheckAds); });
    CrosshairRows::Add(
        CrosshairRows::Carrying<HintResult>(1400, "HintResult", [](HintResult& hint, ControlCrosshair&) {
            Log::Info("a");
            PlayPickItem();
            hint.CheckAds();
        }));
}

}  // namespace tollip::game
