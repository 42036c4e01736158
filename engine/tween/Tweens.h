#pragma once
// Making tweens. Each function starts a tween at once (it first advances in the next frame) and
// returns its handle for options:
//
//   TweenLocalMoveY(button, 0.022f, 1.5f);                                 // default ease OutQuad
//   TweenLocalRotate(leaf, angle, 40.0f).SetEase(Ease::Linear).SetSpeedBased();
//   TweenAlongPath(bird, route, 5.0f, PathType::CatmullRom).SetLookAhead(0.1f).SetEase(Ease::Linear);
//   DelayedCall(3.0f, [] { SceneManager::LoadScene(0); });                // real time by default
//   KillTweens(&cat.transform());                                          // stops them where they are
//
// Start values are read when a tween starts, so a tween made right after moving its target
// starts from where the target was put. Targets are the objects a tween is killed with; a
// destroyed target ends its tweens without callbacks.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace tollip {

class Object;
class Transform;

// --- transforms ----------------------------------------------------------------------------------
TweenHandle TweenMove(Transform& target, const Vec3& to, float duration);
TweenHandle TweenMoveX(Transform& target, float to, float duration);
TweenHandle TweenMoveY(Transform& target, float to, float duration);
TweenHandle TweenMoveZ(Transform& target, float to, float duration);
TweenHandle TweenLocalMove(Transform& target, const Vec3& to, float duration);
TweenHandle TweenLocalMoveX(Transform& target, float to, float duration);
TweenHandle TweenLocalMoveY(Transform& target, float to, float duration);
TweenHandle TweenLocalMoveZ(Transform& target, float to, float duration);

// Turns the shortest way to the rotation given by Euler degrees (or a quaternion).
TweenHandle TweenRotate(Transform& target, const Vec3& toEuler, float duration);
TweenHandle TweenRotate(Transform& target, const Quat& to, float duration);
TweenHandle TweenLocalRotate(Transform& target, const Vec3& toEuler, float duration);
TweenHandle TweenLocalRotate(Transform& target, const Quat& to, float duration);

// Local scale.
TweenHandle TweenScale(Transform& target, const Vec3& to, float duration);
TweenHandle TweenScale(Transform& target, float uniform, float duration);

// Hops `jumps` times on the way to `to`, each hop `power` above the straight line, landing on `to`.
TweenHandle TweenJump(Transform& target, const Vec3& to, float power, int jumps, float duration);
TweenHandle TweenLocalJump(Transform& target, const Vec3& to, float power, int jumps, float duration);

// Travels from where the target is through every waypoint at an even speed. `resolution` is the
// number of samples per segment of a Catmull-Rom path.
TweenHandle TweenAlongPath(Transform& target, std::vector<Vec3> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);
TweenHandle TweenLocalAlongPath(Transform& target, std::vector<Vec3> waypoints, float duration,
                                PathType type = PathType::Linear, int resolution = 10);

// --- any value -----------------------------------------------------------------------------------
// `target` is what the tween is killed with and dies with; it may be null.
TweenHandle TweenFloat(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration);
TweenHandle TweenVector(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                        const Vec3& to, float duration);
TweenHandle TweenColor(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                       const Color& to, float duration);
// Only the alpha channel moves.
TweenHandle TweenFade(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                      float toAlpha, float duration);

// --- calls ---------------------------------------------------------------------------------------
// Calls `call` once after `delay` seconds; real time unless `ignoreTimeScale` is false.
TweenHandle DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = true);

// --- by target -----------------------------------------------------------------------------------
// A scene object also stands for its transform. Each returns how many tweens it touched.
int KillTweens(const Object* target, bool complete = false);
int PauseTweens(const Object* target);
int PlayTweens(const Object* target);
int CountTweens(const Object* target);

}  // namespace tollip
