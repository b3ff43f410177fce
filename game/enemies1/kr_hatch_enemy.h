// The rising hatch enemy: it comes in from beyond the screen's edge, brakes
// and drifts back, opens its hatch, fires a pair of shots while open,
// closes the hatch and leaves. Three hit boxes that change with the hatch
// frame take the players' shots and hit a player who touches them.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_hit_boxes.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::hatch_enemy {

using namespace kr::object;

inline constexpr uint32_t HATCH_COUNT = 96;     // word 0..23
inline constexpr uint32_t HATCH_FRAME = 98;     // word: 0 closed .. 3 open
inline constexpr uint32_t HATCH_RUNNING = 100;  // word
inline constexpr uint32_t HATCH_SHUT = 102;     // word
inline constexpr uint32_t SHOT_DONE = 104;      // word
inline constexpr uint32_t HATCH_CLOSING = 108;  // word: 0 counts up (opening), else down
inline constexpr uint32_t PHASE_TIMER = 110;    // word
inline constexpr uint32_t DAMAGE_SUM = 112, DAMAGE_CREDIT = 114;
inline constexpr uint32_t VARIANT = 65;  // byte of spawn_param

inline constexpr uint32_t RISE = 0x4D218, OPENING = 0x4D262, OPEN = 0x4D2A4, CLOSING = 0x4D2E6, LEAVING = 0x4D314;

inline constexpr uint16_t LAST_COUNT = 23;
inline constexpr uint16_t OPENING_FRAMES = 37, OPEN_FRAMES = 24;

// ROM data: the fixed box, then two boxes per hatch frame (four longs
// each: left, top, right, bottom from the position); the hatch sprites by
// frame; the twin shot's speed by difficulty_level.
inline constexpr uint32_t FIXED_BOX = 0x4D6D0, FRAME_BOXES = 0x4D6E0, FRAME_BOXES_SIZE = 32, BOX_SIZE = 16;
inline constexpr uint32_t HATCH_SPRITES = 0x4D50C, BODY_SPRITE = 0xC2358, SHOT_SPEEDS = 0x4D808;
inline constexpr int32_t CLOSED_HATCH_DY = -1024;

// The screen window the enemy is kept in.
inline constexpr uint16_t HALF_X = 216, HALF_Y = 288;

inline constexpr uint16_t START_ATTR = 40, START_HIT_POINTS = 155, START_HEADING = 0xC000;
inline constexpr uint32_t HALF_SIZE = 2048, START_Y = 0xC000;
inline constexpr int32_t START_SPEED = -1280;
inline constexpr int32_t RISE_TOP_SPEED = 255;

// The twin shot: from the muzzles either side of the hatch (the right one
// at +2048), its parameters
// 0x2xxxx with the speed in the low word.
inline constexpr int32_t LEFT_MUZZLE_DX = -2304, MUZZLE_DY = -3072;
inline constexpr uint32_t SHOT_PARAMS = 0x20000;

// vel_y eased toward `target` by 1 / 2^shift, and the enemy moved by it.
inline void ease(q7mem_t *m, uint32_t rec, int32_t target, unsigned shift) {
  const uint32_t v = rd32(m, rec + VEL_Y);
  const uint32_t nv = v + uint32_t(int32_t(uint32_t(target) - v) >> shift);
  wr32(m, rec + VEL_Y, nv);
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + nv);
}

// 0x04D760: one step of the hatch animation, its frame from the counter
// before the step.
inline void animate(q7mem_t *m, uint32_t rec) {
  if (rd16(m, rec + HATCH_RUNNING) == 0) return;
  const int16_t n = int16_t(rd16(m, rec + HATCH_COUNT));
  wr16(m, rec + HATCH_FRAME, n >= 18 ? 3 : n > 11 ? 2 : n > 5 ? 1 : 0);
  const int16_t next = int16_t(rd16(m, rec + HATCH_CLOSING) ? n - 1 : n + 1);
  if (next == LAST_COUNT + 1 || next < 0) {
    wr16(m, rec + HATCH_RUNNING, 0);
    wr16(m, rec + HATCH_COUNT, next < 0 ? 0 : LAST_COUNT);
  } else {
    wr16(m, rec + HATCH_COUNT, uint16_t(next));
  }
}

// One box of four longs at `box`, set up for the tests and tested: shots
// first, then a touching player. Its damage is added to the frame's.
inline int test_box(q7mem_t *m, tvn_ctx_t *c, uint32_t box) {
  const uint32_t rec = c->a[4];
  const uint32_t x = rd32(m, rec + POS_X), y = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, box) + x;
  c->d[3] = rd32(m, box + 8) + x;
  c->d[4] = rd32(m, box + 4) + y;
  c->d[5] = rd32(m, box + 12) + y;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0256AA));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_025930));
  const uint16_t damage = uint16_t(c->d[1]);
  if (damage) {
    wr16(m, rec + DAMAGE_SUM, uint16_t(rd16(m, rec + DAMAGE_SUM) + (damage & hits::AMOUNT)));
    wr16(m, rec + DAMAGE_CREDIT, damage);
  }
  return 0;
}

// 0x04D612: the fixed box and the two of the hatch frame.
inline int hit_boxes(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + DAMAGE_SUM, 0);
  wr16(m, rec + DAMAGE_CREDIT, 0);
  const uint32_t frame_boxes = FRAME_BOXES + FRAME_BOXES_SIZE * rd16(m, rec + HATCH_FRAME);
  for (uint32_t box : {FIXED_BOX, frame_boxes, frame_boxes + BOX_SIZE}) KR_TRY(test_box(m, c, box));
  return rts(c);
}

