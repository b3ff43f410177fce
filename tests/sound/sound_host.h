// Runs sound boards without the main board: the interpreter's memory
// callbacks reach the sound bus of the board whose CPU runs, and the ROM
// regions come from the build's test ROM set.
#pragma once

#include <cstdint>

struct sound_roms_t {
  const uint8_t *sound;    // region 5
  const uint8_t *samples;  // region 6
};

// Loads the test ROM set on first use; null pointers when it cannot.
const sound_roms_t &test_sound_roms();
