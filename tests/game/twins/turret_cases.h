// Cases of the large enemies' turret, sub-parts, particles and the part
// behind the owner: sub-records inside an owner's record, the difficulty
// at its ends, the players the turret aims at, scripts in work RAM, and the
// lists their sprites go to.
#pragma once

#include "tests/game/twins/animation.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/targeting_cases.h"
#include "tests/game/twins/trig.h"
#include "tests/game/twins/turret.h"

namespace turret_cases {

constexpr uint32_t SCRIPTS = 0x41E000;  // particle scripts in work RAM

// An owner of 768 bytes, in a4, and a sub-record of it at an even offset
// past its fields, in a3.
inline uint32_t owner(TwinCase &c, TwinRng &rng, uint32_t &sub) {
  uint32_t at = HUGE_FIRST + HUGE_SIZE * rng.below(HUGE_RECORDS);
  c.a[4] = at;
  sub = at + 200 + 2 * rng.below(250);
  c.a[3] = sub;
  return at;
}

// The difficulty level: its ends, the worked 31, or anything up to 31.
inline uint16_t difficulty(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t LEVELS[] = {0, 1, 30, 31};
  uint16_t l = rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(32));
  c.ram16(TU_DIFFICULTY, l);
  return l;
}

// A turret's y word against an edge: on it, one either side, or near.
inline int16_t near(TwinRng &rng, int32_t edge) {
  static constexpr int32_t OFF[] = {0, 1, -1, 2};
  return int16_t(rng.one_in(2) ? edge + rng.pick(OFF) : edge + rng.range(-60, 60));
}

// A turret in any of its sub-states. It never fires: where the fire test
// may run (active, its timer run out, not held), its y word lies beyond the
// 160 lines of the shot (the shot is the interpreter's), now and then just
// so; elsewhere anywhere.
inline void turret(TwinCase &c, TwinRng &rng, bool waiting_only) {
  uint32_t sub;
  uint32_t at = owner(c, rng, sub);
  uint16_t l = difficulty(c, rng);
  c.ram8(at + TU_OWNER_PAUSE, uint8_t(rng.one_in(6) ? 1 + rng.below(255) : 0));
  static constexpr uint32_t STATES[] = {TU_WAITING, TU_ACTIVE, TU_RELOADING};
  uint32_t state = waiting_only ? TU_WAITING : rng.pick(STATES);
  c.ram32(sub + TU_STATE, state);
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 0xFFFF, 0x8000, 28, 56};
  uint16_t timer = rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.range(-4, 60));
  c.ram16(sub + TU_TIMER, timer);
  bool held = rng.one_in(6);
  c.ram8(sub + TU_HOLD, held ? uint8_t(1 + rng.below(255)) : 0);
  int16_t y;
  if (state == TU_WAITING)
    y = waiting_only ? int16_t(l + 129 + (rng.one_in(2) ? 0 : rng.below(0x7F00 - l))) : near(rng, l + 128);
  else
    y = int16_t(rng.one_in(2) ? near(rng, 160) : rng.range(-300, 400));
  bool may_fire = state == TU_ACTIVE && int16_t(timer) <= 0 && !held;
  if (may_fire && uint16_t(y + l) <= uint16_t(l + 160))
    y = int16_t(rng.one_in(2) ? 161 : rng.range(161, 0x7FFF - 32));
  int16_t x = int16_t(rng.range(-300, 300));
  c.ram16(sub + TU_X, uint16_t(x));
  c.ram16(sub + TU_Y, uint16_t(y));
  c.ram16(sub + TU_DISTANCE, uint16_t(rng.next()));
  c.ram16(sub + TU_BARREL, uint16_t(rng.next()));
  for (uint32_t f : {TU_ANGLE, TU_SHOWN, TU_PREVIOUS})
    c.ram8(sub + f, uint8_t(rng.one_in(2) ? rng.below(16) << 4 : rng.next()));
  targeting_cases::players_around(c, rng, x, y, false);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A particle script at `at`: a few steps, then an end (negative duration).
