// The homing flyer: runs at a goal (the nearer player, or an x from the
// ROM's goal table), each ending in a brake, a charge flash and one shot
// straight down the screen, a recoil and a drift into the next run, until
// the last run or a shot it cannot fire sends it away. Each state hands
// over to the next in the same frame where the flyer's code runs on into it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/backgrounds/kr_camera.h"
#include "game/enemies1/kr_plane_flyer.h"
#include "game/objects/kr_nearer_player.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::homing_flyer {

using namespace kr::plane_flyer;

inline constexpr uint32_t RUN_ROW = 2;     // word: its low four bits pick the run_table row
inline constexpr uint32_t RUN_COUNT = 112;  // word
inline constexpr uint32_t GOAL_X = 120;     // long, from camera_x
inline constexpr uint32_t FLASH = 176;      // the charge flash: flag, countdown, frame word

inline constexpr uint32_t RUN_AT_PLAYER = 0x04A5B8, RUN_AT_GOAL = 0x04A5D4, BRAKE = 0x04A66C, LEAVE = 0x04A6C6,
                          CHARGE = 0x04A7E4, RECOIL_START = 0x04A85A, RECOIL = 0x04A870, DRIFT = 0x04A8AE;

// Run goals: a word per run, four runs a row; bit 15 aims at the nearer
// player, any other word indexes the goal x longs.
inline constexpr uint32_t RUN_TABLE = 0x04A726, GOAL_TABLE = 0x04A7A6;
inline constexpr uint16_t AT_PLAYER = 0x8000;

inline constexpr uint32_t ATTACK_RANGE = 5120;  // in x from the goal
inline constexpr int16_t BRAKE_FRAMES = 15, RECOIL_FRAMES = 6, DRIFT_FRAMES = 23, RUN_FRAMES = 30;
inline constexpr int16_t CHARGE_FRAMES = 24;    // less difficulty_level, plus up to 7
inline constexpr unsigned RUNS_BEYOND_LEVEL = 3;  // runs: difficulty_level / 8 + this

// The shot leaves the muzzle, below the flyer's centre, straight down.
inline constexpr int32_t MUZZLE_DX = -2048, MUZZLE_DY = -9216;
inline constexpr uint8_t SHOT_DIRECTION = 0xC0;
inline constexpr int32_t KICK_SPEED = 1664, RECOIL_SPEED = 384;
inline constexpr uint32_t EXIT_Y = 0u - 0xC000u;

// Steering toward the goal: gently, or sharply while it lies more than 24
// steps off the course.
struct steering {
  uint16_t step, speed;
};
inline constexpr steering GENTLE{384, 832}, SHARP{1536, 576};
inline constexpr uint8_t GENTLE_ARC = 24;
// Leaving: fast once the course is within 2 steps of the exit.
inline constexpr uint16_t EXIT_TURN = 2048, EXIT_SPEED = 1536, EXIT_TURNING_SPEED = 384;
inline constexpr uint8_t EXIT_ARC = 2;

inline uint8_t course_byte(q7mem_t *m, uint32_t rec) { return rd8(m, rec + COURSE); }

// 0x04A6C6: the course turns to the exit and the flyer eases along it.
inline int leave(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t exit = rd8(m, rec + COURSE_TARGET);
  KR_TRY(turn_to(m, c, COURSE, exit, EXIT_TURN));
  const uint8_t off = uint8_t(exit - course_byte(m, rec) + EXIT_ARC);
  ease_along(m, c, course_byte(m, rec), off <= 2 * EXIT_ARC ? EXIT_SPEED : EXIT_TURNING_SPEED, 5);
  return move_step(m, c);
}

// 0x04A870: the kick of the shot dies away; when the recoil is over the
// flyer jumps a 16th of the way to its trailing point.
inline int recoil(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (count_down(m, rec) >= 0) return coast(m, c, 3);
  wr32(m, rec + STATE_ROUTINE, DRIFT);
  wr16(m, rec + FLYER_TIMER, uint16_t(DRIFT_FRAMES));
  for (uint32_t axis : {0u, 4u}) {
    const uint32_t p = rd32(m, rec + POS_X + axis);
    wr32(m, rec + POS_X + axis, p + uint32_t(int32_t(rd32(m, rec + TRAIL_X + axis) - p) >> 4));
  }
  return plane_tail(m, c);
}

// 0x04A85A.
inline int recoil_start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr32(m, rec + STATE_ROUTINE, RECOIL);
  wr32(m, rec + VEL_Y, uint32_t(RECOIL_SPEED));
  wr16(m, rec + FLYER_TIMER, uint16_t(RECOIL_FRAMES));
  return recoil(m, c);
}

inline void muzzle(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X) + uint32_t(MUZZLE_DX);
  c->d[1] = rd32(m, rec + POS_Y) + uint32_t(MUZZLE_DY);
}

