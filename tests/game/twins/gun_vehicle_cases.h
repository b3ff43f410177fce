// Cases of the two ground gun vehicles: the world of the ground enemies
// (layer, camera, players, lasers, the lock-on test), the vehicle's hull,
// treads and turret, its gun's pauses and the shots it may fire, the
// destruction it may meet, and scripts of the moves the native move step
// covers (travel, types 0-2).
#pragma once

#include "tests/game/twins/enemy_shots_cases.h"
#include "tests/game/twins/ground_enemy_cases.h"
#include "tests/game/twins/gun_vehicle.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/script.h"

namespace gun_vehicle_cases {

constexpr uint32_t TREAD_WORDS = 0x0DA000;  // free ROM for the tread interval tables

// A script at \p at: up to two jumps, then a hold, an end or a travel
// command (types 0-2) that does not arrive in the frame it is read.
inline void script(TwinCase &c, TwinRng &rng, uint32_t at, bool commands, int32_t x, int32_t y) {
  for (uint32_t jumps = rng.below(3); jumps > 0; jumps--) {
    uint32_t to = at + 8 + 2 * rng.below(16);
    c.rom16(at, ENTRY_JUMP);
    c.rom32(at + 2, to);
    at = to;
  }
  uint32_t last = commands && rng.one_in(2) ? ENTRY_COMMAND : 1 + rng.below(2);
  c.rom16(at, uint16_t(last));
  if (last != ENTRY_COMMAND) return;
  int type = int(rng.below(3));
  std::vector<uint16_t> words = script_cases::command(rng, type, x, y);
  words[1] = uint16_t(x + (rng.one_in(2) ? 1 : -1) * rng.range(32, 0x3000));
  for (size_t i = 3; i < words.size(); i++) words[i] = uint16_t(rng.below(0x300));
  script_cases::put(c, at + 2, words);
}

// Reading and moving: a travel command running, or none and the script
// read; the tables the decoder and the step read. A state that reads the
// script whatever ran before (\p reads) starts from a speed of 0..0x2FF
// and a speed offset of 0..0xFF,
// so that the travel read does not arrive in the same frame.
inline void moving(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t pointer, bool reads = false) {
  atan_cases::tables(c, rng);
  trig::table(c, rng);
  script_cases::speeds(c, rng, rec);
  int32_t x = int32_t(rng.range(-0x3000, 0x3000)), y = int32_t(rng.range(-0x3000, 0x3000));
  c.ram32(rec + OBJ_POS_X, uint32_t(x) << 8 | rng.below(256));
  c.ram32(rec + OBJ_GROUND_Y, uint32_t(y) << 8 | rng.below(256));
  c.ram32(rec + SCRIPT_POINTER, pointer);
  if (rng.one_in(2)) {
    script_cases::active(c, rng, rec, 3);
  } else {
    c.ram16(rec + MOVE_ACTIVE, 0);
    c.ram16(rec + SPEED_BASE, uint16_t(rng.below(0x100)));
    c.ram16(rec + MOVE_SPEED, uint16_t(rng.below(0x300)));
  }
  script(c, rng, script_cases::SCRIPTS, true, x, y);
  if (reads) {
    c.ram16(rec + SPEED_BASE, uint16_t(rng.below(0x100)));
    c.ram16(rec + MOVE_SPEED, uint16_t(rng.below(0x300)));
  }
}

// The hull and treads: reversed or not, any tread frame 0-5 and timer
// (about to run out mostly), velocities of both signs and 0, speed classes
// 0-7 and beyond, and the eight interval tables.
inline void hull(TwinCase &c, TwinRng &rng, uint32_t rec) {
  bool reversed = rng.one_in(2);
  c.ram8(rec + GV_REVERSED, reversed ? 0xFF : 0);
  c.ram16(rec + GV_TURRET_DY, uint16_t(reversed ? 2 : -2));
  c.ram16(rec + GV_TREAD_FRAME, uint16_t(rng.below(6)));
  c.ram16(rec + GV_TREAD_TIMER, ground_enemy_cases::delay(rng));
  static constexpr int32_t SPEEDS[] = {0, -1, 1, 63, 64, -64, 448, 512, -0x10000, 0x10000};
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y})
    c.ram32(rec + off, uint32_t(rng.one_in(3) ? rng.pick(SPEEDS) : rng.range(-0x800, 0x800)));
  for (uint32_t k = 0; k < 8; k++) {
    c.rom32(GV_TREAD_TABLES + 4 * k, TREAD_WORDS + 16 * k);
    for (uint32_t f = 0; f < 6; f++) c.rom16(TREAD_WORDS + 16 * k + 2 * f, uint16_t(rng.below(12)));
  }
}

