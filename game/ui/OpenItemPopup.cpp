/*
 * Shows one picture at a time inside a popup. currentId ties Show and Hide together: Show switches
 * the old picture off and records the new one, Hide switches the recorded one off and resets the
 * id to -1.
 */
#include "game/ui/OpenItemPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "game/ui/Rewards.h"

namespace tollip::game {
namespace {

// Null covers both an id out of range and an entry left unset. The resting id of -1 also lands
// here, so callers need no separate test for "nothing shown".
GameObject* Picture(const std::vector<Ref<GameObject>>& pictures, int id) {
    if (id < 0 || id >= static_cast<int>(pictures.size())) {
        return nullptr;
    }
    return pictures[static_cast<size_t>(id)].get();
}
}  // namespace

void OpenItemPopup::Awake() {
    OnClick(hideBgBtn, this, [](OpenItemPopup& popup) { popup.Hide(); });
    Instance = Ref<OpenItemPopup>(this);
    BasePopup::Awake();
}

void OpenItemPopup::Show(int IdObj) {
    GameObject* picture = Picture(OpenItems, IdObj);
    if (picture == nullptr) {
        Log::Error("OpenItemPopup on '" + gameObject().name() + "': no picture for id " +
                   std::to_string(IdObj));
        return;
    }
    // Going from picture 2 to 5 switches 2 off first; asking for the picture already shown leaves
    // it on.
    if (GameObject* previous = Picture(OpenItems, currentId); previous != nullptr && previous != picture) {
        previous->SetActive(false);
    }
    BasePopup::Show();
    currentId = IdObj;
    picture->SetActive(true);
}

void OpenItemPopup::Hide() {
    if (GameObject* picture = Picture(OpenItems, currentId)) {
        picture->SetActive(false);
    }
    currentId = -1;
    BasePopup::Hide();
}

void RegisterOpenItemPopup() {
    TypeRegistry::Register<OpenItemPopup, BasePopup>("OpenItemPopup", [](auto& type) {
        type.Field("OpenItems", &OpenItemPopup::OpenItems);
        type.Field("hideBgBtn", &OpenItemPopup::hideBgBtn);
    });
}

}  // namespace tollip::game
