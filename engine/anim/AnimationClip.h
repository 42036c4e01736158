#pragma once
// AnimationClip: keyframed curves on an object and its descendants, and events at times that call
// a method by name on the animated object. Clips are read-only assets, shared by every animator
// that plays them.
//
// A clip file (JSON, comments allowed), under the content root:
//
//   {
//     "name": "door_open",            // optional: the file name without its extension
//     "length": 1.5,                  // seconds
//     "loop": false,
//     "curves": [
//       { "path": "Leaf", "property": "rotation.y", "keys": [[0, 0], [1.5, 90]] },
//       { "path": "",     "property": "active",     "keys": [[0, 1], [1.5, 0]] },
//       { "path": "Lamp", "property": "color.r",    "keys": [[0, 1], [0.5, 0]] }
//     ],
//     "events": [ { "time": 1.5, "method": "OnOpened", "arg": 2 } ]
//   }
//
// `path` names a descendant by names separated by '/', relative to the animator's object ("" is the
// object itself). Properties: position.x|y|z (local position), rotation.x|y|z (local Euler
// degrees), scale.x|y|z (local scale), active (on above 0.5), color.r|g|b|a (the renderer's
// material colour). Components a clip does not key keep the value they had when the state began.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/meta/FieldCodec.h"
#include "engine/meta/Value.h"

namespace tollip {

enum class ClipProperty {
    kPositionX,
    kPositionY,
    kPositionZ,
    kRotationX,
    kRotationY,
    kRotationZ,
    kScaleX,
    kScaleY,
    kScaleZ,
    kActive,
    kColorR,
    kColorG,
    kColorB,
    kColorA,
};

// The authored name of a property ("rotation.y"), and back; false for an unknown name.
const char* ClipPropertyName(ClipProperty property);
bool ParseClipProperty(std::string_view name, ClipProperty& property);

struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::kPositionX;
    AnimationCurve curve;
};

struct ClipEvent {
    float time = 0.0f;
    std::string method;
    Argument argument;
};

class AnimationClip;
using ClipRef = std::shared_ptr<const AnimationClip>;

class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<ClipCurve>& curves() const { return curves_; }
    // In time order.
    const std::vector<ClipEvent>& events() const { return events_; }

    void AddCurve(std::string path, ClipProperty property, AnimationCurve curve);
    void AddEvent(float time, std::string method, Argument argument = {});

    // A clip from the text of a clip file. `source` names the file in error messages, which give
    // its line; `defaultName` is used when the file names no clip. Null (and `error`) on failure.
    static ClipRef ParseJson(std::string_view text, const std::string& source, const std::string& defaultName,
                             std::string& error);

    // The clip at `path` under the content folder (Assets::ContentRoot), read once and shared
    // afterwards. Null (and `error`, naming the file) when it cannot be read.
    static ClipRef LoadFromFile(const std::string& path, std::string* error = nullptr);

    // Forgets loaded clips (content reloaded, tests).
    static void ClearCache();

  private:
    std::string name_;
    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<ClipCurve> curves_;
    std::vector<ClipEvent> events_;
};

// A clip field is authored as its path under the content root ("clips/door_open.json"), or null.
template <>
struct FieldCodec<ClipRef> {
    static std::string TypeName() { return "AnimationClip"; }
    static bool Read(const nlohmann::json& value, ClipRef& out, LoadContext&, std::string& error);
};

}  // namespace tollip
