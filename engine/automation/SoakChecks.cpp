/*
 * Judges the state of a running game: each check returns true while all is well, or false with the
 * reason written to failure. Controls and falls are read from the current world when asked, while
 * log errors are collected by a sink between checks. ControlWatch and LeakWatch compare against
 * what earlier calls stored, so one instance has to live through the run. WorldDigest passes no
 * judgement; it reduces the state to one number for comparing runs.
 */
#include "engine/automation/SoakChecks.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedJoystick.h"

namespace tollip::automation {
namespace {

// Walks from the hit object up through its parents, so a ray landing on a button's label still
// counts as reaching the button.
bool IsSelfOrBelow(const GameObject& hit, const GameObject& control) {
    for (const Transform* at = &hit.transform(); at != nullptr; at = at->parent()) {
        if (&at->gameObject() == &control) {
            return true;
        }
    }
    return false;
}

bool AnswersInput(const GameObject& object) {
    if (const Selectable* selectable = object.GetComponent<Selectable>()) {
        return selectable->IsInteractable();
    }
    const FixedJoystick* joystick = object.GetComponent<FixedJoystick>();
    return joystick != nullptr && joystick->isActiveAndEnabled();
}

// FNV-1a, 64 bits: stable across runs and machines, unlike std::hash.
class Fingerprint {
  public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
        }
    }
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        // The zero byte marks where a text ends, so "ab" then "c" feeds different bytes from "a"
        // then "bc".
        Add("\0", 1);
    }
    // Hashes raw bytes, so T must hold no padding or pointers, which could differ between
    // otherwise equal runs.
    template <class T>
    void AddValue(const T& value) {
        Add(&value, sizeof value);
    }
    uint64_t value() const { return value_; }

  private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

// The first two numbers in statm are total and resident pages; 25600 pages of 4096 bytes make 100
// MiB. The result is 0 if the file can't be read.
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

std::string Mebibytes(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1 << 20));
    return text;
}

}  // namespace

std::vector<GameObject*> ReachableControls() {
    std::vector<GameObject*> reachable;
    World* world = World::currentOrNull();
    EventSystem* events = EventSystem::current();
    // ControlWatch takes this empty list as no control answering, so time without a world or event
    // system uses up its grace.
    if (world == nullptr || events == nullptr) {
        return reachable;
    }
    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (GameObject* object : world->AllObjects()) {
        if (!object->activeInHierarchy() || !AnswersInput(*object)) {
            continue;
        }
        const std::optional<Rect> rect = EventSystem::ScreenRectOf(*object);
        if (!rect) {
            continue;
        }
        const Vec2 centre = rect->center();
        if (!screen.Contains(centre)) {
            continue;
        }
        // Only the centre is probed: a control covered there is left out even if its edges are
        // free.
        const GameObject* hit = events->Raycast(centre);
        if (hit != nullptr && IsSelfOrBelow(*hit, *object)) {
            reachable.push_back(object);
        }
    }
    return reachable;
}

bool ControlWatch::Check(double gameSeconds, std::string& failure) {
    if (!ReachableControls().empty()) {
        noneSince_.reset();
        return true;
    }
    if (!noneSince_) {
        noneSince_ = gameSeconds;
    }
    // With a grace of 5 and noneSince_ at 12, a check at 17 passes and one at 17.1 fails. A
    // failure keeps noneSince_, so checks go on failing until a control answers.
    if (gameSeconds - *noneSince_ <= graceSeconds_) {
        return true;
    }
    failure = "no on-screen control has answered input for " + std::to_string(gameSeconds - *noneSince_) +
              " s (a popup without a way out?)";
    return false;
}

