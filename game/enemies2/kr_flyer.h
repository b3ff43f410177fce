// The flyer: it enters deep below the players' plane, glides along its
// spawn course, pulls up through a quarter turn of pitch, turns back,
// closes on the plane and levels out. Each state ends its frame in the
// common body (laser damage, shadow, sprite, visibility box, lock-on) and,
// once the animation record is set up, draws the companion sprite at a
// pitch-dependent radius. A state that ends runs the next one in the same
// frame, so every state's file carries the later states it can reach.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_animation.h"
#include "game/backgrounds/kr_tile_probe.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::flyer {

using namespace kr::object;

inline constexpr uint32_t GROUND_SCROLL_DY = 0x4056B4;

// Spawn bytes of spawn_param.
inline constexpr uint32_t SPAWN_COURSE = 65, GLIDE_FRAMES = 66;
// Class fields.
inline constexpr uint32_t EXTENT_X = 96, EXTENT_Y = 100;
inline constexpr uint32_t SWING_STEP = 104, SWING_LOW = 108, SWING_HIGH = 109;
inline constexpr uint32_t SPEED = 116, SPEED_WORD = 118;
inline constexpr uint32_t LOCKED = 120;
inline constexpr uint32_t GLIDE_DELAY = 122;
inline constexpr uint32_t PITCH = 124, COURSE = 126;  // words, the high byte the angle
inline constexpr uint32_t CLEARED_AT_START = 128;
inline constexpr uint32_t ANIM = 368;

inline constexpr uint32_t START = 0x05A938, GLIDE = 0x05A9C6, PULL_UP = 0x05AA3A, TURN = 0x05AAE4;
inline constexpr uint32_t CLOSING = 0x05ABA0, LEVEL_OUT = 0x05AC92;

inline constexpr uint32_t SPRITES = 0xC24F2;
inline constexpr uint32_t RADII = 0x05B1EA;  // companion radius by pitch row
inline constexpr int32_t PLANE_DEPTH = 0x10000;
inline constexpr uint16_t SHALLOW_ATTR = 52, DEEP_ATTR_BIT = 128;
inline constexpr uint16_t FLASH_COLOUR = 2;
inline constexpr uint16_t LOCK_SIZE = 4;
inline constexpr uint32_t LOCK_MASKS_ONLY = 0xFF00FF00;

inline uint8_t pitch_byte(q7mem_t *m, uint32_t rec) { return rd8(m, rec + PITCH); }
inline uint8_t course_byte(q7mem_t *m, uint32_t rec) { return rd8(m, rec + COURSE); }
inline int32_t at(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }
inline void add_long(q7mem_t *m, uint32_t a, int32_t v) { wr32(m, a, uint32_t(at(m, a) + v)); }

// The table word for the angle in D0's low byte, read by a subroutine that
// returns to ret: D0.w = the word, A0 = the table.
inline int32_t lookup(q7mem_t *m, tvn_ctx_t *c, uint32_t table, uint32_t ret) {
  push32(m, c, ret);
  c->a[0] = table;
  w(c->d[0]) = rd16(m, table + 2 * (c->d[0] & 0xFF));
  rts(c);
  return int16_t(c->d[0]);
}

// v += (want - v) >> shift on the long at a.
inline void ease(q7mem_t *m, uint32_t a, int32_t want, unsigned shift) {
  const int32_t v = at(m, a);
  wr32(m, a, uint32_t(v + ((want - v) >> shift)));
}

// ---- Box test -------------------------------------------------------------------

// The absolute value as NEG forms it: the most negative long stays negative.
inline int32_t magnitude(int32_t v) { return v < 0 ? int32_t(0u - uint32_t(v)) : v; }

// 0x05B18A: D0 = 1 when the point D0, D1 lies outside the visibility box,
// else 0. KeepsAbsY: the copy that leaves |D1| in D1 once x has passed.
template <bool KeepsAbsY>
inline int box_test(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (magnitude(int32_t(c->d[0])) > at(m, rec + EXTENT_X)) {
    c->d[0] = 1;
    return rts(c);
  }
  const int32_t y = magnitude(int32_t(c->d[1]));
  if (KeepsAbsY) c->d[1] = uint32_t(y);
  c->d[0] = y > at(m, rec + EXTENT_Y) ? 1 : 0;
  return rts(c);
}

// ---- Draw routine -----------------------------------------------------------------

