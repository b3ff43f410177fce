// What the element-table objects share: the record fields of their element
// tables and arms, and the angle table reads, which are 68k subroutines and
// so leave their return address just below A7 and A0 at the table.
#pragma once

#include <cstdint>

#include "game/objects/kr_angles.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::elements {

inline constexpr uint32_t CAMERA_X = 0x405698;

// A launcher's element table and its arm.
inline constexpr uint32_t REACH_STEP_X = 104, REACH_STEP_Y = 108;
inline constexpr uint32_t AIM_TARGET = 112;
inline constexpr uint32_t TRAVEL_SPEED = 116;  // a long; its high word is the speed
inline constexpr uint32_t REACH_RETRACT = 124;
inline constexpr uint32_t LAUNCH_SPEED = 128;
inline constexpr uint32_t REACH_LENGTH = 132;
inline constexpr uint32_t LAUNCH_SLOTS = 160, LAUNCH_SLOT_SIZE = 30, LAUNCH_SLOT_COUNT = 12;
inline constexpr uint32_t REACH_POINTS = 160, REACH_POINT_COUNT = 4;
inline constexpr uint16_t REACH_MAX = 0x3000;

inline int16_t sine_read(q7mem_t *m, tvn_ctx_t *c, uint8_t a, uint32_t ret) {
  wr32(m, c->a[7] - 4, ret);
  c->a[0] = angles::SINE;
  return angles::sine(m, a);
}

inline int16_t cosine_read(q7mem_t *m, tvn_ctx_t *c, uint8_t a, uint32_t ret) {
  wr32(m, c->a[7] - 4, ret);
  c->a[0] = angles::COSINE;
  return angles::cosine(m, a);
}

// A length times a table word, the 32-bit product shifted down by 14.
inline uint32_t scaled14(int16_t length, int16_t t) { return uint32_t((int32_t(length) * t) >> 14); }

}  // namespace kr::elements
