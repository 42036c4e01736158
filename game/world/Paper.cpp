/*
 * Opens the reading popup on a paper's page for the first two uses and logs the rest. The
 * crosshair row plays the pick sound before every use, refused ones included.
 */
#include "game/world/Paper.h"

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "game/player/CrosshairRows.h"
#include "game/ui/OpenItemPopup.h"

namespace tollip::game {

void Paper::Open() {
    // Counted before the popup is looked up, so a use without a popup still spends a reading.
    ++_countOpen;
    if (_countOpen > kReadings) {
        Log::Info("Log UI ADS");
        return;
    }
    if (OpenItemPopup::Instance) {
        OpenItemPopup::Instance->Show(id);
    }
}

void RegisterPaper() {
    TypeRegistry::Register<Paper>("Paper", [](auto& type) {
        type.Field("id", &Paper::id);
        type.Method("Open", &Paper::Open);
    });
    CrosshairRows::Add(CrosshairRows::Carrying<Paper>(1600, "Paper", [](Paper& paper, ControlCrosshair&) {
        PlayPickItem();
        paper.Open();
    }));
}

}  // namespace tollip::game
