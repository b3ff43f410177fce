// The gun flyer drawn below the player plane, in the air or rising from
// the ground: the laser check, the body and turret at depth with their
// ground-layer twins, the effect sprite of its animation record, and the
// lock tail (the hidden flyer's tile probe, the lock test, leaving the box).
// Each caller states which of the effect sprite, the probe's result and
// leaving it carries natively; the rest gives up.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_tile_probe.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::flyer_draw {

using namespace kr::gun_flyer;

struct coverage {
  bool effect;   // the effect sprite is drawn (else its being on gives up)
  bool probe;    // the probe's cells are tested (else a hidden flyer gives up once probed)
  bool leaving;  // the record is freed outside the box (else that gives up)
};
inline constexpr coverage IN_AIR{false, false, false};
inline constexpr coverage NEAR_GROUND{true, true, true};

inline constexpr uint32_t EFFECT_DIRS = 0x3F776, EFFECT_DY = 0x3F796;
inline constexpr int32_t EFFECT_LOW_DY = -2048;
inline constexpr uint16_t ZOOM_ROW = 68;  // byte: the last depth sprite's zoom
inline constexpr uint16_t LOCK_SIZE = 5;  // the lock box's size column
inline constexpr uint32_t LOCK_MASKS_ONLY = 0xFF00FF00;
inline constexpr uint16_t FLIGHT_FRAME = 12;
inline constexpr uint8_t FLIGHT_PHASE_FIRST = 120, FLIGHT_PHASE_LAST = 135, GROUND_PHASE_FIRST = 8;

inline constexpr uint32_t LEAVING_RET = 0x3F6CC;

// Where the steps' calls return, by the routine whose code they run.
struct returns {
  uint32_t probe, lock;
};
inline constexpr returns AIR_RETURNS{0x3F3EA, 0x3F3FE}, GROUND_RETURNS{0x3F4BE, 0x3F4D2};

inline void load_position(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
}

// A depth request's screen position and zoom kept in the record.
inline void keep_screen(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  wr8(m, rec + ZOOM_ROW, uint8_t(c->d[4]));
}

// 0x03F72E: the animation record stepped and drawn with the flyer, where
// the phase puts it; nothing while it is off.
inline int effect_sprite(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + EFFECT_ON) == 0) return rts(c);
  const uint8_t from_ground = uint8_t(rd8(m, rec + PHASE) - GROUND_PHASE_FIRST);
  int32_t dy = EFFECT_LOW_DY;
  if (int8_t(from_ground) < 0) {
    w(c->d[5]) = 0;
  } else {
    const uint32_t i = from_ground >> 4;
    w(c->d[5]) = rd16(m, EFFECT_DIRS + 2 * i);
    dy = int16_t(rd16(m, EFFECT_DY + 2 * i));
  }
  load_position(m, c);
  c->d[1] += uint32_t(dy);
  c->a[3] = rec + ANIM;
  KR_TRY(call(m, c, 0x3F774, Kr_047E32));
  return rts(c);
}

// The effect sprite with D3-D6 and A0 kept on the stack around it.
template <coverage Cov>
inline int effect_saved(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  if (!Cov.effect && rd8(m, c->a[4] + EFFECT_ON)) return -1;
  const uint16_t saved = D(3) | D(4) | D(5) | D(6) | A(0);
  movem_push<4>(m, c, 7, saved);
  KR_TRY(effect_sprite(m, c, ret));
  movem_pop<4>(m, c, 7, saved);
  return 0;
}

// Outside the lock tail's box: x -160..160, y -176..176.
inline bool outside_lock_box(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = rd16(m, rec + SCREEN_X);
  w(c->d[1]) = uint16_t(rd16(m, rec + SCREEN_Y) + 176);
  return uint16_t(c->d[1]) > 352 || uint16_t(uint16_t(c->d[0]) + 160) > 320;
}

// The record freed, every laser locked on it released first.
inline int free_record(q7mem_t *m, tvn_ctx_t *c) {
  c->a[0] = c->a[4] + LOCK_MASKS;
  KR_TRY(call(m, c, LEAVING_RET, Kr_030884));
  wr16(m, c->a[4] + TYPE, 0);
  return 0;
}

