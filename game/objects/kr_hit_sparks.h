// Hit sparks: the short sparks at the tips of player shot beams that ended,
// in sixteen small slots of their own. Written once for the spark routines
// and the shot routine that makes them.
#pragma once

#include <cstdint>

#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"

namespace kr::sparks {

inline constexpr uint32_t TOGGLE = 0x404F3E;  // byte: the search direction
inline constexpr uint32_t DRIFT = 0x404F40;   // long: this frame's ground step
inline constexpr uint32_t SLOTS = 0x404F44, SLOT_SIZE = 16, SLOT_COUNT = 16;
inline constexpr uint32_t GROUP_ROUTINE = 0x27BE8;

// Slot fields.
inline constexpr uint32_t TIME = 0, FRAME_OFFSET = 2, X = 4, Y = 8, FRAME_DATA = 12;
inline constexpr uint16_t FREE = 0x8000, LIFETIME = 10, RIGHT_BEAM_FRAMES = 5;

// D2 of a spark request: the strength in bits 0-2, the beam and how it ended.
inline constexpr uint16_t RIGHT_BEAM = 0x4000, BLOCKED = 0x8000;
inline constexpr uint32_t HIT_FRAMES = 0x27B84, BLOCKED_FRAMES = 0x27BA4;  // ROM: 8 longs by strength
inline constexpr uint16_t HIT_SOUND = 47, BLOCKED_SOUND = 24;

inline uint32_t slot(unsigned k) { return SLOTS + SLOT_SIZE * k; }

// The first free slot, searched from alternate ends on consecutive calls;
// 0 when all sixteen are busy.
inline uint32_t find_free(q7mem_t *m) {
  const uint8_t toggle = uint8_t(~rd8(m, TOGGLE));
  wr8(m, TOGGLE, toggle);
  for (unsigned n = 0; n < SLOT_COUNT; n++) {
    const uint32_t s = slot(toggle ? SLOT_COUNT - 1 - n : n);
    if (rd16(m, s + TIME) & FREE) return s;
  }
  return 0;
}

// A spark at D0, D1 as D2 describes it. Its sound request carries no
// handler: a request the gate lets through is left to the interpreter.
inline int make_spark(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = find_free(m);
  if (!s) return 0;
  const uint16_t d2 = uint16_t(c->d[2]);
  wr16(m, s + TIME, LIFETIME);
  wr16(m, s + FRAME_OFFSET, d2 & RIGHT_BEAM ? RIGHT_BEAM_FRAMES : 0);
  wr32(m, s + X, c->d[0]);
  wr32(m, s + Y, c->d[1]);
  wr32(m, s + FRAME_DATA, rd32(m, (d2 & BLOCKED ? BLOCKED_FRAMES : HIT_FRAMES) + 4u * (d2 & 7)));
  if (sound::gate_passes(m)) return -1;
  return 0;
}

}  // namespace kr::sparks
