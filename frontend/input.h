// The player's controls as the board's input words: the keyboard, two
// gamepads, the START + BACK menu combo and the coin pulse of BACK.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>

#include "frontend/press.h"

// Keys by physical position, `keys` indexed by scancode.
void apply_keyboard(const bool *keys, InputWords &in);

// What one gamepad holds this pass.
struct PadControls {
  bool button[SDL_GAMEPAD_BUTTON_DPAD_RIGHT + 1] = {};
  int16_t axis_x = 0, axis_y = 0;  // left stick
};

PadControls read_pad(SDL_Gamepad *pad);

// An open gamepad; the first two in the list play.
struct PadSlot {
  SDL_Gamepad *pad = nullptr;
  SDL_JoystickID id = 0;
  bool combo = false;       // START + BACK held together, until BACK is released
  uint64_t coin_until = 0;  // end of the coin pulse, ns
};

inline constexpr uint64_t kCoinPulseNs = 120'000'000;

// Pad `k` (0 player 1, 1 player 2) into the input words at time `now`.
void apply_pad(const PadControls &c, int k, const PadSlot &slot, uint64_t now, InputWords &in);

// What a gamepad button asks of the menu.
struct PadResponse {
  bool toggle_menu = false;
  bool close_menu = false;
  int tab_step = 0;          // -1 previous, +1 next tab
  SDL_Keycode menu_key = 0;  // a key for MenuUI::handle_key
};

// One button going down or up. `slot` is null for a pad that has no player
// index; `c` is what that pad holds now.
PadResponse pad_button(PadSlot *slot, int button, bool down, const PadControls &c, bool menu_open,
                       uint64_t now);