// 0x05B1AA: the companion sprite, by the animation record, at the radius of
// the pitch row along the course.
inline int draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t course = course_byte(m, rec);
  const uint8_t row = uint8_t((pitch_byte(m, rec) + 8) >> 4 & 15);
  b(c->d[0]) = course;
  c->d[1] = rd16(m, RADII + 2u * row);
  c->d[6] = 0;
  w(c->d[5]) = uint16_t(((uint32_t(course) << 8) + 0x800) & 0xF000);
  c->a[3] = rec + ANIM;
  b(c->d[7]) = row;
  c->d[6] = (3u * row) >> 2;
  b(c->d[5]) = uint8_t(c->d[6]);
  // The sequencer's offset entry: the polar offset from the position.
  push32(m, c, 0x05B1E8);
  KR_TRY(call(m, c, 0x047E10, Kr_04B65C));
  c->d[0] += rd32(m, rec + POS_X);
  c->d[1] += rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  KR_TRY(animation::step(m, c));
  return rts(c);
}

// ---- Body -------------------------------------------------------------------------

inline uint16_t depth_attr(q7mem_t *m, uint32_t rec) {
  return uint16_t(SHALLOW_ATTR + (at(m, rec + POS_Z) > PLANE_DEPTH ? DEEP_ATTR_BIT : 0));
}

// The sprite's registers, for the shadow and the sprite alike: position,
// and the frame from pitch row and course direction.
inline void sprite_registers(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[0] = SPRITES;
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
  const uint16_t row = uint16_t((pitch_byte(m, rec) + 8) & 0xF0);
  w(c->d[4]) = row;
  w(c->d[5]) = uint16_t((((course_byte(m, rec) + 8) & 0xFF) >> 4) + row);
}

// 0x05AF64, entered by a jump: it returns for the state. KeepsAbsY as for
// box_test (the copy in the last state's file).
template <bool KeepsAbsY>
inline int body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = depth_attr(m, rec);
  wr16(m, rec + SPRITE_ATTR, uint16_t(c->d[0]));

  KR_TRY(call(m, c, 0x05AF80, Kr_030798));
  if (uint16_t(c->d[1])) {
    w(c->d[0]) = uint16_t(c->d[1]) & 0x3FFF;
    const int16_t hp = int16_t(rd16(m, rec + HIT_POINTS) - uint16_t(c->d[0]));
    // Destruction is the interpreter's.
    if (hp < 0) return -1;
    wr16(m, rec + HIT_POINTS, uint16_t(hp));
    hit_flash::start(m, rec + HIT_FLASH);
  }

  sprite_registers(m, c);
  KR_TRY(call(m, c, 0x05AFCC, Kr_02B310));

  sprite_registers(m, c);
  const int16_t flash = int16_t(rd16(m, rec + HIT_FLASH));
  if (flash >= 0) {
    wr16(m, rec + HIT_FLASH, uint16_t(flash - 1));
    if (flash - 1 >= 0) c->d[3] = FLASH_COLOUR;
  }
  KR_TRY(call(m, c, 0x05B008, Kr_029BD8));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  wr16(m, rec + CLASS_WORD, uint16_t(c->d[4]));

  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  push32(m, c, 0x05B020);
  box_test<KeepsAbsY>(m, c);
  if (c->d[0]) {
    c->a[0] = rec + LOCK_MASKS;
    KR_TRY(call(m, c, 0x05B088, Kr_030884));
    wr16(m, rec + TYPE, 0);
    return rts(c);
  }

  if (at(m, rec + POS_Z) > PLANE_DEPTH) {
    w(c->d[0]) = rd16(m, rec + SCREEN_X);
    w(c->d[1]) = rd16(m, rec + SCREEN_Y);
    KR_TRY(call(m, c, 0x05B03C, Kr_025B6A));
    // Hidden under the layer's tiles: no lock-on this frame.
    if (tiles::covered(m, c)) return rts(c);
  }
  w(c->d[0]) = rd16(m, rec + SCREEN_X);
  w(c->d[1]) = rd16(m, rec + SCREEN_Y);
  w(c->d[2]) = LOCK_SIZE;
  w(c->d[4]) = rd16(m, rec + CLASS_WORD);
  KR_TRY(call(m, c, 0x05B054, Kr_03058A));
  c->d[0] = rd32(m, rec + LOCK_MASKS) & LOCK_MASKS_ONLY;
  if (c->d[0]) wr16(m, rec + LOCKED, 1);
  return rts(c);
}

// ---- States -----------------------------------------------------------------------

