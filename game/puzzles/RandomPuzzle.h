#pragma once
// RandomPuzzle: stop the pointer in the zone. The behaviour sits on the dial's pointer, which
// carries a trigger collider; the zone is a trigger tagged "Correct" that the pointer sweeps
// through. Aimed at and used, the dial starts the pointer swinging between angleMin and angleMax
// (local Euler angles), towards either end at random; used again, the pointer stops where it is
// and the stop is judged: inside the zone the next lamp of `res` takes mCorrect and the next swing
// is 5 degrees a second faster (100 at first, never above 300); outside it the phone vibrates.
// Once every lamp is lit, onComplete runs.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Puzzle.h"

namespace tollip::game {

class RandomPuzzle : public Puzzle {
  public:
    std::vector<Ref<MeshRenderer>> res;  // the lamps, lit in list order
    Vec3 angleMin{0.0f};
    Vec3 angleMax{0.0f};
    MaterialRef mCorrect;
    Ref<ParticleSystem> particle;

    static constexpr float kFirstSpeed = 100.0f;  // degrees a second
    static constexpr float kSpeedStep = 5.0f;
    static constexpr float kTopSpeed = 300.0f;
    static constexpr long kMissMilliseconds = 200;

    // The swing speed after `lit` successful stops.
    static float SpeedFor(int lit);

    // The crosshair's use: starts a swing, or stops and judges the running one.
    void PlayRandom();
    void CheckPuzzle() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    bool playing() const { return _playing; }
    bool correct() const { return _correct; }
    int countRes() const { return _countRes; }

  private:
    bool _playing = false;
    bool _correct = false;
    int _countRes = 0;
};

}  // namespace tollip::game
