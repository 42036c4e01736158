#pragma once
// What the reward screens share: the toys they grant, the notice they show the player, and the
// rewarded video they ask for.
//
// The reward screens live both in the menu and in the level, and the in-game canvas is off in
// the menu; so their notices go to whichever notice line is on screen (the in-game canvas's, else
// the menu's), and never get lost in an inactive canvas.

#include <string>

#include "game/services/AdsAdapter.h"

namespace tollip::game {

// The localised "getatoys" with its "{0}" filled: "You got 2 toys!".
std::string GotToysText(int count);

// Adds `count` toys of kind `idToy` to the saved count (saturating at the ends of an int).
void GrantToys(int idToy, int count);

// The notice line on screen: the in-game canvas's while it is up, else the menu's. A run with
// neither logs the text.
void NotifyPlayer(const std::string& text);

// Asks for a rewarded video at the saved mission with `placement`; `onComplete` runs once it has
// been watched. Without an ads facade, or when the video fails, the "watch_failed" notice shows
// and nothing is granted.
void RewardedVideo(Action onComplete, AdsAdapter::where placement);

}  // namespace tollip::game
