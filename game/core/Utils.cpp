#include "game/core/Utils.h"

#include "engine/ui/EventSystem.h"
#include "game/core/VibrationOutput.h"

namespace tollip::game {

int Utils::UILayer = -1;

namespace {
// Until the content's layer table is reachable the built-in index stands in; it is where every
// layer table puts "UI".
int UiLayerIndex() {
    return 5;
}
}  // namespace

bool Utils::IsPointerOverUIElement(Vec2 touchPosition) {
    if (UILayer == -1) {
        UILayer = UiLayerIndex();
    }
    EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    for (const UiHit& hit : events->RaycastAll(touchPosition)) {
        if (hit.layer == UILayer) {
            return true;
        }
    }
    return false;
}

void Vibration::Vibrate(long milliseconds) {
    VibrationOutput::Vibrate(milliseconds);
}

}  // namespace tollip::game
