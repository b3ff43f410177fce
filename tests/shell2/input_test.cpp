// The controls as the board's input words: keyboard, two gamepads, the
// START + BACK menu combo and the coin pulse.

#include "frontend/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The words are active low and idle at 0xFFFF, 0xFFFF and 0xFE. Z clears bit 0 of the buttons and
// gives 0xFFFE; 5 clears 0x10 of the system byte and gives 0xEE. A and 6 are not mapped and leave
// all three idle.
TEST(Keyboard, EveryMappedKey) {
  const struct {
    SDL_Scancode key;
    uint16_t buttons, dirs;
    uint8_t system;
  } cases[] = {
      {SDL_SCANCODE_Z, 0xFFFE, 0xFFFF, 0xFE},    {SDL_SCANCODE_X, 0xFFFD, 0xFFFF, 0xFE},
      {SDL_SCANCODE_C, 0xFFFB, 0xFFFF, 0xFE},    {SDL_SCANCODE_V, 0xFFF7, 0xFFFF, 0xFE},
      {SDL_SCANCODE_1, 0xEFFF, 0xFFFF, 0xFE},    {SDL_SCANCODE_2, 0xDFFF, 0xFFFF, 0xFE},
      {SDL_SCANCODE_F1, 0xFDFF, 0xFFFF, 0xFE},   {SDL_SCANCODE_F2, 0xFEFF, 0xFFFF, 0xFE},
      {SDL_SCANCODE_UP, 0xFFFF, 0xFFFE, 0xFE},   {SDL_SCANCODE_DOWN, 0xFFFF, 0xFFFD, 0xFE},
      {SDL_SCANCODE_LEFT, 0xFFFF, 0xFFFB, 0xFE}, {SDL_SCANCODE_RIGHT, 0xFFFF, 0xFFF7, 0xFE},
      {SDL_SCANCODE_5, 0xFFFF, 0xFFFF, 0xEE},    {SDL_SCANCODE_A, 0xFFFF, 0xFFFF, 0xFE},
      {SDL_SCANCODE_6, 0xFFFF, 0xFFFF, 0xFE},
  };
  for (const auto &c : cases) {
    // One key is held per case, and all three words are compared, so a key that also touches
    // another word fails.
    bool keys[SDL_SCANCODE_COUNT] = {};
    keys[c.key] = true;
    InputWords in;
    apply_keyboard(keys, in);
    EXPECT_EQ(in.buttons, c.buttons) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(in.dirs, c.dirs) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(in.system, c.system) << SDL_GetScancodeName(c.key);
  }
}

// A pad state with just these buttons held. Without axis values the stick rests in the middle.
PadControls pad_with(std::initializer_list<SDL_GamepadButton> held, int16_t x = 0, int16_t y = 0) {
  PadControls c;
  for (SDL_GamepadButton b : held) c.button[b] = true;
  c.axis_x = x;
  c.axis_y = y;
  return c;
}

