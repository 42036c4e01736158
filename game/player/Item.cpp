/*
 * Makes the item types known to the type registry and gives the collectable its one action, firing
 * its authored events. Buttons reach that action through the ItouchButtonDown interface, and
 * ControlCrosshair calls it directly on pick-up, so both run the same events.
 */
#include "game/player/Item.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {
// The names and numbers repeat the NameItem enum by hand, so a new kind must be added in both
// places. The registrations are chained with &&, so a failed one stops those after it.
const bool kRegistered =
    TypeRegistry::RegisterEnum<NameItem>("NameItem", {{"none", 0},
                                                      {"card", 1},
                                                      {"joystick", 2},
                                                      {"drone", 3},
                                                      {"bird", 4},
                                                      {"egges", 5},
                                                      {"cabinet", 6},
                                                      {"hammer", 7},
                                                      {"Plank", 8},
                                                      {"buttonRememberColors", 9},
                                                      {"paper", 10},
                                                      {"battery", 11},
                                                      {"Plenty", 12},
                                                      {"iron", 13},
                                                      {"chemistry", 14},
                                                      {"design", 15},
                                                      {"micro", 16},
                                                      {"shelf", 17}}) &&
    TypeRegistry::Register<Item>("Item",
                                 [](auto& type) {
                                     type.Field("nameItem", &Item::nameItem);
                                     type.Field("OnPickUp", &Item::OnPickUp);
                                     type.Method("TouchButtonDown", &Item::TouchButtonDown);
                                 }) &&
    TypeRegistry::Register<Euipment>("Euipment", [](auto& type) { type.Method("Use", &Euipment::Use); });
}  // namespace

// Keeps no record of earlier calls, so every call fires the events again. Hiding the object is
// left to the caller, as CheckItem does before calling this.
void Item::TouchButtonDown() {
    (void)kRegistered;
    OnPickUp.Invoke();
}

}  // namespace tollip::game
