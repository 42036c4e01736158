#pragma once
// The popup bases every popup of the game derives from.
//
//   BasePopup       a popup that stays in its scene: showing and hiding switch its two children,
//                   the dimming background and the panel; its own object stays active.
//   BasePopup<T>    a popup of the generic family: one per type, made on first use from the
//                   resource "Popup/<T>" (see PopupSingleton); shown and hidden by activating its
//                   own object, its panel popping in.
//   BasePopupData<T> a plain class for a popup's data, with a Show that does nothing in the base.
//   Popup           a stand-alone popup that pops its panel in when shown.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace tollip::game {

struct DoorItem;

class BasePopup : public Behaviour {
  public:
    Ref<GameObject> backGround;
    Ref<GameObject> main;

    // The base's creation hook takes the first child as `backGround` and the second as `main`,
    // replacing what was authored. Popups that keep their authored fields override it without
    // calling it.
    void Awake() override;

    // Both item forms only show the popup in the base.
    virtual void Show(int Id);
    virtual void Show(const std::vector<DoorItem>& listDoorItem);
    // The background first, then the panel.
    virtual void Show();
    // The panel first, then the background.
    virtual void Hide();
};

// Pops in: `main` jumps to a small scale and grows back to 1.
class Popup : public Behaviour {
  public:
    Ref<Transform> main;

    static constexpr float kStartScale = 0.2f;
    static constexpr float kPopSeconds = 0.2f;

    // `data` is not used by the base.
    virtual void Show(Object* data);
    virtual void Hide();
};

}  // namespace tollip::game
