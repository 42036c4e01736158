#pragma once
// How the ten toy kinds look on screen: each its own icon and colour, matching the art kit's
// models (prefabs/kit/Toy*.json), so kinds are told apart at a glance, by shape as well as colour.
// ToyPicture shows one on its Image: the toy of the SupportToys popup it sits in when there is
// one, else its own idToy.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip::game {

struct ToyLook {
    std::string_view kitModel;  // "ToyBear"
    std::string_view icon;      // an icon of the UI's icon font
    Color color;
};

inline constexpr int kToyKinds = 10;

// Toy ids run from 1 to 10; any other id reads as the first kind.
const ToyLook& ToyLookOf(int idToy);

class ToyPicture : public Behaviour {
  public:
    int idToy = 1;

    void OnEnable() override;
};

}  // namespace tollip::game
