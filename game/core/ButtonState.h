#pragma once
// The state and colour of a top button, shared by buttons, elevators and lamps: a locked button
// ignores presses until unlocked, an off one turns on when pressed.

namespace tollip::game {

enum class StateButtonTop { StateLock = 0, StateOff = 1, StateOn = 2 };

enum class ButtonColor { blue = 0, gold = 1, orange = 2, green = 3 };

}  // namespace tollip::game
