/*
 * Connects the setting buttons to the saved preferences. Every change takes the same path: read
 * the stored value, write the new one, then let ShowState redraw from storage. No copy is kept in
 * the popup, so ticks and text follow what is saved. Music and sound also tell SoundControl, when
 * there is one, to apply the change at once.
 */
#include "game/ui/Setting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/meta/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SoundControl.h"
#include "game/ui/Rewards.h"

namespace tollip::game {
namespace {

void Toggle(const FlagPref& flag) {
    flag.Set(!flag.Get());
}
}  // namespace

float LookSensitivity() {
    const float stored =
        PlayerPrefs::GetFloat(SettingKeys::look_sensitivity, SettingKeys::look_sensitivity_default);
    // Must come before the clamp: comparisons with NaN are false, so std::clamp would hand NaN
    // back. Infinity also becomes the default here, while a finite 10 is cut to 3.0 below.
    if (!std::isfinite(stored)) {
        return SettingKeys::look_sensitivity_default;
    }
    return std::clamp(stored, kLookSensitivityMin, kLookSensitivityMax);
}

// Buttons that are unset are skipped by OnClick, so a layout without the look, subtitle or colour
// controls still works. ShowState comes last to bring the ticks in line with the saved values
// before any press.
void Setting::Awake() {
    OnClick(btnMusic, this, [](Setting& s) { s.ChangeMusic(); });
    OnClick(btnSound, this, [](Setting& s) { s.ChangeSound(); });
    OnClick(btnLookLess, this, [](Setting& s) { s.ChangeLook(-1); });
    OnClick(btnLookMore, this, [](Setting& s) { s.ChangeLook(1); });
    OnClick(btnInvertLook, this, [](Setting& s) { s.ChangeInvertLook(); });
    OnClick(btnSubtitles, this, [](Setting& s) { s.ChangeSubtitles(); });
    OnClick(btnColourMarks, this, [](Setting& s) { s.ChangeColourMarks(); });
    ShowState();
}

// Redraws every control, not just the changed one, so each Change method can end with the same
// call. Unset ticks and text are passed over.
void Setting::ShowState() {
    SetShown(tickMusic, PrefsData::Music());
    SetShown(tickSound, PrefsData::Sound());
    SetShown(tickInvertLook, SettingKeys::invert_look.Get());
    SetShown(tickSubtitles, SettingKeys::subtitles.Get());
    SetShown(tickColourMarks, SettingKeys::colour_marks.Get());
    if (txtLook) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(LookSensitivity()));
        txtLook->text = text;
    }
}

void Setting::ChangeMusic() {
    PrefsData::Music(!PrefsData::Music());
    ShowState();
    // SetMusicVolume is given no value, so the preference is written before the call.
    if (SoundControl::instance) {
        SoundControl::instance->SetMusicVolume();
    }
}

void Setting::ChangeSound() {
    PrefsData::Sound(!PrefsData::Sound());
    ShowState();
    if (SoundControl::instance) {
        SoundControl::instance->SetSoundVolume();
    }
}

void Setting::ChangeLook(int steps) {
    // Steps from the value already brought into range, so a stored 10 counts as 3.0 and one step
    // down saves 2.75. At 3.0 a step up stays at 3.0. Multiples of 0.25 are exact in a float, so
    // repeated steps do not drift.
    const float next = std::clamp(LookSensitivity() + kLookSensitivityStep * static_cast<float>(steps),
                                  kLookSensitivityMin, kLookSensitivityMax);
    PlayerPrefs::SetFloat(SettingKeys::look_sensitivity, next);
    ShowState();
}

// This and the two switches below only store their flag and redraw; no other object is told about
// the change from here.
void Setting::ChangeInvertLook() {
    Toggle(SettingKeys::invert_look);
    ShowState();
}

void Setting::ChangeSubtitles() {
    Toggle(SettingKeys::subtitles);
    ShowState();
}

void Setting::ChangeColourMarks() {
    Toggle(SettingKeys::colour_marks);
    ShowState();
}

void RegisterSetting() {
    TypeRegistry::Register<Setting, BasePopup>("Setting", [](auto& type) {
        type.Field("btnMusic", &Setting::btnMusic, kRequired);
        type.Field("btnSound", &Setting::btnSound, kRequired);
        type.Field("tickMusic", &Setting::tickMusic, kRequired);
        type.Field("tickSound", &Setting::tickSound, kRequired);
        type.Field("btnLookLess", &Setting::btnLookLess);
        type.Field("btnLookMore", &Setting::btnLookMore);
        type.Field("txtLook", &Setting::txtLook);
        type.Field("btnInvertLook", &Setting::btnInvertLook);
        type.Field("tickInvertLook", &Setting::tickInvertLook);
        type.Field("btnSubtitles", &Setting::btnSubtitles);
        type.Field("tickSubtitles", &Setting::tickSubtitles);
        type.Field("btnColourMarks", &Setting::btnColourMarks);
        type.Field("tickColourMarks", &Setting::tickColourMarks);
        type.Method("ChangeMusic", &Setting::ChangeMusic);
        type.Method("ChangeSound", &Setting::ChangeSound);
        type.Method("ChangeLook", &Setting::ChangeLook);
    });
}

}  // namespace tollip::game
