// The flyers that cross the players' plane with a second sprite trailing
// on a leash: the fields the homing and path flyers share, their turns and
// speed easing, and the end of every frame on the plane (the move step,
// the trailing point and the tail that takes damage, draws and keeps the
// locked lasers on the flyer).
#pragma once

#include <cstdint>

#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_motion.h"
#include "game/objects/kr_hit_flash.h"
#include "game/enemies1/kr_vectors.h"
#include "game/objects/kr_hit_boxes.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::plane_flyer {

using namespace kr::object;

inline constexpr uint32_t FLYER_TIMER = 96;  // signed word: frames left of a state
inline constexpr uint32_t COURSE = 114;      // word: direction of travel, angle in its high byte
inline constexpr uint32_t COURSE_TARGET = 116;  // byte
inline constexpr uint32_t TRAIL_LONG = 119;     // byte: non-zero = the long leash
inline constexpr uint32_t GOAL_Y = 124;         // long
inline constexpr uint32_t TRAIL_X = 128, TRAIL_Y = 132, TRAIL_Z = 136;

inline constexpr uint32_t BODY_SPRITES = 0xC1078, TRAIL_SPRITES = 0xC10D8;

// The body frame: the heading byte in 16 sectors.
inline uint32_t body_frame(q7mem_t *m, uint32_t rec) { return uint8_t(rd8(m, rec + HEADING) + 8) >> 4 & 15; }

// flyer_timer counted down: the new value.
inline int16_t count_down(q7mem_t *m, uint32_t rec) {
  const int16_t t = int16_t(rd16(m, rec + FLYER_TIMER) - 1);
  wr16(m, rec + FLYER_TIMER, uint16_t(t));
  return t;
}

// A velocity long that loses 1 / 2^shift of itself.
inline void slow(q7mem_t *m, uint32_t vel, unsigned shift) {
  const uint32_t v = rd32(m, vel);
  wr32(m, vel, v - uint32_t(int32_t(v) >> shift));
}

// The angle word at `field` turned toward the byte `target` by at most `step`.
inline int turn_to(q7mem_t *m, tvn_ctx_t *c, uint32_t field, uint8_t target, uint16_t step) {
  return kr::turn::field_toward(m, c, field, target, step, RETURN_UNREAD);
}

// The x and y velocity eased by 1 / 2^shift toward `speed` along the angle byte.
inline void ease_along(q7mem_t *m, tvn_ctx_t *c, uint8_t angle, uint16_t speed, unsigned shift) {
  const uint32_t rec = c->a[4];
  b(c->d[0]) = angle;
  w(c->d[1]) = speed;
  vectors::sKr_04B638(m, c);
  flyer_motion::ease(m, rec + VEL_X, int32_t(c->d[0]), shift);
  flyer_motion::ease(m, rec + VEL_Y, int32_t(c->d[1]), shift);
}

// Screen windows outside which a body is no longer carried: |x| and |y| at
// most these (an unsigned test of the position plus the half size).
struct window {
  uint16_t half_x, half_y;
};
inline bool outside(q7mem_t *m, uint32_t rec, window win) {
  return uint16_t(rd16(m, rec + SCREEN_X) + win.half_x) > 2 * win.half_x ||
         uint16_t(rd16(m, rec + SCREEN_Y) + win.half_y) > 2 * win.half_y;
}
inline constexpr window PLANE_WINDOW{288, 272};

// The tail's drawing: the body on the ground layer and in the flat list,
// the trailing sprite at its point, the locked lasers following; leaving
// the window is the interpreter's.
inline int plane_draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[5] = body_frame(m, rec);
  c->a[0] = BODY_SPRITES;
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
  const uint16_t attr = rd16(m, rec + SPRITE_ATTR);
  w(c->d[3]) = attr;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02B310));
  w(c->d[3]) = hit_flash::colour(m, rec, attr);

  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02DB44));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));

  c->a[0] = TRAIL_SPRITES;
  c->d[0] = rd32(m, rec + TRAIL_X);
  c->d[1] = rd32(m, rec + TRAIL_Y);
  c->d[2] = rd32(m, rec + TRAIL_Z);
  KR_TRY(call(m, c, RETURN_UNREAD, c->d[2] ? Kr_029BD8 : Kr_02DB44));

  if (outside(m, rec, PLANE_WINDOW)) return -1;
  if (int16_t(rd16(m, rec + HIT_POINTS)) >= 0) KR_TRY(call(m, c, RETURN_UNREAD, Kr_030738));
  return rts(c);
}

// 0x04A950: shots and lasers wear the flyer down, the body is drawn on the
// ground layer and in the flat list, the trailing sprite at its point; the
// locked lasers follow. Destruction and leaving the window are the
// interpreter's.
inline int plane_tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_025632));
  if (!hit_flash::survives(m, rec, uint16_t(c->d[1]), hits::AMOUNT)) return -1;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030798));
  if (!hit_flash::survives(m, rec, uint16_t(c->d[1]))) return -1;
  return plane_draw(m, c);
}

// The leashes of the trailing point: taken up at `take`, let out to `length`.
struct leash {
  uint16_t take, length;
};
inline constexpr leash SHORT_LEASH{1280, 1024}, LONG_LEASH{1792, 1536};
inline constexpr uint16_t SNAP = 256, LEAST_CLOSING = 128;

// 0x04A8D4: the trailing point snaps onto the flyer when close, closes in
// by a quarter of its distance, or is put back on the leash; then the tail.
inline int trailing_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t x = rd32(m, rec + POS_X), y = rd32(m, rec + POS_Y);
  c->d[0] = 0;
  c->d[1] = 0;
  c->d[2] = rd32(m, rec + TRAIL_X) - x;
  c->d[3] = rd32(m, rec + TRAIL_Y) - y;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00A6EA));
  const uint8_t d = uint8_t(c->d[0]);
  const uint16_t r = uint16_t(c->d[1]);
  if (r <= SNAP) {
    wr32(m, rec + TRAIL_X, x);
    wr32(m, rec + TRAIL_Y, y);
    return plane_tail(m, c);
  }
  const leash l = rd8(m, rec + TRAIL_LONG) ? LONG_LEASH : SHORT_LEASH;
  b(c->d[0]) = d;
  if (r >= l.take) {
    w(c->d[1]) = l.length;
    vectors::sKr_04B638(m, c);
    wr32(m, rec + TRAIL_X, x + c->d[0]);
    wr32(m, rec + TRAIL_Y, y + c->d[1]);
  } else {
    const uint16_t s = r >> 2;
    w(c->d[1]) = s < LEAST_CLOSING ? LEAST_CLOSING : s;
    vectors::sKr_04B638(m, c);
    wr32(m, rec + TRAIL_X, rd32(m, rec + TRAIL_X) - c->d[0]);
    wr32(m, rec + TRAIL_Y, rd32(m, rec + TRAIL_Y) - c->d[1]);
  }
  return plane_tail(m, c);
}

// The y speed losing 1 / 2^shift, the flyer moves, then its trailing point.
inline int coast(q7mem_t *m, tvn_ctx_t *c, unsigned shift) {
  slow(m, c->a[4] + VEL_Y, shift);
  flyer_motion::move(m, c->a[4]);
  return trailing_step(m, c);
}

// 0x04A714: the flyer moves by its velocity, then its trailing point.
inline int move_step(q7mem_t *m, tvn_ctx_t *c) {
  flyer_motion::move(m, c->a[4]);
  return trailing_step(m, c);
}

}  // namespace kr::plane_flyer
