// Effects that carry their own fragments: the burst, the fountain and the
// spray keep up to ten particle slots in their record, emit fragments into
// them, move each with its damping and draw each through a depth emitter;
// and the child slots that other objects keep in the same area.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_motion.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::particles {

// Object fields: the position and velocity longs x, y, z, and the four
// spawn bytes of spawn_param.
using object::STATE_ROUTINE;
inline constexpr uint32_t POS = object::POS_X, VEL = object::VEL_X, SPAWN = object::SPAWN_PARAM;

// particle_slot: the frame script or sprite set (negative: free), then per
// axis a velocity and a position.
inline constexpr uint32_t SLOT_SIZE = 28;
inline constexpr uint32_t FREE = 0xFFFFFFFF;
inline uint32_t slot_vel(uint32_t s, unsigned axis) { return s + 4 + 8 * axis; }
inline uint32_t slot_pos(uint32_t s, unsigned axis) { return s + 8 + 8 * axis; }
inline bool live(q7mem_t *m, uint32_t s) { return !(rd32(m, s) & 0x80000000); }

inline int32_t at(q7mem_t *m, uint32_t a) { return int32_t(rd32(m, a)); }
// Modulo 2^32, as the 68k addition leaves it.
inline void add_to(q7mem_t *m, uint32_t a, int32_t v) { wr32(m, a, rd32(m, a) + uint32_t(v)); }

inline void free_slots(q7mem_t *m, uint32_t first, unsigned count) {
  for (unsigned k = 0; k < count; k++) wr32(m, first + SLOT_SIZE * k, FREE);
}

// v -= v >> shift, arithmetic.
inline void damp(q7mem_t *m, uint32_t a, unsigned shift) { add_to(m, a, -(at(m, a) >> shift)); }

// y velocity toward the ground's scroll by 1/16 of the gap.
inline void settle_y(q7mem_t *m, uint32_t a) { add_to(m, a, int32_t(rd32(m, camera::GROUND_DY) - rd32(m, a)) >> 4); }

// Every position += its velocity; D0-D2 := the new position.
inline void move_slot(q7mem_t *m, tvn_ctx_t *c, uint32_t s) {
  for (unsigned axis = 0; axis < 3; axis++) {
    add_to(m, slot_pos(s, axis), at(m, slot_vel(s, axis)));
    c->d[axis] = rd32(m, slot_pos(s, axis));
  }
}

// The two depth emitters a fragment is drawn with: one in front of the
// player plane, and one behind it (z negative), whose frames lie `behind`
// further on.
struct emitters {
  tvn_native_fn front;
  uint32_t front_ret;
  tvn_native_fn back;
  uint32_t back_ret;
  uint16_t behind;
};

// The fragment at D0-D2 with frame D5.w, colour D3.w and sprite set A0.
inline int draw(q7mem_t *m, tvn_ctx_t *c, const emitters &e) {
  if (int32_t(c->d[2]) >= 0) return call(m, c, e.front_ret, e.front);
  w(c->d[5]) = uint16_t(c->d[5] + e.behind);
  return call(m, c, e.back_ret, e.back);
}

// The next byte of a fragment's frame script into D5.w and the script
// pointer past it; a negative byte frees the slot instead.
inline bool next_frame(q7mem_t *m, tvn_ctx_t *c, uint32_t s) {
  const uint32_t script = rd32(m, s);
  const uint8_t frame = rd8(m, script);
  if (frame & 0x80) {
    wr32(m, s, FREE);
    return false;
  }
  w(c->d[5]) = frame;
  wr32(m, s, script + 1);
  return true;
}

// The velocity of a fragment thrown along the azimuth `az` at the
// elevation el, scaled by s: vz from the elevation's sine, the horizontal
// part from the azimuth's cosine and sine, shrunk by the elevation's cosine.
struct velocity {
  int32_t x, y, z;
};
inline int32_t horizontal(int16_t a, int16_t table_word, int16_t s) {
  const int16_t part = int16_t(int32_t(table_word >> 7) * s);
  return (int32_t(a) * part) >> 8;
}

