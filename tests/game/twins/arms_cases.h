// Cases of the boss's arms: the arm drawn where its lock point meets the
// served player's sight or misses it, at depths whose zoom row gives the
// lock box its width; lasers striking it or not, harmless or not, with hit
// points that the strikes take to 0 but not below (the loss is carried by
// the left arm's fall alone, where any hit points go); flashes at each
// value, timers at the frames where they run out, velocities of both signs
// and the enemy records its explosion goes to.
#pragma once

#include "tests/game/twins/arms.h"
#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/pools.h"

namespace arms_cases {

// The value a case has written at addr, bytes not written read as 0.
inline uint32_t written(const TwinCase &c, uint32_t addr, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; i++) {
    uint8_t b = 0;
    for (auto [at, byte] : c.ram)
      if (at == addr + uint32_t(i)) b = byte;
    v = v << 8 | b;
  }
  return v;
}

inline int16_t written16(const TwinCase &c, uint32_t addr) { return int16_t(written(c, addr, 2)); }

// A flash word: idle, running out, running, or the odd ones.
inline uint16_t flash(TwinRng &rng) {
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 2, 0x8000, 0x7FFF};
  return rng.pick(FLASHES);
}

// A timer about its last frames.
inline uint16_t timer(TwinRng &rng) {
  static constexpr uint16_t TIMERS[] = {0, 0, 1, 2, 3, 4, 47, 48, 0xFFFF, 0x8000, 0x7FFF};
  return rng.one_in(4) ? uint16_t(rng.below(60)) : rng.pick(TIMERS);
}

// A velocity component: still, just below and at a sixteenth's step, both
// signs, or any small one.
inline uint32_t velocity(TwinRng &rng) {
  static constexpr int32_t FIGURES[] = {0, 0, 15, 16, 17, -1, -15, -16, -17, 384, -384, 0x7FFF};
  return uint32_t(rng.one_in(2) ? rng.pick(FIGURES) : rng.range(-0x1000, 0x1000));
}

// The strikes' damage on the lock area at `area`: 16 for each striking
// laser locked through it, none while no player is targetable.
inline uint16_t damage(const TwinCase &c, uint32_t area) {
  if (written(c, PLAYERS_TARGETABLE, 1) == 0) return 0;
  uint16_t d = 0;
  for (int p = 0; p < 2; p++) {
    uint32_t mask = written(c, area + LOCK_MASK_2 * uint32_t(p), 1);
    for (int k = 0; k < LASER_COUNT; k++)
      if ((mask >> k & 1) && written(c, lasers_cases::laser(p, k) + LASER_STRIKE, 2) != 0) d += DAMAGE_STEP;
  }
  return d;
}

// Hit points that the frame's strikes leave at 0 or more (`lossless`),
// else any: the figures of the loss and its edges.
inline uint16_t hit_points(const TwinCase &c, TwinRng &rng, uint32_t slot, bool lossless) {
  static constexpr uint16_t ANY[] = {ARM_HIT_POINTS, 0, 1, 15, 16, 0xFFFF, 0xFFF0, 0x8000, 0x7FFF};
  uint16_t d = damage(c, c.a[4] + slot + ARM_LOCKS);
  bool harmless = written(c, c.a[4] + BOSS_HARMLESS, 1) != 0;
  uint16_t hp = rng.one_in(2) ? rng.pick(ANY) : uint16_t(rng.below(rng.one_in(4) ? 0x10000 : 0x8000));
  if (!lossless || harmless || d == 0) return hp;
  static constexpr uint16_t LEFT[] = {0, 0, 1, 2, 15, 16};
  uint32_t kept = rng.one_in(2) ? rng.pick(LEFT) : rng.below(0x7FFF - d);
  return uint16_t(d + kept);
}

// The boss in a4 with the fields the arms read: its position, velocity,
// colour, lasers harmless now and then.
inline uint32_t boss(TwinCase &c, TwinRng &rng) {
  uint32_t rec = boss_cases::record(c, rng);
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y, OBJ_POS_Z}) c.ram32(rec + off, rng.next());
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y, OBJ_VEL_Z}) c.ram32(rec + off, velocity(rng));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram8(rec + BOSS_HARMLESS, rng.one_in(3) ? uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)) : 0);
  return rec;
}

// Where the arm sprite lands: its world position for a lock point about
// the served player's sight (or anywhere now and then), at a depth whose
// divisor has its zoom byte, whose row holds the lock box's sizes. `dir`
// -1 left, 1 right: the lock point lies the box's width outward. `area`
// the arm's lock area.
struct Aim {
  uint32_t x, y, z;
};

