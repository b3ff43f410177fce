// Cases of the enemies' larger shots: the spawners' gate and pool, the
// shot records in each state, the lists they draw to, the players they are
// tested against and the ROM tables they draw from.
#pragma once

#include "tests/game/twins/bullets_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/enemy_shots.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/probe.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/trig.h"

namespace enemy_shots {

// Made-up definitions and animation scripts in free ROM.
constexpr uint32_t SCRIPTS = 0x0DF000;
constexpr uint32_t SCRIPT_BYTES = 32;
// Sets a type-2 shot may name: the turned sets' and their flashes' tables
// hold four, the animated ones' more.
constexpr uint32_t TURNED_SET_COUNT = 4, ANIMATED_SET_COUNT = 20;
// Speed rows whose table words lie before the spawner's code.
constexpr uint32_t SPEED_ROWS = 10;

// The gate of the spawners and of every shot frame: mostly someone in play
// and shots not cancelled (only the cancel word's high byte counts).
inline void gate(TwinCase &c, TwinRng &rng) {
  c.ram8(PLAYERS_IN_PLAY, uint8_t(rng.one_in(8) ? 0 : 1 + rng.below(255)));
  uint16_t cancel = uint16_t(rng.below(256));
  if (rng.one_in(8)) cancel |= uint16_t((1 + rng.below(255)) << 8);
  c.ram16(SHOT_CANCEL, cancel);
}

// A shooter's origin in work RAM, clear of the pools the shots live in and
// the lists: two words or two longs.
inline uint32_t origin(TwinCase &c, TwinRng &rng, bool longs, int32_t x, int32_t y) {
  uint32_t at = 0x414000 + 4 * rng.below(0x100);
  if (longs) {
    c.ram32(at, uint32_t(x));
    c.ram32(at + 4, uint32_t(y));
  } else {
    c.ram16(at, uint16_t(x));
    c.ram16(at + 2, uint16_t(y));
  }
  return at;
}

// A spawn into the projectile pool: its records and toggle, the type's
// first state, the gate.
inline void spawn(TwinCase &c, TwinRng &rng, uint16_t type) {
  gate(c, rng);
  pools::occupy(c, rng, pools::PROJECTILE_POOL);
  pools::handler(c, rng, pools::PROJECTILE_POOL, type);
  trig::table(c, rng);
  c.ram16(DIFFICULTY, uint16_t(rng.below(16)));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The depth list, flat lists D, F and H, the camera; returns the camera x.
inline uint32_t lists(TwinCase &c, TwinRng &rng) {
  depth_list::list(c, rng);
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
  emitter_cases::list(c, rng, FLAT_LIST_F, FLAT_LIST_F_END);
  emitter_cases::list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
  uint32_t camera = rng.one_in(4) ? rng.next() : uint32_t(rng.range(0, 0x01000000));
  c.ram32(CAMERA_X, camera);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return camera;
}

// A shot record of the pool at a4 with every field random, its velocity
// small, placed so that after its move it lies on, inside or outside the
// window's edges; returns the position after the move.
inline bullet_cases::Point shot_record(TwinCase &c, TwinRng &rng, uint16_t type, uint32_t camera) {
  uint32_t rec = PROJECTILE_FIRST + PROJECTILE_SIZE * rng.below(PROJECTILE_RECORDS);
  c.a[4] = rec;
  for (uint32_t i = 0; i < PROJECTILE_SIZE; i += 4) c.ram32(rec + i, rng.next());
  c.ram16(rec + OBJ_TYPE, type);
  int32_t vx = rng.range(-0x800, 0x800), vy = rng.range(-0x800, 0x800);
  bullet_cases::Point at{int32_t(camera) + bullet_cases::screen(rng, 144), bullet_cases::screen(rng, 176)};
  c.ram32(rec + OBJ_VEL_X, uint32_t(vx));
  c.ram32(rec + OBJ_VEL_Y, uint32_t(vy));
  c.ram32(rec + OBJ_POS_X, uint32_t(at.x - vx));
  c.ram32(rec + OBJ_POS_Y, uint32_t(at.y - vy));
  // The spawn flash just started, running, at its last frame or over.
  c.ram16(rec + OBJ_HIT_FLASH, uint16_t(rng.one_in(2) ? rng.below(10) : rng.range(6, 8)));
  return at;
}

// The players' point boxes, now and then around the shot's new position.
inline void point_boxes(TwinCase &c, TwinRng &rng, bullet_cases::Point at) {
  bullet_cases::Box boxes[2];
  bullet_cases::players(c, rng, boxes);
  if (rng.one_in(2)) {
    int32_t w = rng.range(0, 0x1000), h = rng.range(0, 0x1000);
    bullet_cases::Box b{{at.x - rng.range(-1, w), at.x + rng.range(-1, w), at.y - rng.range(-1, h),
                         at.y + rng.range(-1, h)}};
    uint32_t player = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
    for (uint32_t i = 0; i < 4; i++) c.ram32(player + PLAYER_POINT_BOX + 4 * i, uint32_t(b.b[i]));
  }
}

// The players' body boxes with edges at, just inside or just outside the
// box shot's reach around its new position, or anywhere.
inline void body_boxes(TwinCase &c, TwinRng &rng, bullet_cases::Point at) {
  int32_t box[4] = {at.x - BOX_REACH, at.x + BOX_REACH, at.y - BOX_REACH, at.y + BOX_REACH};
  for (uint32_t body : {BODY_BOX_1, BODY_BOX_2}) {
    c.ram32(body, uint32_t(probe::near(rng, box[1])));
    c.ram32(body + 4, uint32_t(probe::near(rng, box[0])));
    c.ram32(body + 8, uint32_t(probe::near(rng, box[3])));
    c.ram32(body + 12, uint32_t(probe::near(rng, box[2])));
  }
  c.ram8(TARGETABLE, uint8_t(rng.next()));
  c.ram8(HIT_FLAG_1, uint8_t(rng.next()));
  c.ram8(HIT_FLAG_2, uint8_t(rng.next()));
}

// The type-2 shot's sprite tables: turned and animated sets with their
// flashes, the scripts (frames 0..127 ended by a negative byte) and the
// flash frames.
inline void aimed_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t s = 0; s < TURNED_SET_COUNT; s++) {
    c.rom32(TURNED_SETS + 4 * s, 0x0C0000 | (rng.next() & 0xFFFE));
    c.rom32(TURNED_FLASHES + 4 * s, 0x0C0000 | (rng.next() & 0xFFFE));
  }
  for (uint32_t s = 0; s < ANIMATED_SET_COUNT; s++) {
    uint32_t script = SCRIPTS + SCRIPT_BYTES * s;
    c.rom32(ANIMATED_SETS + 8 * s, 0x0C0000 | (rng.next() & 0xFFFE));
    c.rom32(ANIMATED_SETS + 8 * s + 4, script);
    c.rom32(ANIMATED_FLASHES + 4 * s, 0x0C0000 | (rng.next() & 0xFFFE));
    uint32_t length = 1 + rng.below(SCRIPT_BYTES - 1);
    for (uint32_t i = 0; i < SCRIPT_BYTES; i++)
      c.rom8(script + i, uint8_t(i < length ? rng.below(0x80) : 0x80 | rng.next()));
  }
  for (uint32_t f = 0; f < FLASH_FRAMES_SHOWN; f++) c.rom16(AIMED_FLASH_FRAMES + 2 * f, uint16_t(rng.next()));
}

