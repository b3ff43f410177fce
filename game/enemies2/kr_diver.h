// The diving enemy: it climbs from far below to the players' plane, pulls
// out and turns away. Every state ends in one shared body; the body ends in
// one of four draw routines, and each of them ends in the visibility and
// lock step, which frees the record once it has left the screen near the
// plane.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_animation.h"
#include "game/objects/kr_lock_on.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::diver {

using namespace kr::object;

// Spawn bytes of spawn_param.
inline constexpr uint32_t VARIANT = 65, COURSE_BYTE = 66;
inline constexpr uint32_t ZOOM = CLASS_WORD;  // its byte: the zoom of the last projection
// Class fields.
inline constexpr uint32_t TIMER = 96, DRAW_MODE = 98, NO_DAMAGE = 100, FALL_SIDE = 101;
inline constexpr uint32_t BODY_ANGLE = 102, PITCH = 104, YAW = 106, YAW_RATE = 108;
inline constexpr uint32_t FRAME_BANK = 110, FRAME = 111, SPEED = 112, COUNTDOWN = 114;
inline constexpr uint32_t PUFF_TIMER = 118, FRAME_SCRIPT = 124, AIM = 128, TRAIL = 140, ANIM = 144;

inline constexpr uint32_t HEADING_SPRITES = 0xC27E2, BODY_SPRITES = 0xC2902;
inline constexpr uint32_t FRAME_SPRITES = 0xC2842, FRAME_SPRITES_B = 0xC28A2, OVERLAY_SPRITES = 0xC2938;
inline constexpr uint32_t PARTS = 0x05BD42;          // {word direction, long y offset} by body frame
inline constexpr uint32_t OVERLAY_FRAMES = 0x05BE1A;  // word per mode-3 frame
inline constexpr uint16_t OVERLAY_COLOUR = 36;
inline constexpr uint16_t LOCK_COLUMN = 4;
inline constexpr int32_t NEAR_PLANE = 0x3FFF;

// The direction of 16 an angle's high byte falls in.
inline uint32_t sixteenth(uint8_t angle) { return uint32_t((angle + 8) >> 4 & 15); }

inline void load_position(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
}

inline void store_screen(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  wr8(m, rec + ZOOM, uint8_t(c->d[4]));
}

// The lock release at 0x030880 for the record's own masks.
inline void sKr_030880(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  c->a[0] = c->a[4] + LOCK_MASKS;
  wr32(m, c->a[7] - 4, 0x030892);
  wr32(m, c->a[7] - 4, 0x0308A0);
  lock::release(m, c);
  rts(c);
}

// ---- Exhaust trail: spawn and feed -------------------------------------------

namespace trail {
inline constexpr uint16_t TYPE_TRAIL = 63;
inline constexpr uint32_t PARENT_TYPE = 52, PARENT_GONE = 54, PARENT = 60, PUFFS = 96;
inline constexpr uint32_t PUFF_SIZE = 8, PUFF_COUNT = 36;
inline constexpr uint8_t LIVE = 255, NEW_AGE = 255;
inline constexpr uint32_t DEPTH_LIFT = 256;
}  // namespace trail

// 0x05C238: a trail record for the parent A4, allocated at D0/D1/D2 with
// parameter D4; A1 = the record, or 0 when the pool is full.
inline int sKr_05C238(q7mem_t *m, tvn_ctx_t *c) {
  using namespace trail;
  c->d[3] = TYPE_TRAIL;
  pools::sKr_03A3B8(m, c, 0x05C240);
  const uint32_t t = c->a[1];
  if (t == 0) return rts(c);
  wr16(m, t + PARENT_TYPE, rd16(m, c->a[4] + TYPE));
  wr32(m, t + PARENT, c->a[4]);
  c->d[0] = 0;
  c->d[1] = PUFF_COUNT - 1;
  c->a[0] = t + PUFFS;
  for (uint32_t k = 0; k < PUFF_COUNT; k++, c->a[0] += PUFF_SIZE) wr8(m, c->a[0], 0);
  w(c->d[1]) = 0xFFFF;
  return rts(c);
}

