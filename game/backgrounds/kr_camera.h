// The camera record: where the screen looks into the world, its per-frame
// steps against the copy saved last frame, and the rotation terms of the
// two view angles.
#pragma once

#include "native/kr_helpers.h"

namespace kr::camera {

inline constexpr uint32_t X = 0x405698, Y = 0x40569C, Z = 0x4056A0, DEPTH = 0x4056A4;
inline constexpr uint32_t DX = 0x4056A8, DY = 0x4056AC, DZ = 0x4056B0, GROUND_DY = 0x4056B4;
inline constexpr uint32_t PREV_X = 0x4056B8, PREV_Y = 0x4056BC, PREV_Z = 0x4056C0, PREV_DEPTH = 0x4056C4;
inline constexpr uint32_t PREV_DX = 0x4056C6, PREV_DY = 0x4056CA, PREV_DZ = 0x4056CE;
// The rotation terms: the first angle's, its negation's (C1, S1) and the
// second angle's (C2, S2).
inline constexpr uint32_t ANGLE1 = 0x4056D2, ANGLE2 = 0x4056D6;
inline constexpr uint32_t COS_A1 = 0x4056DA, SIN_A1 = 0x4056DC, C2 = 0x4056DE, S2 = 0x4056E0;
inline constexpr uint32_t C1 = 0x4056E2, S1 = 0x4056E4;

inline constexpr uint32_t X_ORIGIN = 0x4042E0, SCALE_DIVISOR = 0x4042E8, SCALE_MULTIPLIER = 0x4042EC;
inline constexpr uint32_t X_MIN = 0x4042F0, X_MAX = 0x4042F4;

// A 32-bit sum or difference as the 68k wraps it.
inline int32_t wrap(int64_t v) { return int32_t(uint32_t(v)); }

// camera_depth from camera_z, and the depth result left in D0: z >> 8 with
// its low word less 256.
inline void derive_depth(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = uint32_t(int32_t(rd32(m, Z)) >> 8);
  w(c->d[0]) = uint16_t(c->d[0] - 256);
  wr16(m, DEPTH, uint16_t(c->d[0]));
}

// 0x0133C2: D0 kept within 102 pixels of camera_x, then within the stage
// limits (the upper one wins when they cross). D1 is saved on the stack.
inline int sKr_0133C2(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, c->d[1]);
  int32_t x = int32_t(rd32(m, X));
  int32_t lo = wrap(int64_t(x) - 0x6600), hi = wrap(int64_t(x) + 0x6600), v = int32_t(c->d[0]);
  v = v <= lo ? lo : (v < hi ? v : hi);
  int32_t max = int32_t(rd32(m, X_MAX)), min = int32_t(rd32(m, X_MIN));
  c->d[0] = uint32_t(max < v ? max : (min < v ? v : min));
  c->d[1] = pop32(m, c);
  return rts(c);
}

}  // namespace kr::camera