// A type-2 shot's own fields: animated or turned set, heading (0xFC, whose
// direction frame is 0, among them), speeds, the origin's screen words and
// the flash offsets, the script's step up to past its end.
inline void aimed_fields(TwinCase &c, TwinRng &rng) {
  static constexpr uint8_t HEADINGS[] = {0x00, 0xFC, 0xFB, 0x03, 0x04, 0x7C, 0xFF};
  uint32_t rec = c.a[4];
  bool animated = rng.one_in(2);
  c.ram8(rec + SHOT_ANIMATED, uint8_t(animated ? 1 + rng.below(255) : 0));
  c.ram8(rec + SHOT_SET, uint8_t(rng.below(animated ? ANIMATED_SET_COUNT : TURNED_SET_COUNT)));
  c.ram8(rec + AIMED_HEADING, rng.one_in(3) ? rng.pick(HEADINGS) : uint8_t(rng.next()));
  c.ram16(rec + AIMED_FULL_SPEED, uint16_t(rng.range(0x100, 0x1000)));
  c.ram16(rec + AIMED_SPEED, uint16_t(rng.range(0x80, 0x1800)));
  c.ram16(rec + AIMED_SPEED_STEP, uint16_t(rng.range(-0x40, 0x40)));
  c.ram16(rec + AIMED_COUNTER, uint16_t(rng.below(SCRIPT_BYTES - 1)));
  c.ram32(rec + AIMED_ORIGIN, origin(c, rng, false, rng.range(-200, 200), rng.range(-200, 200)));
  c.ram16(rec + AIMED_FLASH_X, uint16_t(rng.range(-64, 64)));
  c.ram16(rec + AIMED_FLASH_Y, uint16_t(rng.range(-64, 64)));
}

