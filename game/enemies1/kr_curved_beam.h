// The curved beam's record: a chain of segment sprites from the beam's own
// position bent toward a target so that its fixed length fits the distance.
#pragma once

#include <cstdint>

namespace kr::beam {

inline constexpr uint32_t TARGET = 60;    // address of an x long and a y long
inline constexpr uint32_t SEGMENTS = 64;  // e, at least 1
inline constexpr uint32_t MIRRORED = 66;
inline constexpr uint32_t DIVISOR = 96;  // the depth divisor, also the sort key
inline constexpr uint32_t BEND = 98, TOTAL_TURN = 100, LENGTH = 104;
inline constexpr uint32_t AIM = 108, FIRST_OFFSET = 110, STEP = 112, RUNNING = 114;  // 14-bit angles
inline constexpr uint32_t DISTANCE = 116;
inline constexpr uint32_t POINT_X = 120, POINT_Y = 124;  // 16.16 screen pixels

inline constexpr uint32_t STEP_STATE = 0x047F9C, DRAW = 0x048018;
inline constexpr uint32_t BENDS = 0x48118, TURNS = 0x48140;  // by e - 1
inline constexpr uint16_t ANGLE_MASK = 0x3FFF;

}  // namespace kr::beam