// 0x05C260: the trail A1 follows the parent to D0/D1/D2 and takes a new
// puff in its first free slot, if it has one.
inline int sKr_05C260(q7mem_t *m, tvn_ctx_t *c) {
  using namespace trail;
  const uint32_t t = c->a[1];
  c->d[2] += DEPTH_LIFT;
  wr32(m, t + POS_X, c->d[0]);
  wr32(m, t + POS_Y, c->d[1]);
  wr32(m, t + POS_Z, c->d[2]);
  for (uint32_t k = 0; k < PUFF_COUNT; k++) {
    const uint32_t puff = t + PUFFS + PUFF_SIZE * k;
    if (rd8(m, puff) != 0) continue;
    c->d[0] = uint32_t(int32_t(c->d[0]) >> 8);
    c->d[1] = uint32_t(int32_t(c->d[1]) >> 8);
    c->d[2] = uint32_t(int32_t(c->d[2]) >> 8);
    wr8(m, puff, LIVE);
    wr8(m, puff + 1, NEW_AGE);
    wr16(m, puff + 2, uint16_t(c->d[2]));
    wr16(m, puff + 4, uint16_t(c->d[0]));
    wr16(m, puff + 6, uint16_t(c->d[1]));
    c->d[5] = PUFF_COUNT - 1 - k;
    c->a[1] = puff + PUFF_SIZE;
    return rts(c);
  }
  c->d[5] = 0xFFFFFFFF;
  c->a[1] = t + PUFFS + PUFF_SIZE * PUFF_COUNT;
  return rts(c);
}

// ---- Start (0x05B3B4) ---------------------------------------------------------

inline constexpr uint32_t FIRST_STATES = 0x05B408;  // one long per variant
inline constexpr uint16_t START_ATTR = 226, START_HIT_POINTS = 72;
inline constexpr uint32_t HALF_SIZE = 4096;
inline constexpr uint32_t ANIM_SCRIPT = 3, ANIM_DRAW = 7;

inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + SPRITE_ATTR, START_ATTR);
  wr16(m, rec + HIT_POINTS, START_HIT_POINTS);
  c->d[0] = HALF_SIZE;
  wr32(m, rec + HIT_HALF_W, HALF_SIZE);
  wr32(m, rec + HIT_HALF_H, HALF_SIZE);
  wr16(m, rec + DRAW_MODE, 0);
  wr8(m, rec + NO_DAMAGE, 0);
  // Only the first variant carries the animated part and the trail.
  if (rd8(m, rec + VARIANT) == 0) {
    c->d[0] = ANIM_SCRIPT;
    c->d[1] = ANIM_DRAW;
    c->a[3] = rec + ANIM;
    animation::sKr_047DEA(m, c, 0x05B3EA);
    push32(m, c, 0x05B3F0);
    sKr_05C238(m, c);
    wr32(m, rec + TRAIL, c->a[1]);
    wr16(m, rec + PUFF_TIMER, 0);
  }
  c->d[0] = rd8(m, rec + VARIANT);
  wr32(m, rec + STATE_ROUTINE, rd32(m, FIRST_STATES + 4 * c->d[0]));
  return rts(c);
}

// ---- Visibility and lock step (0x05BE3A) ------------------------------------

// Entered by a jump: it returns for the draw routine.
inline int sKr_5BE3A(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const bool wide = rd8(m, rec + VARIANT) == 1;
  bool stays;
  if (wide) {
    c->d[0] = sx16(rd16(m, rec + SCREEN_X));
    c->d[1] = sx16(rd16(m, rec + SCREEN_Y));
    w(c->d[0]) = uint16_t(c->d[0] + 208);
    stays = int16_t(c->d[1]) <= 272 && uint16_t(c->d[0]) <= 416;
  } else if (int32_t(rd32(m, rec + POS_Z)) > NEAR_PLANE) {
    stays = true;
  } else {
    c->d[0] = sx16(rd16(m, rec + SCREEN_X));
    c->d[1] = sx16(rd16(m, rec + SCREEN_Y));
    w(c->d[0]) = uint16_t(c->d[0] + 136);
    stays = int16_t(c->d[1]) >= -223 && uint16_t(c->d[0]) <= 272;
  }
  if (!stays) {
    sKr_030880(m, c, wide ? 0x05BE8C : 0x05BE6A);
    wr16(m, rec + TYPE, 0);
    return rts(c);
  }
  // The wide variant is never a lock-on target.
  if (wide || rd8(m, rec + NO_DAMAGE)) return rts(c);
  // On the plane locked lasers follow it, but no new lock is taken.
  if (rd32(m, rec + POS_Z) == 0) return Kr_030738(m, c);
  b(c->d[4]) = rd8(m, rec + ZOOM);
  w(c->d[2]) = LOCK_COLUMN;
  return Kr_03058A(m, c);
}

