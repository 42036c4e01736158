#include "app/Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include "app/DemoScene.h"
#include "engine/assets/GameStart.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopInput.h"
#include "engine/platform/Host.h"
#include "engine/platform/Window.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace tollip::app {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kScriptedFrame = 1.0f / 60.0f;

// The game starts on the content's scene 0; the demo plays in its own room instead. False,
// having said why, when the content cannot be started.
bool Start(World& world, const RunSetup& setup) {
    if (setup.demoScene) {
        // The scene has to come first, since the demo's objects are created without naming one.
        world.CreateEmptyScene("Demo");
        BuildDemoScene();
        return true;
    }
    std::string error;
    if (!StartGame(world, error)) {
        std::fprintf(stderr, "tollip: cannot start the game: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Failure is printed and returned, but the callers here ignore the result, so a lost screenshot
// does not change the exit code.
bool WriteScreenshot(const Bitmap& frame, const std::string& path) {
    std::string error;
    if (!frame.WritePng(path, error)) {
        std::fprintf(stderr, "tollip: screenshot: %s\n", error.c_str());
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}

// Headless runs have no GL context; a screenshot draws the final frame once in an offscreen one.
void HeadlessScreenshot(const std::string& path) {
    std::string error;
    // The hidden window takes the current screen size, so the picture matches the layout the game
    // ran with. It is declared before the backend and therefore destroyed after it, which keeps
    // the window there for as long as the backend draws.
    std::unique_ptr<Window> window = Window::Open(
        {.width = Screen::width(), .height = Screen::height(), .hidden = true, .offscreen = true}, error);
    std::unique_ptr<GlBackend> backend = window ? GlBackend::Create(error) : nullptr;
    RenderSystem* render = RenderSystem::current();
    if (!backend || render == nullptr) {
        std::fprintf(stderr, "tollip: screenshot: no offscreen GL context (%s)\n", error.c_str());
        return;
    }
    backend->Draw(render->Gather());
    WriteScreenshot(backend->ReadPixels(), path);
}

// A scene that fails to load after the start (a broken home scene behind the splash) would leave
// the last scene up over nothing: the run ends as it does when the first scene fails. True, having
// said why, when that happened in the last frame.
bool SceneLoadFailed(const World& world) {
    if (world.lastSceneError().empty()) {
        return false;
    }
    std::fprintf(stderr, "tollip: %s\n", world.lastSceneError().c_str());
    return true;
}

// The process's peak resident memory so far, in MiB (0 where the system does not say).
double PeakMebibytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return 0.0;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// A headless script's own figures, for the README's table and for spotting a slower build: how
// much faster than real time the game ran from start-up to the script's end, and the memory peak.
void LogRunFigures(double wallSeconds, int frames) {
    const double gameSeconds = Time::unscaledTime();
    char line[200];
    std::snprintf(line, sizeof line,
                  "run figures: %.1f s of game time in %.2f s of wall time, %.0f times real time; %d frames; "
                  "peak memory %.1f MiB",
                  gameSeconds, wallSeconds, wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0, frames,
                  PeakMebibytes());
    Log::Info(line);
}

int Finish(const RunSetup& setup) {
    if (setup.soak) {
        return setup.soak->Report();
    }
    if (setup.script) {
        if (setup.script->failed()) {
            std::fprintf(stderr, "tollip: %s\n", setup.script->failure().c_str());
            return 1;
        }
        if (!setup.script->quitRequested() && setup.options->demo) {
            std::printf("demo: every step held\n");
        }
    }
    return 0;
}

}  // namespace

std::vector<std::pair<KeyCode, std::string>> DesktopButtonBindings() {
    return {{KeyCode::kSpace, "jumpBtn"},
            {KeyCode::kE, "pickUpBtn"},
            {KeyCode::kQ, "btnSwitch"},
            {KeyCode::kR, "callDrone"},
            {KeyCode::kF, "controlDrone"},
            {KeyCode::kGamepadSouth, "jumpBtn"},
            {KeyCode::kGamepadWest, "pickUpBtn"},
            {KeyCode::kGamepadNorth, "btnSwitch"},
            {KeyCode::kGamepadLeftShoulder, "callDrone"},
            {KeyCode::kGamepadRightShoulder, "controlDrone"}};
}

int RunHeadless(RunSetup& setup) {
    const auto wallStart = std::chrono::steady_clock::now();
    AudioOutput::UseNullDevice();
    if (setup.options->screenWidth > 0) {
        Screen::SetResolution(setup.options->screenWidth, setup.options->screenHeight);
    }
    World world;
    if (!Start(world, setup)) {
        return kCannotStart;
    }
    int frames = 0;
    while (true) {
        if (setup.soak) {
            setup.soak->BeforeFrame();
            if (setup.soak->finished()) {
                break;
            }
        }
        if (setup.script) {
            setup.script->BeforeFrame();
            if (setup.script->finished() || setup.script->quitRequested()) {
                break;
            }
        }
        world.Step(kHeadlessFrame);
        ++frames;
        if (SceneLoadFailed(world)) {
            return kCannotStart;
        }
        if (setup.soak) {
            setup.soak->AfterFrame();
        }
        if (world.quitRequested()) {
            break;
        }
    }
    if (setup.script) {
        LogRunFigures(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
                      frames);
    }
    if (!setup.options->screenshotFile.empty()) {
        HeadlessScreenshot(setup.options->screenshotFile);
    }
    return Finish(setup);
}

namespace {

using Clock = std::chrono::steady_clock;

// The frame rate over a stretch of frames, from when each began: the median, and the 5th
// percentile, the rate of the slowest frame in twenty, which is what a player notices as a stutter.
void PrintFrameRate(const std::vector<Clock::time_point>& starts) {
    std::vector<double> lengths;
    for (size_t i = 1; i < starts.size(); ++i) {
        lengths.push_back(std::chrono::duration<double>(starts[i] - starts[i - 1]).count());
    }
    if (lengths.empty()) {
        return;
    }
    std::sort(lengths.begin(), lengths.end());
    const size_t count = lengths.size();
    const double median = (lengths[(count - 1) / 2] + lengths[count / 2]) / 2.0;
    const size_t slowRank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(count)));
    const double slow = lengths[std::min(count, std::max<size_t>(slowRank, 1)) - 1];
    std::printf(
        "frame rate: %.1f fps median, %.1f fps at the 5th percentile; %zu frames in %.1f s at %dx%d\n",
        1.0 / median, 1.0 / slow, count,
        std::chrono::duration<double>(starts.back() - starts.front()).count(), Screen::width(),
        Screen::height());
    std::fflush(stdout);
}

// A windowed run between its frames. It lives on the heap: in the browser the frames are called
// back by the page long after the function that started them has returned.
struct WindowedRun {
    explicit WindowedRun(RunSetup& runSetup) : setup(runSetup) {}

    RunSetup& setup;
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    bool started = false;
    bool background = false;
    bool reported = false;
    int exitCode = 0;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::vector<Clock::time_point> measuredStarts;  // --frame-rate: the frames after the script

    // One frame; false when the run is over.
    bool Frame(host::FramePacing& pacing) {
        if (!started) {
            return false;
        }
        const Options& options = *setup.options;
        const WindowEvents events = window->PumpEvents();
        if (events.closeRequested) {
            Application::Quit();
        }
        const bool scripted =
            (setup.script && !setup.script->finished()) || (setup.soak && !setup.soak->finished());
        // A script or the soak is the run's input: another window taking the focus neither lifts
        // its held stick nor stops its game, or the run would differ from the headless one.
        const bool followsFocus = !scripted;
        if (followsFocus && (events.focusLost || events.minimized) && !background) {
            background = true;
            InputFeed::ReleaseAll();
            Application::Pause();
        } else if (followsFocus && (events.focusGained || events.restored) && background) {
            background = false;
            Application::Resume();
        }
        if (events.resized) {
            Screen::SetResolution(window->drawableWidth(), window->drawableHeight());
        }
        if (setup.soak) {
            setup.soak->BeforeFrame();
        }
        if (setup.script) {
            setup.script->BeforeFrame();
            if (setup.script->finished() && !reported) {
                // The window stays open after the script, unless it ended with quit.
                reported = true;
                exitCode = Finish(setup);
            }
        }
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        // --frame-rate plays on after a script that held, each frame the same 1/60 s of game time
        // whatever the machine, so that two machines (or a browser) draw the same frames.
        const bool measuring = options.frameRateSeconds > 0 && setup.script && setup.script->finished() &&
                               !setup.script->failed() && !setup.script->quitRequested();
        bool measured = false;
        if (measuring) {
            measuredStarts.push_back(now);
            measured = now - measuredStarts.front() >= std::chrono::seconds(options.frameRateSeconds);
        }
        const bool closesAfterScript =
            options.quitAfterScript || (options.frameRateSeconds > 0 && !measuring);
        const bool scriptEnded =
            setup.script &&
            (setup.script->quitRequested() || (closesAfterScript && setup.script->finished()) || measured);
        const bool soakEnded = setup.soak && setup.soak->finished();
        const bool ending = world->quitRequested() || scriptEnded || soakEnded;
        if (background && !ending) {
            // In the background the game does not run, as on a phone.
            pacing.notBefore = now + std::chrono::milliseconds(50);
            return true;
        }
        // A script plays in a window as it does headless: its frames last 1/60 s of game time
        // each, paced to real time when the machine keeps up.
        world->Step(scripted || measuring ? kScriptedFrame : std::min(elapsed, 0.25f));
        if (SceneLoadFailed(*world)) {
            exitCode = kCannotStart;
            reported = true;
            return false;
        }
        if (setup.soak) {
            setup.soak->AfterFrame();
        }
        const bool lastFrame = ending || world->quitRequested();
        if (lastFrame && !options.screenshotFile.empty()) {
            WriteScreenshot(Graphics::backend().ReadPixels(), options.screenshotFile);
        }
        window->SwapBuffers();
        if (measured) {
            PrintFrameRate(measuredStarts);
        }
        if (lastFrame) {
            return false;
        }
        if (measuring) {
            return true;  // no pacing: as many frames as the machine draws
        }
        const int target = scripted ? 60 : Time::targetFrameRate();
        if (target > 0) {
            pacing.notBefore = now + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(1.0 / target));
        }
        return true;
    }

    int End() {
        if (!reported) {
            exitCode = Finish(setup);
        }
        world.reset();
        DesktopInput::Uninstall();
        Graphics::SetBackend(nullptr);
        AudioOutput::Close();
        window.reset();
        return exitCode;
    }
};

}  // namespace

