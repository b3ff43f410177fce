// The bookkeeping of the boss's parts: which are lost, and the explosion
// objects their wrecks leave.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "native/kr_helpers.h"

namespace kr::boss {

inline constexpr uint16_t EXPLOSION_TYPE = 11;
inline constexpr uint32_t EXPLOSION_FOLLOWS = 96, EXPLOSION_DATA = 100;  // longs of the explosion

// part_loss_mask anew from the parts' hit points (negative: lost), and the
// bits that changed since the last time: D0 = those bits, D1.b = the old
// mask. No other register and no flag changes.
inline void update_loss_mask(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  uint8_t lost = 0;
  for (unsigned i = 0; i < 8; i++)
    if (int16_t(rd16(m, rec + LOSS_ORDER[i] + PART_HP)) < 0) lost = uint8_t(lost | 1u << i);
  const uint8_t old = rd8(m, rec + PART_LOSS_MASK);
  wr8(m, rec + PART_LOSS_MASK, lost);
  wr8(m, rec + LOSS_CHANGED, uint8_t(lost ^ old));
  c->d[0] = uint8_t(lost ^ old);
  b(c->d[1]) = old;
}

// The part whose slot is at `slot` (from the record) takes the routine A0
// while it still has hit points: the routine setters the body states and
// the other parts of its side use.
inline int hand_routine(q7mem_t *m, tvn_ctx_t *c, uint32_t slot) {
  const uint32_t at = c->a[4] + slot;
  if (int16_t(rd16(m, at + PART_HP)) >= 0) wr32(m, at + PART_ROUTINE, c->a[0]);
  return rts(c);
}

// An explosion object of the boss's colour at D0/D1/D2, variant D3.w,
// following the position at A2 with the data at A0: A1 = it, or 0 when
// the last 48 enemy records are all in use. D3 = 11 and D4 = its
// spawn_param on return.
inline void explosion(q7mem_t *m, tvn_ctx_t *c) {
  c->d[4] = uint32_t(rd16(m, c->a[4] + object::SPRITE_ATTR)) << 16 | uint16_t(c->d[3]);
  c->d[3] = EXPLOSION_TYPE;
  pools::allocate(m, c, pools::LAST_ENEMIES);
  if (!c->a[1]) return;
  wr32(m, c->a[1] + EXPLOSION_FOLLOWS, c->a[2]);
  wr32(m, c->a[1] + EXPLOSION_DATA, c->a[0]);
}

}  // namespace kr::boss
