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
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/PopupSingleton.h"
#include "game/ui/ButtonEffectLogic.h"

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

// The generic family's stretch and pop-in, kept out of the template.
void StretchOverParent(GameObject& popup);
void PopIn(Transform& panel, float fromScale, float seconds);

namespace generic {

// The generic popup family: `class PopupReward : public generic::BasePopup<PopupReward>`. (The
// name is the scene popups' one, so the family lives in its own namespace.) The concrete class
// registers its fields with RegisterBasePopupFields.
template <class T>
class BasePopup : public PopupSingleton<T> {
  public:
    Ref<Transform> main;
    Ref<ButtonEffectLogic> btnClose;  // may be absent

    static constexpr float kStartScale = 0.67f;
    static constexpr float kPopSeconds = 0.33f;

    // A press on the close button (pointer down, not click) hides the popup.
    void Awake() override {
        if (btnClose) {
            const Ref<BasePopup> self(this);
            btnClose->onDown.AddListener([self] {
                if (self) {
                    self->Hide();
                }
            });
        }
    }

    // Activates the popup, stretched over its parent, its panel popping in; returns it.
    virtual T* Show() {
        this->gameObject().SetActive(true);
        StretchOverParent(this->gameObject());
        if (main) {
            PopIn(*main, kStartScale, kPopSeconds);
        }
        return static_cast<T*>(this);
    }

    virtual void Hide() {
        Log::Info("Back " + this->gameObject().name(), this);
        this->gameObject().SetActive(false);
    }
};

// Adds the family's editor-set fields to a concrete popup's registration.
template <class T, class Builder>
void RegisterBasePopupFields(Builder& type) {
    type.template Field<Ref<Transform>>("main", &T::main);
    type.template Field<Ref<ButtonEffectLogic>>("btnClose", &T::btnClose);
}

}  // namespace generic

// A popup's data: a plain class whose Show does nothing in the base.
template <class T>
class BasePopupData {
  public:
    virtual ~BasePopupData() = default;
    virtual void Show() {}
};

}  // namespace tollip::game