// A type-2 shot in its approach: z above the plane or about to pass it,
// the frames left (0: it arrives this frame), the zoom bytes of its depth.
inline void approach(TwinCase &c, TwinRng &rng) {
  uint32_t rec = c.a[4];
  int32_t z = rng.one_in(4) ? rng.range(0, 0x400) : rng.range(0, 0x40000);
  int32_t vz = rng.one_in(4) ? -z - rng.range(0, 0x100) : -rng.range(0, 0x2000);
  c.ram32(rec + OBJ_POS_Z, uint32_t(z));
  c.ram32(rec + OBJ_VEL_Z, uint32_t(vz));
  static constexpr uint16_t LEFT[] = {0, 1, 2, 3, 4, 5};
  c.ram16(rec + AIMED_APPROACH_LEFT, rng.one_in(2) ? rng.pick(LEFT) : uint16_t(rng.below(0x60)));
  depth_list::zoom_bytes(c, rng, depth_list::divisor(uint32_t(z)));
  depth_list::zoom_bytes(c, rng, depth_list::divisor(uint32_t(z + vz)));
}

// A type-2 shot in one of its states: lists, gate, tables, record, players.
inline void aimed(TwinCase &c, TwinRng &rng, bool approaching) {
  uint32_t camera = lists(c, rng);
  gate(c, rng);
  trig::table(c, rng);
  aimed_tables(c, rng);
  bullet_cases::Point at = shot_record(c, rng, AIMED_TYPE, camera);
  aimed_fields(c, rng);
  if (approaching) approach(c, rng);
  point_boxes(c, rng, at);
}

// The box shot's animation steps (one to six) and flash frames.
inline void box_tables(TwinCase &c, TwinRng &rng) {
  uint16_t steps = uint16_t(1 + rng.below(6));
  c.rom16(BOX_STEPS, steps);
  for (uint32_t s = 0; s < steps; s++) {
    c.rom16(BOX_STEP_TIMES + 4 * s, uint16_t(rng.below(4)));
    c.rom16(BOX_STEP_TIMES + 4 * s + 2, uint16_t(rng.below(16)));
  }
  for (uint32_t f = 0; f < FLASH_FRAMES_SHOWN; f++) c.rom16(BOX_FLASH_FRAMES + 2 * f, uint16_t(rng.next()));
}

