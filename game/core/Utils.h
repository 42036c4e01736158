#pragma once
// Small helpers the whole game leans on, and the scene vocabulary it compares: the tags objects
// carry and the layer names it looks up. Tags and layer names are authored in the scenes, so the
// strings here must match the content exactly.

#include <string_view>

#include "engine/core/Math.h"

namespace tollip {
class Collider;
class GameObject;
struct Collision;
}  // namespace tollip

namespace tollip::game {

// What entered a trigger or touched a collider, as tags are compared on it: the object carrying
// the rigid body, else the collider's own object.
const GameObject& EnteringBody(const Collider& other);
const GameObject& EnteringBody(const Collision& collision);

class Utils {
  public:
    Utils() = delete;

    // The index of the layer named "UI"; -1 until first asked for.
    static int UILayer;

    // Whether a screen point (pixels, bottom-left origin) lies over a UI element on the "UI"
    // layer, so that drags starting on buttons do not turn the view. Elements on other layers
    // do not count, nor does empty screen.
    static bool IsPointerOverUIElement(Vec2 touchPosition);
};

class Vibration {
  public:
    Vibration() = delete;

    // Fire and forget.
    static void Vibrate(long milliseconds);
};

// Tags compared by the game.
namespace Tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Elevator = "Elevator";
inline constexpr std::string_view DoorNeedItem = "DoorNeedItem";
inline constexpr std::string_view Drone = "Drone";
inline constexpr std::string_view ButtonTop = "ButtonTop";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view TriggerBoss = "TriggerBoss";
inline constexpr std::string_view Glasses = "Glasses";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view Correct = "Correct";
inline constexpr std::string_view Plenty = "Plenty";
inline constexpr std::string_view Plug = "Plug";
inline constexpr std::string_view Toy = "Toy";
inline constexpr std::string_view puzzle = "puzzle";
}  // namespace Tags

// Layer names looked up by the game.
namespace LayerNames {
inline constexpr std::string_view whatIsGround = "whatIsGround";
inline constexpr std::string_view UI = "UI";
}  // namespace LayerNames

}  // namespace tollip::game