// The mirror of the spawn byte m: x flipped unless it is 0 or 2, y flipped
// for 2 and 3.
inline void mirror(velocity &v, uint8_t mode) {
  if (mode != 0 && mode != 2) v.x = -v.x;
  if (mode == 2 || mode == 3) v.y = -v.y;
}

// ---- The burst ----------------------------------------------------------------

namespace burst {
inline constexpr uint32_t COLOUR = 36, COUNT = 38, HEAD_VEL = 40, EMIT_VEL = 52, HEAD_POS = 72;
inline constexpr uint32_t FRAMES = 96, FRAMES_LOW = 97, SCROLLS = 98, SHRINK = 112;
inline constexpr uint32_t SLOTS = 160;
inline constexpr unsigned SLOT_COUNT = 8;
inline constexpr uint32_t SCRIPTS = 0x3BE46;
inline constexpr uint32_t SPRITES = 0xC55F0;
inline constexpr uint32_t FRAME = 0x3BCA2, PHASE_2 = 0x3BDE0;
inline constexpr uint32_t EMIT_RETURN = 0x3BCAE;
inline constexpr int16_t EMISSIONS = 8, PHASE_2_FRAMES = 10;
inline constexpr int32_t FALL = 64;
inline constexpr emitters DRAW = {Kr_029BD8, 0x3BDBC, Kr_029D60, 0x3BDCA, 6};

inline uint32_t axis_at(uint32_t field, unsigned axis) { return field + 4 * axis; }

// The emit: the first free slot gets the next fragment's script and leaves
// from the head with the emission velocity on top of the head's.
inline int emit(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  for (unsigned k = 0; k < SLOT_COUNT; k++) {
    const uint32_t s = o + SLOTS + SLOT_SIZE * k;
    if (!(rd16(m, s) & 0x8000)) continue;
    const uint16_t n = rd16(m, o + COUNT);
    wr32(m, s, rd32(m, SCRIPTS + 4 * sx16(n)));
    wr16(m, o + COUNT, uint16_t(n + 1));
    for (unsigned axis = 0; axis < 3; axis++) {
      wr32(m, slot_vel(s, axis), rd32(m, axis_at(o + EMIT_VEL, axis)) + rd32(m, axis_at(o + HEAD_VEL, axis)));
      wr32(m, slot_pos(s, axis), rd32(m, axis_at(o + HEAD_POS, axis)));
    }
    break;
  }
  return rts(c);
}

// The fragments: each steps its script, slows by 1/32, moves and falls.
inline int fragments(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  w(c->d[3]) = rd16(m, o + COLOUR);
  c->a[0] = SPRITES;
  for (unsigned k = 0; k < SLOT_COUNT; k++) {
    const uint32_t s = o + SLOTS + SLOT_SIZE * k;
    if (!live(m, s) || !next_frame(m, c, s)) continue;
    for (unsigned axis = 0; axis < 3; axis++) damp(m, slot_vel(s, axis), 5);
    move_slot(m, c, s);
    add_to(m, slot_vel(s, 1), -FALL);
    KR_TRY(draw(m, c, DRAW));
  }
  return 0;
}

// A frame of phase 1: an emission every second frame, each a little slower
// than the one before; the head's motion; the fragments.
inline int frame(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  bool head_moves = true;
  if (!(rd8(m, o + FRAMES_LOW) & 1)) {
    KR_TRY(call(m, c, EMIT_RETURN, emit));
    for (unsigned axis = 0; axis < 3; axis++) {
      const uint32_t e = axis_at(o + SHRINK, axis);
      add_to(m, axis_at(o + EMIT_VEL, axis), int32_t(0u - rd32(m, e)));
      add_to(m, e, at(m, e) >> 4);
    }
    if (int16_t(rd16(m, o + COUNT)) >= EMISSIONS) {
      wr16(m, o + COUNT, 0);
      wr32(m, o + STATE_ROUTINE, PHASE_2);
      head_moves = false;
    }
  }
  if (head_moves) {
    const uint32_t v = o + HEAD_VEL;
    if (rd8(m, o + SCROLLS) & 0x80) {
      damp(m, v, 5);
      settle_y(m, v + 4);
      add_to(m, v + 8, int32_t(0u - rd32(m, camera::DZ) - rd32(m, v + 8)) >> 4);
    }
    for (unsigned axis = 0; axis < 3; axis++) add_to(m, axis_at(o + HEAD_POS, axis), at(m, axis_at(v, axis)));
  }
  wr16(m, o + FRAMES, uint16_t(rd16(m, o + FRAMES) + 1));
  KR_TRY(fragments(m, c));
  return rts(c);
}

// k(v) = 3/16 of v, as two shifts.
inline int16_t k(int16_t v) { return int16_t((v >> 4) + (v >> 3)); }

// The start: the head from the object's motion, the emission velocity from
// the heading and elevation spawn bytes, then the first frame.
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  wr8(m, o + SCROLLS, 0);
  wr16(m, o + COLOUR, uint16_t((rd8(m, o + SPAWN + 1) & 0xC0) | 0x0A));
  for (unsigned axis = 0; axis < 3; axis++) {
    wr32(m, axis_at(o + HEAD_POS, axis), rd32(m, o + POS + 4 * axis));
    wr32(m, axis_at(o + HEAD_VEL, axis), rd32(m, o + VEL + 4 * axis));
  }
  wr16(m, o + FRAMES, 0);
  wr16(m, o + COUNT, 0);
  free_slots(m, o + SLOTS, SLOT_COUNT);
  const uint8_t h = rd8(m, o + SPAWN + 2), e = rd8(m, o + SPAWN + 3);
  const int32_t a = angles::cosine(m, e) >> 6;
  wr32(m, o + EMIT_VEL + 8, uint32_t(int32_t(k(angles::sine(m, e)))));
  wr32(m, o + EMIT_VEL, uint32_t((a * k(angles::cosine(m, h))) >> 8));
  wr32(m, o + EMIT_VEL + 4, uint32_t((a * k(angles::sine(m, h))) >> 8));
  for (unsigned axis = 0; axis < 3; axis++) {
    c->d[axis] = uint32_t(at(m, axis_at(o + EMIT_VEL, axis)) >> 4);
    wr32(m, axis_at(o + SHRINK, axis), c->d[axis]);
  }
  wr32(m, o + STATE_ROUTINE, FRAME);
  return frame(m, c);
}

