#pragma once
// OpenItemPopup: the close-up of something the player opens in the level, such as a paper note.
// Each openable object shows its own picture by id:
//
//   OpenItemPopup::Instance->Show(id);   // picture `id` of OpenItems, from 0
//
// The popup closes from its close button or a tap on the dimmed background (`hideBgBtn`), and
// showing another id while it is open swaps the picture.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

class OpenItemPopup : public BasePopup {
  public:
    static inline Ref<OpenItemPopup> Instance;

    std::vector<Ref<GameObject>> OpenItems;  // one picture per object id, entry IdObj for id IdObj
    Ref<ButtonEffectLogic> hideBgBtn;        // closes the popup

    // Binds hideBgBtn, publishes Instance, then takes the first two children as the base does.
    void Awake() override;

    using BasePopup::Show;
    // Shows the popup with picture IdObj. An id without a picture is an authoring error: it is
    // logged and nothing opens, so the player is never left before an empty frame.
    void Show(int IdObj) override;
    // Hides the picture shown, then the panel and the background.
    void Hide() override;

    // The picture shown, or -1.
    int shownId() const { return currentId; }

  private:
    int currentId = -1;
};

}  // namespace tollip::game