// Where a state's lookups and draw call return.
struct returns {
  uint32_t cos_pitch, sin_pitch, cos_course, sin_course, draw;
};
inline constexpr returns PULL_UP_RETURNS{0x05AA54, 0x05AA6C, 0x05AA8A, 0x05AA9E, 0x05AACA};
inline constexpr returns TURN_RETURNS{0x05AB06, 0x05AB1E, 0x05AB3C, 0x05AB50, 0x05AB7C};
inline constexpr returns CLOSING_RETURNS{0x05ABB8, 0x05ABD0, 0x05ABEE, 0x05AC02, 0x05AC2E};
inline constexpr returns LEVEL_OUT_RETURNS{0x05ACB0, 0x05ACC8, 0x05ACE6, 0x05ACFA, 0x05AD36};

// The pitch's pull on speed and climb: D4 and D0 hold the pitch byte for
// both lookups. Returns COS[p] >> 6 and -SIN[p] >> 6.
inline void pitch_terms(q7mem_t *m, tvn_ctx_t *c, const returns &r, int32_t *cos6, int32_t *sin6) {
  const uint8_t p = pitch_byte(m, c->a[4]);
  b(c->d[4]) = p;
  b(c->d[0]) = p;
  *cos6 = lookup(m, c, angles::COSINE, r.cos_pitch) >> 6;
  b(c->d[0]) = uint8_t(c->d[4]);
  *sin6 = (-lookup(m, c, angles::SINE, r.sin_pitch)) >> 6;
}

// The velocity along the course at the speed word.
inline void course_velocity(q7mem_t *m, tvn_ctx_t *c, const returns &r) {
  const uint32_t rec = c->a[4];
  const uint8_t course = course_byte(m, rec);
  const int32_t speed = int16_t(rd16(m, rec + SPEED_WORD));
  b(c->d[4]) = course;
  b(c->d[0]) = course;
  const int32_t cx = lookup(m, c, angles::COSINE, r.cos_course) >> 6;
  wr32(m, rec + VEL_X, uint32_t((cx * speed) >> 8));
  b(c->d[0]) = uint8_t(c->d[4]);
  const int32_t sy = lookup(m, c, angles::SINE, r.sin_course) >> 6;
  wr32(m, rec + VEL_Y, uint32_t((sy * speed) >> 8));
}

inline void move(q7mem_t *m, uint32_t rec, bool with_scroll) {
  add_long(m, rec + POS_X, at(m, rec + VEL_X));
  add_long(m, rec + POS_Y, at(m, rec + VEL_Y) + (with_scroll ? at(m, GROUND_SCROLL_DY) : 0));
  add_long(m, rec + POS_Z, at(m, rec + VEL_Z));
}

// The motion step of the pull-up, turn and closing-in, with the speed and
// climb following the pitch by 1/2^a and 1/2^b, and the draw routine.
template <unsigned A, unsigned B>
inline int motion(q7mem_t *m, tvn_ctx_t *c, const returns &r) {
  const uint32_t rec = c->a[4];
  int32_t cos6, sin6;
  pitch_terms(m, c, r, &cos6, &sin6);
  ease(m, rec + SPEED, 3 * cos6, A);
  ease(m, rec + VEL_Z, 3 * sin6, B);
  course_velocity(m, c, r);
  move(m, rec, true);
  return call(m, c, r.draw, draw);
}

// 0x05AC92, level-out: closing on the plane without the ground scroll while
// the pitch comes back to 0. Its frames from depth 256 up are the
// interpreter's.
inline int level_out(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + HEADING, rd16(m, rec + COURSE));
  if (at(m, rec + POS_Z) <= 256) return -1;
  int32_t cos6, sin6;
  pitch_terms(m, c, LEVEL_OUT_RETURNS, &cos6, &sin6);
  ease(m, rec + SPEED, 3 * cos6, 2);
  ease(m, rec + VEL_Z, sin6, 3);
  course_velocity(m, c, LEVEL_OUT_RETURNS);
  move(m, rec, false);
  if (pitch_byte(m, rec)) {
    const uint16_t p = uint16_t(rd16(m, rec + PITCH) - 336);
    wr16(m, rec + PITCH, p & 0x8000 ? 0 : p);
  }
  KR_TRY(call(m, c, LEVEL_OUT_RETURNS.draw, draw));
  return body<true>(m, c);
}

inline constexpr int32_t ARRIVAL_DEPTH = 14081;

// 0x05ABA0, closing in. The arrival frame (the swing set-up and the hand-over
// to the level-out) is the interpreter's.
inline int closing(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (at(m, rec + POS_Z) < ARRIVAL_DEPTH) return -1;
  KR_TRY((motion<4, 4>(m, c, CLOSING_RETURNS)));
  if (pitch_byte(m, rec) & 0x80) wr16(m, rec + PITCH, 0);
  return body<false>(m, c);
}

