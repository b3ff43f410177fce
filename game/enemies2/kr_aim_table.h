// The small tables of 32-byte entries from +128 that some objects keep:
// six entries aiming at the nearer targetable player, and a burst of up to
// eight fragments thrown out around the spawn heading.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::aim_table {

inline constexpr uint32_t FIRST = 128, STRIDE = 32;
inline constexpr uint32_t AIM_COUNT = 6, AIM_END = FIRST + AIM_COUNT * STRIDE;  // +320
inline constexpr uint32_t BURST_MAX = 8, BURST_END = FIRST + BURST_MAX * STRIDE;  // +384
inline constexpr uint32_t BURST_COUNT = 98;

}  // namespace kr::aim_table
