// Cases of the scripted ground enemy and the ground turret: the ground
// layer's origin and scale (0 now and then, divisions that overflow) and
// sprite list, the camera and difficulty, laser strikes that never destroy
// (now and then exactly the hit points), the lock-on test after the draw,
// the players the gun aims at, and entry screen points kept out of the fire
// window whenever the fire decision may run (the game fires by its own
// code), on its edges otherwise.
#pragma once

#include "tests/game/twins/atan.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/ground_enemy.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/targeting_cases.h"
#include "tests/game/twins/trig.h"

namespace ground_enemy_cases {

// The layer word a 24.8 value projects to: divided by the scale as the 68k
// divides (an overflowing quotient leaves the value), or the value's low
// word at scale 0.
inline int16_t projected(int32_t v, int16_t s) {
  if (s == 0) return int16_t(v);
  int32_t q = v / s;
  return q < -32768 || q > 32767 ? int16_t(v) : int16_t(q);
}

// An enemy record in A4 on the ground layer, and the world around it.
// Returns the layer point its ground position projects to.
inline std::pair<int16_t, int16_t> object(TwinCase &c, TwinRng &rng, uint32_t &rec) {
  rec = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  c.a[4] = rec;
  c.ram16(GE_DIFFICULTY, uint16_t(rng.one_in(4) ? rng.below(40) : rng.below(16)));
  c.ram32(GE_CAMERA_Y, uint32_t(rng.range(-0x100000, 0x100000)));
  int32_t origin = rng.range(-0x100000, 0x100000);
  c.ram32(GE_GROUND_ORIGIN_Y, uint32_t(origin));
  static constexpr int16_t SCALES[] = {0, 1, 2, 3, 256, -2, 0x7FFF};
  int16_t s = rng.one_in(2) ? rng.pick(SCALES) : int16_t(rng.range(1, 0x300));
  c.ram16(GE_GROUND_SCALE, uint16_t(s));
  int32_t x = rng.one_in(8) ? int32_t(rng.next()) : rng.range(-0x200000, 0x200000);
  int32_t y = rng.one_in(8) ? int32_t(rng.next()) : rng.range(-0x200000, 0x200000);
  c.ram32(rec + OBJ_POS_X, uint32_t(x));
  c.ram32(rec + OBJ_GROUND_Y, uint32_t(y));
  c.ram32(rec + OBJ_POS_Y, rng.next());
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 2, 0x8000};
  c.ram16(rec + OBJ_HIT_FLASH, rng.one_in(2) ? rng.pick(FLASHES) : uint16_t(rng.below(20)));
  emitter_cases::offset(c, rng, 3);
  return {projected(x, s), projected(int32_t(uint32_t(y) - uint32_t(origin)), s)};
}

// The screen y the layer point y draws at: the ground layer's sprite offset
// set to give it (a refused request gives 2047).
inline void screen_y_at(TwinCase &c, int16_t layer_y, int16_t screen_y) {
  c.ram16(LAYER_BLOCK + 3 * LAYER_BLOCK_STEP + LAYER_SPRITE_OFFSET_Y, uint16_t(screen_y - layer_y));
}

// Lasers on the object: its lock area and the lock-on test after the draw,
// strikes of every laser; \p unlocked clears both masks (no damage; now and
// then the hit points are negative all the same). Strikes never destroy:
// hit points of 256 or more, and at the \p start (223) only player 1's
// lasers; one time in eight a single striking laser takes exactly the hit
// points, 16.
inline void lasers(TwinCase &c, TwinRng &rng, uint32_t rec, bool unlocked, bool start) {
  locks_cases::test(c, rng, rec + LOCK_AREA, true);
  lasers_cases::strikes(c, rng);
  if (unlocked) {
    c.ram8(rec + LOCK_AREA, 0);
    c.ram8(rec + LOCK_AREA + LOCK_MASK_2, 0);
  } else if (start) {
    c.ram8(rec + LOCK_AREA + LOCK_MASK_2, 0);  // at most 8 x 16 off the start's 223
  }
  uint16_t hp = uint16_t(rng.range(256, 0x7FFF));
  if (unlocked && rng.one_in(6)) hp = uint16_t(rng.range(-0x8000, -1));  // destroyed before, no strike now
  if (!start && !unlocked && rng.one_in(8)) {
    c.ram8(rec + LOCK_AREA, 0x01);
    c.ram8(rec + LOCK_AREA + LOCK_MASK_2, 0);
    c.ram16(lasers_cases::laser(0, 0) + LASER_STRIKE, 0x4000);
    c.ram8(PLAYERS_TARGETABLE, 1);
    hp = 16;
  }
  c.ram16(rec + GE_HIT_POINTS, hp);
}

// A delay word: run out, at 0 or 1, or counting.
inline uint16_t delay(TwinRng &rng) {
  static constexpr uint16_t DELAYS[] = {0xFFFF, 0, 1, 0x8000};
  return rng.one_in(2) ? rng.pick(DELAYS) : uint16_t(rng.range(-40, 40));
}

