#pragma once
// Runs an automation script against the current world, frame by frame: before each frame the
// runner carries out every command that is due, up to the next one that lets the game run
// (wait, frames). The first expectation that fails ends the run, naming its line and what it
// saw.

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptWalk.h"
#include "engine/core/Math.h"

namespace tollip::app {

class ScriptRunner {
  public:
    // `scriptName` names the script in messages; `echo` prints each command as it runs.
    ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName, bool echo);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Before each frame of the current world.
    void BeforeFrame();

    // Past the last line, once its frames have run, including the two a tap on it needs.
    bool finished() const {
        return failed_ || (next_ >= commands_.size() && idle() && inputFramesLeft_ <= 0);
    }
    bool failed() const { return failed_; }
    // The script ended with quit.
    bool quitRequested() const { return quit_; }
    const std::string& failure() const { return failure_; }
    // 0 while every expectation held, 1 after one failed.
    int exitCode() const { return failed_ ? 1 : 0; }

  private:
    bool idle() const;
    // False when the command failed; `seen` says what was found instead.
    bool Execute(const ScriptCommand& command, std::string& seen);
    bool Press(const std::string& name, bool down, bool up, std::string& seen);
    void StartDrag(const ScriptCommand& command);
    // Feeds the drag's next step; false once the finger is lifted and its frame has run.
    bool AdvanceDrag();
    // Steers the walk in progress; false once it is over (or failed, which fails the run).
    bool AdvanceWalk();
    void Fail(const ScriptCommand& command, const std::string& seen);

    // The drag in progress: its finger, where it started, how far it goes, over how many frames,
    // and how many of its frames have run.
    struct Drag {
        int finger = 0;
        Vec2 start{0.0f};
        Vec2 delta{0.0f};
        int frames = 0;
        int step = 0;
    };

    std::vector<ScriptCommand> commands_;
    std::string scriptName_;
    bool echo_ = false;
    size_t next_ = 0;
    double waitUntil_ = -1.0;
    int framesLeft_ = 0;
    // Frames still to run before touches fed by a command have landed: a press is seen in the
    // next frame, its release (a tap's click) in the one after.
    int inputFramesLeft_ = 0;
    bool failed_ = false;
    bool quit_ = false;
    std::string failure_;
    std::vector<std::string> logLines_;
    int sinkId_ = 0;
    std::optional<Drag> drag_;
    // The walk in progress and the line that started it, for its failure.
    std::optional<ScriptWalk> walk_;
    const ScriptCommand* walkCommand_ = nullptr;
    std::map<std::string, int> heldFingers_;
    int nextFinger_ = 1000;
};

}  // namespace tollip::app
