// The beam: a line from the record's position to a tip, its record fields
// and the bounds its tip grows within.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_children.h"

namespace kr::beam {

using namespace kr::object;

inline constexpr uint32_t HEADING_BYTE = HEADING;  // high byte: direction of the part step
inline constexpr uint32_t LENGTH = 110, STEPS = 114;  // words: screen units, whole steps less one
inline constexpr uint32_t REACH_X = 120, REACH_Y = 124;
inline constexpr uint32_t STEP_X = 128, STEP_Y = 132;
inline constexpr uint32_t REST_X = 136, REST_Y = 140;
inline constexpr uint32_t CURSOR_X = 144, CURSOR_Y = 148;
inline constexpr uint32_t ATTACHED = 152, HAS_REST = 154;  // words
inline constexpr uint32_t ANCHOR_X = 160, ANCHOR_Y = 164;
inline constexpr uint32_t ANCHOR_OFFSET_X = 168, ANCHOR_OFFSET_Y = 172;
inline constexpr uint32_t HOLD = 176;  // word

inline constexpr uint32_t BOUNDS = 0x427C6;  // signed longs: min x, max x, min y, max y
inline constexpr int32_t STEP_LENGTH = 152;  // 16ths of a screen unit
inline constexpr uint16_t STOPPED_FIRST = 79, STOPPED_SECOND = 78;

inline bool within_bounds(q7mem_t *m, int32_t x, int32_t y) {
  auto at = [&](uint32_t k) { return int32_t(rd32(m, BOUNDS + 4 * k)); };
  return at(0) <= x && x <= at(1) && at(2) <= y && y <= at(3);
}

// The whole pixels of a 24.8 value.
inline uint32_t whole(uint32_t v) { return v & ~0xFFu; }

}  // namespace kr::beam