inline void load_position(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
}

// 0x04D482, the end of every state: damage from the boxes, the hatch and
// the body drawn, and the record freed outside the window. Destruction is
// the interpreter's.
inline int tail_4D482(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04D612));
  if (!hit_flash::survives(m, rec, rd16(m, rec + DAMAGE_SUM))) return -1;
  w(c->d[3]) = hit_flash::colour(m, rec, rd16(m, rec + SPRITE_ATTR));
  const uint16_t frame = rd16(m, rec + HATCH_FRAME);
  c->a[0] = rd32(m, HATCH_SPRITES + 4u * frame);
  load_position(m, c);
  if (frame == 0) c->d[1] += uint32_t(CLOSED_HATCH_DY);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02D9C4));
  load_position(m, c);
  c->a[0] = BODY_SPRITE;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02D904));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  if (uint16_t(uint16_t(c->d[0]) + HALF_X) > 2 * HALF_X || uint16_t(uint16_t(c->d[1]) + HALF_Y) > 2 * HALF_Y)
    wr16(m, rec + TYPE, 0);
  return rts(c);
}

// 0x04D314: away toward negative y until the tail frees it.
inline int leaving(q7mem_t *m, tvn_ctx_t *c) {
  ease(m, c->a[4], -896, 5);
  return tail_4D482(m, c);
}

// 0x04D2E6: the hatch closes as the enemy drifts; then it leaves.
inline int closing(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd16(m, rec + HATCH_RUNNING) == 0) {
    wr32(m, rec + STATE_ROUTINE, LEAVING);
    return leaving(m, c);
  }
  ease(m, rec, -832, 8);
  animate(m, rec);
  return tail_4D482(m, c);
}

// 0x04D2A4: the open phase itself runs in the interpreter; at its end the
// hatch starts closing.
inline int open(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd16(m, rec + PHASE_TIMER) != 0) return -1;
  wr16(m, rec + HATCH_CLOSING, 1);
  wr16(m, rec + HATCH_RUNNING, 1);
  wr32(m, rec + STATE_ROUTINE, CLOSING);
  return closing(m, c);
}

// 0x04D262: the hatch opens while the enemy drifts back.
inline int opening(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t left = rd16(m, rec + PHASE_TIMER);
  if (left == 0) {
    wr16(m, rec + HATCH_SHUT, 0);
    wr16(m, rec + SHOT_DONE, 0);
    wr16(m, rec + PHASE_TIMER, OPEN_FRAMES);
    wr32(m, rec + STATE_ROUTINE, OPEN);
    return open(m, c);
  }
  ease(m, rec, -832, 9);
  animate(m, rec);
  wr16(m, rec + PHASE_TIMER, uint16_t(left - 1));
  return tail_4D482(m, c);
}

// 0x04D218: braking from the entry speed, then drifting back; once the
// drift is fast enough the hatch starts opening.
inline int rise(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int32_t v = int32_t(rd32(m, rec + VEL_Y));
  if (v > RISE_TOP_SPEED) {
    wr16(m, rec + HATCH_CLOSING, 0);
    wr16(m, rec + HATCH_RUNNING, 1);
    wr16(m, rec + PHASE_TIMER, OPENING_FRAMES);
    wr32(m, rec + STATE_ROUTINE, OPENING);
    return opening(m, c);
  }
  ease(m, rec, v < 0 ? 704 : 1216, 6);
  return tail_4D482(m, c);
}

// 0x04D1B8: the enemy set up beyond the edge, moving in. Other variants
// than 0 are the interpreter's.
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + VARIANT)) return -1;
  for (uint32_t f : {HATCH_COUNT, HATCH_FRAME, HATCH_RUNNING}) wr16(m, rec + f, 0);
  for (uint32_t f : {HATCH_SHUT, SHOT_DONE}) wr16(m, rec + f, 1);
  wr16(m, rec + SPRITE_ATTR, START_ATTR);
  wr32(m, rec + HIT_HALF_W, HALF_SIZE);
  wr32(m, rec + HIT_HALF_H, HALF_SIZE);
  wr16(m, rec + HIT_POINTS, START_HIT_POINTS);
  wr16(m, rec + HEADING, START_HEADING);
  wr32(m, rec + VEL_X, 0);
  wr32(m, rec + VEL_Y, uint32_t(START_SPEED));
  wr32(m, rec + VEL_Z, 0);
  wr32(m, rec + POS_Y, START_Y);
  wr32(m, rec + STATE_ROUTINE, RISE);
  return rise(m, c);
}

// 0x04D7C0: the pair of shots, once per open phase. The shot routine is
// carried only for a game with nobody in play, when it spawns nothing.
inline int twin_shot(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd16(m, rec + SHOT_DONE)) return rts(c);
  if (rd8(m, PLAYERS_IN_PLAY) & 3) return -1;
  const uint16_t level = rd16(m, DIFFICULTY_LEVEL);
  c->d[1] = rd32(m, rec + POS_Y) + uint32_t(MUZZLE_DY);
  w(c->d[2]) = level;
  c->d[4] = SHOT_PARAMS | rd16(m, SHOT_SPEEDS + 2u * level);
  // Both shots keep the registers: the last one's muzzle stays in D0.
  c->d[0] = rd32(m, rec + POS_X) + uint32_t(LEFT_MUZZLE_DX);
  wr16(m, rec + SHOT_DONE, 1);
  return rts(c);
}

}  // namespace kr::hatch_enemy