// Negative y is up and negative x is left, so the stick at up-left clears bits 0 and 2, which
// makes 0xFFFA. The dead zone includes its border: 12001 moves, 12000 does not. START counts only
// while BACK is up, because together they are the menu combo.
TEST(Gamepad, ButtonsAndAxesForBothPlayers) {
  const struct {
    const char *name;
    PadControls c;
    // The second pad uses the bits four places higher, so up is 0xFFFE for pad 0 and 0xFFEF for
    // pad 1. START is the exception and moves by one bit, from 0x1000 to 0x2000.
    uint16_t buttons0, dirs0, buttons1, dirs1;  // as pad 0 and as pad 1
  } cases[] = {
      {"dpad up", pad_with({SDL_GAMEPAD_BUTTON_DPAD_UP}), 0xFFFF, 0xFFFE, 0xFFFF, 0xFFEF},
      {"dpad right", pad_with({SDL_GAMEPAD_BUTTON_DPAD_RIGHT}), 0xFFFF, 0xFFF7, 0xFFFF, 0xFF7F},
      {"stick up-left", pad_with({}, -12001, -12001), 0xFFFF, 0xFFFA, 0xFFFF, 0xFFAF},
      {"stick down-right", pad_with({}, 12001, 12001), 0xFFFF, 0xFFF5, 0xFFFF, 0xFF5F},
      {"stick at the dead zone", pad_with({}, 12000, -12000), 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
      {"south", pad_with({SDL_GAMEPAD_BUTTON_SOUTH}), 0xFFFE, 0xFFFF, 0xFFEF, 0xFFFF},
      {"east", pad_with({SDL_GAMEPAD_BUTTON_EAST}), 0xFFFD, 0xFFFF, 0xFFDF, 0xFFFF},
      {"west", pad_with({SDL_GAMEPAD_BUTTON_WEST}), 0xFFFB, 0xFFFF, 0xFFBF, 0xFFFF},
      {"north", pad_with({SDL_GAMEPAD_BUTTON_NORTH}), 0xFFF7, 0xFFFF, 0xFF7F, 0xFFFF},
      {"start", pad_with({SDL_GAMEPAD_BUTTON_START}), 0xEFFF, 0xFFFF, 0xDFFF, 0xFFFF},
      {"start with back held", pad_with({SDL_GAMEPAD_BUTTON_START, SDL_GAMEPAD_BUTTON_BACK}),
       0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
      {"shoulder", pad_with({SDL_GAMEPAD_BUTTON_LEFT_SHOULDER}), 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const auto &c : cases) {
    for (int k = 0; k < 2; k++) {
      InputWords in;
      // A fresh slot at time 0 has neither a combo nor a coin pulse running, so the system byte
      // must stay idle for every button.
      apply_pad(c.c, k, PadSlot{}, 0, in);
      EXPECT_EQ(in.buttons, k ? c.buttons1 : c.buttons0) << c.name << " pad " << k;
      EXPECT_EQ(in.dirs, k ? c.dirs1 : c.dirs0) << c.name << " pad " << k;
      EXPECT_EQ(in.system, 0xFE) << c.name;
    }
  }
}

TEST(Gamepad, StartAfterTheComboIsNoStart) {
  PadSlot slot;
  // Set by hand to the state the combo leaves behind. START alone then clears no bit, where a
  // fresh slot would give 0xEFFF.
  slot.combo = true;
  InputWords in;
  apply_pad(pad_with({SDL_GAMEPAD_BUTTON_START}), 0, slot, 0, in);
  EXPECT_EQ(in.buttons, 0xFFFF);
}

TEST(Gamepad, ComboOpensTheMenuAndBackAloneGivesACoinPulse) {
  const PadControls start = pad_with({SDL_GAMEPAD_BUTTON_START});
  const PadControls both = pad_with({SDL_GAMEPAD_BUTTON_START, SDL_GAMEPAD_BUTTON_BACK});
  const PadControls none;
  PadSlot slot;
  // The pad state passed along already includes the button of the event. START by itself does
  // nothing; BACK arriving while START is held completes the combo.
  EXPECT_FALSE(pad_button(&slot, SDL_GAMEPAD_BUTTON_START, true, start, false, 0).toggle_menu);
  EXPECT_TRUE(pad_button(&slot, SDL_GAMEPAD_BUTTON_BACK, true, both, false, 0).toggle_menu);
  EXPECT_TRUE(slot.combo);
  // The release of BACK ends the combo. It has to look at the flag before clearing it, or this
  // release would pass for BACK alone and insert a coin.
  pad_button(&slot, SDL_GAMEPAD_BUTTON_BACK, false, start, true, 1000);
  EXPECT_FALSE(slot.combo);
  EXPECT_EQ(slot.coin_until, 0u) << "releasing BACK after the combo is no coin";

  // BACK alone: the pulse is timed from the release, not from the press, and ends 120'000'000
  // later.
  pad_button(&slot, SDL_GAMEPAD_BUTTON_BACK, true, pad_with({SDL_GAMEPAD_BUTTON_BACK}), false, 0);
  pad_button(&slot, SDL_GAMEPAD_BUTTON_BACK, false, none, false, 5'000'000'000);
  EXPECT_EQ(slot.coin_until, 5'120'000'000u);
  for (int k = 0; k < 2; k++) {
    // The coin bit is 0x10 for pad 0 and 0x20 for pad 1. It is held until just before coin_until:
    // one tick earlier the coin is still in, at exactly that time the byte is idle again.
    const struct {
      uint64_t now;
      uint8_t system;
    } times[] = {{5'000'000'000, uint8_t(0xFE & ~(0x10 << k))},
                 {5'119'999'999, uint8_t(0xFE & ~(0x10 << k))},
                 {5'120'000'000, 0xFE}};
    for (const auto &t : times) {
      InputWords in;
      apply_pad(none, k, slot, t.now, in);
      EXPECT_EQ(in.system, t.system) << "pad " << k << " at " << t.now;
    }
  }
}

// A null slot stands for a pad without a player index. It has nowhere to keep a combo or a coin
// time, so START with BACK must not toggle the menu, while GUIDE and the menu's navigation still
// work.
TEST(Gamepad, PadWithoutIndexNeitherCoinsNorCombos) {
  const PadControls both = pad_with({SDL_GAMEPAD_BUTTON_START, SDL_GAMEPAD_BUTTON_BACK});
  EXPECT_FALSE(pad_button(nullptr, SDL_GAMEPAD_BUTTON_BACK, true, both, false, 0).toggle_menu);
  EXPECT_FALSE(pad_button(nullptr, SDL_GAMEPAD_BUTTON_BACK, false, both, false, 0).toggle_menu);
  EXPECT_TRUE(pad_button(nullptr, SDL_GAMEPAD_BUTTON_GUIDE, true, {}, false, 0).toggle_menu);
  EXPECT_EQ(pad_button(nullptr, SDL_GAMEPAD_BUTTON_DPAD_DOWN, true, {}, true, 0).menu_key,
            SDLK_DOWN);
}

// GUIDE toggles on the press whether the menu is open or not. SOUTH answers only when pressed with
// the menu open, and a release gives an empty response. START and NORTH mean nothing to the menu.
TEST(Gamepad, MenuButtons) {
  const struct {
    SDL_GamepadButton button;
    bool menu_open, down;
    // In the order toggle_menu, close_menu, tab_step, menu_key; a key of 0 means none.
    PadResponse want;
  } cases[] = {
      {SDL_GAMEPAD_BUTTON_GUIDE, false, true, {true, false, 0, 0}},
      {SDL_GAMEPAD_BUTTON_GUIDE, true, true, {true, false, 0, 0}},
      {SDL_GAMEPAD_BUTTON_GUIDE, true, false, {}},
      {SDL_GAMEPAD_BUTTON_SOUTH, true, true, {false, false, 0, SDLK_RETURN}},
      {SDL_GAMEPAD_BUTTON_SOUTH, false, true, {}},
      {SDL_GAMEPAD_BUTTON_SOUTH, true, false, {}},
      {SDL_GAMEPAD_BUTTON_EAST, true, true, {false, true, 0, 0}},
      {SDL_GAMEPAD_BUTTON_LEFT_SHOULDER, true, true, {false, false, -1, 0}},
      {SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER, true, true, {false, false, 1, 0}},
      {SDL_GAMEPAD_BUTTON_DPAD_UP, true, true, {false, false, 0, SDLK_UP}},
      {SDL_GAMEPAD_BUTTON_DPAD_DOWN, true, true, {false, false, 0, SDLK_DOWN}},
      {SDL_GAMEPAD_BUTTON_DPAD_LEFT, true, true, {false, false, 0, SDLK_LEFT}},
      {SDL_GAMEPAD_BUTTON_DPAD_RIGHT, true, true, {false, false, 0, SDLK_RIGHT}},
      {SDL_GAMEPAD_BUTTON_START, true, true, {}},
      {SDL_GAMEPAD_BUTTON_NORTH, true, true, {}},
  };
  for (const auto &c : cases) {
    // A new slot and an empty pad state for each row keep START from forming a combo with an
    // earlier one.
    PadSlot slot;
    const PadResponse r = pad_button(&slot, c.button, c.down, {}, c.menu_open, 0);
    EXPECT_EQ(r.toggle_menu, c.want.toggle_menu) << int(c.button);
    EXPECT_EQ(r.close_menu, c.want.close_menu) << int(c.button);
    EXPECT_EQ(r.tab_step, c.want.tab_step) << int(c.button);
    EXPECT_EQ(r.menu_key, c.want.menu_key) << int(c.button);
  }
}

}  // namespace
