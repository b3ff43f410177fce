// The fields that the records of every object pool share, by their offset
// from the record's first byte.
#pragma once

#include <cstdint>

namespace kr::object {

inline constexpr uint32_t TYPE = 0;  // object_type word: 0 = free
inline constexpr uint32_t STATE_ROUTINE = 4;
inline constexpr uint32_t POS_X = 8, POS_Y = 12, POS_Z = 16;  // 24.8
inline constexpr uint32_t VEL_X = 24, VEL_Y = 28, VEL_Z = 32;
inline constexpr uint32_t SCREEN_X = 36, SCREEN_Y = 38;
inline constexpr uint32_t HIT_HALF_W = 40, HIT_HALF_H = 44;
inline constexpr uint32_t SPAWN_WORD = 52;
inline constexpr uint32_t HIT_POINTS = 54;
inline constexpr uint32_t HEADING = 56;
inline constexpr uint32_t HIT_FLASH = 58;
inline constexpr uint32_t LOCK_MASKS = 60;  // both players' lock masks and delays
inline constexpr uint32_t SPAWN_PARAM = 64;
inline constexpr uint32_t CLASS_WORD = 68;
inline constexpr uint32_t SPRITE_ATTR = 70;
inline constexpr uint32_t CLASS_AREA = 96;

inline constexpr uint16_t OFF_SCREEN = 2047;

}  // namespace kr::object
