// What the service routines of the large multi-part enemies share: the
// fields they keep beyond the common record, and the camera they project
// through.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::large_enemy {

using namespace kr::object;

inline constexpr uint32_t CAMERA_X = 0x405698;

// Class fields.
inline constexpr uint32_t SHRINK = 68;  // word: parts scaled by 256 - this
inline constexpr uint32_t SPEED = 100;  // long, its low word used
inline constexpr uint32_t FRAME_BITS = 102;
inline constexpr uint32_t BOX_SET = 196;
inline constexpr uint32_t CHASE_VALUE = 288, CHASE_TARGET = 328;
inline constexpr uint32_t APPROACH_X = 304, APPROACH_Y = 308;
inline constexpr uint32_t PART_SCREEN_X = 324, PART_SCREEN_Y = 326;
inline constexpr uint32_t CONTACT_WORD = 732, CONTACT_BYTE = 734;
inline constexpr uint32_t MISSILE_LAUNCHER = 124;

// A part offset scaled by s: the product, its low word replaced by the
// centre plus the low word's arithmetic eighth-of-a-word shift.
inline uint32_t scaled_offset(int16_t offset, int16_t s, uint16_t centre) {
  const uint32_t p = uint32_t(int32_t(offset) * s);
  return (p & 0xFFFF0000u) | uint16_t(centre + (int16_t(p) >> 8));
}

}  // namespace kr::large_enemy
