// The path flyer: it rolls along the ground layer to one of the two marks
// of its path table and either stops there for good or turns to its
// lift-off heading, waits for its line on the screen, lifts off and climbs
// out of the ground layer onto the players' plane, where it turns down the
// screen and flies on as a plane flyer. Each state hands over to the next
// in the same frame where the flyer's code runs on into it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_ground.h"
#include "game/enemies1/kr_plane_flyer.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::path_flyer {

using namespace kr::plane_flyer;

inline constexpr uint32_t GROUND_Y = 20;     // long: y on the ground layer
inline constexpr uint32_t STOP_FLAGS = 65;   // spawn byte: low nibble 0 = mark 1's flag counts
inline constexpr uint32_t LIFT_HEADING = 66;  // spawn byte
inline constexpr uint32_t LIFT_LINE = 67;     // spawn byte: screen y to lift off at
inline constexpr uint32_t ZOOM_BYTE = 68;
inline constexpr uint32_t LAYER_X = 72, LAYER_Y = 74, LAYER_WORD = 76;  // words
inline constexpr uint32_t PATH_TABLE = 100;  // long: the two path marks
inline constexpr uint32_t LOCK_SEEN = 118;   // byte
inline constexpr uint32_t ANIM = 160;

inline constexpr uint32_t APPROACH = 0x04A038, STOP_CHECK[2] = {0x04A0DE, 0x04A102}, STOPPED = 0x04A180,
                          TAXI = 0x04A126, WAIT = 0x04A1BE, LIFT_OFF = 0x04A1F4, STEEP_CLIMB = 0x04A224,
                          CLIMB = 0x04A23E, PLANE = 0x04A27E, PLANE_STRAIGHT = 0x04A2B8;

// A mark's bit 31 stops the flyer there; the rest is a ground_y.
inline constexpr uint32_t STOP_FLAG = 0x80000000u;
inline constexpr int32_t SLOW_DOWN = 5120, NEAR_MARK = 2047;

inline constexpr uint32_t ON_GROUND = 0x8000;  // pos_z of a flyer on the ground layer
inline constexpr uint32_t LIFT_DEPTH = 0x7E00;
inline constexpr uint32_t CLIMB_RATE = 704, LEAST_CLIMB = 128;
inline constexpr uint8_t DOWN_SCREEN = 0xC0;
inline constexpr int16_t LIFT_FRAMES = 6, STEEP_FRAMES = 10;
inline constexpr uint8_t CLIMB_COURSES = 48;  // plus up to 31 at random
inline constexpr int32_t PAST_GOAL = 2048;
inline constexpr uint16_t TAXI_TURN = 640, TAXI_SPEED = 64, CLIMB_TURN = 512, PLANE_TURN = 768;
inline constexpr uint16_t STEEP_SPEED = 640, CLIMB_SPEED = 256, PLANE_SPEED = 448, STRAIGHT_SPEED = 1024;
inline constexpr int32_t AT_REST = 8;  // a stopping velocity this small is 0

inline constexpr uint16_t COLOUR = 44;
inline constexpr uint16_t LOCK_SIZE = 5;  // the lock box's size column
inline constexpr uint32_t NEAR_LASERS = 0x0F000F00;  // lasers 0-3 of either player
inline constexpr window GROUND_WINDOW{272, 224};

// 0x04A33A: the lasers wear the flyer down; it is drawn on the ground
// layer or at depth, with its second sprite, and the lasers lock on while
// it is off the players' plane. Destruction and leaving the window are the
// interpreter's.
inline int tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030798));
  if (!hit_flash::survives(m, rec, uint16_t(c->d[1]))) return -1;
  c->d[5] = body_frame(m, rec);
  c->a[0] = BODY_SPRITES;
  const uint32_t x = rd32(m, rec + POS_X), z = rd32(m, rec + POS_Z);
  if (z != ON_GROUND) {
    c->d[0] = x;
    c->d[1] = rd32(m, rec + POS_Y);
    c->d[2] = z;
    w(c->d[3]) = COLOUR;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02B310));
  }
  w(c->d[3]) = hit_flash::colour(m, rec, COLOUR);

  if (z == ON_GROUND) {
    const uint32_t gy = rd32(m, rec + GROUND_Y);
    wr32(m, rec + POS_Y, gy - rd32(m, camera::Y));
    c->d[0] = x;
    c->d[1] = gy;
    ground::project<3>(m, c);
    wr16(m, rec + LAYER_X, uint16_t(c->d[0]));
    wr16(m, rec + LAYER_Y, uint16_t(c->d[1]));
    wr8(m, rec + ZOOM_BYTE, uint8_t(c->d[4]));
    auto on_layer = [&] {
      c->d[0] = sx16(rd16(m, rec + LAYER_X));
      c->d[1] = sx16(rd16(m, rec + LAYER_Y));
    };
    on_layer();
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02AA14));
    wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
    wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
    on_layer();
    c->d[2] = sx16(rd16(m, rec + LAYER_WORD));
    c->a[0] = TRAIL_SPRITES;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02AA14));
    if (outside(m, rec, GROUND_WINDOW)) return -1;
  } else {
    c->d[0] = x;
    c->d[1] = rd32(m, rec + POS_Y);
    c->d[2] = z;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_029BD8));
    wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
    wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
    wr8(m, rec + ZOOM_BYTE, uint8_t(c->d[4]));
    c->d[0] = x;
    c->d[1] = rd32(m, rec + POS_Y);
    c->d[2] = z + 256;
    c->a[0] = TRAIL_SPRITES;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_029BD8));
  }

  if (int16_t(rd16(m, rec + HIT_POINTS)) < 0) return rts(c);
  if (z == 0) {
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_030738));
    return rts(c);
  }
  b(c->d[4]) = rd8(m, rec + ZOOM_BYTE);
  w(c->d[2]) = LOCK_SIZE;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_03058A));
  if (rd32(m, rec + LOCK_MASKS) & NEAR_LASERS) wr8(m, rec + LOCK_SEEN, 0xFF);
  return rts(c);
}

