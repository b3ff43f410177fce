// The hinged object: an opening that rises from 0 to 63 and falls back with
// a decelerating speed, the joint angles, part offsets and sprite frames it
// gives, the salvos fired while fully open, and the hit zones about it.
#pragma once

#include <cstdint>

namespace kr::hinge {

inline constexpr uint32_t SALVO_FLAGS = 117;  // bit 1: a series is running
inline constexpr uint32_t OPENING = 118;      // word in 1/256 steps, high byte 0..63
inline constexpr uint32_t SALVO_DELAY = 128, SALVO_INTERVAL = 129, SALVOS_LEFT = 130;
inline constexpr uint32_t PART_OFFSETS = 132;  // x and y longs of parts 0..3
inline constexpr uint32_t OPEN = 164, OPEN_DONE = 166;
inline constexpr uint32_t ANGLE_RATES = 168, REACH_RATES = 172;
inline constexpr uint32_t ANGLES = 180, SINES = 184, COSINES = 188;
inline constexpr uint32_t FRAMES = 192;  // four words, the frame in each high byte
inline constexpr uint32_t PHASE = 200;
inline constexpr uint32_t DESTROYED = 202;
inline constexpr uint32_t ACCEL = 208, SPEED = 212;
inline constexpr uint32_t ZONE_OFFSET_X = 216, ZONE_OFFSET_Y = 220;
inline constexpr uint32_t SALVO_STEP_DELAY = 252, SALVO_STEP = 253;
inline constexpr uint32_t ZONE_HITS = 258, HIT_ZONE = 260;

enum phase : uint16_t { CLOSED = 1, OPENING_PHASE = 2, OPEN_PHASE = 3, CLOSING = 4 };

inline constexpr uint8_t FULLY_OPEN = 63;
inline constexpr uint32_t ACCEL_STEP = 117, RESET_SPEED = 0x20000;

}  // namespace kr::hinge