// The direction offsets of a radius row: five entries {x, y}.
inline void offsets(TwinCase &c, TwinRng &rng, uint32_t row) {
  for (uint32_t k = 0; k < 10; k++)
    c.rom32(GV_OFFSETS + GV_OFFSET_ROW * row + 4 * k, uint32_t(rng.range(-0x1400, 0x1400)));
}

// The shots the gun may fire: the projectile pool, the gate, the speed
// row at the difficulty with divisions that fit (depth 0 up), and the
// direction offsets of the radius rows 16 and 4.
inline void shots(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t speed_row = 1) {
  pools::occupy(c, rng, pools::PROJECTILE_POOL);
  pools::handler(c, rng, pools::PROJECTILE_POOL, AIMED_TYPE);
  c.ram16(SHOT_CANCEL, uint16_t(rng.one_in(8) ? 0x0100 : rng.below(256)));
  c.ram32(CAMERA_X, rng.next());
  for (uint32_t d = 0; d < 40; d++) c.rom16(AIMED_SPEEDS + 2 * (16 * speed_row + d), uint16_t(rng.range(0x100, 0x1000)));
  c.ram32(rec + OBJ_POS_Z, uint32_t(rng.one_in(3) ? 0 : rng.range(0, 0x40000)));
  offsets(c, rng, 16);
  offsets(c, rng, 4);
}

// A destruction now and then: few hit points left under player 1's locked
// lasers, which strike with player 2's credit bit, so the kill award
// releases them and scores nothing (what a score leaves in the registers
// is the award's own); the effect pool.
inline void destruction(TwinCase &c, TwinRng &rng, uint32_t rec) {
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, 16);
  c.ram32(GV_RNG, rng.next());
  static constexpr uint8_t ENTRIES[] = {0, 1, 2, 3, 4, 5, 7, 7};
  c.ram8(rec + GV_ENTRY, rng.pick(ENTRIES));
  if (!rng.one_in(3)) return;
  c.ram8(rec + LOCK_AREA, uint8_t(rng.one_in(2) ? 0xFF : rng.next() | 1));
  c.ram8(rec + LOCK_AREA + 2, 0);
  for (int k = 0; k < LASER_COUNT; k++)
    c.ram16(lasers_cases::laser(0, k) + LASER_STRIKE, k == 0 || rng.one_in(2) ? 0x8000 : 0);
  c.ram8(PLAYERS_TARGETABLE, uint8_t(1 + rng.below(3)));
  c.ram16(rec + GV_HIT_POINTS, uint16_t(rng.range(0, 40)));
  // No aim in that frame and no item to drop (0 or above 3): what the
  // nearer-player search and the item drop leave in d4 is their own, and
  // the first effect's parameter keeps d4's high word.
  c.ram16(rec + GV_AIM_TIMER, uint16_t(rng.range(1, 40)));
  c.ram8(rec + GV_ITEM, uint8_t(rng.one_in(2) ? 0 : rng.range(4, 255)));
}

// The gun: its mode, pauses about to run out, the turret's angle and
// frames (multiples of 16 and any, the previous frame half a turn off now
// and then), lasers, the screen point against the fire window and the
// players, the shots.
inline void gun(TwinCase &c, TwinRng &rng, uint32_t rec, uint16_t mode, bool start) {
  c.ram16(rec + GV_GUN_MODE, mode);
  c.ram16(rec + GV_AIM_TIMER, ground_enemy_cases::delay(rng));
  c.ram16(rec + GV_FIRE_TIMER, ground_enemy_cases::delay(rng));
  c.ram16(rec + GV_TURRET, uint16_t(rng.next()));
  for (uint32_t off : {GV_FRAME, GV_FRAME_PREV, GV_TARGET})
    c.ram8(rec + off, uint8_t(rng.one_in(2) ? rng.below(16) << 4 : rng.next()));
  if (rng.one_in(4)) {  // the turret near its frame's band edges
    static constexpr uint8_t NEAR[] = {0xFD, 0x04, 0x0B, 0x03, 0x0C, 0x7C};
    c.ram8(rec + GV_TURRET, rng.pick(NEAR));
  }
  // One case in three is ready to fire: pauses run out, nothing locked,
  // the vehicle inside the fire window (then the aim error decides).
  bool ready = mode >= 2 && rng.one_in(3);
  ground_enemy_cases::lasers(c, rng, rec, ready || !rng.one_in(4), start);
  if (ready) {
    c.ram16(rec + GV_AIM_TIMER, uint16_t(rng.pick({0, 0xFFFF})));
    c.ram16(rec + GV_FIRE_TIMER, uint16_t(rng.pick({0, 0xFFFF})));
    int x = rng.range(-114, 114), y = rng.range(-48, 152);
    c.ram16(rec + OBJ_SCREEN_X, uint16_t(x));
    c.ram16(rec + OBJ_SCREEN_Y, uint16_t(y));
    targeting_cases::players_around(c, rng, x, y, false);
  } else {
    ground_enemy_cases::aim(c, rng, rec, false, -48, 200, -114, 228);
  }
  shots(c, rng, rec);
}

