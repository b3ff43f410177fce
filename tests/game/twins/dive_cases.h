// Cases of the diving enemy: its record in the enemy pool in the world its
// body meets (shots and lasers that leave it alive, the lists, layer 0 for
// the frame sprites, the players' locks), its flight fields, the trail it
// may feed and the animated part's record. ROM tables the body reads
// (draw routines by mode, the part table, draw mode 3's frame words) are
// the case's.
#pragma once

#include <algorithm>

#include "tests/game/twins/animation.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/dive.h"
#include "tests/game/twins/gunflyer_cases.h"
#include "tests/game/twins/pools.h"

namespace dive_cases {

constexpr uint32_t PART_FRAMES = 0x41E000;  // the part's frame words, work RAM
constexpr uint32_t DRAWS[] = {0x05BCB4, 0x05BCFA, 0x05BD78, 0x05BDD4};
// The part table's entries that lie clear of the next routine's code.
constexpr uint32_t PART_ENTRIES = 9;

// A depth: the edges the states and the visibility step test, or any from
// \p lo to \p hi.
inline uint32_t depth(TwinRng &rng, int32_t lo, int32_t hi) {
  static constexpr int32_t EDGES[] = {0, 0x3FFF, 0x4000, 0xA000, 0xA001, 0x14000, 0x14001, 0x10000};
  int32_t z = rng.one_in(3) ? rng.pick(EDGES) + rng.range(-0x200, 0x200) : rng.range(lo, hi);
  return uint32_t(std::clamp(z, lo, hi));
}

// A body angle whose frame has a part entry clear of code.
inline uint16_t body_angle(TwinRng &rng) { return uint16_t(rng.range(-0x800, 0x87FF)); }

// Layer 0 under the enemy at depth \p z: its depth, list and scale, the
// tiles under the point the frame sprite lands on.
inline void layer0(TwinCase &c, TwinRng &rng, const gunflyer_cases::Place &at, uint32_t z) {
  using namespace ground;
  c.ram32(layer(0) + LAYER_Z, uint32_t(int32_t(z) - window_offset(rng)));
  c.ram8(layer(0) + LAYER_ACTIVE, rng.one_in(10) ? 0 : uint8_t(rng.range(1, 255)));
  list_fill(c, rng, 0);
  int16_t s = divisor(rng, false);  // the layer-0 draw divides by it
  c.ram16(layer(0) + LAYER_SCALE, uint16_t(s));
  zoom_byte(c, rng, s);
  Probe probe = probe_settings(c, rng, 0);
  Point p = project(int32_t(at.x) - at.camera, int32_t(at.y), s);
  tiles(c, rng, 0, probe, p.x, p.y, rng.one_in(2));
}

struct Dive {
  uint32_t at;
  uint32_t z;
};

// The enemy at depth \p z in draw mode \p mode, variant \p variant, alive
// through the frame's damage (or taking none). Speeds, angles and
// velocities of its flight; a trail now and then, its puffs free or taken.
inline Dive enemy(TwinCase &c, TwinRng &rng, uint32_t z, uint16_t mode, uint8_t variant) {
  gunflyer_cases::Place place = gunflyer_cases::scene(c, rng, z, int32_t(z));
  gunflyer_cases::at_depth(c, rng, place, z, false, true);
  // Now and then a depth list near full or full: a refused sprite leaves
  // the screen position off the screen.
  if (rng.one_in(8)) depth_list::list(c, rng);
  uint32_t at = c.a[4];
  layer0(c, rng, place, z);
  c.ram8(at + DV_VARIANT, variant);
  c.ram8(at + DV_COURSE, uint8_t(rng.next()));
  c.ram16(at + DV_DRAW_MODE, mode);
  c.ram8(at + DV_NO_DAMAGE, rng.one_in(4) ? uint8_t(rng.range(1, 255)) : 0);
  c.ram16(at + DV_BODY, body_angle(rng));
  c.ram16(at + DV_PITCH, uint16_t(rng.one_in(4) ? rng.next() : rng.range(0, 0x7200)));
  c.ram16(at + DV_YAW, uint16_t(rng.next()));
  c.ram16(at + DV_YAW_RATE, uint16_t(rng.below(385)));
  c.ram16(at + DV_FRAME_BANK, uint16_t(rng.below(2) << 8 | rng.below(16)));
  static constexpr uint16_t SPEEDS[] = {768, 1024, 1280, 1664, 0, 767, 1023};
  c.ram16(at + DV_SPEED, rng.one_in(2) ? rng.pick(SPEEDS) : uint16_t(rng.range(0, 2000)));
  for (uint32_t off : {24u, 28u, 32u}) c.ram32(at + off, uint32_t(rng.range(-2000, 2000)));
  c.ram16(at + DV_TIMER, uint16_t(rng.range(0, 70)));
  c.ram16(at + DV_COUNTDOWN, uint16_t(rng.range(-1, 32)));
  // The trail: none, or one in the pool's tail with its puffs.
  if (rng.one_in(3)) {
    c.ram32(at + DV_TRAIL, 0);
  } else {
    uint32_t trail = ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS);
    if (trail == at) trail = trail == ENEMY_TAIL_FIRST ? trail + ENEMY_SIZE : trail - ENEMY_SIZE;
    c.ram32(at + DV_TRAIL, trail);
    uint32_t kind = rng.below(4);
    uint32_t first_free = rng.below(TRAIL_PUFF_COUNT);
    for (uint32_t k = 0; k < TRAIL_PUFF_COUNT; k++) {
      bool live = kind == 0 || (kind == 1 && k < first_free) || (kind == 2 && rng.one_in(2));
      c.ram8(trail + TRAIL_PUFFS + 8 * k, live ? uint8_t(rng.range(1, 255)) : 0);
    }
  }
  c.ram16(at + DV_PUFF_TIMER, uint16_t(rng.range(-1, 2)));
  // The animated part: a record of the depth emitter with room.
  animation::record(c, rng, at + DV_ANIM, PART_FRAMES);
  c.ram32(at + DV_ANIM + ANIM_EMITTER, 0x02A04E);
  for (uint32_t k = 0; k < PART_ENTRIES; k++) {
    c.rom16(DV_PART_TABLE + 6 * k, uint16_t(rng.below(16)));
    c.rom32(DV_PART_TABLE + 6 * k + 2, uint32_t(rng.range(-0x2000, 0x2000)));
  }
  for (uint32_t k = 0; k < 16; k++) c.rom16(DV_FRAME_WORDS + 2 * k, uint16_t(rng.below(24)));
  for (uint32_t k = 0; k < 4; k++) c.rom32(DV_DRAW_TABLE + 4 * k, DRAWS[k]);
  return {at, z};
}

}  // namespace dive_cases