// ---- Draw routines -----------------------------------------------------------

// The depth list away from the plane, the flat list on it; ret_depth and
// ret_flat are the two calls' return addresses.
inline int project(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint32_t ret_depth, uint32_t ret_flat) {
  if (rd32(m, rec + POS_Z) != 0) {
    KR_TRY(call(m, c, ret_depth, Kr_029BD8));
    store_screen(m, c, rec);
  } else {
    KR_TRY(call(m, c, ret_flat, Kr_02DB44));
    wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
    wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
    wr8(m, rec + ZOOM, 0);
  }
  return 0;
}

// 0x05BCB4, draw mode 0: the heading sprite, D3.w the colour.
inline int draw_heading(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[5] = sixteenth(rd8(m, rec + HEADING));
  c->a[0] = HEADING_SPRITES;
  load_position(m, c, rec);
  KR_TRY(project(m, c, rec, 0x05BCEC, 0x05BCD8));
  return sKr_5BE3A(m, c);
}

// The sequencer step at 0x047E32 for the part's record at A3: modes 0 to 4
// and the one draw routine the part uses, continued as the caller's tail.
inline int part_step(q7mem_t *m, tvn_ctx_t *c) {
  if (!animation::prepare_step(m, c) || c->a[3] != 0x02A04E) return -1;
  return Kr_02A04E(m, c);
}

// 0x05BCFA, draw mode 1: the body sprite by the body angle, on the depth
// list at every depth, and the animated part below it.
inline int draw_body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t n = sixteenth(rd8(m, rec + BODY_ANGLE));
  c->d[5] = n;
  c->a[0] = BODY_SPRITES;
  load_position(m, c, rec);
  KR_TRY(call(m, c, 0x05BD18, Kr_029BD8));
  store_screen(m, c, rec);

  const uint32_t entry = PARTS + 6 * n;
  w(c->d[5]) = rd16(m, entry);
  c->d[0] = 0;
  c->d[1] = rd32(m, entry + 2);
  c->a[0] = entry + 2;
  push32(m, c, 0x05BD3E);
  c->a[3] = rec + ANIM;
  c->d[0] += rd32(m, rec + POS_X);
  c->d[1] += rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);  // the part never flashes
  KR_TRY(part_step(m, c));
  return sKr_5BE3A(m, c);
}

// 0x05BD78, draw mode 2: the frame sprite, once over layer 0 and once in
// the lists, D3.w the colour.
inline int draw_frame(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[5] = rd8(m, rec + FRAME);
  c->a[0] = rd8(m, rec + FRAME_BANK) ? FRAME_SPRITES_B : FRAME_SPRITES;
  w(c->d[6]) = uint16_t(c->d[3]);
  load_position(m, c, rec);
  KR_TRY(call(m, c, 0x05BD9E, Kr_02ACE0));
  w(c->d[3]) = uint16_t(c->d[6]);
  load_position(m, c, rec);
  if (rd32(m, rec + POS_Z) != 0)
    KR_TRY(call(m, c, 0x05BDC6, Kr_029BD8));
  else
    KR_TRY(call(m, c, 0x05BDB2, Kr_02DB44));
  store_screen(m, c, rec);
  return sKr_5BE3A(m, c);
}

// 0x05BDD4, draw mode 3: the frame over layer 0 and its overlay frame on
// the depth list at the zoom of the last projection.
inline int draw_overlay(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t frame = rd16(m, rec + FRAME_BANK);
  c->a[0] = FRAME_SPRITES;
  c->d[5] = frame;
  load_position(m, c, rec);
  c->d[3] = OVERLAY_COLOUR;
  KR_TRY(call(m, c, 0x05BDEC, Kr_02ACE0));
  c->a[0] = OVERLAY_SPRITES;
  load_position(m, c, rec);
  c->d[3] = OVERLAY_COLOUR;
  b(c->d[4]) = rd8(m, rec + ZOOM);
  c->d[5] = rd16(m, OVERLAY_FRAMES + uint32_t(2 * int32_t(int16_t(frame))));
  KR_TRY(call(m, c, 0x05BE0E, Kr_02A04E));
  store_screen(m, c, rec);
  return sKr_5BE3A(m, c);
}

}  // namespace kr::diver