inline void script(TwinCase &c, TwinRng &rng, uint32_t at) {
  uint32_t steps = rng.below(4);
  static constexpr uint16_t DURATIONS[] = {0, 1, 2, 7};
  for (uint32_t i = 0; i < steps; i++) {
    c.ram16(at + 4 * i, rng.one_in(2) ? rng.pick(DURATIONS) : uint16_t(rng.below(40)));
    c.ram16(at + 4 * i + 2, uint16_t(rng.next()));
  }
  c.ram16(at + 4 * steps, uint16_t(0x8000 | rng.next()));
  c.ram16(at + 4 * steps + 2, uint16_t(rng.next()));
}

// A level byte: its ends and next to them, or any in 0..160.
inline uint8_t level(TwinRng &rng) {
  static constexpr uint8_t LEVELS[] = {0, 1, 159, 160, 128, 127};
  return rng.one_in(2) ? rng.pick(LEVELS) : uint8_t(rng.below(PT_LEVEL_MOST + 1));
}

// A particle: its script step (the duration run out, about to, or past the
// end), levels and steps that clamp at both ends, speeds and drifts of both
// signs, positions on and beside the bounds of \p a_edge and +-55295.
inline void particle(TwinCase &c, TwinRng &rng, int32_t a_edge) {
  uint32_t sub;
  uint32_t at = owner(c, rng, sub);
  uint32_t script_at = SCRIPTS + 4 * rng.below(0x100);
  script(c, rng, script_at);
  c.ram32(sub + PT_SCRIPT, script_at);
  static constexpr uint16_t DURATIONS[] = {0, 1, 2, 3, 0xFFFF, 0x8000};
  c.ram16(sub + PT_DURATION, rng.one_in(2) ? rng.pick(DURATIONS) : uint16_t(rng.range(-2, 40)));
  c.ram8(sub + PT_LEVEL_A, level(rng));
  c.ram8(sub + PT_LEVEL_B, level(rng));
  static constexpr uint8_t STEPS[] = {0, 1, 0xFF, 0x7F, 0x80, 160, 0x60};
  c.ram8(sub + PT_STEP_A, rng.one_in(2) ? rng.pick(STEPS) : uint8_t(rng.next()));
  c.ram8(sub + PT_STEP_B, rng.one_in(2) ? rng.pick(STEPS) : uint8_t(rng.next()));
  static constexpr int32_t SPEEDS[] = {0, 511, 512, -1, -0x800, 0x10000};
  c.ram32(sub + PT_SPEED, uint32_t(rng.one_in(2) ? rng.pick(SPEEDS) : rng.range(-0x1000, 0x1000)));
  c.ram32(sub + PT_DRIFT, uint32_t(rng.range(-0x1000, 0x1000)));
  c.ram32(TU_GROUND_SCROLL_DY, uint32_t(rng.range(-0x800, 0x800)));
  static constexpr int32_t OFF[] = {0, 1, -1};
  c.ram32(sub + PT_POS_A,
          uint32_t(rng.one_in(3) ? a_edge + rng.pick(OFF) : rng.range(-0x10000, a_edge + 0x1000)));
  static constexpr int32_t B_EDGES[] = {PT_REACH_B, PT_REACH_B + 1, -PT_REACH_B, -PT_REACH_B - 1};
  c.ram32(sub + PT_POS_B, uint32_t(rng.one_in(3) ? rng.pick(B_EDGES) + rng.range(-8, 8)
                                                 : rng.range(-PT_REACH_B - 0x800, PT_REACH_B + 0x800)));
  c.ram16(at + TU_OWNER_ATTR, uint16_t(rng.next()));
  c.ram16(at + TU_OWNER_KIND, uint16_t(rng.one_in(2) ? 3 : rng.next()));
  c.ram32(CAMERA_X, uint32_t(rng.range(-0x10000, 0x10000)));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace turret_cases
