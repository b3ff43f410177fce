// Explosions: the sound every explosion frame requests, the shared debris
// timer and the debris pieces that explosions throw into the enemy pool.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/objects/kr_script_effects.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::explosions {

inline constexpr uint32_t DEBRIS_TIMER = 0x40E218;
inline constexpr uint32_t DEBRIS_SCRIPTS = 0x3AE70;  // frame scripts by D7 & 0xC
inline constexpr uint16_t SOUND = 49;
inline constexpr uint16_t SMALL_PIECE = 10, SPINNING_PIECE = 12, LARGE_PIECE = 15;

// The explosion sound through the request at 0x0B562A, which returns to ret;
// the request carries the Handlers.
template <uint16_t... Handlers>
inline int request_sound(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push16(m, c, SOUND);
  push32(m, c, ret);
  uint16_t index = rd16(m, sound::RING_INDEX);
  KR_TRY(sound::request_from<Handlers...>(m, c, index));
  c->a[7] += 2;
  return 0;
}

// Counts the timer down by n; true when it went below zero and a volley is due.
inline bool debris_due(q7mem_t *m, uint16_t n) {
  const uint16_t t = uint16_t(rd16(m, DEBRIS_TIMER) - n);
  wr16(m, DEBRIS_TIMER, t);
  return int16_t(t) < 0;
}

// The volley's random bits: the generator's state rotated by the record's
// own count, so that explosions of one frame differ; the timer reloaded
// with 4 to 11.
inline void roll(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[6]) = uint16_t(rd16(m, c->a[4] + 2) & 31);
  const unsigned n = c->d[6] & 31;
  const uint32_t s = rd32(m, RNG_STATE);
  c->d[7] = n ? s >> n | s << (32 - n) : s;
  w(c->d[0]) = uint16_t((c->d[7] & 7) + 4);
  wr16(m, DEBRIS_TIMER, uint16_t(c->d[0]));
}

// The new piece takes the parent's velocity (left in D0-D2).
inline void inherit_velocity(q7mem_t *m, tvn_ctx_t *c) {
  using namespace object;
  c->d[0] = rd32(m, c->a[4] + VEL_X);
  c->d[1] = rd32(m, c->a[4] + VEL_Y);
  c->d[2] = rd32(m, c->a[4] + VEL_Z);
  wr32(m, c->a[1] + VEL_X, c->d[0]);
  wr32(m, c->a[1] + VEL_Y, c->d[1]);
  wr32(m, c->a[1] + VEL_Z, c->d[2]);
}

inline void load_position(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = rd32(m, c->a[4] + object::POS_X);
  c->d[1] = rd32(m, c->a[4] + object::POS_Y);
  c->d[2] = rd32(m, c->a[4] + object::POS_Z);
}

// A debris piece of the type at the parent's (A4) position, its frame script
// chosen by D7, its spawn bytes from the caller's D4 and D7 and the parent's
// colour; its allocation returns to alloc_ret. A1 = the piece or 0.
inline int debris_piece(q7mem_t *m, tvn_ctx_t *c, uint16_t type, uint32_t alloc_ret) {
  const uint32_t pick = c->d[7] & 0xC;
  w(c->d[0]) = uint16_t(pick);
  c->a[0] = rd32(m, DEBRIS_SCRIPTS + pick);
  load_position(m, c);
  c->d[3] = type;
  const uint32_t entry_d7 = c->d[7];
  c->d[7] = entry_d7 >> 8 | entry_d7 << 24;
  c->d[4] = (c->d[4] & 0xFF00FF00) | uint32_t(rd8(m, c->a[4] + object::SPRITE_ATTR + 1)) << 16 | (entry_d7 >> 8 & 3);
  pools::sKr_03A3B8(m, c, alloc_ret);
  if (c->a[1]) {
    inherit_velocity(m, c);
    wr32(m, c->a[1] + object::HIT_HALF_W, c->a[0]);
  }
  return rts(c);
}

// A volley of the ordinary explosion: a type-12 piece when bit 5 of the
// random bits is set, then, unless the pool was full, a type-10 piece.
// Entered with its return address on the stack, as the 68k subroutine.
inline int volley(q7mem_t *m, tvn_ctx_t *c) {
  roll(m, c);
  c->d[4] <<= 24;
  const uint32_t d7 = c->d[7];
  if (d7 & 0x20) {
    load_position(m, c);
    c->d[3] = SPINNING_PIECE;
    b(c->d[5]) = uint8_t(d7 >> 9 & 31);
    const uint8_t spin = uint8_t((d7 >> 8 & 63) + (d7 >> 9 & 31) - 47 + (d7 & 0x80 ? 128 : 0));
    const uint8_t drift = uint8_t((d7 >> 16 & 31) - 16);
    push32(m, c, c->d[4]);
    c->d[4] = uint32_t(spin) << 8 | drift;
    c->d[7] = d7 >> 16 | d7 << 16;
    pools::sKr_03A3B8(m, c, 0x3AE22);
    c->d[4] = pop32(m, c);
    if (!c->a[1]) return rts(c);
    inherit_velocity(m, c);
  }
  return Kr_03AE34(m, c);
}

// The explosion in depth at 0x03B198, which only other routines' code
// reaches: it keeps its depth, counts the timer down by 3 and throws a large
// piece, then becomes an unzoomed damped depth effect. Its request carries
// the Handlers.
template <uint16_t... Handlers>
inline int sKr_03B198(q7mem_t *m, tvn_ctx_t *c) {
  constexpr uint32_t SCRIPT = 0x3B9D7, SET = 0xC4D08;
  KR_TRY(request_sound<Handlers...>(m, c, 0x3B1A2));
  const uint32_t rec = c->a[4];
  wr8(m, rec + object::SPAWN_PARAM + 1, rd8(m, rec + object::SPRITE_ATTR + 1));
  wr16(m, rec + object::SPAWN_PARAM + 2, 0);
  if (debris_due(m, 3)) {
    roll(m, c);
    c->d[4] = (c->d[4] & 0xFF) << 24;
    KR_TRY(call(m, c, 0x3B1DC, Kr_03B0A4));
  }
  wr32(m, rec + effects::FRAME_SCRIPT, SCRIPT);
  wr32(m, rec + effects::FRAME_SET, SET);
  return Kr_03B7C6(m, c);
}

}  // namespace kr::explosions
