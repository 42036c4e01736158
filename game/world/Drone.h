#pragma once
// Drone: the level's one drone (its shared face, as every folder reaches it, is core/DroneBase).
//
// Called by the HUD, it comes down in front of the player and works for 20 s, then puts itself
// away (the HUD back in its call state). A flight order sends it in a straight line to a point:
// every flight takes 1/speed seconds whatever its length, so a short hop is slow and a long one
// fast. It stops at the first thing it touches; a touch while owned gives it 10 s more from then,
// and touching a top button (tagged "ButtonTop") puts it away at once, the button answering on
// its side. Before the player owns it, it never flies.
//
// Contacts need a dynamic body: the drone's has no gravity and is placed each step, so it only
// reports what it runs into. It sits on the "Drone" layer, which passes through "Ceiling": called
// from high above the player, it comes down through the roof without touching it.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/DroneBase.h"

namespace tollip::game {

class Drone : public DroneBase {
  public:
    // How long a called drone works before it puts itself away, and after a contact.
    static constexpr float kWorkSeconds = 20.0f;
    static constexpr float kContactSeconds = 10.0f;
    // A called drone comes down from this high above the player, over this long.
    static constexpr float kCallHeight = 10.0f;
    static constexpr float kCallSeconds = 1.0f;
    // Brought out of the drone machine, it flies to posOnDrone over this long.
    static constexpr float kStartSeconds = 4.0f;

    bool isColliderObj = false;  // touched something since the last flight order: holds still
    Ref<Transform> posOnDrone;   // where it flies when the drone machine lets it out
    float speed = 0.2f;          // fraction of a flight covered per second

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Shows the drone above the player and brings it down in front of them; its work time starts.
    void CallDroneFrontPlayer() override;
    // A flight from where the drone is to `Target`; it turns to face it.
    void SetUp(Vec3 Target) override;
    void ReturnDrone() override;
    // Out of the drone machine: the glow and the idle spin stop, it flies to posOnDrone and the
    // HUD's steer button shows when it is there.
    void StartDrone();
    // Shows the drone where it lies, unless the player has it already: a room that needs it shows
    // it to an attempt restored past the room where it lies.
    void Reveal();

    // Seconds of work left (0 or less: not counting down), and the flight's progress.
    float workLeft() const { return return_duration; }
    float progress() const { return t; }

  private:
    // Ends the work and lets the HUD put the drone away.
    void PutAway();

    Vec3 current{0.0f};
    float t = 0.0f;
    Ref<GameObject> effectVfx;
    float return_duration = 0.0f;
};

}  // namespace tollip::game
