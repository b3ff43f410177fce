// The spinner's trail: ten short-lived puffs in its record, one placed
// behind it every second frame, each flying on until its frames run out.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_spinner.h"

namespace kr::spinner {

// A puff: state word (0 free, 1 short, 2 long), frames left, position and
// velocity longs.
inline constexpr uint32_t PUFFS = 10, PUFF_SIZE = 20;
inline constexpr uint32_t PUFF_STATE = 0, PUFF_FRAMES = 2, PUFF_X = 4, PUFF_Y = 8, PUFF_VX = 12, PUFF_VY = 16;
inline constexpr uint16_t SHORT_PUFF = 1, LONG_PUFF = 2, SHORT_FRAMES = 6, LONG_FRAMES = 10;
inline constexpr uint32_t PUFF_DRAW = 0x41BE8;

inline uint32_t puff(uint32_t rec, uint32_t k) { return rec + TRAIL + PUFF_SIZE * k; }

// Where a puff starts: behind the spinner along the reversed heading, half
// as far again for look 1 and twice as far for look 2.
inline int32_t behind(uint8_t look, int16_t t) {
  const int16_t o = int16_t(t >> 3);
  if (look == 1) return o + (o >> 1);
  if (look == 2) return t >> 2;
  return o;
}

inline void place(q7mem_t *m, uint32_t rec, uint32_t p) {
  const uint8_t back = uint8_t(heading_byte(m, rec) - 128), look = rd8(m, rec + LOOK);
  wr32(m, p + PUFF_X, rd32(m, rec + POS_X) + uint32_t(behind(look, angles::cosine(m, back))));
  wr32(m, p + PUFF_Y, rd32(m, rec + POS_Y) + uint32_t(behind(look, angles::sine(m, back))));
}

// Aligned with the aim within 2 steps either way; half a turn off counts too.
inline bool aligned(q7mem_t *m, uint32_t rec) {
  int8_t d = int8_t(heading_byte(m, rec) - rd8(m, rec + AIM));
  if (d < 0) d = int8_t(-d);
  return d <= 2;
}

// A quarter of the spinner's velocity backward, its low bits cut once it
// thrusts.
inline uint32_t puff_velocity(q7mem_t *m, uint32_t rec, uint32_t field) {
  int32_t v = at32(m, rec + field) >> 2;
  if (word_at(m, rec + TURN_COUNT) < 0) v = int32_t(uint32_t(v) << 2);
  return uint32_t(-v);
}

inline void emit(q7mem_t *m, uint32_t rec) {
  for (uint32_t k = 0; k < PUFFS; k++) {
    const uint32_t p = puff(rec, k);
    if (rd16(m, p + PUFF_STATE) != 0) continue;
    wr16(m, p + PUFF_STATE, SHORT_PUFF);
    wr16(m, p + PUFF_FRAMES, SHORT_FRAMES);
    if (aligned(m, rec)) wr16(m, rec + STEER_COUNT, 0xFFFF);
    if (word_at(m, rec + STEER_COUNT) < 0) {
      wr16(m, p + PUFF_STATE, LONG_PUFF);
      wr16(m, p + PUFF_FRAMES, LONG_FRAMES);
    }
    place(m, rec, p);
    wr32(m, p + PUFF_VX, puff_velocity(m, rec, VEL_X));
    wr32(m, p + PUFF_VY, puff_velocity(m, rec, VEL_Y));
    return;
  }
}

// Every live puff moves and counts down; below 0 it ends.
inline void move_puffs(q7mem_t *m, uint32_t rec) {
  for (uint32_t k = 0; k < PUFFS; k++) {
    const uint32_t p = puff(rec, k);
    if (rd16(m, p + PUFF_STATE) == 0) continue;
    wr32(m, p + PUFF_X, rd32(m, p + PUFF_X) + rd32(m, p + PUFF_VX));
    wr32(m, p + PUFF_Y, rd32(m, p + PUFF_Y) + rd32(m, p + PUFF_VY));
    const uint16_t left = uint16_t(rd16(m, p + PUFF_FRAMES) - 1);
    wr16(m, p + PUFF_FRAMES, left);
    if (int16_t(left) < 0) wr16(m, p + PUFF_STATE, 0);
  }
}

inline void clear_puffs(q7mem_t *m, uint32_t rec) {
  for (uint32_t k = 0; k < PUFFS; k++) wr16(m, puff(rec, k) + PUFF_STATE, 0);
}

// The puffs' group entry in flat list F.
inline int queue_puffs(q7mem_t *m, tvn_ctx_t *c) {
  c->a[0] = PUFF_DRAW;
  return call(m, c, RETURN_UNREAD, Kr_02947A);
}

}  // namespace kr::spinner
