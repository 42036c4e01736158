#pragma once
// What a soak run checks after every frame, each as a small watcher that a test can also drive on
// a world built by hand:
//   - ControlWatch: some on-screen control answers input; a popup whose buttons are all covered,
//     hidden or switched off fails once it has held longer than a grace (splashes and countdowns
//     are allowed to hold the screen that long);
//   - FallWatch: a player below the level is caught by the catch volume before sinking past it;
//   - LogWatch: no error line in the engine log;
//   - LeakWatch: objects and memory come back to their level each time the run is back at the menu;
//   - WorldDigest: a fingerprint of the world's state, equal for two runs of one seed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tollip::automation {

// Active, interactable controls (buttons, toggles, the joystick) that a finger on their centre
// would reach: not covered by another element, and on the screen.
std::vector<GameObject*> ReachableControls();

class ControlWatch {
  public:
    explicit ControlWatch(double graceSeconds) : graceSeconds_(graceSeconds) {}
    // False (with why in `failure`) once no control has answered for longer than the grace.
    bool Check(double gameSeconds, std::string& failure);

  private:
    double graceSeconds_;
    std::optional<double> noneSince_;
};

class FallWatch {
  public:
    // False once the object named "Player" stands more than `marginMetres` below the catch volume
    // under them (active "FallCatch..." boxes; the catch should have ended the attempt by then),
    // below the lowest when none lies under them, or below `floorWithoutCatch` when none is loaded.
    bool Check(std::string& failure) const;

    float marginMetres = 6.0f;
    float floorWithoutCatch = -60.0f;
};

class LogWatch {
  public:
    // `diagnostics`: lines the game writes at error level by design (a creature's catch, say);
    // an error line that is exactly one of them is not a fault.
    explicit LogWatch(std::vector<std::string> diagnostics = {});
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // False once an error line has been logged since the last check; names the first.
    bool Check(std::string& failure);

  private:
    std::vector<std::string> diagnostics_;
    int sinkId_ = 0;
    std::vector<std::string> errors_;
};

// What a run holds at a moment: live objects and the process's resident memory.
struct Footprint {
    size_t objects = 0;
    size_t residentBytes = 0;
};
Footprint MeasureFootprint(const World& world);

class LeakWatch {
  public:
    // Called at each return to the menu. The first call sets the level; later ones fail when the
    // objects exceed it by more than `objectMargin`, or the memory by more than `memoryMargin`
    // bytes. The memory level is taken at the second return, once the first attempt has filled
    // the caches that stay (textures, meshes, sounds).
    bool AtMenu(const Footprint& now, std::string& failure);
    int returns() const { return returns_; }
    // The levels, and the footprint at the latest return, for a run's summary.
    const Footprint& objectLevel() const { return objectLevel_; }
    const Footprint& memoryLevel() const { return memoryLevel_; }
    const Footprint& latest() const { return latest_; }

    size_t objectMargin = 16;
    size_t memoryMargin = size_t{96} << 20;

  private:
    int returns_ = 0;
    Footprint objectLevel_;
    Footprint memoryLevel_;
    Footprint latest_;
};

// Every live object's name, activity and pose, the preference store and the frame count.
uint64_t WorldDigest(const World& world);

}  // namespace tollip::automation
