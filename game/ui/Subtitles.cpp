/*
 * Turns sound cues into captions. OnEnable registers a listener with SoundControl, a cue it
 * reports reaches Heard, and TermFor maps the clip's name to a localisation term whose translation
 * goes on the panel. One delayed call, held in hide_, takes the panel down again; OnDisable has to
 * undo both the listener and that call.
 */
#include "game/ui/Subtitles.h"

#include <array>
#include <utility>

#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundControl.h"
#include "game/ui/Setting.h"

namespace tollip::game {
namespace {

// Keys are bare cue names, compared letter for letter with what CueName leaves, so a key with a
// folder in it would never match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCaptions = {{
    {"boss_start_chase", "sub_creature"},
    {"boss_chase", "sub_creature"},
    {"juan_appear", "sub_creature"},
    {"juan_chase", "sub_creature"},
    {"moster_growl", "sub_creature"},
    {"octopus_atk", "sub_creature"},
    {"res_wrong", "sub_wrong"},
    {"res_correct", "sub_correct"},
    {"open_door", "sub_door"},
    {"broken_door", "sub_door"},
}};

// "sounds/open_door.wav" and "open_door" both name the cue "open_door".
std::string_view CueName(std::string_view clipName) {
    // The folder goes first, so that a dot in it is not taken for the extension: "v1.2/open_door"
    // becomes "open_door", not "v1".
    if (const size_t slash = clipName.find_last_of('/'); slash != std::string_view::npos) {
        clipName.remove_prefix(slash + 1);
    }
    if (const size_t dot = clipName.find_last_of('.'); dot != std::string_view::npos) {
        clipName = clipName.substr(0, dot);
    }
    return clipName;
}
}  // namespace

std::string_view Subtitles::TermFor(std::string_view clipName) {
    const std::string_view cue = CueName(clipName);
    for (const auto& [name, term] : kCaptions) {
        if (name == cue) {
            return term;
        }
    }
    return {};
}

void Subtitles::OnEnable() {
    if (panel) {
        panel->SetActive(false);
    }
    const Ref<Subtitles> self(this);
    listener_ = SoundControl::AddCueListener([self](const AudioClip& clip) {
        if (self) {
            self->Heard(clip);
        }
    });
}

void Subtitles::OnDisable() {
    SoundControl::RemoveCueListener(listener_);
    listener_ = 0;
    hide_.Kill();
}

void Subtitles::Heard(const AudioClip& clip) {
    const std::string_view term = TermFor(clip.name());
    // The setting is read at each cue, so a change counts from the next one. A cue without a term
    // leaves the current caption and its timer alone.
    if (term.empty() || !SettingKeys::subtitles.Get()) {
        return;
    }
    if (txtSubtitle) {
        txtSubtitle->text = LocalizationManager::Translate(term);
    }
    if (panel) {
        panel->SetActive(true);
    }
    // Without this the earlier call would still fire: with cues at 0 s and 2 s the caption would
    // go at 3 s instead of 5 s.
    hide_.Kill();
    const Ref<GameObject> shown = panel;
    hide_ = DelayedCall(kSeconds, [shown] {
        if (shown) {
            shown->SetActive(false);
        }
    });
}

void RegisterSubtitles() {
    TypeRegistry::Register<Subtitles>("Subtitles", [](auto& type) {
        type.Field("panel", &Subtitles::panel, kRequired);
        type.Field("txtSubtitle", &Subtitles::txtSubtitle, kRequired);
    });
}

}  // namespace tollip::game
