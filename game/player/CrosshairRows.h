#pragma once
// The crosshair's aimed use as one ordered table. Each kind of thing the player can use adds its
// row from its own file's Register function; aimed use (ControlCrosshair::CheckObject) runs the
// first row that takes the aimed object. A row's slot fixes its place in the order, so the order
// does not depend on which folder registers first; the crosshair's test lists the whole order.
//
// Picking up an item runs the pick-up of its NameItem, when a folder has added one.
//
//   void RegisterValves() {
//       TypeRegistry::Register<Valve>(...);
//       CrosshairRows::Add(CrosshairRows::Carrying<Valve>(1500, "Valve", [](Valve& valve, ControlCrosshair&)
//       {
//           valve.Turn();
//       }));
//   }

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Item.h"

namespace tollip::game {

class ControlCrosshair;

struct CrosshairRow {
    int slot = 0;
    std::string name;
    // Acts on `object` and returns true when this row takes it; false lets the next row look.
    std::function<bool(GameObject& object, ControlCrosshair& crosshair)> use;
};

class CrosshairRows {
  public:
    CrosshairRows() = delete;

    // Adds a row in slot order; a row whose slot is taken is refused with an error in the log.
    static void Add(CrosshairRow row);
    // The rows in the order aimed use tries them.
    static const std::vector<CrosshairRow>& Rows();

    // A row taking every object that carries a T, acting on that component.
    template <class T>
    static CrosshairRow Carrying(int slot, std::string name, std::function<void(T&, ControlCrosshair&)> act) {
        return {slot, std::move(name),
                [act = std::move(act)](GameObject& object, ControlCrosshair& crosshair) {
                    T* component = object.GetComponent<T>();
                    if (component == nullptr) {
                        return false;
                    }
                    act(*component, crosshair);
                    return true;
                }};
    }

    using PickUp = std::function<void(GameObject& item, ControlCrosshair& crosshair)>;
    // What picking up an item of `kind` does besides hiding it and running its OnPickUp.
    static void AddPickUp(NameItem kind, PickUp pickUp);
    // Null when nothing was added for `kind`.
    static const PickUp* PickUpOf(NameItem kind);
};

// The pick-item sound, at the volume every row of the crosshair plays it.
void PlayPickItem();

}  // namespace tollip::game
