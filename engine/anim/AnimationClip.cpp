/*
 * Builds animation clips from JSON text and shares the ones read from files. A clip field or a
 * direct call reaches LoadFromFile, which looks in a cache keyed by path and otherwise reads the
 * file and hands its text to ParseJson. The parser checks values before it adds them through
 * AddCurve and AddEvent, stops at the first problem and returns null with a message. The finished
 * clip is handed out as a pointer to const, so animators can share it.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/meta/ArgumentJson.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCache.h"

#include <algorithm>

#include "engine/assets/JsonDocument.h"

namespace tollip {
namespace {

struct PropertyName {
    ClipProperty property;
    const char* name;
};

// Both directions of the name lookup search this table, so a new ClipProperty needs a row here to
// be accepted in a clip file and to have a name other than "unknown".
constexpr PropertyName kPropertyNames[] = {
    {ClipProperty::kPositionX, "position.x"}, {ClipProperty::kPositionY, "position.y"},
    {ClipProperty::kPositionZ, "position.z"}, {ClipProperty::kRotationX, "rotation.x"},
    {ClipProperty::kRotationY, "rotation.y"}, {ClipProperty::kRotationZ, "rotation.z"},
    {ClipProperty::kScaleX, "scale.x"},       {ClipProperty::kScaleY, "scale.y"},
    {ClipProperty::kScaleZ, "scale.z"},       {ClipProperty::kActive, "active"},
    {ClipProperty::kColorR, "color.r"},       {ClipProperty::kColorG, "color.g"},
    {ClipProperty::kColorB, "color.b"},       {ClipProperty::kColorA, "color.a"},
};

// The key is the path just as LoadFromFile was given it, so two spellings of one path hold two
// separate clips.
std::unordered_map<std::string, ClipRef>& Cache() {
    static ContentCache<ClipRef> cache;
    return cache.entries();
}

}  // namespace

const char* ClipPropertyName(ClipProperty property) {
    for (const PropertyName& entry : kPropertyNames) {
        if (entry.property == property) {
            return entry.name;
        }
    }
    return "unknown";
}

// The match is exact, including case, and property keeps its old value when the name is not found.
bool ParseClipProperty(std::string_view name, ClipProperty& property) {
    for (const PropertyName& entry : kPropertyNames) {
        if (name == entry.name) {
            property = entry.property;
            return true;
        }
    }
    return false;
}

// A negative length becomes 0 here; ParseJson refuses one before it gets this far.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

// Duplicates are not checked: when two curves key the same property of the same object,
// Animator::Bind keeps the later one, so the order of the list matters.
void AnimationClip::AddCurve(std::string path, ClipProperty property, AnimationCurve curve) {
    curves_.push_back({std::move(path), property, std::move(curve)});
}

// The insertion point is after events of equal time, so events at the same moment stay in the
// order they were added. With events at 0.5 and 1.0, another at 0.5 goes between them. The time is
// not compared with the clip length here; ParseJson does that before calling.
void AnimationClip::AddEvent(float time, std::string method, Argument argument) {
    ClipEvent event{time, std::move(method), std::move(argument)};
    events_.insert(std::upper_bound(events_.begin(), events_.end(), event,
                                    [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; }),
                   std::move(event));
}

ClipRef AnimationClip::ParseJson(std::string_view text, const std::string& source,
                                 const std::string& defaultName, std::string& error) {
    LoadError failure;
    const auto document = JsonDocument::Parse(source, std::string(text), failure);
    if (!document) {
        error = failure.ToString();
        return nullptr;
    }
    const nlohmann::json& root = document->root();
    const auto at = [&](const nlohmann::json& value) {
        return source + ":" + std::to_string(document->LineOf(value));
    };
    if (!root.is_object()) {
        error = source + ":1: a clip file holds one object";
        return nullptr;
    }
    const auto length = root.find("length");
    float seconds = 0.0f;
    std::string reason;
    // The test for a missing member comes first because the end iterator must not be dereferenced.
    // A length of 0 is accepted.
    if (length == root.end() || !detail::ReadFloat(*length, seconds, reason) || seconds < 0.0f) {
        // A missing member has no node to take a line from, so the message then names the source
        // alone.
        error = (length == root.end() ? source : at(*length)) +
                ": \"length\" must be a number of seconds, 0 or more";
        return nullptr;
    }
    std::string name = defaultName;
    if (const auto named = root.find("name"); named != root.end()) {
        if (!named->is_string()) {
            error = at(*named) + ": \"name\" must be a string";
            return nullptr;
        }
        name = named->get<std::string>();
    }
    bool loop = false;
    if (const auto looped = root.find("loop"); looped != root.end()) {
        if (!looped->is_boolean()) {
            error = at(*looped) + ": \"loop\" must be true or false";
            return nullptr;
        }
        loop = looped->get<bool>();
    }
    auto clip = std::make_shared<AnimationClip>(name, seconds, loop);

    if (const auto curves = root.find("curves"); curves != root.end()) {
        if (!curves->is_array()) {
            error = at(*curves) + ": \"curves\" must be a list";
            return nullptr;
        }
        for (size_t i = 0; i < curves->size(); ++i) {
            const nlohmann::json& entry = (*curves)[i];
            const std::string where = at(entry) + ": clip '" + name + "', curve " + std::to_string(i);
            // The order matters: operator[] on a const json object requires the key to exist, so
            // contains has to be asked first.
            if (!entry.is_object() || !entry.contains("property") || !entry["property"].is_string()) {
                error = where + ": needs a \"property\"";
                return nullptr;
            }
            std::string path;
            if (const auto named = entry.find("path"); named != entry.end()) {
                if (!named->is_string()) {
                    error = where + ": \"path\" must be a string";
                    return nullptr;
                }
                path = named->get<std::string>();
            }
            const std::string propertyName = entry["property"].get<std::string>();
            ClipProperty property{};
            if (!ParseClipProperty(propertyName, property)) {
                error = where;
                error.append(" ('")
                    .append(path)
                    .append("'): unknown property '")
                    .append(propertyName)
                    .append("'");
                return nullptr;
            }
            AnimationCurve curve;
            // The string is shared by the checks in this function, and an empty reason below means
            // that "keys" is missing. Without the clear, text left by an earlier read could be
            // reported instead.
            reason.clear();
            if (!entry.contains("keys") || !ReadAnimationCurve(entry["keys"], curve, reason)) {
                error = where;
                error.append(" ('").append(path).append("' ").append(propertyName).append("): ");
                error.append(reason.empty() ? "needs \"keys\"" : reason);
                return nullptr;
            }
            clip->AddCurve(path, property, std::move(curve));
        }
    }

    if (const auto events = root.find("events"); events != root.end()) {
        if (!events->is_array()) {
            error = at(*events) + ": \"events\" must be a list";
            return nullptr;
        }
        for (size_t i = 0; i < events->size(); ++i) {
            const nlohmann::json& entry = (*events)[i];
            const std::string where = at(entry) + ": clip '" + name + "', event " + std::to_string(i);
            float time = 0.0f;
            if (!entry.is_object() || !entry.contains("time") ||
                !detail::ReadFloat(entry["time"], time, reason) || !entry.contains("method") ||
                !entry["method"].is_string()) {
                error = where + ": needs a \"time\" and a \"method\"";
                return nullptr;
            }
            Argument argument;
            // Without "arg" the event carries a default Argument.
            if (entry.contains("arg") && !ArgumentFromJson(entry["arg"], argument)) {
                error = where + ": \"arg\" must be a bool, number or string";
                return nullptr;
            }
            // Both ends are allowed: in a clip of 1.5 seconds an event at 1.5 is accepted and one
            // at 1.6 is refused. Animator::Advance stops or wraps at the length, so a time well
            // past it would not be reached.
            if (time < 0.0f || time > clip->length()) {
                error = where + " ('" + entry["method"].get<std::string>() + "'): time " +
                        std::to_string(time) + " is outside the clip";
                return nullptr;
            }
            clip->AddEvent(time, entry["method"].get<std::string>(), std::move(argument));
        }
    }
    return clip;
}

// Failures are not stored, so a later call for the same path tries the file again. The error
// pointer may be null, in which case the reason is dropped.
ClipRef AnimationClip::LoadFromFile(const std::string& path, std::string* error) {
    if (const auto cached = Cache().find(path); cached != Cache().end()) {
        return cached->second;
    }
    // Clip paths are authored content: they must stay inside the content folder.
    const std::filesystem::path file = Assets::ContentRoot() / path;
    std::string text;
    std::string readError;
    if (!Assets::ReadFile(path, text, readError)) {
        if (error != nullptr) {
            *error = file.string() + ": cannot read the clip file: " + readError;
        }
        return nullptr;
    }
    std::string reason;
    // For "clips/door_open.json" the stem is "door_open", which is the state name Animator::Play
    // matches when the file gives no name.
    ClipRef clip = ParseJson(text, file.string(), file.stem().string(), reason);
    if (!clip) {
        if (error != nullptr) {
            *error = reason;
        }
        return nullptr;
    }
    Cache()[path] = clip;
    return clip;
}

// Dropping the cache releases its share of the clips: an animator that still holds a ClipRef keeps
// the old one, while the next LoadFromFile reads the file again.
void AnimationClip::ClearCache() {
    Cache().clear();
}

// Null is a valid value and clears the field. A string makes out take the result of the load, so
// it is null after a failed load, while a value of the wrong kind leaves it untouched.
bool FieldCodec<ClipRef>::Read(const nlohmann::json& value, ClipRef& out, LoadContext&, std::string& error) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) {
        error = "expected the path of a clip file, found " + detail::DescribeJson(value);
        return false;
    }
    out = AnimationClip::LoadFromFile(value.get<std::string>(), &error);
    return out != nullptr;
}

}  // namespace tollip