// 0x05AAE4, the turn: the course swings by 1024 a frame until it points
// back the way the flyer came.
inline int turn(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + HEADING, rd16(m, rec + COURSE));
  const uint8_t spawn = rd8(m, rec + SPAWN_COURSE);
  b(c->d[0]) = uint8_t(spawn - 128);
  if (course_byte(m, rec) == uint8_t(spawn + 128)) {
    wr8(m, rec + HEADING, uint8_t(spawn - 128));
    wr8(m, rec + HEADING + 1, 0);
    wr32(m, rec + STATE_ROUTINE, CLOSING);
    return closing(m, c);
  }
  KR_TRY((motion<4, 4>(m, c, TURN_RETURNS)));
  wr16(m, rec + COURSE, uint16_t(rd16(m, rec + COURSE) + 1024));
  return body<false>(m, c);
}

// 0x05AA3A, the pull-up: the pitch climbs by 384 a frame to a quarter turn.
inline int pull_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t p = pitch_byte(m, rec);
  if (p >= 62 && p <= 66) {
    wr16(m, rec + PITCH, 0x4000);
    wr32(m, rec + STATE_ROUTINE, TURN);
    return turn(m, c);
  }
  KR_TRY((motion<3, 2>(m, c, PULL_UP_RETURNS)));
  wr16(m, rec + PITCH, uint16_t(rd16(m, rec + PITCH) + 384));
  return body<false>(m, c);
}

inline constexpr uint16_t ANIM_SCRIPT = 5, ANIM_DRAW = 6;
inline constexpr int32_t PULL_UP_SPEED = 768;

// 0x05A9C6, the glide along the spawn course; then the animation record is
// set up and the pull-up starts.
inline int glide(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t left = rd8(m, rec + GLIDE_DELAY);
  if (left == 0) {
    c->d[0] = ANIM_SCRIPT;
    c->d[1] = ANIM_DRAW;
    c->a[3] = rec + ANIM;
    animation::sKr_047DEA(m, c, 0x05AA2A);
    wr32(m, rec + SPEED, uint32_t(PULL_UP_SPEED));
    wr32(m, rec + STATE_ROUTINE, PULL_UP);
    return pull_up(m, c);
  }
  const uint8_t course = course_byte(m, rec);
  b(c->d[0]) = course;
  ease(m, rec + VEL_X, 3 * (lookup(m, c, angles::COSINE, 0x05A9D8) >> 6), 4);
  b(c->d[0]) = course;
  ease(m, rec + VEL_Y, 3 * (lookup(m, c, angles::SINE, 0x05A9F0) >> 6), 4);
  add_long(m, rec + POS_X, at(m, rec + VEL_X));
  add_long(m, rec + POS_Y, at(m, rec + VEL_Y) + at(m, GROUND_SCROLL_DY));
  wr8(m, rec + GLIDE_DELAY, uint8_t(left - 1));
  return body<false>(m, c);
}

// 0x05A938, the start: set up, then the glide in the same frame.
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int32_t z = at(m, rec + POS_Z);
  wr16(m, rec + SPRITE_ATTR, z <= PLANE_DEPTH ? 52 : 180);
  wr32(m, rec + HIT_HALF_W, 4096);
  wr32(m, rec + HIT_HALF_H, 4096);
  wr16(m, rec + HIT_POINTS, 47);
  c->d[0] = 0;
  wr16(m, rec + PITCH, 0);
  w(c->d[0]) = uint16_t(rd8(m, rec + SPAWN_COURSE) << 8);
  wr16(m, rec + COURSE, uint16_t(c->d[0]));
  wr16(m, rec + HEADING, uint16_t(c->d[0]));
  wr16(m, rec + CLEARED_AT_START, 0);
  const int32_t d = int16_t(uint16_t((z >> 8) + 256));
  wr32(m, rec + EXTENT_X, uint32_t(((d * 184) & ~0xFF) + 4096));
  wr32(m, rec + EXTENT_Y, uint32_t((((d * 5) >> 3) + 24) << 8));
  wr32(m, rec + VEL_X, 0);
  wr32(m, rec + VEL_Y, 0);
  wr32(m, rec + VEL_Z, 0);
  wr8(m, rec + GLIDE_DELAY, rd8(m, rec + GLIDE_FRAMES));
  wr32(m, rec + STATE_ROUTINE, GLIDE);
  return glide(m, c);
}

}  // namespace kr::flyer
