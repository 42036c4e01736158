#pragma once
// Subtitles: a caption line for the sounds that carry meaning, shown while the player has
// subtitles on ("settings_subtitles" 1). A creature coming, an answer judged and a door opening
// are told in words, so a player who cannot hear them is warned all the same:
//
//   boss_start_chase, boss_chase, juan_appear, juan_chase, moster_growl, octopus_atk
//                                                          "sub_creature"
//   res_wrong "sub_wrong"   res_correct "sub_correct"   open_door, broken_door "sub_door"
//
// A caption stays kSeconds after the latest cue; a later cue replaces it.

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace tollip::game {

class Subtitles : public Behaviour {
  public:
    Ref<GameObject> panel;  // shown with a caption
    Ref<Text> txtSubtitle;

    static constexpr float kSeconds = 3.0f;

    void OnEnable() override;
    void OnDisable() override;

    // The localisation term of a cue by its clip's name ("sounds/open_door.wav" or "open_door");
    // empty for a cue that carries no meaning of its own.
    static std::string_view TermFor(std::string_view clipName);

    // Captions the cue when subtitles are on and it carries meaning.
    void Heard(const AudioClip& clip);

  private:
    int listener_ = 0;
    TweenHandle hide_;
};

}  // namespace tollip::game
