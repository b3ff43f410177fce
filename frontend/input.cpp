/*
 * Turns held keys and pad controls into board input words in which a cleared bit means pressed, so
 * several sources can press the same control without undoing each other. apply_keyboard and
 * apply_pad look at what is held in the current pass, while pad_button reacts to a single press or
 * release. The two pad functions meet in PadSlot: pad_button sets combo and coin_until, and
 * apply_pad reads them.
 */
#include "frontend/input.h"

namespace {

void hold(uint16_t &word, int bit) { word = uint16_t(word & ~(1u << bit)); }

constexpr int16_t kStickDeadZone = 12000;

}  // namespace

void apply_keyboard(const bool *keys, InputWords &in) {
  static constexpr struct {
    SDL_Scancode key;
    int bit;
  } kButtons[] = {{SDL_SCANCODE_Z, 0},  {SDL_SCANCODE_X, 1},  {SDL_SCANCODE_C, 2},
                  {SDL_SCANCODE_V, 3},  {SDL_SCANCODE_1, 12}, {SDL_SCANCODE_2, 13},
                  {SDL_SCANCODE_F1, 9}, {SDL_SCANCODE_F2, 8}},
    kDirs[] = {{SDL_SCANCODE_UP, 0},
               {SDL_SCANCODE_DOWN, 1},
               {SDL_SCANCODE_LEFT, 2},
               {SDL_SCANCODE_RIGHT, 3}};
  for (const auto &b : kButtons)
    if (keys[b.key]) hold(in.buttons, b.bit);
  for (const auto &d : kDirs)
    if (keys[d.key]) hold(in.dirs, d.bit);
  // The same system bit that the coin pulse of pad 0 clears in apply_pad.
  if (keys[SDL_SCANCODE_5]) in.system = uint8_t(in.system & ~0x10);
}

PadControls read_pad(SDL_Gamepad *pad) {
  PadControls c;
  for (int b = 0; b <= SDL_GAMEPAD_BUTTON_DPAD_RIGHT; b++)
    c.button[b] = SDL_GetGamepadButton(pad, SDL_GamepadButton(b));
  c.axis_x = SDL_GetGamepadAxis(pad, SDL_GAMEPAD_AXIS_LEFTX);
  c.axis_y = SDL_GetGamepadAxis(pad, SDL_GAMEPAD_AXIS_LEFTY);
  return c;
}

// Pad 0 uses bits 0-3 of dirs and buttons and pad 1 bits 4-7; START is bit 12 or 13 and the coin
// bit 0x10 or 0x20.
void apply_pad(const PadControls &c, int k, const PadSlot &slot, uint64_t now, InputWords &in) {
  const bool *b = c.button;
  if (b[SDL_GAMEPAD_BUTTON_DPAD_UP] || c.axis_y < -kStickDeadZone) hold(in.dirs, 4 * k);
  if (b[SDL_GAMEPAD_BUTTON_DPAD_DOWN] || c.axis_y > kStickDeadZone) hold(in.dirs, 4 * k + 1);
  if (b[SDL_GAMEPAD_BUTTON_DPAD_LEFT] || c.axis_x < -kStickDeadZone) hold(in.dirs, 4 * k + 2);
  if (b[SDL_GAMEPAD_BUTTON_DPAD_RIGHT] || c.axis_x > kStickDeadZone) hold(in.dirs, 4 * k + 3);
  const SDL_GamepadButton face[] = {SDL_GAMEPAD_BUTTON_SOUTH, SDL_GAMEPAD_BUTTON_EAST,
                                    SDL_GAMEPAD_BUTTON_WEST, SDL_GAMEPAD_BUTTON_NORTH};
  for (int i = 0; i < 4; i++)
    if (b[face[i]]) hold(in.buttons, 4 * k + i);
  // START pressed for the menu combo is not a start for the game.
  if (b[SDL_GAMEPAD_BUTTON_START] && !b[SDL_GAMEPAD_BUTTON_BACK] && !slot.combo)
    hold(in.buttons, 12 + k);
  if (now < slot.coin_until) in.system = uint8_t(in.system & ~(0x10 << k));
}

PadResponse pad_button(PadSlot *slot, int button, bool down, const PadControls &c, bool menu_open,
                       uint64_t now) {
  PadResponse r;
  if (button == SDL_GAMEPAD_BUTTON_GUIDE) {
    r.toggle_menu = down;
    return r;
  }
  if (button == SDL_GAMEPAD_BUTTON_BACK || button == SDL_GAMEPAD_BUTTON_START) {
    // Without a slot there is nowhere to keep the combo or the coin time.
    if (!slot) return r;
    // Both must be down in the current state, so the order in which they were pressed does not
    // matter.
    if (down && c.button[SDL_GAMEPAD_BUTTON_START] && c.button[SDL_GAMEPAD_BUTTON_BACK]) {
      slot->combo = true;
      r.toggle_menu = true;
    } else if (!down && button == SDL_GAMEPAD_BUTTON_BACK) {
      // BACK gives its coin on release because a press may still become the combo. Released at
      // 1.00 s, it holds the coin bit until 1.12 s; after a combo the release just ends the combo.
      if (slot->combo)
        slot->combo = false;
      else
        slot->coin_until = now + kCoinPulseNs;
    }
    return r;
  }
  if (!down || !menu_open) return r;
  switch (button) {
    case SDL_GAMEPAD_BUTTON_SOUTH:
      r.menu_key = SDLK_RETURN;
      break;
    case SDL_GAMEPAD_BUTTON_EAST:
      r.close_menu = true;
      break;
    case SDL_GAMEPAD_BUTTON_LEFT_SHOULDER:
      r.tab_step = -1;
      break;
    case SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER:
      r.tab_step = 1;
      break;
    case SDL_GAMEPAD_BUTTON_DPAD_UP:
      r.menu_key = SDLK_UP;
      break;
    case SDL_GAMEPAD_BUTTON_DPAD_DOWN:
      r.menu_key = SDLK_DOWN;
      break;
    case SDL_GAMEPAD_BUTTON_DPAD_LEFT:
      r.menu_key = SDLK_LEFT;
      break;
    case SDL_GAMEPAD_BUTTON_DPAD_RIGHT:
      r.menu_key = SDLK_RIGHT;
      break;
    default:
      break;
  }
  return r;
}
