#pragma once
// The lucky-wheel popup, offered on every third mission entry. So far only its showing; the
// wheel itself comes with its own module. Its creation hook keeps the authored background and
// panel instead of taking the first two children.

#include "game/ui/BasePopup.h"

namespace tollip::game {

class LuckyWheel : public BasePopup {
  public:
    void Awake() override {}
};

}  // namespace tollip::game