// The entry screen point (x, y in screen units) and the players around it:
// outside the fire window (y0..y0 + ys, x0..x0 + xs) when \p may_fire, on
// its edges or anywhere otherwise.
inline void aim(TwinCase &c, TwinRng &rng, uint32_t rec, bool may_fire, int y0, int ys, int x0, int xs) {
  int x = rng.range(x0 - 80, x0 + xs + 80), y = rng.range(y0 - 80, y0 + ys + 80);
  if (rng.one_in(3)) x = rng.pick({x0, x0 + xs, x0 - 1, x0 + xs + 1});
  if (rng.one_in(3)) y = rng.pick({y0, y0 + ys, y0 - 1, y0 + ys + 1});
  if (may_fire && x >= x0 && x <= x0 + xs && y >= y0 && y <= y0 + ys) {
    if (rng.one_in(2))
      x = rng.one_in(2) ? x0 - 1 - int(rng.below(80)) : x0 + xs + 1 + int(rng.below(80));
    else
      y = rng.one_in(2) ? y0 - 1 - int(rng.below(80)) : y0 + ys + 1 + int(rng.below(80));
  }
  c.ram16(rec + OBJ_SCREEN_X, uint16_t(x));
  c.ram16(rec + OBJ_SCREEN_Y, uint16_t(y));
  targeting_cases::players_around(c, rng, x, y, false);
}

// The scripted enemy's gun and hull words and frames.
inline void gun_and_hull(TwinCase &c, TwinRng &rng, uint32_t rec) {
  for (uint32_t off : {HULL_ANGLE, GUN_ANGLE}) c.ram16(rec + off, uint16_t(rng.next()));
  for (uint32_t off : {HULL_FRAME, HULL_FRAME_PREV, GUN_FRAME, GUN_FRAME_PREV, TARGET_ANGLE})
    c.ram8(rec + off, uint8_t(rng.one_in(2) ? rng.below(16) << 4 : rng.next()));
}

// The scripted enemy's body: its gun mode and delays, the lasers, the
// screen point and the players, and where it draws (now and then at the
// screen y -184 and -185 where it leaves).
inline void body(TwinCase &c, TwinRng &rng, uint32_t rec, std::pair<int16_t, int16_t> layer) {
  static constexpr uint16_t MODES[] = {0, 1, 2, 2, 3};
  uint16_t mode = rng.pick(MODES), aim_delay = delay(rng), fire_delay = delay(rng);
  c.ram16(rec + GUN_MODE, mode);
  c.ram16(rec + AIM_DELAY, aim_delay);
  c.ram16(rec + FIRE_DELAY, fire_delay);
  bool unlocked = !rng.one_in(4);
  lasers(c, rng, rec, unlocked, false);
  bool may_fire = mode > 1 && unlocked && int16_t(aim_delay) <= 0 && int16_t(fire_delay) <= 0;
  aim(c, rng, rec, may_fire, -20, 140, -110, 220);
  gun_and_hull(c, rng, rec);
  if (rng.one_in(4)) screen_y_at(c, layer.second, int16_t(rng.pick({-184, -185, -183, -300})));
}

// Reading and moving: a command running (any type) or none, when a script
// that may hold commands (\p commands) or only jumps to a hold or an end is
// read; the tables the decoder and the step read.
inline void moving(TwinCase &c, TwinRng &rng, uint32_t rec, bool commands) {
  atan_cases::tables(c, rng);
  trig::table(c, rng);
  script_cases::speeds(c, rng, rec);
  int32_t x = int32_t(rng.range(-0x3000, 0x3000)), y = int32_t(rng.range(-0x3000, 0x3000));
  c.ram32(rec + OBJ_POS_X, uint32_t(x) << 8 | rng.below(256));
  c.ram32(rec + OBJ_GROUND_Y, uint32_t(y) << 8 | rng.below(256));
  c.ram32(rec + SCRIPT_POINTER, script_cases::SCRIPTS);
  if (rng.one_in(2)) {
    script_cases::active(c, rng, rec, 6);
  } else {
    c.ram16(rec + MOVE_ACTIVE, 0);
    script_cases::script(c, rng, script_cases::SCRIPTS, commands, x, y);
  }
}

}  // namespace ground_enemy_cases

namespace ground_enemy_cases {

// A turret: its look (one sprite or three), barrel words and frames, and
// where it draws: never above -192, where the game removes it by its own
// code; now and then at -192 itself.
inline void turret(TwinCase &c, TwinRng &rng, uint32_t rec, std::pair<int16_t, int16_t> layer) {
  c.ram8(rec + GE_SPAWN_ANGLES, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram8(rec + GE_SPAWN_STATE, uint8_t(rng.next()));
  c.ram16(rec + BARREL_ANGLE, uint16_t(rng.next()));
  for (uint32_t off : {BARREL_FRAME, BARREL_FRAME_PREV, TURRET_TARGET})
    c.ram8(rec + off, uint8_t(rng.one_in(2) ? rng.below(16) << 4 : rng.next()));
  int16_t y = int16_t(rng.one_in(4) ? -192 : rng.range(-191, 400));
  screen_y_at(c, layer.second, y);
}

}  // namespace ground_enemy_cases
