// Scripted presses: a control of the board held for a range of frames, from
// "--press" arguments or the TVN_PRESS variable.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct Press {
  char key;  // '1' '2' start, '5' coin, 'u' 'd' 'l' 'r' stick, 'z' 'x' buttons
  int32_t from;
  int32_t to;  // inclusive
};

using PressList = std::vector<Press>;

// One press in the form "%c:%d-%d" (white space allowed before each number,
// anything after the second ignored); nothing when a value is missing.
std::optional<Press> parse_press(const char *text);

// The main list: the argument after each "--press" that has one.
PressList press_args(int argc, char **argv);

// The emulation thread's list: comma-separated presses, empty items skipped.
PressList press_env(const char *value);

// The board's input words, active low.
struct InputWords {
  uint16_t buttons = 0xFFFF;
  uint16_t dirs = 0xFFFF;
  uint8_t system = 0xFE;
};

// Clears the bit of every press held at frame n; presses only ever clear.
void apply_presses(const PressList &presses, int32_t n, InputWords &in);