// 0x04A166: rolling on the ground, x and ground_y move.
inline int move_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + rd32(m, rec + VEL_X));
  wr32(m, rec + GROUND_Y, rd32(m, rec + GROUND_Y) + rd32(m, rec + VEL_Y));
  return tail(m, c);
}

// 0x04A2CE: along the course at `speed`, the depth falling toward the
// players' plane. On the plane the flyer goes on as a plane flyer: only
// the plane state's copy (OnPlane) carries that, the others give up there.
template <bool OnPlane>
inline int climb_step(q7mem_t *m, tvn_ctx_t *c, uint16_t speed) {
  const uint32_t rec = c->a[4];
  ease_along(m, c, rd8(m, rec + COURSE), speed, 4);
  flyer_motion::move(m, rec);
  const uint32_t z = rd32(m, rec + POS_Z);
  if (z == 0) return OnPlane ? trailing_step(m, c) : -1;
  const uint32_t dz = z > CLIMB_RATE ? 0u - CLIMB_RATE : z < LEAST_CLIMB ? 0u - LEAST_CLIMB : 0u - z;
  wr32(m, rec + VEL_Z, dz);
  const uint32_t nz = z + dz;
  wr32(m, rec + POS_Z, nz);
  if (int32_t(nz) >= 0) return tail(m, c);
  wr32(m, rec + POS_Z, 0);
  wr32(m, rec + VEL_Z, 0);
  return OnPlane ? trailing_step(m, c) : -1;
}

// 0x04A2B8: straight down the screen at full speed; past the goal the
// flyer is the interpreter's.
template <bool OnPlane>
inline int plane_straight(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  for (uint32_t vel : {rec + VEL_X, rec + VEL_Y}) wr32(m, vel, uint32_t(int32_t(rd32(m, vel)) >> 1));
  if (int32_t(rd32(m, rec + POS_Y)) >= int32_t(rd32(m, rec + GOAL_Y) + PAST_GOAL)) return -1;
  return climb_step<OnPlane>(m, c, STRAIGHT_SPEED);
}

// 0x04A27E: on the plane, the heading turns down the screen.
template <bool OnPlane>
inline int plane(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + HEADING) == DOWN_SCREEN) {
    wr32(m, rec + STATE_ROUTINE, PLANE_STRAIGHT);
    return plane_straight<OnPlane>(m, c);
  }
  KR_TRY(turn_to(m, c, HEADING, DOWN_SCREEN, PLANE_TURN));
  return climb_step<OnPlane>(m, c, PLANE_SPEED);
}

// 0x04A23E: the climb, the course turning to its target; at depth 0 the
// trailing point starts at the flyer and the plane state takes over.
template <bool OnPlane>
inline int climb(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd32(m, rec + POS_Z) == 0) {
    wr32(m, rec + STATE_ROUTINE, PLANE);
    for (uint32_t axis : {0u, 4u, 8u}) wr32(m, rec + TRAIL_X + axis, rd32(m, rec + POS_X + axis));
    return plane<OnPlane>(m, c);
  }
  const uint8_t target = rd8(m, rec + COURSE_TARGET);
  if (target != rd8(m, rec + COURSE)) KR_TRY(turn_to(m, c, COURSE, target, CLIMB_TURN));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04AC48));
  return climb_step<OnPlane>(m, c, CLIMB_SPEED);
}

// 0x04A224: the steep climb out of the ground layer.
template <bool OnPlane>
inline int steep_climb(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (count_down(m, rec) >= 0) {
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_04AC48));
    return climb_step<OnPlane>(m, c, STEEP_SPEED);
  }
  wr32(m, rec + STATE_ROUTINE, CLIMB);
  return climb<OnPlane>(m, c);
}

