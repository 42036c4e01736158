#pragma once
// The toy collection screen of the menu: one slot per toy kind, each showing how many of that kind
// the player holds.
//
//   ToyManager   the screen; on its first frame it gives slot i the i-th id of `dataToys` and fills
//                every counter from the store. Whoever changes a toy amount calls UpdateCountToys,
//                so the screen follows the store while the level is played behind the menu.
//   ToyImg       one slot: its toy id and its counter.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/PrefsData.h"

namespace tollip::game {

class ToyImg : public Behaviour {
  public:
    int idToy = 0;  // set by the screen
    Ref<Text> countToyTxt;

    void UpdateToy(int AmountToys);
};

class ToyManager : public Behaviour {
  public:
    // The collection screen; null in scenes without one.
    static inline Ref<ToyManager> instance;

    std::vector<Ref<ToyImg>> ToyImgList;
    Ref<DataToys> dataToys;  // the toy ids in display order

    void Awake() override;
    void Start() override;

    // Lays the ids of `dataToys` onto the slots in order and fills every counter from the store.
    // Ids beyond the last slot are left out, with an error naming the screen.
    void DisplayinforToys();
    // Every slot showing toy `IdToy` shows `AmountToys`.
    void UpdateCountToys(int IdToy, int AmountToys);
};

}  // namespace tollip::game
