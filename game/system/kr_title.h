// The title logo on background layers 2 and 3: their depth bytes, which the
// zoom raises, and the 24.8 offsets that keep the logo in place meanwhile.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::title {

inline constexpr uint32_t LAYER2_DEPTH = 0x4000D0, LAYER3_DEPTH = 0x4000D2;
inline constexpr uint32_t LAYER2_Y = 0x4000BC, LAYER3_Y = 0x4000C4;
inline constexpr uint32_t SCREEN_FLIP = 0x4022AF;

inline uint8_t layer2_depth(q7mem_t *m) { return rd8(m, LAYER2_DEPTH); }
inline uint8_t layer3_depth(q7mem_t *m) { return rd8(m, LAYER3_DEPTH); }
inline bool flipped(q7mem_t *m) { return rd8(m, SCREEN_FLIP) != 0; }

// A depth times a factor (a signed word multiply), in 24.8 units.
inline uint32_t offset(uint16_t depth, int16_t factor) { return uint32_t(int32_t(int16_t(depth)) * factor) << 8; }

}  // namespace kr::title
