/*
 * Plays the game with input from a seeded monkey for a set stretch of unscaled game time and
 * checks its health after each frame. PrepareStore writes the preferences for a chosen mission, so
 * it has to run before the game reads them. From then on BeforeFrame feeds input, first the taps
 * that lead into the mission and then the monkey's, and AfterFrame counts the frame and runs the
 * checks. The first failure stops the run, and Report turns the outcome into a summary or a
 * command that replays it.
 */
#include "app/Soak.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"

namespace tollip::app {
namespace {

// The missions from which the store keeps the hammer and the drone (the drone is cleared up to 21).
constexpr int kHammerFrom = 17;
constexpr int kDroneFrom = 22;
constexpr int kChapterTwoFrom = 29;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<KeyCode> MonkeyKeys() {
    std::vector<KeyCode> keys = {KeyCode::kW, KeyCode::kA, KeyCode::kS, KeyCode::kD, KeyCode::kEscape};
    for (const auto& [key, element] : DesktopButtonBindings()) {
        keys.push_back(key);
    }
    return keys;
}

// An object that is missing and one hidden by an inactive parent both count as not active.
bool ObjectActive(const char* name) {
    const GameObject* object = World::current().Find(name);
    return object != nullptr && object->activeInHierarchy();
}

// Gathered afresh for each monkey frame, because controls come and go; one without a screen
// rectangle offers nothing to tap and is left out.
std::vector<Vec2> ControlCentres() {
    std::vector<Vec2> centres;
    for (const GameObject* control : automation::ReachableControls()) {
        if (const std::optional<Rect> rect = EventSystem::ScreenRectOf(*control)) {
            centres.push_back(rect->center());
        }
    }
    return centres;
}

std::string Hex(uint64_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

}  // namespace

SoakRunner::SoakRunner(SoakOptions options)
    : options_(std::move(options)), monkey_(options_.seed, MonkeyKeys()), wallStart_(WallSeconds()) {
    // Which rooms the run reached, for its summary.
    missionSink_ = Log::AddSink([this](const LogLine& line) {
        const std::string_view prefix = "in Mission_";
        if (line.text.starts_with(prefix)) {
            // Cuts the leading "in " and keeps the rest of the line: "in Mission_5" gives
            // "Mission_5". Each name is stored once, in the order of first entry.
            const std::string mission = line.text.substr(3);
            if (std::find(missionsEntered_.begin(), missionsEntered_.end(), mission) ==
                missionsEntered_.end()) {
                missionsEntered_.push_back(mission);
            }
        }
    });
    for (const auto& [key, element] : DesktopButtonBindings()) {
        InputFeed::BindKeyToButton(key, element);
    }
}

// The sink's lambda captures `this`, so it must be removed before the runner is gone, or the next
// log line would reach a dead object.
SoakRunner::~SoakRunner() {
    Log::RemoveSink(missionSink_);
}

void SoakRunner::PrepareStore() const {
    if (!options_.mission) {
        return;
    }
    const int mission = *options_.mission;
    PlayerPrefs::SetInt("cur_mission", mission);
    PlayerPrefs::SetInt("played_game", 1);
    PlayerPrefs::SetInt("has_remote", 1);
    // The zeros are written too, so that nothing an earlier run left in the store carries over.
    // Mission 22, for example, gets the hammer and the drone but still chapter 1; chapter 2 starts
    // at 29.
    PlayerPrefs::SetInt("has_hammer", mission >= kHammerFrom ? 1 : 0);
    PlayerPrefs::SetInt("has_drone", mission >= kDroneFrom ? 1 : 0);
    PlayerPrefs::SetInt("chapter", mission >= kChapterTwoFrom ? 2 : 1);
}

void SoakRunner::BeforeFrame() {
    if (finished()) {
        return;
    }
    // The monkey lets go of whatever it holds when the time is up, so no input stays pressed after
    // the run.
    if (Time::unscaledTime() >= options_.seconds) {
        done_ = true;
        monkey_.Release();
        return;
    }
    if (LeadIntoMission()) {
        return;
    }
    monkey_.BeforeFrame(ControlCentres());
}

// Returns true while it still owns the frame's input, which keeps the monkey quiet until the
// player exists. Once `inLevel_` is set it steps aside, so after a return to the menu the monkey
// has to find its own way back in.
bool SoakRunner::LeadIntoMission() {
    if (!options_.mission || inLevel_) {
        return false;
    }
    if (ObjectActive("Player")) {
        inLevel_ = true;
        return false;
    }
    // A tap takes two frames, as a finger's does: down, then up where it went down.
    constexpr int kLeadInFinger = 9000;
    // Comes before the search for a new tap, so a finger that went down in one frame is lifted in
    // the next, at the same spot.
    if (leadInTap_) {
        InputFeed::TouchUp(kLeadInFinger, leadInTap_->x, leadInTap_->y);
        leadInTap_.reset();
        return true;
    }
    // Looks for a button only every 20th frame, which leaves the game time to react to the last
    // tap. btnStart is tried only when btn_yes cannot be located.
    if (frame_ % 20 == 0) {
        for (const char* name : {"btn_yes", "btnStart"}) {
            if (const std::optional<Vec2> centre = Input::LocateElement(name)) {
                InputFeed::TouchDown(kLeadInFinger, centre->x, centre->y);
                leadInTap_ = centre;
                break;
            }
        }
    }
    return true;
}

void SoakRunner::AfterFrame() {
    if (finished()) {
        return;
    }
    ++frame_;
    std::string failure;
    const double now = Time::unscaledTime();
    // The checks stop at the first that fails, so `failure` holds that one's words and the later
    // ones do not run in that frame.
    if (!log_.Check(failure) || !fall_.Check(failure) || !controls_.Check(now, failure)) {
        Fail(failure);
        return;
    }
    // Back at the menu: the attempt's objects are gone again.
    const bool atMenu = ObjectActive("btnStart") && !ObjectActive("Player");
    // Measures only on the frame that arrives at the menu, not on each frame spent there, so one
    // return gives one sample.
    if (atMenu && !atMenu_ && !leaks_.AtMenu(automation::MeasureFootprint(World::current()), failure)) {
        Fail(failure);
        return;
    }
    atMenu_ = atMenu;
    // Prints the planned time rather than `now`: a frame ending at 120.01 s still reports the 120
    // s checkpoint, which keeps the lines of two runs comparable.
    if (now >= nextCheckpoint_) {
        std::printf("soak: %.0f s digest %s\n", nextCheckpoint_,
                    Hex(automation::WorldDigest(World::current())).c_str());
        std::fflush(stdout);
        nextCheckpoint_ += 60.0;
    }
}

void SoakRunner::Fail(const std::string& why) {
    failed_ = true;
    failure_ = why;
    monkey_.Release();
}

int SoakRunner::Report() const {
    const double game = Time::unscaledTime();
    const double wall = WallSeconds() - wallStart_;
    const std::string mission =
        options_.mission ? " --soak-mission " + std::to_string(*options_.mission) : "";
    if (failed_) {
        // The game time is rounded up so that the replay lasts long enough to reach the failure:
        // one at 12.34 s asks for 13 s, where plain rounding would give 12 and stop short.
        std::fprintf(stderr,
                     "soak: FAILED, seed %" PRIu64
                     "%s, frame %d (%.2f s of game time), after %s: %s\n"
                     "soak: replay with: tollip --headless --soak %" PRIu64 " --soak-time %.0f%s%s\n",
                     options_.seed, mission.c_str(), frame_, game, monkey_.lastAction().c_str(),
                     failure_.c_str(), options_.seed, std::ceil(game), mission.c_str(),
                     options_.replayArguments.c_str());
        return 1;
    }
    std::string entered;
    for (const std::string& name : missionsEntered_) {
        entered += " " + name;
    }
    std::printf("soak: seed %" PRIu64
                "%s held for %d frames (%.1f s of game time) in %.1f s: %.1f game seconds a "
                "second; %d menu returns; entered%s\n",
                options_.seed, mission.c_str(), frame_, game, wall, wall > 0.0 ? game / wall : 0.0,
                leaks_.returns(), entered.empty() ? " no mission" : entered.c_str());
    if (leaks_.returns() > 0) {
        const auto mebibytes = [](size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
        std::printf(
            "soak: at the menu: %zu objects the first time, %zu the last; %.1f MiB resident after the first "
            "attempt, %.1f MiB the last time\n",
            leaks_.objectLevel().objects, leaks_.latest().objects,
            mebibytes(leaks_.memoryLevel().residentBytes), mebibytes(leaks_.latest().residentBytes));
    }
    std::printf("soak: final digest %s\n", Hex(automation::WorldDigest(World::current())).c_str());
    return 0;
}

}  // namespace tollip::app
