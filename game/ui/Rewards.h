#pragma once
// What the reward screens share: the notice they show the player and the rewarded video they ask
// for. The toys they grant go through AddToys (ui/Toys.h), which refreshes every toy counter.
//
// The reward screens live both in the menu and in the level, and the in-game canvas is off in
// the menu; so their notices go to whichever notice line is on screen (the in-game canvas's, else
// the menu's), and never get lost in an inactive canvas.

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

// The localised "getatoys" with its "{0}" filled: "You got 2 toys!".
std::string GotToysText(int count);

// The notice line on screen: the in-game canvas's while it is up, else the menu's. A run with
// neither logs the text.
void NotifyPlayer(const std::string& text);

// Asks for a rewarded video at the saved mission with `placement`; `onComplete` runs once it has
// been watched. Without an ads facade, or when the video fails, the "watch_failed" notice shows
// and nothing is granted.
void RewardedVideo(Action onComplete, AdsAdapter::where placement);

// Shows or hides an object, or a component's object, that may be unset.
inline void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}
template <class T>
void SetShown(const Ref<T>& ref, bool shown) {
    if constexpr (std::is_same_v<T, GameObject>) {
        SetShown(ref.get(), shown);
    } else if (ref) {
        ref->gameObject().SetActive(shown);
    }
}

// Binds a click of `button` to `action(*owner)`; the click does nothing once the owner is gone,
// and a button left unset is skipped.
template <class Owner, class Action>
void OnClick(const Ref<ButtonEffectLogic>& button, Owner* owner, Action action) {
    if (!button) {
        return;
    }
    const Ref<Owner> self(owner);
    button->onClick.AddListener([self, action] {
        if (self) {
            action(*self);
        }
    });
}

}  // namespace tollip::game
