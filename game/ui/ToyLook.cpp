/*
 * Maps a toy id to its model name, icon and colour, and paints an Image with the result. ToyLookOf
 * reads one constant table; ToyPicture looks its entry up once per enabling, so the id has to be
 * in place before that.
 */
#include "game/ui/ToyLook.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/ui/Toys.h"

namespace tollip::game {
namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1 with full alpha: 0xA8774F gives 168, 119 and 79 over
// 255, about 0.66, 0.47 and 0.31.
Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// In the order of the kit's toys; colours are the kit materials' (the robot's its metal head, so
// it does not read as the duck's yellow).
const std::array<ToyLook, kToyKinds> kLooks = {{
    {"ToyBear", "pets", Hex(0xA8774F)},
    {"ToyDuck", "flutter_dash", Hex(0xE8D36A)},
    {"ToyRobot", "smart_toy", Hex(0xA9B1BA)},
    {"ToyRocket", "rocket", Hex(0xD9534F)},
    {"ToyFrog", "emoji_nature", Hex(0x7FBF7F)},
    {"ToyRabbit", "cruelty_free", Hex(0xE8A0BF)},
    {"ToyCar", "directions_car", Hex(0x5BC0DE)},
    {"ToyTop", "cyclone", Hex(0x8E6CC4)},
    {"ToyDino", "forest", Hex(0x4FA3A0)},
    {"ToyBall", "sports_volleyball", Hex(0xF0AD4E)},
}};

}  // namespace

const ToyLook& ToyLookOf(int idToy) {
    // Id 1 reads entry 0 and id 10 entry 9. Ids such as 0, 11 or -1 fall back to entry 0; the
    // range is tested before the cast, so a negative id cannot become a huge index.
    return kLooks[idToy >= 1 && idToy <= kToyKinds ? static_cast<size_t>(idToy - 1) : 0];
}

void ToyPicture::OnEnable() {
    Image* image = GetComponent<Image>();
    if (image == nullptr) {
        return;
    }
    const SupportToys* popup = gameObject().GetComponentInParent<SupportToys>();
    const ToyLook& look = ToyLookOf(popup != nullptr ? popup->idToy : idToy);
    image->sprite = "icon:" + std::string(look.icon);
    image->color = look.color;
}

void RegisterToyLook() {
    TypeRegistry::Register<ToyPicture>("ToyPicture",
                                       [](auto& type) { type.Field("idToy", &ToyPicture::idToy); });
}

}  // namespace tollip::game
