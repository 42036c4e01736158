#pragma once
// Setting: the settings popup. Besides the music and sound switches it keeps what makes the game
// playable for more players: how fast the view turns under a drag, an inverted vertical look,
// subtitles for the sounds that carry meaning, and marks that tell the puzzles' colours apart
// without colour. Each is saved as soon as it changes, under a key of its own:
//
//   "music", "sound"               1 on (default), 0 off
//   "settings_look_sensitivity"    float, 1.0 default, 0.25 to 3.0 in steps of 0.25
//   "settings_invert_look"         0 (default) or 1: dragging up looks down
//   "settings_subtitles"           0 (default) or 1
//   "settings_colour_marks"        0 (default) or 1: the puzzles read it
//
// Every switch is a button whose tick shows while its setting is on.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/PrefsData.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

namespace SettingKeys {
inline constexpr std::string_view look_sensitivity = "settings_look_sensitivity";
inline constexpr float look_sensitivity_default = 1.0f;
inline constexpr FlagPref invert_look{"settings_invert_look", 0};
inline constexpr FlagPref subtitles{"settings_subtitles", 0};
inline constexpr FlagPref colour_marks{"settings_colour_marks", 0};
// The language the player chose; empty until they choose one, and then the device's is used.
inline constexpr StringPref language{"settings_language", ""};
}  // namespace SettingKeys

inline constexpr float kLookSensitivityMin = 0.25f;
inline constexpr float kLookSensitivityMax = 3.0f;
inline constexpr float kLookSensitivityStep = 0.25f;

// The saved look sensitivity, brought into its range (a damaged or hand-edited value cannot stop
// or fling the view).
float LookSensitivity();

class Setting : public BasePopup {
  public:
    Ref<ButtonEffectLogic> btnMusic;
    Ref<ButtonEffectLogic> btnSound;
    Ref<GameObject> tickMusic;
    Ref<GameObject> tickSound;

    Ref<ButtonEffectLogic> btnLookLess;
    Ref<ButtonEffectLogic> btnLookMore;
    Ref<Text> txtLook;
    Ref<ButtonEffectLogic> btnInvertLook;
    Ref<GameObject> tickInvertLook;
    Ref<ButtonEffectLogic> btnSubtitles;
    Ref<GameObject> tickSubtitles;
    Ref<ButtonEffectLogic> btnColourMarks;
    Ref<GameObject> tickColourMarks;

    // Keeps the authored background and panel; binds the switches and shows their state.
    void Awake() override;

    void ChangeMusic();
    void ChangeSound();
    // One step of sensitivity down or up, held within its range.
    void ChangeLook(int steps);
    void ChangeInvertLook();
    void ChangeSubtitles();
    void ChangeColourMarks();

  private:
    void ShowState();
};

}  // namespace tollip::game
