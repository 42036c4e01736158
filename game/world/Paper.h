#pragma once
// A paper lying in the level: aimed at and used with the hand button, it opens the reading popup on
// its page. Each paper can be read twice; after that it stays shut (and says so in the engine log).

#include "engine/core/Component.h"

namespace tollip::game {

class Paper : public Behaviour {
  public:
    static constexpr int kReadings = 2;

    int id = 0;  // the page of the reading popup

    void Open();

    int countOpen() const { return _countOpen; }

  private:
    int _countOpen = 0;
};

}  // namespace tollip::game