inline Aim aim(TwinCase &c, TwinRng &rng, int dir, uint32_t camera, uint32_t area) {
  static constexpr int32_t DIVISORS[] = {256, 257, 1, 2, 24, 25, 0x8FF, 0x100 + 0x80};
  int32_t d = rng.one_in(3) ? rng.pick(DIVISORS) : rng.range(1, DEPTH_ZOOM_BYTES - 1);
  if (rng.one_in(16)) d = rng.range(-0x100, 0x7FFF);  // refused now and then
  Aim a;
  a.z = uint32_t((d - 256) * 256 + int32_t(rng.below(256)));
  uint8_t zoom = uint8_t(rng.next());
  if (d > 0 && d < DEPTH_ZOOM_BYTES) c.rom8(DEPTH_ZOOM_TABLE + uint32_t(d), zoom);
  std::array<uint16_t, 32> sizes = locks_cases::zoom_row(c, rng, zoom);
  int p = written16(c, FRAME_PARITY) != 0;
  uint32_t record = locks_cases::player(p);
  int32_t left = written16(c, record + SIGHT_LEFT), right = written16(c, record + SIGHT_RIGHT);
  int32_t top = written16(c, record + SIGHT_TOP), bottom = written16(c, record + SIGHT_BOTTOM);
  // The served player's delay out mostly, so that the box decides.
  if (!rng.one_in(4)) c.ram8(area + LOCK_MASK_2 * uint32_t(p) + 1, 0);
  // The lock box touching the sight's edges, one past them, inside, or any.
  int32_t lx = int16_t(locks_cases::against(rng, int16_t(left), int16_t(right), uint16_t(sizes[ARM_LOCK_WIDTH] / 2)));
  int32_t ly = int16_t(locks_cases::against(rng, int16_t(top), int16_t(bottom), uint16_t(sizes[ARM_LOCK_HEIGHT] / 2)));
  if (rng.one_in(4)) lx = rng.range(-400, 400), ly = rng.range(-400, 400);
  int32_t sx = lx - dir * int32_t(sizes[5]);
  int32_t unit = d > 0 ? d : 1;
  a.x = camera + uint32_t(sx * unit + (sx < 0 ? -1 : 1) * int32_t(rng.below(uint32_t(unit))));
  a.y = uint32_t(ly * unit + (ly < 0 ? -1 : 1) * int32_t(rng.below(uint32_t(unit))));
  if (rng.one_in(10)) a.x = rng.next(), a.y = rng.next();
  return a;
}

// An arm's frame: the boss, the arm's slot at `slot` (`dir` its side)
// with the arm drawn about the sight, the lock test's frame, the lasers,
// the depth list, the explosion's records and the lost arm's award.
// `placed`: the arm follows the body (its position from the body's), else
// it moves by its velocity from where the case puts it. `lossless`: the
// strikes leave the hit points at 0 or more.
inline uint32_t arm(TwinCase &c, TwinRng &rng, uint32_t slot, int dir, bool placed, bool lossless) {
  uint32_t rec = boss(c, rng);
  uint32_t at = rec + slot;
  awards_cases::scores(c, rng);  // before the lock sound's gate
  uint32_t camera = depth_list::emitter(c, rng);
  locks_cases::test(c, rng, at + ARM_LOCKS, false);
  lasers_cases::strikes(c, rng);
  Aim a = aim(c, rng, dir, camera, at + ARM_LOCKS);
  for (uint32_t i = 0; i < 3; i++) c.ram32(at + ARM_VEL + 4 * i, velocity(rng));
  uint32_t arm_x = a.x + uint32_t(dir * ARM_REACH);
  if (placed) {
    c.ram32(rec + OBJ_POS_X, a.x);
    c.ram32(rec + OBJ_POS_Y, a.y);
    c.ram32(rec + OBJ_POS_Z, a.z - ARM_DEPTH);
  }
  // Where a moving arm starts (a placed one let go moves from there too).
  c.ram32(at + ARM_POS, arm_x - written(c, at + ARM_VEL, 4));
  c.ram32(at + ARM_POS + 4, a.y - written(c, at + ARM_VEL + 4, 4));
  c.ram32(at + ARM_POS + 8, a.z - written(c, at + ARM_VEL + 8, 4));
  c.ram16(at + PART_STATUS, rng.one_in(4) ? uint16_t(rng.next()) : ARM_PRESENT);
  c.ram32(at + PART_ROUTINE, rng.next());
  c.ram16(at + PART_FLASH, flash(rng));
  c.ram8(at + ARM_BYTE, uint8_t(rng.next()));
  c.ram8(at + ARM_ZOOM, uint8_t(rng.next()));
  c.ram32(at + ARM_SCREEN, rng.next());
  c.ram16(at + ARM_TIMER, timer(rng));
  c.ram8(at + ARM_RELEASED, 0);
  c.ram16(at + PART_HP, hit_points(c, rng, slot, lossless));
  // The explosion and what the left arm's loss reaches.
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, EXPLOSION_TYPE);
  c.ram8(LIMB_RANDOM, uint8_t(rng.next()));
  c.ram16(LIMB_TALLY, uint16_t(rng.next()));
  static constexpr uint16_t OTHERS[] = {0, 1, 0xFFFF, 0x8000, 0x7FFF, 629};
  c.ram16(rec + GUN_LEFT_HP, rng.pick(OTHERS));
  c.ram32(rec + GUN_LEFT_ROUTINE, rng.next());
  c.ram16(rec + SHOULDER_LEFT_HP, rng.pick(OTHERS));
  c.ram32(rec + SHOULDER_LEFT_ROUTINE, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
  return at;
}

// A set-up: the boss record and the slot as anything.
inline void setup(TwinCase &c, TwinRng &rng, uint32_t slot) {
  uint32_t rec = boss_cases::record(c, rng);
  for (uint32_t i = 0; i < 48; i += 4) c.ram32(rec + slot + i, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A routine setter: hit points on both sides of 0 and a routine in a0.
inline void setter(TwinCase &c, TwinRng &rng, uint32_t slot) {
  static constexpr uint16_t HPS[] = {0, 1, 0xFFFF, 0x8000, 0x7FFF, ARM_HIT_POINTS};
  uint32_t rec = boss_cases::record(c, rng);
  c.ram16(rec + slot + PART_HP, rng.one_in(2) ? rng.pick(HPS) : uint16_t(rng.next()));
  c.ram32(rec + slot + PART_ROUTINE, rng.next());
  c.a[0] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace arms_cases