// 0x04A7E4: the charge flash while the flyer slows; then the shot, and
// the recoil; with no shot made the flyer leaves, toward a point above the
// screen a random way out from where it is.
inline int charge(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (count_down(m, rec) >= 0) {
    c->a[3] = rec + FLASH;
    muzzle(m, c);
    c->d[7] = 0;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_049E88));
    slow(m, rec + VEL_X, 5);
    slow(m, rec + VEL_Y, 5);
    return move_step(m, c);
  }
  muzzle(m, c);
  b(c->d[5]) = SHOT_DIRECTION;
  c->a[0] = rec + POS_X;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_049AC0));
  if (c->d[0]) {
    wr32(m, rec + STATE_ROUTINE, RECOIL_START);
    wr32(m, rec + VEL_X, 0);
    wr32(m, rec + VEL_Y, uint32_t(KICK_SPEED));
    wr8(m, rec + TRAIL_LONG, 0xFF);
    return move_step(m, c);
  }
  wr32(m, rec + STATE_ROUTINE, LEAVE);
  const int32_t dx = int32_t(rd32(m, rec + POS_X) - rd32(m, camera::X));
  const uint32_t spread = rd16(m, RNG_STATE) >> 6;
  c->d[2] = dx >= 0 ? uint32_t(dx) + spread : uint32_t(dx) - spread;
  wr32(m, rec + GOAL_X, c->d[2]);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[3] = EXIT_Y;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00AFA4));
  wr8(m, rec + COURSE_TARGET, uint8_t(c->d[0]));
  wr8(m, rec + COURSE, 0x40);
  return leave(m, c);
}

// 0x04A66C: the flyer brakes; then the charge starts, its length random.
inline int brake(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (count_down(m, rec) >= 0) {
    slow(m, rec + VEL_X, 3);
    slow(m, rec + VEL_Y, 4);
    return move_step(m, c);
  }
  wr32(m, rec + STATE_ROUTINE, CHARGE);
  const uint16_t t =
      uint16_t(CHARGE_FRAMES - rd16(m, DIFFICULTY_LEVEL) + (rd16(m, RNG_STATE) & 7));
  wr16(m, rec + FLYER_TIMER, t);
  wr8(m, rec + FLASH, 0);
  wr8(m, rec + FLASH + 1, uint8_t(t));
  wr16(m, rec + FLASH + 2, 0);
  return charge(m, c);
}

// 0x04A5E0, with D0 = the goal's x offset: once the run's time is out and
// the goal is within range in x the flyer brakes; until then it steers at
// the goal.
inline int chase_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (int32_t(c->d[0]) < 0) c->d[0] = 0u - c->d[0];
  int16_t t = int16_t(rd16(m, rec + FLYER_TIMER));
  if (t >= 0) t = count_down(m, rec);
  if (t < 0 && c->d[0] <= ATTACK_RANGE) {
    wr32(m, rec + STATE_ROUTINE, BRAKE);
    wr16(m, rec + FLYER_TIMER, uint16_t(BRAKE_FRAMES));
    return brake(m, c);
  }
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + GOAL_X) + rd32(m, camera::X);
  c->d[3] = rd32(m, rec + GOAL_Y);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00AFA4));
  const uint8_t d = uint8_t(c->d[0]);
  const uint8_t off = uint8_t(d - course_byte(m, rec) + GENTLE_ARC);
  const steering s = off > 2 * GENTLE_ARC ? SHARP : GENTLE;
  KR_TRY(turn_to(m, c, COURSE, d, s.step));
  ease_along(m, c, course_byte(m, rec), s.speed, 4);
  return move_step(m, c);
}

// 0x04A5B8: a run at the nearer player.
inline int run_at_player(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  KR_TRY(target::sKr_03A8EA(m, c, RETURN_UNREAD));
  const uint32_t px = rd32(m, c->a[1] + POS_X);
  wr32(m, rec + GOAL_X, px - rd32(m, camera::X));
  c->d[0] = px - rd32(m, rec + POS_X);
  return chase_step(m, c);
}

inline void goal_offset(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X) - rd32(m, camera::X) - rd32(m, rec + GOAL_X);
}

// 0x04A5D4: a run at the goal x.
inline int run_at_goal(q7mem_t *m, tvn_ctx_t *c) {
  goal_offset(m, c);
  return chase_step(m, c);
}

// 0x04A8AE: the flyer drifts on; then the next run starts at once, at the
// goal its row of the run table names. The flyer's last run is left to
// the interpreter.
inline int drift(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (count_down(m, rec) >= 0) return coast(m, c, 5);
  wr8(m, rec + TRAIL_LONG, 0);
  const uint16_t runs = uint16_t(rd16(m, rec + RUN_COUNT) + 1);
  wr16(m, rec + RUN_COUNT, runs);
  if (runs >= rd16(m, DIFFICULTY_LEVEL) / 8 + RUNS_BEYOND_LEVEL) return -1;
  wr16(m, rec + FLYER_TIMER, uint16_t(RUN_FRAMES));
  wr8(m, rec + COURSE, rd8(m, RNG_STATE) & 1 ? 0xC0 : 0x40);
  wr32(m, rec + STATE_ROUTINE, RUN_AT_PLAYER);
  const uint16_t run = uint16_t((rd16(m, rec + RUN_ROW) & 15) * 4 + runs);
  const uint16_t goal = rd16(m, RUN_TABLE + 2u * run);
  if (goal & AT_PLAYER) return run_at_player(m, c);
  wr32(m, rec + GOAL_X, rd32(m, GOAL_TABLE + 4u * goal));
  wr32(m, rec + STATE_ROUTINE, RUN_AT_GOAL);
  return run_at_goal(m, c);
}

}  // namespace kr::homing_flyer