// Phase 2: the fragments go on alone for ten frames; the eleventh frees the
// object.
inline int phase_2(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  const int16_t n = int16_t(rd16(m, o + COUNT) + 1);
  wr16(m, o + COUNT, uint16_t(n));
  if (n > PHASE_2_FRAMES) {
    wr16(m, o + object::TYPE, 0);
    return rts(c);
  }
  wr16(m, o + FRAMES, uint16_t(rd16(m, o + FRAMES) + 1));
  KR_TRY(fragments(m, c));
  return rts(c);
}
}  // namespace burst

// ---- The fountain --------------------------------------------------------------

namespace fountain {
inline constexpr uint32_t SCRIPT = 40, COLOUR = 70, PATHS = 96, NEXT = 100, FRAMES = 102;
inline constexpr uint32_t SLOTS = 104;
inline constexpr unsigned SLOT_COUNT = 10;
inline constexpr uint8_t LAST_INDEX = 9;
inline constexpr uint32_t PATH_TABLE = 0x3BF1A, PATH_TABLE_2 = 0x3BF9A;
inline constexpr uint32_t FRAME_TABLE = 0x3BEDA;  // a frame word per life
inline constexpr uint32_t ON_PLANE = 0x3C082, IN_DEPTH = 0x3C200;
inline constexpr emitters PLANE_DRAW = {Kr_029BD8, 0x3C1E0, Kr_029D60, 0x3C1EE, 4};
inline constexpr emitters DEPTH_DRAW = {Kr_029BD8, 0x3C390, Kr_029D60, 0x3C39E, 4};
inline constexpr int32_t SINK = 16;

// The set-up: the path table, no fragment live, the count from the emit
// script (at most ten, emitted from the highest index down).
inline int set_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  wr16(m, o + FRAMES, 0);
  wr16(m, o + COLOUR, rd8(m, o + SPAWN + 1));
  wr32(m, o + PATHS, rd8(m, o + SPAWN) ? PATH_TABLE_2 : PATH_TABLE);
  free_slots(m, o + SLOTS, SLOT_COUNT);
  const uint32_t script = rd32(m, o + SCRIPT);
  const uint8_t n = rd8(m, script);
  wr16(m, o + NEXT, n > LAST_INDEX ? LAST_INDEX : n);
  wr32(m, o + SCRIPT, script + 1);
  return rts(c);
}

