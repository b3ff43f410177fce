// The launcher with four bays of 48 bytes from +320 (the search ends at
// +512), each with its state, position and animation words.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::bay_launcher {

inline constexpr uint32_t BAYS = 320, BAY_SIZE = 48, BAYS_END = 512, BAY_COUNT = 4;
inline constexpr uint32_t FULL_SPEED = 104;
// Bay fields.
inline constexpr uint32_t STATE = 0, X = 8, Y = 12, FRAME = 32, HOLD = 34, VARIANT = 36;

inline uint32_t bay(uint32_t rec, uint32_t k) { return rec + BAYS + k * BAY_SIZE; }

}  // namespace kr::bay_launcher
