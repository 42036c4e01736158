/*
 * Plays a list of script commands against the running game, feeding touches and checking state.
 * BeforeFrame drives it frame by frame: it first carries on a drag, a walk, a frame count or a
 * wait, and once none holds it back it executes commands until one needs time, fails or quits.
 * Execute does the work of a command and gives its reason for failure in `seen`, which Fail joins
 * with the line's place and text. After a failure or a quit, BeforeFrame does nothing more. Log
 * lines are collected through a sink from construction on, for the log checks.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/ScriptLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/meta/FieldCodec.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Graphic.h"
#include "game/player/PlayerCam.h"

namespace tollip::app {
namespace {

// What the store or a text holds is not always valid UTF-8; printing it must not abort the run.
constexpr auto kReplaceBadBytes = nlohmann::json::error_handler_t::replace;

// "RRGGBBAA", each channel rounded to a byte: colours compare as a player could tell them apart.
std::string ColorHex(const Color& color) {
    // Clamped first, so a channel above 1 cannot print as more than two digits. For example 0.5
    // gives 127.5, rounds to 128 and prints as 80.
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    char text[10];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return text;
}

// The whole word must be a number that fits an int: `12a`, an empty word and 3000000000 are
// refused.
bool ParseInt(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(const std::string& text, float& out) {
    // The qualifier matters: without it the name would resolve to this wrapper, which would call
    // itself forever.
    return tollip::ParseFloat(text, out);
}

// Strings come out quoted and escaped while numbers do not, so a failure message tells the stored
// text "5" from the number 5.
std::string Describe(const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return nlohmann::json(*f).dump(-1, ' ', false, kReplaceBadBytes);
    }
    return nlohmann::json(std::get<std::string>(value)).dump(-1, ' ', false, kReplaceBadBytes);
}

std::string ComponentName(const Component& component) {
    if (component.typeInfo() != nullptr) {
        return component.typeInfo()->name;
    }
    return dynamic_cast<const Transform*>(&component) != nullptr ? "Transform" : typeid(component).name();
}

// Recurses over the transform hierarchy without filtering out inactive children. Components that
// are no longer alive are left out, and the ordered JSON keeps the keys in the order set here.
nlohmann::ordered_json TreeOf(const GameObject& object) {
    nlohmann::ordered_json node;
    node["name"] = object.name();
    node["active"] = object.activeInHierarchy();
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.components()) {
        if (component->IsAlive()) {
            components.push_back(ComponentName(*component));
        }
    }
    node["components"] = components;
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const Transform* child : object.transform().children()) {
        children.push_back(TreeOf(child->gameObject()));
    }
    node["children"] = children;
    return node;
}

// Converts the script's word into the argument a registered method takes.
bool MakeArgument(const MethodInfo& method, const std::optional<Word>& word, Argument& argument,
                  std::string& seen) {
    if (method.argKind == ArgKind::kNone) {
        if (word) {
            seen = method.name + " takes no argument";
            return false;
        }
        return true;
    }
    if (!word) {
        seen = method.name + " takes an argument (" + ArgKindName(method.argKind) + ")";
        return false;
    }
    const std::string& text = word->text;
    int integer = 0;
    float real = 0.0f;
    // Quoting is not looked at here: the method's declared kind decides how the word is read, so
    // "5" in quotes still passes as an int.
    switch (method.argKind) {
        case ArgKind::kBool:
            if (text == "true" || text == "1" || text == "false" || text == "0") {
                argument = text == "true" || text == "1";
                return true;
            }
            break;
        case ArgKind::kInt:
            if (ParseInt(text, integer)) {
                argument = integer;
                return true;
            }
            break;
        case ArgKind::kFloat:
            if (ParseFloat(text, real)) {
                argument = real;
                return true;
            }
            break;
        case ArgKind::kEnum:
            // A word that is no number goes on as text. Nothing is checked against the enum here;
            // Execute asks the method's `accepts` before it invokes.
            argument = ParseInt(text, integer) ? Argument(integer) : Argument(text);
            return true;
        case ArgKind::kString:
            argument = text;
            return true;
        case ArgKind::kObject: {
            // The leading @ is optional: `@Door` and `Door` look up the same name.
            const std::string path = !text.empty() && text.front() == '@' ? text.substr(1) : text;
            const Named object = FindNamed(path);
            if (object.object == nullptr) {
                seen = object.why + " to pass";
                return false;
            }
            argument = static_cast<Object*>(object.object);
            return true;
        }
        case ArgKind::kNone:
            break;
    }
    seen = "'" + text + "' is not a " + ArgKindName(method.argKind);
    return false;
}

// expect count: log lines that hold the text, or events of that name, so far.
bool ExpectCount(const ScriptCommand& command, const std::vector<std::string>& logLines, std::string& seen) {
    int found = 0;
    if (command.member == "log") {
        for (const std::string& line : logLines) {
            // A line that holds the text twice still counts once; events below must match the
            // whole name.
            found += line.find(command.name) != std::string::npos ? 1 : 0;
        }
    } else {
        for (const sdk::JournalEvent& event : sdk::SdkSystem::Current().journal().events()) {
            found += event.name == command.name ? 1 : 0;
        }
    }
    seen = std::to_string(found);
    return found == command.count;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName, bool echo)
    : commands_(std::move(commands)), scriptName_(std::move(scriptName)), echo_(echo) {
    // The sink captures `this`, so the runner has to stay at one address until the destructor
    // removes the sink.
    sinkId_ = Log::AddSink([this](const LogLine& line) { logLines_.push_back(line.text); });
}

ScriptRunner::~ScriptRunner() {
    Log::RemoveSink(sinkId_);
}

namespace {

// The frames a touch fed by a script takes to be seen whole: its press lands in the first, its
// release in the second (a finger cannot go down and up in one frame).
constexpr int kTouchFrames = 2;

bool FeedsTouches(CommandKind kind) {
    return kind == CommandKind::kTap || kind == CommandKind::kDown || kind == CommandKind::kUp ||
           kind == CommandKind::kTouch;
}

}  // namespace

// Tells whether an action or a wait is in progress, not whether commands remain: `next_` is not
// looked at.
bool ScriptRunner::idle() const {
    return !drag_ && !walk_ && framesLeft_ <= 0 && Time::unscaledTime() >= waitUntil_;
}

// Percentages turn into pixels once, at the start, so a resize during the drag does not shift its
// path. The finger goes down in this frame and AdvanceDrag moves it from the next one.
void ScriptRunner::StartDrag(const ScriptCommand& command) {
    const int width = Screen::width();
    const int height = Screen::height();
    drag_ = Drag{.finger = nextFinger_++,
                 .start = {command.screen[0].Pixels(width), command.screen[1].Pixels(height)},
                 .delta = {command.screen[2].Pixels(width), command.screen[3].Pixels(height)},
                 .frames = static_cast<int>(command.numbers[0])};
    InputFeed::TouchDown(drag_->finger, drag_->start.x, drag_->start.y);
}

// Needs `drag_` to be set. With 10 frames, steps 1 to 10 move the finger, step 11 lifts it at the
// end point, and step 12 clears the drag and returns false, so later commands may run in that same
// frame. The extra step keeps the release in a frame of its own.
bool ScriptRunner::AdvanceDrag() {
    Drag& drag = *drag_;
    ++drag.step;
    const Vec2 end = drag.start + drag.delta;
    if (drag.step <= drag.frames) {
        // From x 100 with a delta of 50 over 10 frames, step 3 lands on 115. A drag of zero frames
        // never gets here, so nothing is divided by zero.
        const Vec2 at = drag.start + drag.delta * (static_cast<float>(drag.step) / drag.frames);
        InputFeed::TouchMove(drag.finger, at.x, at.y);
        return true;
    }
    if (drag.step == drag.frames + 1) {
        InputFeed::TouchUp(drag.finger, end.x, end.y);
        return true;
    }
    drag_.reset();
    return false;
}

void ScriptRunner::BeforeFrame() {
    if (failed_ || quit_) {
        return;
    }
    // Counted down ahead of the early returns, so a touch ages even while a wait or a drag holds
    // the script back.
    if (inputFramesLeft_ > 0) {
        --inputFramesLeft_;
    }
    if (drag_ && AdvanceDrag()) {
        return;
    }
    if (walk_ && AdvanceWalk()) {
        return;
    }
    // A failed walk returns false just as a finished one does, so without this check the next
    // command would still run.
    if (failed_) {
        return;
    }
    if (framesLeft_ > 0) {
        --framesLeft_;
        return;
    }
    if (Time::unscaledTime() < waitUntil_) {
        return;
    }
    // Commands that take no time run one after another in the same frame; `next_` moves on before
    // the command executes, so none is repeated.
    while (next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_++];
        // Printed and flushed before the command runs, so that if the game stops inside it the
        // last line shown is the one that was running.
        if (echo_) {
            const std::string& file = command.file.empty() ? scriptName_ : command.file;
            std::printf("[%s:%d] %s\n", file.c_str(), command.line, command.source.c_str());
            std::fflush(stdout);
        }
        std::string seen;
        if (!Execute(command, seen)) {
            Fail(command, seen);
            return;
        }
        if (FeedsTouches(command.kind)) {
            inputFramesLeft_ = kTouchFrames;
        }
        if (quit_) {
            return;
        }
        // The small margin keeps rounding in the clock from costing an extra frame: a wait of 1
        // ends once the clock is 0.999999 past its start. A wait of 0 goes straight on to the next
        // command.
        if (command.kind == CommandKind::kWait) {
            // Seconds of the game's unscaled clock, whose frames last exactly 1/60 s headless.
            waitUntil_ = Time::unscaledTime() + command.numbers[0] - 1e-6;
            if (command.numbers[0] > 0.0f) {
                return;
            }
        }
        // `walk_` is still set here when the walk did not end within Execute; one that ended at
        // once lets the loop go on.
        if (command.kind == CommandKind::kDrag || walk_) {
            return;
        }
        if (command.kind == CommandKind::kFrames && command.numbers[0] > 0.0f) {
            // This frame counts as the first: a count of 3 stores 2, the next two calls use those
            // up, and the third runs the following command.
            framesLeft_ = static_cast<int>(command.numbers[0]) - 1;
            return;
        }
    }
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& seen) {
    const std::string& file = command.file.empty() ? scriptName_ : command.file;
    failed_ = true;
    failure_ = file + ":" + std::to_string(command.line) + ": " + command.source + ": " + seen;
}

// Needs `walk_` and `walkCommand_` set together. The failure is recorded before they are cleared,
// because Fail is given the command through that pointer.
bool ScriptRunner::AdvanceWalk() {
    std::string seen;
    const ScriptWalk::Step step = walk_->Advance(seen);
    if (step == ScriptWalk::Step::kWalking) {
        return true;
    }
    if (step == ScriptWalk::Step::kFailed) {
        Fail(*walkCommand_, seen);
    }
    walk_.reset();
    walkCommand_ = nullptr;
    return false;
}

// Serves tap (down and up), down alone and up alone. A down takes a fresh finger number and files
// it under the element's name; an up looks that number up, so it releases the finger that the same
// name pressed. The element is located anew on each call, so an up fails when the element has
// since been hidden and otherwise lifts at its current centre.
bool ScriptRunner::Press(const std::string& name, bool down, bool up, std::string& seen) {
    // A finger reaches only what shows, so hidden elements of the name do not count.
    if (const Named shown = FindNamed(name, false); shown.several) {
        seen = shown.why;
        return false;
    }
    const std::optional<Vec2> centre = Input::LocateElement(name);
    if (!centre) {
        seen = "no visible UI element named '" + name + "'";
        return false;
    }
    int finger = 0;
    if (down) {
        finger = nextFinger_++;
        heldFingers_[name] = finger;
        InputFeed::TouchDown(finger, centre->x, centre->y);
    }
    if (up) {
        const auto held = heldFingers_.find(name);
        if (held == heldFingers_.end()) {
            seen = "'" + name + "' is not held down";
            return false;
        }
        InputFeed::TouchUp(held->second, centre->x, centre->y);
        heldFingers_.erase(held);
    }
    return true;
}

// Returns false when the line fails, with the reason in `seen`. A passing check may fill `seen` as
// well, and BeforeFrame ignores it then. Cases that need time just start the action or do nothing;
// BeforeFrame does the waiting.
bool ScriptRunner::Execute(const ScriptCommand& command, std::string& seen) {
    World& world = World::current();
    switch (command.kind) {
        case CommandKind::kWait:
        case CommandKind::kFrames:
            return true;
        case CommandKind::kTap:
            return Press(command.name, true, true, seen);
        case CommandKind::kDown:
            return Press(command.name, true, false, seen);
        case CommandKind::kUp:
            return Press(command.name, false, true, seen);
        case CommandKind::kTouch: {
            const int id = static_cast<int>(command.numbers[0]);
            const float x = command.screen[0].Pixels(Screen::width());
            const float y = command.screen[1].Pixels(Screen::height());
            if (command.member == "down") {
                InputFeed::TouchDown(id, x, y);
            } else if (command.member == "move") {
                InputFeed::TouchMove(id, x, y);
            } else {
                InputFeed::TouchUp(id, x, y);
            }
            return true;
        }
        case CommandKind::kJoystick: {
            const Vec2 axis{command.numbers[0], command.numbers[1]};
            // A centred stick lets go, so the keyboard and pads can walk again.
            InputFeed::HoldJoystick(axis == Vec2(0.0f) ? std::nullopt : std::optional<Vec2>(axis));
            return true;
        }
        case CommandKind::kAim: {
            const Named named = FindNamed(command.name);
            GameObject* target = named.object;
            Camera* camera = Camera::main();
            if (target == nullptr || camera == nullptr) {
                seen = target == nullptr ? named.why : "no camera to aim with";
                return false;
            }
            // The player's camera keeps its pitch as state, so that the next drag goes on from the aim.
            if (game::PlayerCam* playerCam = camera->gameObject().GetComponent<game::PlayerCam>()) {
                if (!playerCam->AimAt(target->transform().position())) {
                    seen = "the camera is at the target";
                    return false;
                }
                return true;
            }
            // From the target's own position there is no direction to look in, so LookAt is not
            // attempted.
            if (glm::length(target->transform().position() - camera->transform().position()) < 1e-5f) {
                seen = "the camera is at the target";
                return false;
            }
            camera->transform().LookAt(target->transform().position());
            return true;
        }
        case CommandKind::kTeleportTo:
        case CommandKind::kTeleportPoint: {
            const Named player = FindNamed("Player");
            if (player.object == nullptr) {
                seen = player.why;
                return false;
            }
            Vec3 point{0.0f};
            if (command.kind == CommandKind::kTeleportTo) {
                const Named target = FindNamed(command.name);
                if (target.object == nullptr) {
                    seen = target.why;
                    return false;
                }
                point = target.object->transform().position();
            } else {
                point = {command.numbers[0], command.numbers[1], command.numbers[2]};
            }
            player.object->transform().SetPosition(point);
            return true;
        }
        case CommandKind::kCall: {
            const Named named = FindNamed(command.name);
            GameObject* object = named.object;
            if (object == nullptr) {
                seen = named.why;
                return false;
            }
            // Split at the first dot: `Door.Open` gives `Door` and `Open`. The member must hold a
            // dot; without one both names would be the whole text.
            const size_t dot = command.member.find('.');
            const std::string typeName = command.member.substr(0, dot);
            const std::string methodName = command.member.substr(dot + 1);
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            if (type == nullptr) {
                seen = "no registered type '" + typeName + "'";
                return false;
            }
            Component* target = nullptr;
            // The first living component whose type is, or derives from, the named one is taken.
            // Several matches on one object are not reported.
            for (const auto& component : object->components()) {
                if (component->IsAlive() && component->typeInfo() != nullptr &&
                    component->typeInfo()->IsA(*type)) {
                    target = component.get();
                    break;
                }
            }
            if (target == nullptr) {
                seen = "'" + command.name + "' has no " + typeName;
                return false;
            }
            // Looked up on the component's actual type, not on the named one, so a line may name a
            // base type and reach a method of the derived type.
            const MethodInfo* method = target->typeInfo()->FindMethod(methodName);
            if (method == nullptr) {
                seen = typeName + " has no method '" + methodName + "'";
                return false;
            }
            Argument argument;
            if (!MakeArgument(*method, command.value, argument, seen)) {
                return false;
            }
            if (!method->accepts(argument, seen)) {
                return false;
            }
            method->invoke(*target, argument);
            return true;
        }
        case CommandKind::kSetPref: {
            // The spelling picks the stored type: 5 is an int, 5.5 a float, "5" in quotes or plain
            // abc a string. An integer too large for an int is tried as a float next.
            const Word& value = *command.value;
            int integer = 0;
            float real = 0.0f;
            if (!value.quoted && ParseInt(value.text, integer)) {
                PlayerPrefs::SetInt(command.name, integer);
            } else if (!value.quoted && ParseFloat(value.text, real)) {
                PlayerPrefs::SetFloat(command.name, real);
            } else {
                PlayerPrefs::SetString(command.name, value.text);
            }
            return true;
        }
        case CommandKind::kExpectPref: {
            const Word& value = *command.value;
            const PrefValue* stored = PlayerPrefs::store().Find(command.name);
            // Bare missing expects no entry; "missing" in quotes expects that very text. An absent
            // entry passes for the bare word alone.
            const bool expectMissing = !value.quoted && value.text == "missing";
            if (stored == nullptr || expectMissing) {
                seen = stored == nullptr ? "missing" : Describe(*stored);
                return stored == nullptr && expectMissing;
            }
            seen = Describe(*stored);
            int integer = 0;
            float real = 0.0f;
            // The stored type decides the comparison. A quoted value never matches a number, while
            // stored text is compared whether the word is quoted or not.
            if (const auto* i = std::get_if<int32_t>(stored)) {
                return !value.quoted && ParseInt(value.text, integer) && integer == *i;
            }
            if (const auto* f = std::get_if<float>(stored)) {
                // The tolerance grows with the stored value but never drops below 1e-5: for 200 it
                // is 0.002, for 0.5 it is 0.00001.
                return !value.quoted && ParseFloat(value.text, real) &&
                       std::fabs(real - *f) <= 1e-5f * std::max(1.0f, std::fabs(*f));
            }
            return std::get<std::string>(*stored) == value.text;
        }
        case CommandKind::kExpectHeight: {
            const Named named = FindNamed(command.name);
            const Named namedUnder = FindNamed(command.member);
            const GameObject* object = named.object;
            const GameObject* under = namedUnder.object;
            if (object == nullptr || under == nullptr) {
                seen = object == nullptr ? named.why : namedUnder.why;
                return false;
            }
            // Both bounds count as inside: heights of 3.5 and 1.0 differ by 2.5, which passes for
            // 2.5 to 3. The result is negative when the object is the lower one.
            const float height = object->transform().position().y - under->transform().position().y;
            seen = std::to_string(height) + " m";
            return height >= command.numbers[0] && height <= command.numbers[1];
        }
        case CommandKind::kExpectActive: {
            const Named named = FindNamed(command.name);
            // A shared name fails even a check for inactive, while an absent object counts as
            // inactive and passes it.
            if (named.several) {
                seen = named.why;
                return false;
            }
            const GameObject* object = named.object;
            const bool active = object != nullptr && object->activeInHierarchy();
            seen = object == nullptr ? "no such object" : active ? "active" : "inactive";
            return active == command.expected;
        }
        case CommandKind::kExpectText: {
            const Named named = FindNamed(command.name);
            const GameObject* object = named.object;
            const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
            if (text == nullptr) {
                seen = object == nullptr ? named.why : "'" + command.name + "' has no Text";
                return false;
            }
            // Shown as JSON, so quotes and line breaks in the text stay visible on one line of the
            // failure.
            seen = nlohmann::json(text->text).dump(-1, ' ', false, kReplaceBadBytes);
            return text->text == command.value->text;
        }
        case CommandKind::kExpectColor: {
            const Named named = FindNamed(command.name);
            const GameObject* object = named.object;
            const Graphic* graphic = object != nullptr ? object->GetComponent<Graphic>() : nullptr;
            if (graphic == nullptr) {
                seen = object == nullptr ? named.why : "'" + command.name + "' has no Image or Text";
                return false;
            }
            Color wanted;
            std::string error;
            // The script gives the digits without `#`, because that sign starts a comment there,
            // so it is put back for the reader.
            if (!detail::ReadColor(nlohmann::json("#" + command.value->text), wanted, error)) {
                seen = error;
                return false;
            }
            seen = ColorHex(graphic->color);
            return ColorHex(graphic->color) == ColorHex(wanted);
        }
        case CommandKind::kExpectLog:
            // Looks at what has been logged since the runner was built and does not wait for a
            // line to come.
            for (const std::string& line : logLines_) {
                if (line.find(command.name) != std::string::npos) {
                    return true;
                }
            }
            seen = "no such line among " + std::to_string(logLines_.size()) + " log lines";
            return false;
        case CommandKind::kExpectEvent: {
            const sdk::EventJournal& journal = sdk::SdkSystem::Current().journal();
            if (journal.Contains(command.name)) {
                return true;
            }
            seen = std::to_string(journal.events().size()) + " events, none named that";
            return false;
        }
        case CommandKind::kExpectCount:
            return ExpectCount(command, logLines_, seen);
        case CommandKind::kEcho:
            std::printf("%s\n", command.name.c_str());
            std::fflush(stdout);
            return true;
        case CommandKind::kDrag:
            StartDrag(command);
            return true;
        case CommandKind::kLabel:
            return true;
        case CommandKind::kInclude:
            // ExpandIncludes replaces include lines before the run, so one that arrives here came
            // from commands that never went through it.
            seen = "an include is played only from a script file";
            return false;
        case CommandKind::kWalkTo: {
            // The deadline is an absolute clock time: started at 30 s with 10 s allowed, it is 40.
            walk_.emplace(command.name, command.numbers[0], Time::unscaledTime() + command.numbers[1]);
            // Points into `commands_`, so that list must not change while a walk is going.
            walkCommand_ = &command;
            const ScriptWalk::Step step = walk_->Advance(seen);
            if (step != ScriptWalk::Step::kWalking) {
                walk_.reset();
                walkCommand_ = nullptr;
            }
            return step != ScriptWalk::Step::kFailed;
        }
        case CommandKind::kDump: {
            nlohmann::ordered_json dump;
            if (command.name == "prefs") {
                dump = nlohmann::ordered_json::object();
                for (const auto& entry : PlayerPrefs::store().entries()) {
                    std::visit([&](const auto& v) { dump[entry.first] = v; }, entry.second);
                }
            } else if (command.name == "events") {
                dump = nlohmann::ordered_json::array();
                for (const sdk::JournalEvent& event : sdk::SdkSystem::Current().journal().events()) {
                    dump.push_back(sdk::EventJournal::ToJson(event));
                }
            } else {
                // Any name but prefs and events dumps the loaded scenes, with a tree for each root
                // object.
                dump = nlohmann::ordered_json::array();
                for (const Scene* scene : world.loadedScenes()) {
                    nlohmann::ordered_json roots = nlohmann::ordered_json::array();
                    for (const GameObject* root : scene->GetRootGameObjects()) {
                        roots.push_back(TreeOf(*root));
                    }
                    dump.push_back({{"scene", scene->name()}, {"objects", roots}});
                }
            }
            std::printf("%s\n", dump.dump(-1, ' ', false, kReplaceBadBytes).c_str());
            std::fflush(stdout);
            return true;
        }
        case CommandKind::kAds:
            return sdk::SdkSystem::Current().SetAdsState(command.name, &seen);
        case CommandKind::kStore:
            return sdk::SdkSystem::Current().SetStoreOutcome(command.name, &seen);
        case CommandKind::kPause:
            Application::Pause();
            return true;
        case CommandKind::kResume:
            Application::Resume();
            return true;
        case CommandKind::kQuit:
            Application::Quit();
            // Makes BeforeFrame leave its loop at once, so commands after a quit are not run.
            quit_ = true;
            return true;
    }
    return true;
}

}  // namespace tollip::app