// Emits fragment n: a random path and life, a random strength, the
// direction from the emit script's pair, mirrored by spawn byte +67.
inline void emit(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  const uint16_t n = rd16(m, o + NEXT);
  const uint32_t s = o + SLOTS + SLOT_SIZE * (n & 0x7FF);
  const unsigned index = ((((uint32_t(n) * 28) & 0xFF00) | rd8(m, RNG_STATE + 1)) >> 5) & 31;
  wr32(m, s, rd32(m, rd32(m, o + PATHS) + 4 * index));
  wr8(m, s, uint8_t((rd8(m, RNG_STATE) & 7) | 0x18));
  const uint16_t t = rd16(m, RNG_STATE + 2);
  const int16_t strength = int16_t((t & 15) - ((t >> 2) & 3) + 5);
  const uint32_t script = rd32(m, o + SCRIPT);
  const uint8_t az = rd8(m, script), el = rd8(m, script + 1), mode = rd8(m, o + SPAWN + 3);
  const int16_t a = int16_t(angles::cosine(m, mode) >> 6);
  velocity v = {horizontal(a, angles::cosine(m, az), strength), horizontal(a, angles::sine(m, az), strength),
                int32_t(strength) * (angles::sine(m, el) >> 7)};
  mirror(v, mode);
  const int32_t vs[3] = {v.x, v.y, v.z};
  for (unsigned axis = 0; axis < 3; axis++) {
    wr32(m, slot_pos(s, axis), rd32(m, o + POS + 4 * axis));
    wr32(m, slot_vel(s, axis), uint32_t(vs[axis]) + rd32(m, o + VEL + 4 * axis));
  }
  // The z velocity stays in D4, whose high byte the depth emitters keep in
  // the fragments' zoom word.
  c->d[4] = rd32(m, slot_vel(s, 2));
  wr16(m, o + NEXT, uint16_t(n - 1));
  wr32(m, o + SCRIPT, script + 2);
}

// How the object and its fragments move: on the player plane the object
// keeps its velocity and the fragments slow by 1/32; in depth both settle
// on the scroll and the fragments sink.
struct motion {
  bool in_depth;
  const emitters &draw;
};
inline constexpr motion PLANE = {false, PLANE_DRAW};
inline constexpr motion DEPTH = {true, DEPTH_DRAW};

inline void move_object(q7mem_t *m, tvn_ctx_t *c, uint32_t o, bool in_depth) {
  if (in_depth) {
    kr::motion::damp_x(m, c, o);
    kr::motion::settle_y(m, c, o);
    kr::motion::settle_z(m, c, o);
    return;
  }
  for (unsigned axis = 0; axis < 3; axis++) add_to(m, o + POS + 4 * axis, at(m, o + VEL + 4 * axis));
}