template <coverage Cov>
inline int lock_tail(q7mem_t *m, tvn_ctx_t *c, const returns &r) {
  const uint32_t rec = c->a[4];
  bool hidden = false;
  if (rd8(m, rec + UNDER_TILES)) {
    w(c->d[0]) = rd16(m, rec + SCREEN_X);
    w(c->d[1]) = rd16(m, rec + SCREEN_Y);
    KR_TRY(call(m, c, r.probe, Kr_025B6A));
    if (!Cov.probe) return -1;
    hidden = tiles::covered(m, c);
    if (!hidden) wr8(m, rec + UNDER_TILES, 0);
  }
  if (!hidden) {
    b(c->d[4]) = rd8(m, rec + ZOOM_ROW);
    w(c->d[2]) = LOCK_SIZE;
    KR_TRY(call(m, c, r.lock, Kr_03058A));
    c->d[2] = rd32(m, rec + LOCK_MASKS) & LOCK_MASKS_ONLY;
    wr8(m, rec + LOCKED, c->d[2] ? SET : 0);
  }
  if (rd8(m, rec + FREE_OUTSIDE) && outside_lock_box(m, c)) {
    if (!Cov.leaving) return -1;
    KR_TRY(free_record(m, c));
  }
  return rts(c);
}

// The flight sprites from the body's request on, with the body frame in D5:
// body and turret at depth and on the ground layer, the effect sprite
// between them, then the lock tail.
template <coverage Cov>
inline int flight_sprites(q7mem_t *m, tvn_ctx_t *c) {
  load_position(m, c);
  c->a[0] = BODY_SPRITES;
  KR_TRY(call(m, c, 0x3F376, Kr_029BD8));
  keep_screen(m, c);
  KR_TRY(effect_saved<Cov>(m, c, 0x3F38A));
  load_position(m, c);
  KR_TRY(call(m, c, 0x3F3A4, Kr_02B310));
  load_position(m, c);
  c->a[0] = TURRET_SPRITES;
  KR_TRY(call(m, c, 0x3F3C0, Kr_029BD8));
  load_position(m, c);
  KR_TRY(call(m, c, 0x3F3D6, Kr_02B310));
  return lock_tail<Cov>(m, c, AIR_RETURNS);
}

// 0x03F344: drawn in the air.
template <coverage Cov>
inline int in_air(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, 0x3F34A, Kr_030798));
  if (uint16_t(c->d[1])) return -1;
  c->d[5] = body_frame(rd16(m, c->a[4] + HEADING));
  return flight_sprites<Cov>(m, c);
}

// 0x03F436: drawn near the ground, in the ground frame of the phase or,
// late in a take-off, as in the air in a fixed direction.
template <coverage Cov>
inline int near_ground(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[0] = rec + LOCK_MASKS;
  KR_TRY(call(m, c, 0x3F43C, Kr_03079C));
  if (uint16_t(c->d[1])) return -1;
  const uint8_t p = rd8(m, rec + PHASE);
  if (p >= FLIGHT_PHASE_FIRST && p <= FLIGHT_PHASE_LAST) {
    c->d[5] = FLIGHT_FRAME;
    return flight_sprites<Cov>(m, c);
  }
  c->d[5] = p >= GROUND_PHASE_FIRST && p < FLIGHT_PHASE_FIRST ? uint32_t(p - GROUND_PHASE_FIRST) >> 4 : 0;
  load_position(m, c);
  c->a[0] = GROUND_SPRITES;
  KR_TRY(call(m, c, 0x3F47A, Kr_029B76));
  keep_screen(m, c);
  KR_TRY(effect_saved<Cov>(m, c, 0x3F490));
  load_position(m, c);
  KR_TRY(call(m, c, 0x3F4AA, Kr_02B28C));
  return lock_tail<Cov>(m, c, GROUND_RETURNS);
}

}  // namespace kr::flyer_draw