int RunWindowed(RunSetup& setup, bool& opened) {
    const Options& options = *setup.options;
    std::string error;
    WindowOptions windowOptions;
    if (options.screenWidth > 0) {
        windowOptions.width = options.screenWidth;
        windowOptions.height = options.screenHeight;
    }
    const std::shared_ptr<WindowedRun> run(new WindowedRun(setup));
    run->window = Window::Open(windowOptions, error);
    std::unique_ptr<GlBackend> backend = run->window ? GlBackend::Create(error) : nullptr;
    opened = backend != nullptr;
    if (!opened) {
        std::fprintf(stderr, "tollip: no window (%s)\n", error.c_str());
        return 0;
    }
    Log::Info("rendering with " + backend->rendererName());
    Graphics::SetBackend(std::move(backend));
    Screen::SetResolution(run->window->drawableWidth(), run->window->drawableHeight());
    if (!AudioOutput::OpenSystemDevice(error)) {
        Log::Warning("tollip: " + error + "; playing silently");
    }
    Application::SetUrlOpenerEnabled(true);
    host::WatchPage();
    DesktopInput::Install(*run->window, DesktopButtonBindings());
    run->world = std::make_unique<World>();
    run->started = Start(*run->world, setup);
    run->reported = !run->started;
    run->exitCode = run->started ? 0 : kCannotStart;
    return host::RunFrames([run](host::FramePacing& pacing) { return run->Frame(pacing); },
                           [run] { return run->End(); });
}

}  // namespace tollip::app