// One frame: an emission while any is left, the object's motion, then each
// live fragment ages, moves and is drawn; the object is freed once none is
// left.
inline int frame(q7mem_t *m, tvn_ctx_t *c, const motion &how) {
  const uint32_t o = c->a[4];
  if (!(rd16(m, o + NEXT) & 0x8000)) emit(m, c);
  move_object(m, c, o, how.in_depth);
  wr16(m, o + FRAMES, uint16_t(rd16(m, o + FRAMES) + 1));
  w(c->d[3]) = rd16(m, o + COLOUR);
  bool any = false;
  for (unsigned k = 0; k < SLOT_COUNT; k++) {
    const uint32_t s = o + SLOTS + SLOT_SIZE * k;
    if (!live(m, s)) continue;
    any = true;
    const uint8_t life = rd8(m, s);
    wr8(m, s, uint8_t(life - 1));
    w(c->d[5]) = rd16(m, FRAME_TABLE + 2u * life);
    c->a[0] = rd32(m, s) & 0xFFFFFF;
    if (how.in_depth) {
      damp(m, slot_vel(s, 0), 5);
      settle_y(m, slot_vel(s, 1));
      add_to(m, slot_vel(s, 2), SINK);
    } else {
      for (unsigned axis = 0; axis < 3; axis++) damp(m, slot_vel(s, axis), 5);
    }
    move_slot(m, c, s);
    KR_TRY(draw(m, c, how.draw));
  }
  if (!any) wr16(m, o + object::TYPE, 0);
  return rts(c);
}

// A starter: the set-up, the frame routine, the first frame.
inline int start(q7mem_t *m, tvn_ctx_t *c, uint32_t state, const motion &how) {
  KR_TRY(call(m, c, RETURN_UNREAD, set_up));
  wr32(m, c->a[4] + STATE_ROUTINE, state);
  return frame(m, c, how);
}
}  // namespace fountain

// ---- The spray -------------------------------------------------------------------

