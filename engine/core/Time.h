#pragma once
// Game time. `time` and `deltaTime` are scaled by `timeScale`; the unscaled pair is not.
// Inside a fixed step, `deltaTime` is the fixed step. The world advances these each frame.

namespace tollip {

class Time {
  public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static int frameCount();
    static float maximumDeltaTime();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);

    // -1 means "as fast as possible" (or the display's rate, windowed).
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Used by the world's frame loop only.
    struct State {
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };
    static State& MutableState();
    static void Reset();
};

}  // namespace tollip
