// Sample data the test ROM set's sound program plays beyond the sine of
// content.h (layout in sound_map.h).
#pragma once

#include <cstdint>

// Fills banks 1 (the ramp) and 2 (the one-shot) of region 6, high bytes only.
void tr_make_sound_samples(uint8_t *region6);
