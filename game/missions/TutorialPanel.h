#pragma once
// The instruction panel of the in-game canvas: the current mission's instruction, a picture of
// the item to look for and a collected / needed count. The missions drive it; it shows whatever
// the last call set until it is hidden.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Graphic.h"

namespace tollip::game {

class TutorialPanel : public Behaviour {
  public:
    static inline Ref<TutorialPanel> instance;

    Ref<GameObject> tutorialPanel;   // hidden on creation
    Ref<Localize> textTutorialText;  // shows the translation of the instruction's term
    Ref<Text> text_count;
    std::vector<Ref<GameObject>> listItemImgCollor;  // item pictures, named by index

    void Awake() override;

    // Shows the instruction `TextNotice` (a localisation term) with picture `IdImgCollorItem`
    // (-1 for none) and, unless `target` is 0, the count "current/target". An empty term without
    // a picture hides the panel instead.
    void NotifyTutorial(const std::string& TextNotice, int IdImgCollorItem, int current, int target);
    // Hides the panel and the count.
    void Hide();
};

}  // namespace tollip::game
