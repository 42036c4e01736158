#pragma once
// The soak: the real game played by a seeded monkey (engine/automation/Monkey.h) for a span of
// game time, from the menu or from an attempt restored at a mission, with the soak's checks
// (engine/automation/SoakChecks.h) after every frame. A failure names the seed, the frame and the
// command that replays it; the end prints the state's digest so that two runs can be compared.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/automation/Monkey.h"
#include "engine/automation/SoakChecks.h"

namespace tollip::app {

struct SoakOptions {
    uint64_t seed = 1;
    double seconds = 60.0;        // game time
    std::optional<int> mission;   // an attempt restored at this mission; the menu when empty
    std::string replayArguments;  // the command line's other options, for the replay line
};

class SoakRunner {
  public:
    explicit SoakRunner(SoakOptions options);
    ~SoakRunner();
    SoakRunner(const SoakRunner&) = delete;
    SoakRunner& operator=(const SoakRunner&) = delete;

    // Writes what an attempt restored at the mission keeps, before the first scene loads.
    void PrepareStore() const;

    void BeforeFrame();
    void AfterFrame();

    bool finished() const { return failed_ || done_; }
    bool failed() const { return failed_; }
    // Prints the run's summary (or its failure) and returns the exit code: 0, or 1 on a failure.
    int Report() const;

  private:
    void Fail(const std::string& why);
    // From the consent question to the restored attempt: the answer and the start button, tapped
    // as a player would. True while it holds the finger.
    bool LeadIntoMission();

    SoakOptions options_;
    automation::Monkey monkey_;
    automation::ControlWatch controls_{30.0};
    automation::FallWatch fall_;
    automation::LogWatch log_;
    int missionSink_ = 0;
    std::vector<std::string> missionsEntered_;
    automation::LeakWatch leaks_;
    bool atMenu_ = false;
    int frame_ = 0;
    bool inLevel_ = false;
    std::optional<Vec2> leadInTap_;
    bool failed_ = false;
    bool done_ = false;
    std::string failure_;
    double wallStart_ = 0.0;
    double nextCheckpoint_ = 60.0;
};

}  // namespace tollip::app