// A box shot in its frame step: direction, the animation's step up to the
// count (a step at the count restarts), its timer about to run out or not,
// its origin and offsets.
inline void box(TwinCase &c, TwinRng &rng) {
  uint32_t camera = lists(c, rng);
  gate(c, rng);
  box_tables(c, rng);
  bullet_cases::Point at = shot_record(c, rng, BOX_TYPE, camera);
  uint32_t rec = c.a[4];
  c.ram16(rec + BOX_DIRECTION, uint16_t(rng.below(16)));
  c.ram16(rec + BOX_STEP, uint16_t(rng.below(7)));
  c.ram16(rec + BOX_TIMER, uint16_t(rng.below(3)));
  c.ram16(rec + BOX_FRAME, uint16_t(rng.below(16)));
  int32_t ox = int32_t(camera) + rng.range(-0x10000, 0x10000), oy = rng.range(-0x10000, 0x10000);
  c.ram32(rec + BOX_ORIGIN, origin(c, rng, true, ox, oy));
  c.ram32(rec + BOX_OFFSET_X, uint32_t(rng.range(-0x4000, 0x4000)));
  c.ram32(rec + BOX_OFFSET_Y, uint32_t(rng.range(-0x4000, 0x4000)));
  body_boxes(c, rng, at);
}

// A spawn of a type-3 or type-9 shot at a world position near the camera,
// its origin's longs, any parameter and heading (0xF8 and 0x07, both of
// direction 0, among them), the sound gate closed (an accepted request is
// the game's).
inline void world_spawn(TwinCase &c, TwinRng &rng, uint16_t type) {
  static constexpr uint8_t HEADINGS[] = {0xF8, 0x07, 0x08, 0xF7, 0x00, 0xFF};
  spawn(c, rng, type);
  sound::gate(c, rng, false);
  for (uint32_t d = 0; d < 16; d++) c.rom16(BOX_SPEEDS + 2 * d, uint16_t(rng.range(0x100, 0x1000)));
  int32_t x = rng.range(-0x100000, 0x100000), y = rng.range(-0x100000, 0x100000);
  c.d[0] = uint32_t(x);
  c.d[1] = uint32_t(y);
  c.d[2] = rng.next();
  c.d[4] = rng.next();
  c.d[5] = (rng.next() & 0xFFFFFF00) | (rng.one_in(3) ? rng.pick(HEADINGS) : uint8_t(rng.next()));
  c.a[0] = origin(c, rng, true, x + rng.range(-0x4000, 0x4000), y + rng.range(-0x4000, 0x4000));
}

// A muzzle flash at a world position for variant 0..2: its record
// inactive, about to end, at the alternating countdowns of the worked
// example (22 and below) or any, its glow frame at the wrap or not, either
// list full or not, someone in play or not, shots cancelled or not.
inline void muzzle(TwinCase &c, TwinRng &rng) {
  static constexpr uint8_t COUNTS[] = {0, 1, 2, 17, 18, 19, 20, 21, 22, 0x7F, 0x80, 0xFF};
  uint32_t camera = lists(c, rng);
  gate(c, rng);
  // The flash ends on any bit of the cancel word, the low byte's among them.
  static constexpr uint16_t CANCELS[] = {0x0001, 0x0080, 0x0100, 0x8000, 0xFFFF};
  c.ram16(SHOT_CANCEL, rng.one_in(5) ? rng.pick(CANCELS) : 0);
  uint32_t rec = 0x414400 + 2 * rng.below(0x100);
  c.a[3] = rec;
  c.ram8(rec + MUZZLE_LIST, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
  c.ram8(rec + MUZZLE_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.below(24)));
  c.ram16(rec + MUZZLE_FRAME, uint16_t(rng.one_in(3) ? 9 : rng.below(MUZZLE_GLOW_FRAMES)));
  c.ram8(rec + 4, uint8_t(rng.next()));  // the shooter's next byte, left alone
  for (uint32_t v = 0; v < 3; v++) c.rom32(MUZZLE_SPRITES + 4 * v, 0x0C0000 | (rng.next() & 0xFFFE));
  for (uint32_t f = 0; f < 20; f++) c.rom16(MUZZLE_FRAMES + 2 * f, uint16_t(rng.next()));
  c.d[0] = camera + emitter_cases::distance(rng);
  c.d[1] = emitter_cases::distance(rng);
  c.d[7] = rng.below(3);
}

}  // namespace enemy_shots