namespace spray {
inline constexpr uint32_t SCRIPT = 40, NEXT = 96, AZIMUTH = 98, SCROLL = 100;
inline constexpr uint32_t SLOTS = 104;
inline constexpr unsigned SLOT_COUNT = 10;
inline constexpr uint8_t LAST_INDEX = 9;
inline constexpr uint32_t FRAGMENT_SCRIPT = 0x3C56C;
inline constexpr uint32_t LATER = 0x3C3EC;
inline constexpr uint32_t SPRITES = 0xC004E;
inline constexpr uint16_t COLOUR = 10;
inline constexpr int32_t MOST_SCROLL = 768;
inline constexpr emitters DRAW = {Kr_029B76, 0x3C554, Kr_029CFE, 0x3C562, 7};

// Emits fragment n = word +96 from the emit script's {azimuth, speed}.
inline void emit(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  const uint16_t n = rd16(m, o + NEXT);
  const uint32_t s = o + SLOTS + SLOT_SIZE * n;
  wr32(m, s, FRAGMENT_SCRIPT);
  const uint32_t script = rd32(m, o + SCRIPT);
  const uint8_t az = uint8_t(rd8(m, script) + rd8(m, o + AZIMUTH)), el = rd8(m, o + SPAWN + 3);
  const int16_t speed = rd8(m, script + 1);
  const uint8_t r = rd8(m, RNG_STATE + 2);
  const int16_t a = int16_t(angles::cosine(m, el) >> 6);
  velocity v = {horizontal(a, angles::cosine(m, az), speed), horizontal(a, angles::sine(m, az), speed),
                int32_t(angles::sine(m, uint8_t((r & 127) + 193)) >> 7) * speed};
  mirror(v, el);
  const int32_t vs[3] = {v.x, v.y, v.z};
  for (unsigned axis = 0; axis < 3; axis++) {
    const int32_t eight = int32_t(uint32_t(vs[axis]) << 3);
    wr32(m, slot_vel(s, axis), uint32_t(vs[axis]));
    wr32(m, slot_pos(s, axis), uint32_t(at(m, o + POS + 4 * axis) + eight - (eight >> 2)));
  }
  c->d[4] = uint32_t(v.z);  // kept in the fragments' zoom word, as for the fountain
  wr32(m, o + SCRIPT, script + 2);
  wr16(m, o + NEXT, uint16_t(n - 1));
}

// The first frame: a random azimuth offset, the count, one emission, the
// scroll taken out, then every live fragment drawn. The later frames are
// the interpreter's.
inline int first_frame(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  const uint32_t rng = rd32(m, RNG_STATE);
  wr8(m, o + AZIMUTH, uint8_t((((rng << 3) & 31) | ((rng >> 29) & 7)) - 15));
  free_slots(m, o + SLOTS, SLOT_COUNT);
  const uint32_t script = rd32(m, o + SCRIPT);
  const uint8_t n = rd8(m, script);
  wr16(m, o + NEXT, n > LAST_INDEX ? LAST_INDEX : n);
  wr32(m, o + SCRIPT, script + 1);
  wr32(m, o + STATE_ROUTINE, LATER);
  emit(m, c);
  int32_t g = at(m, camera::DY);
  if (g > MOST_SCROLL) g = MOST_SCROLL;
  wr32(m, o + SCROLL, uint32_t(g));
  add_to(m, o + POS + 4, -g);
  c->d[3] = COLOUR;
  c->a[0] = SPRITES;
  bool any = false;
  for (unsigned k = 0; k < SLOT_COUNT; k++) {
    const uint32_t s = o + SLOTS + SLOT_SIZE * k;
    if (!live(m, s)) continue;
    any = true;
    if (!next_frame(m, c, s)) continue;
    for (unsigned axis = 0; axis < 3; axis++) damp(m, slot_vel(s, axis), 4);
    move_slot(m, c, s);
    add_to(m, slot_pos(s, 1), -g);
    c->d[1] = rd32(m, slot_pos(s, 1));
    KR_TRY(draw(m, c, DRAW));
  }
  if (!any) wr16(m, o + object::TYPE, 0);
  return rts(c);
}
}  // namespace spray

// ---- Child slots -----------------------------------------------------------------

namespace child {
inline constexpr uint32_t SLOTS = 128, SIZE = 32;
inline constexpr unsigned COUNT = 8;
inline constexpr uint32_t END = SLOTS + SIZE * COUNT;  // 384
inline constexpr uint32_t KINDS = 0x3CE30;             // {base-tile word pointer, animation}

// D0 = -1 with A0 at the first slot in use, else 0 with A0 past the last.
inline int any_in_use(q7mem_t *m, tvn_ctx_t *c) {
  for (c->a[0] = c->a[4] + SLOTS; c->a[0] < c->a[4] + END; c->a[0] += SIZE)
    if (rd32(m, c->a[0]) != 0) {
      c->d[0] = 0xFFFFFFFF;
      return rts(c);
    }
  c->d[0] = 0;
  return rts(c);
}

// The first free slot takes the kind D6.w's row and the registers D0-D5;
// A0 ends past it (past the last slot when all are in use).
inline int take(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[6]) = uint16_t(c->d[6] * 2);
  c->a[1] = KINDS + 4 * sx16(uint16_t(c->d[6]));
  for (c->a[0] = c->a[4] + SLOTS; c->a[0] < c->a[4] + END; c->a[0] += SIZE) {
    if (rd32(m, c->a[0]) != 0) continue;
    const uint32_t s = c->a[0];
    wr32(m, s, rd32(m, c->a[1] + 4));
    wr16(m, s + 4, rd16(m, rd32(m, c->a[1])));
    const int order[] = {5, 2, 3, 0, 4, 1};
    for (unsigned i = 0; i < 6; i++) wr32(m, s + 8 + 4 * i, c->d[order[i]]);
    c->a[0] = s + SIZE;
    break;
  }
  return rts(c);
}
}  // namespace child

}  // namespace kr::particles
