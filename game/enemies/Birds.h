#pragma once
// The bird and the egg cage, as far as the player's pick-ups reach them. Minimal: the enemies
// module gives the bird its flight and attacks and the cage its eggs.

#include "engine/core/Component.h"

namespace tollip::game {

class Bird : public Behaviour {
  public:
    static inline Ref<Bird> instance;
    static constexpr int kMaxEgges = 5;

    int currentNumberEgges = 0;
    bool IsFullEgees = false;

    void Awake() override;
    virtual void IsPickUp() {}
    // Counts an egg; the nest is full exactly when the count reaches the maximum. Eggs found
    // after that still count.
    void AddNumberEgges();
};

class CageBird : public Behaviour {
  public:
    static inline Ref<CageBird> instance;

    void Awake() override;
    virtual void AddEgg() {}
};

}  // namespace tollip::game