bool FallWatch::Check(std::string& failure) const {
    const World* world = World::currentOrNull();
    if (world == nullptr) {
        return true;
    }
    const GameObject* player = nullptr;
    // The catch under the player decides; a player over none is caught by none, so they must
    // not sink past the lowest.
    std::optional<float> underPlayer;
    std::optional<float> lowest;
    std::vector<std::pair<Vec3, Vec3>> catches;  // centre, size
    // Catches are gathered here and measured after the loop, since the player may come later in
    // the list.
    for (const GameObject* object : world->AllObjects()) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        if (object->name() == "Player" && player == nullptr) {
            player = object;
        } else if (object->name().starts_with("FallCatch")) {
            if (const BoxCollider* box = object->GetComponent<BoxCollider>()) {
                catches.emplace_back(object->transform().position(), box->size());
            }
        }
    }
    if (player == nullptr) {
        return true;
    }
    const Vec3 at = player->transform().position();
    for (const auto& [centre, size] : catches) {
        // Boxes are taken as axis-aligned and centred on the object's position. Where several lie
        // under the player, the lowest bottom counts.
        const float bottom = centre.y - size.y * 0.5f;
        lowest = lowest ? std::min(*lowest, bottom) : bottom;
        if (std::fabs(at.x - centre.x) <= size.x * 0.5f && std::fabs(at.z - centre.z) <= size.z * 0.5f) {
            underPlayer = underPlayer ? std::min(*underPlayer, bottom) : bottom;
        }
    }
    const std::optional<float> catchBottom = underPlayer ? underPlayer : lowest;
    // A catch centred at y -20 and 4 high ends at -22; with a margin of 6 the player may sink to
    // -28 but no further.
    const float floor = catchBottom ? *catchBottom - marginMetres : floorWithoutCatch;
    if (at.y >= floor) {
        return true;
    }
    failure = "the player fell to (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
              std::to_string(at.z) + ") without being caught (" +
              (underPlayer   ? "the catch under them ends at " + std::to_string(*underPlayer) + " m"
               : catchBottom ? "no catch volume under them"
                             : std::string("no catch volume loaded")) +
              ")";
    return false;
}

LogWatch::LogWatch(std::vector<std::string> diagnostics) : diagnostics_(std::move(diagnostics)) {
    // The sink captures this, so the destructor has to remove it before the object goes.
    // Diagnostics match on the text alone; the context only joins the report.
    sinkId_ = Log::AddSink([this](const LogLine& line) {
        if (line.level == LogLevel::kError &&
            std::find(diagnostics_.begin(), diagnostics_.end(), line.text) == diagnostics_.end()) {
            errors_.push_back(line.context.empty() ? line.text : line.text + " (" + line.context + ")");
        }
    });
}

LogWatch::~LogWatch() {
    Log::RemoveSink(sinkId_);
}

bool LogWatch::Check(std::string& failure) {
    if (errors_.empty()) {
        return true;
    }
    failure = "the engine logged an error: " + errors_.front();
    // Drops any later errors along with the reported one, so the next check passes unless
    // something new is logged.
    errors_.clear();
    return false;
}

Footprint MeasureFootprint(const World& world) {
    return {.objects = world.AllObjects().size(), .residentBytes = ResidentBytes()};
}

bool LeakWatch::AtMenu(const Footprint& now, std::string& failure) {
    ++returns_;
    // Stored before the tests, so latest() is right for a failing return too.
    latest_ = now;
    if (returns_ == 1) {
        objectLevel_ = memoryLevel_ = now;
        return true;
    }
    // Adding the margin to the level avoids size_t wrapping when the count has dropped. From a
    // level of 200 with a margin of 16, 216 passes and 217 fails.
    if (now.objects > objectLevel_.objects + objectMargin) {
        failure = "back at the menu with " + std::to_string(now.objects) + " objects, " +
                  std::to_string(now.objects - objectLevel_.objects) + " more than the first time (margin " +
                  std::to_string(objectMargin) + ")";
        return false;
    }
    if (returns_ == 2) {
        memoryLevel_ = now;
        return true;
    }
    // The level stays fixed from here on, so small growth at each return adds up until it passes
    // the margin.
    if (now.residentBytes > memoryLevel_.residentBytes + memoryMargin) {
        failure = "back at the menu with " + Mebibytes(now.residentBytes) + " resident, " +
                  Mebibytes(now.residentBytes - memoryLevel_.residentBytes) +
                  " more than after the first attempt (margin " + Mebibytes(memoryMargin) + ")";
        return false;
    }
    return true;
}

// The hash depends on order, so equal runs must list objects and preferences in the same sequence.
// Poses go in bit for bit, with no tolerance.
uint64_t WorldDigest(const World& world) {
    Fingerprint print;
    print.AddValue(Time::frameCount());
    for (const GameObject* object : world.AllObjects()) {
        print.Add(object->name());
        print.AddValue(object->activeInHierarchy());
        const Vec3 position = object->transform().position();
        const Quat rotation = object->transform().rotation();
        print.AddValue(position);
        print.AddValue(rotation);
    }
    for (const auto& [key, value] : PlayerPrefs::store().entries()) {
        print.Add(key);
        std::visit(
            [&print](const auto& stored) {
                // A std::string's own bytes include a pointer, so its text is hashed instead.
                if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, std::string>) {
                    print.Add(stored);
                } else {
                    print.AddValue(stored);
                }
            },
            value);
    }
    return print.value();
}

}  // namespace tollip::automation
