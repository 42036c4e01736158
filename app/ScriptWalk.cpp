/*
 * Turns one scripted walk into per-frame steering. Each Advance finds the target and the player,
 * measures the gap between them on the floor, and then either ends the walk or aims the view and
 * pushes the stick. Every ending goes through the `stop` lambda, so the stick is never left held
 * after a walk is over.
 */
#include "app/ScriptWalk.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "app/ScriptLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerCam.h"

namespace tollip::app {

ScriptWalk::ScriptWalk(std::string target, float within, double giveUpAt)
    : target_(std::move(target)), within_(within), giveUpAt_(giveUpAt) {}

// While `held` still refers to a live object, it is returned without a search and `seen` stays
// untouched.
GameObject* ScriptWalk::Resolve(Ref<GameObject>& held, const std::string& name, std::string& seen) const {
    if (!held) {
        const Named named = FindNamed(name);
        held = named.object;
        seen = named.why;
    }
    return held.get();
}

ScriptWalk::Step ScriptWalk::Advance(std::string& seen) {
    const auto stop = [&](Step step, std::string why) {
        InputFeed::HoldJoystick(std::nullopt);
        seen = std::move(why);
        return step;
    };
    std::string missing;
    GameObject* target = Resolve(heldTarget_, target_, missing);
    // The player is looked up only once the target is found, so `missing` explains whichever of
    // the two was absent first.
    GameObject* player = target != nullptr ? Resolve(heldPlayer_, "Player", missing) : nullptr;
    if (target == nullptr || player == nullptr) {
        return stop(Step::kFailed, missing);
    }
    Camera* camera = Camera::main();
    game::PlayerCam* view =
        camera != nullptr ? camera->gameObject().GetComponent<game::PlayerCam>() : nullptr;
    if (view == nullptr) {
        return stop(Step::kFailed, "no player camera to steer with");
    }
    const Vec3 goal = target->transform().position();
    Vec3 across = goal - player->transform().position();
    across.y = 0.0f;
    const float distance = glm::length(across);
    // Tested before the clock, so a walk that comes near enough just as its time runs out still
    // counts as arrived.
    if (distance <= within_) {
        return stop(Step::kArrived, "");
    }
    if (Time::unscaledTime() >= giveUpAt_) {
        char left[96];
        std::snprintf(left, sizeof left, "still %.2f m from it (within %.2f asked)", distance, within_);
        return stop(Step::kFailed, left);
    }
    const Vec3 eye = camera->transform().position();
    view->AimAt({goal.x, eye.y, goal.z});
    InputFeed::HoldJoystick(Vec2(0.0f, 1.0f));
    return Step::kWalking;
}

}  // namespace tollip::app