// 0x04A1F4: lifting off on the spot; then the climb, to a random course.
template <bool OnPlane>
inline int lift_off(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (count_down(m, rec) >= 0) {
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_04AC48));
    return tail(m, c);
  }
  wr8(m, rec + COURSE_TARGET, uint8_t(CLIMB_COURSES + (rd8(m, RNG_STATE) & 31)));
  wr32(m, rec + STATE_ROUTINE, STEEP_CLIMB);
  wr16(m, rec + FLYER_TIMER, uint16_t(STEEP_FRAMES));
  return steep_climb<OnPlane>(m, c);
}

// 0x04A1BE: waiting for the lift-off line, which is compared with the
// screen y in D0's low word: its upper byte is what the frame's code left
// in D0. A flyer a near laser has locked on never lifts off.
template <bool OnPlane>
inline int wait(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + LOCK_SEEN)) return tail(m, c);
  b(c->d[0]) = rd8(m, rec + LIFT_LINE);
  if (int16_t(uint16_t(c->d[0]) - rd16(m, rec + SCREEN_Y)) < 0) return tail(m, c);
  wr32(m, rec + VEL_X, 0);
  wr32(m, rec + VEL_Y, rd32(m, camera::GROUND_DY));
  wr32(m, rec + POS_Z, LIFT_DEPTH);
  wr32(m, rec + STATE_ROUTINE, LIFT_OFF);
  wr16(m, rec + FLYER_TIMER, uint16_t(LIFT_FRAMES));
  return lift_off<OnPlane>(m, c);
}

// 0x04A126: taxiing, the heading turning to the lift-off heading.
template <bool OnPlane>
inline int taxi(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t heading = rd8(m, rec + LIFT_HEADING);
  if (rd8(m, rec + HEADING) == heading) {
    wr32(m, rec + STATE_ROUTINE, WAIT);
    return wait<OnPlane>(m, c);
  }
  KR_TRY(turn_to(m, c, HEADING, heading, TAXI_TURN));
  ease_along(m, c, rd8(m, rec + HEADING), TAXI_SPEED, 4);
  return move_step(m, c);
}

// 0x04A180: stopped at a mark, the velocity dying away for good.
inline int stopped(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  for (uint32_t vel : {rec + VEL_X, rec + VEL_Y}) {
    const int32_t v = int32_t(rd32(m, vel)) >> 4;
    wr32(m, vel, v >= -AT_REST && v <= AT_REST ? 0 : uint32_t(v));
  }
  return move_step(m, c);
}

// D0 := ground_y less mark k of the path table at A0 (its value bits).
inline int32_t past_mark(q7mem_t *m, tvn_ctx_t *c, unsigned k) {
  c->d[0] = rd32(m, c->a[4] + GROUND_Y) - (rd32(m, c->a[0] + 4 * k) & ~STOP_FLAG);
  return int32_t(c->d[0]);
}

// 0x04A0DE (mark 0) and 0x04A102 (mark 1): the flyer stops once it has
// come within 5120 past the mark. Only the approach runs on into it, with
// the path table in A0.
inline int stop_check(q7mem_t *m, tvn_ctx_t *c, unsigned k) {
  const uint32_t rec = c->a[4];
  if (uint32_t(past_mark(m, c, k)) <= uint32_t(SLOW_DOWN)) {
    wr32(m, rec + STATE_ROUTINE, STOPPED);
    return stopped(m, c);
  }
  return move_step(m, c);
}

inline int to_stop_check(q7mem_t *m, tvn_ctx_t *c, unsigned k) {
  wr32(m, c->a[4] + STATE_ROUTINE, STOP_CHECK[k]);
  return stop_check(m, c, k);
}

template <bool OnPlane>
inline int to_taxi(q7mem_t *m, tvn_ctx_t *c) {
  wr32(m, c->a[4] + STATE_ROUTINE, TAXI);
  return taxi<OnPlane>(m, c);
}

// 0x04A038: rolling toward the marks; their stop flags decide whether the
// flyer stops at one of them or taxies to lift off near mark 0 or mark 1.
template <bool OnPlane>
inline int approach(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[0] = rd32(m, rec + PATH_TABLE);
  unsigned flags = rd32(m, c->a[0]) >> 31;
  if ((rd8(m, rec + STOP_FLAGS) & 15) == 0) flags |= rd32(m, c->a[0] + 4) >> 31 << 1;
  auto near_mark_0 = [&] { return past_mark(m, c, 0) > SLOW_DOWN ? move_step(m, c) : to_taxi<OnPlane>(m, c); };
  switch (flags) {
    case 0:
      return near_mark_0();
    case 1: {
      const int32_t d = past_mark(m, c, 1);
      if (d <= NEAR_MARK) return to_stop_check(m, c, 0);
      return d <= SLOW_DOWN ? to_taxi<OnPlane>(m, c) : move_step(m, c);
    }
    case 2:
      return past_mark(m, c, 1) > NEAR_MARK ? to_stop_check(m, c, 1) : near_mark_0();
    default:
      return past_mark(m, c, 1) > NEAR_MARK ? to_stop_check(m, c, 1) : to_stop_check(m, c, 0);
  }
}

}  // namespace kr::path_flyer