// A vehicle in an enemy record in a4 with everything its state reads;
// returns the record.
inline uint32_t vehicle(TwinCase &c, TwinRng &rng, uint16_t mode) {
  uint32_t rec;
  auto layer = ground_enemy_cases::object(c, rng, rec);
  hull(c, rng, rec);
  gun(c, rng, rec, mode, false);
  destruction(c, rng, rec);
  if (rng.one_in(4)) ground_enemy_cases::screen_y_at(c, layer.second, int16_t(rng.pick({-184, -185, -183, -300})));
  return rec;
}

// The second vehicle's exhaust particles: live and free slots, frame
// counters from birth (-1) within the animation table's words before the
// next routine, positions around the camera, the depth list.
inline void exhaust(TwinCase &c, TwinRng &rng, uint32_t rec, bool none) {
  constexpr uint32_t COUNTERS = 0x6E;
  depth_list::list(c, rng);
  for (uint32_t i = 0; i <= COUNTERS; i++) {
    uint16_t w = uint16_t(rng.one_in(6) ? 0x8000 | rng.next() : rng.below(341));
    c.rom16(SV_EXHAUST_FRAMES + 2 * i, w);
  }
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  c.ram32(GV_GROUND_DY, uint32_t(rng.range(-0x400, 0x400)));
  for (uint32_t k = 0; k < SV_SLOTS_N; k++) {
    uint32_t s = rec + SV_SLOTS + SV_SLOT_SIZE * k;
    c.ram8(s, none ? 0 : puffs::state(rng, 2));
    c.ram8(s + 1, uint8_t(rng.next()));
    c.ram16(s + 2, uint16_t(rng.one_in(4) ? 0xFFFF : rng.below(COUNTERS)));
    c.ram32(s + 4, camera + uint32_t(rng.range(-0x20000, 0x20000)));
    c.ram32(s + 8, uint32_t(rng.range(-0x20000, 0x20000)));
    c.ram16(s + 12, uint16_t(rng.range(-0x600, 0x600)));
    c.ram16(s + 14, uint16_t(rng.range(-0x600, 0x600)));
  }
}

// Two smoke emitters for the second vehicle at \p rec, records of their
// own with their puffs free or live (all live now and then).
inline void smoke_emitters(TwinCase &c, TwinRng &rng, uint32_t rec) {
  uint32_t emitters[2];
  for (uint32_t &e : emitters)
    do e = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
    while (e == rec || (&e == &emitters[1] && e == emitters[0]));
  for (uint32_t e : emitters) {
    bool full = rng.one_in(6);
    for (uint32_t k = 0; k < SMOKE_PUFFS_N; k++) c.ram8(e + SMOKE_FIRST + SMOKE_PUFF_SIZE * k, full ? 0xFF : puffs::state(rng, 2));
  }
  c.ram32(rec + SV_SMOKE_LEFT, emitters[0]);
  c.ram32(rec + SV_SMOKE_RIGHT, emitters[1]);
}

// A script for the second vehicle's set-up: up to two jumps, then a hold
// or a command of any type 0-5 (an end word is left to the game), which
// does not arrive in the frame it is read.
inline void steer_script(TwinCase &c, TwinRng &rng, uint32_t at, int32_t x, int32_t y) {
  for (uint32_t jumps = rng.below(3); jumps > 0; jumps--) {
    uint32_t to = at + 8 + 2 * rng.below(16);
    c.rom16(at, ENTRY_JUMP);
    c.rom32(at + 2, to);
    at = to;
  }
  bool hold = rng.one_in(4);
  c.rom16(at, hold ? ENTRY_HOLD : ENTRY_COMMAND);
  if (hold) return;
  int type = int(rng.below(6));
  std::vector<uint16_t> words = script_cases::command(rng, type, x, y);
  if (type <= 2) {
    words[1] = uint16_t(x + (rng.one_in(2) ? 1 : -1) * rng.range(32, 0x3000));
    for (size_t i = 3; i < words.size(); i++) words[i] = uint16_t(rng.below(0x300));
  }
  script_cases::put(c, at + 2, words);
}

}  // namespace gun_vehicle_cases
