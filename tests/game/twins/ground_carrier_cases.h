// Cases of the ground carrier: its place about the screen window's edges
// and the opening height, seen or not, its speed about the brake's and the
// climb's limits, the timer and the releases at the frames where they run
// out (the last release with its item), the enemy pool's tail from empty to
// full, the camera on both sides of the release's middle band, the lasers'
// damage up to the hit points left (never past them: the interpreter's),
// the hit flash at each value, and the lock test once on screen.
#pragma once

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/ground_carrier.h"
#include "tests/game/twins/item_frames_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/pools.h"

namespace ground_carrier_cases {

constexpr uint32_t CARRIER = ENEMY_FIRST;  // before the tail it releases into

using item_frames_cases::written32;

// The lasers' damage that the body will take: 16 for each striking laser
// locked on the carrier, none while no player is targetable.
inline uint16_t damage(const TwinCase &c) {
  if ((written32(c, PLAYERS_TARGETABLE) >> 24) == 0) return 0;
  uint16_t d = 0;
  for (int p = 0; p < 2; p++) {
    uint8_t mask = uint8_t(written32(c, CARRIER + GC_LOCK_AREA + LOCK_MASK_2 * uint32_t(p)) >> 24);
    for (int k = 0; k < LASER_COUNT; k++)
      if ((mask >> k & 1) && (written32(c, lasers_cases::laser(p, k) + LASER_STRIKE) >> 16) != 0) d += DAMAGE_STEP;
  }
  return d;
}

// A screen coordinate about the window's edge `edge` (either sign).
inline int32_t screen(TwinRng &rng, int32_t edge) {
  const int32_t edges[] = {-edge - 1, -edge, edge, edge + 1, 0};
  return rng.one_in(2) ? rng.pick(edges) : rng.range(-edge - 40, edge + 40);
}

// The carrier at a4, `vy` its speed, before its state moves it by vy:
// where it will be drawn about the window (or anywhere now and then), its
// fields, the lasers and the lock test's frame, the lists and tables its
// body reads, and hit points that the damage never passes.
inline void carrier(TwinCase &c, TwinRng &rng, int32_t vy) {
  c.a[4] = CARRIER;
  c.ram16(CARRIER + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  const uint32_t camera_x = depth_list::emitter(c, rng);
  const uint32_t z = rng.one_in(2) ? GC_DEPTH : depth_list::depth(rng);
  const int16_t d = depth_list::divisor(z);
  depth_list::zoom_bytes(c, rng, d);
  const int32_t unit = d > 0 && d < 0x2000 ? d : 1;
  int32_t x = screen(rng, 240) * unit + rng.range(0, unit - 1), y = screen(rng, 960) * unit + rng.range(0, unit - 1);
  if (rng.one_in(8)) x = int32_t(depth_list::dividend(rng, d)), y = int32_t(depth_list::dividend(rng, d));
  c.ram32(CARRIER + OBJ_POS_X, camera_x + uint32_t(x));
  c.ram32(CARRIER + OBJ_POS_Y, uint32_t(y - vy));
  c.ram32(CARRIER + OBJ_POS_Z, z);
  c.ram32(CARRIER + OBJ_VEL_Y, uint32_t(vy));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 2, 0x8000};
  c.ram16(CARRIER + OBJ_HIT_FLASH, rng.pick(FLASHES));
  c.ram16(CARRIER + OBJ_SPRITE_ATTR, rng.one_in(2) ? GC_COLOUR : uint16_t(rng.next()));
  c.ram8(CARRIER + GC_HATCH, rng.one_in(2) ? 0 : uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)));
  c.ram8(CARRIER + GC_OTHER_SETS, rng.one_in(3) ? uint8_t(1 + rng.below(255)) : 0);
  c.ram8(CARRIER + GC_SEEN, rng.one_in(2) ? 0 : uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)));
  c.ram8(CARRIER + GC_ITEM, uint8_t(rng.next()));
  c.ram16(CARRIER + GC_RANDOM, uint16_t(rng.below(8)));
  // The lock test's frame with the carrier's zoom row 0, then the lasers.
  locks_cases::test(c, rng, CARRIER + GC_LOCK_AREA, true);
  locks_cases::zoom_row(c, rng, 0);
  lasers_cases::strikes(c, rng);
  static constexpr uint16_t LEFT[] = {0, 0, 1, 2, 16, GC_START_HIT_POINTS};
  c.ram16(CARRIER + GC_HIT_POINTS, uint16_t(damage(c) + (rng.one_in(2) ? rng.pick(LEFT) : rng.below(0x7000))));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A speed of a carrier on its way: the start's, about the brake's 64 and
// the climb's 512, or any downward one.
inline int32_t speed(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {GC_START_VY, 64, 65, 80, 81, 511, 512, 504, 505, 0};
  return rng.one_in(2) ? rng.pick(EDGES) : rng.range(0, 0x300);
}

// The start: the carrier drawn where the start puts it (far above the
// screen) over a spawn place anywhere, the difficulty and random word.
inline void start(TwinCase &c, TwinRng &rng) {
  carrier(c, rng, GC_START_VY);
  static constexpr uint16_t LEVELS[] = {0, 3, 4, 8};
  c.ram16(DIFFICULTY, rng.one_in(4) ? rng.pick(LEVELS) : uint16_t(rng.below(32)));
  c.ram16(RNG_WORD_F8, uint16_t(rng.next()));
}

// The release: the timer and the releases about their last frames, the
// pool's tail, the release tables, and the camera about the middle band.
inline void release(TwinCase &c, TwinRng &rng) {
  carrier(c, rng, speed(rng));
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 24, 0xFFFF, 0x8000};
  c.ram16(CARRIER + GC_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.below(50)));
  static constexpr uint16_t RELEASES[] = {0, 1, 2, 5, 7, 0xFFFF};
  c.ram16(CARRIER + GC_RELEASES, rng.pick(RELEASES));
  c.ram16(CARRIER + GC_RELEASED, uint16_t(rng.one_in(2) ? rng.below(9) : rng.next()));
  pools::allocation(c, rng, pools::ENEMY_TAIL, GC_ENEMY_TYPE);
  for (uint32_t i = 0; i < 8; i++) {
    c.rom16(GC_RELEASE_VX + 2 * i, uint16_t(rng.range(-0x200, 0x200)));
    c.rom16(GC_RELEASE_VY + 2 * i, uint16_t(rng.range(-0x200, 0x200)));
  }
  static constexpr int32_t BANDS[] = {0, -1, 1, 0x3FFF, 0x4000, -0x4000, -0x3FFF, -0x4001};
  if (rng.one_in(2)) c.ram32(CAMERA_X, written32(c, CARRIER + OBJ_POS_X) - uint32_t(rng.pick(BANDS)));
}

// The descent: the carrier about the opening height.
inline void descent(TwinCase &c, TwinRng &rng) {
  release(c, rng);
  static constexpr int32_t HEIGHTS[] = {GC_OPEN_Y, GC_OPEN_Y - 1, GC_OPEN_Y + 1, GC_START_Y};
  if (rng.one_in(2)) c.ram32(CARRIER + OBJ_POS_Y, uint32_t(rng.pick(HEIGHTS)));
}

// A wreck piece: its life about its end, drifting either way, with the
// carrier's sprites.
inline void wreck(TwinCase &c, TwinRng &rng) {
  carrier(c, rng, rng.range(-0x300, 0x300));
  static constexpr uint16_t LIVES[] = {0, 1, 2, 3, 0xFFFF, 0x8000};
  c.ram16(CARRIER + GC_WRECK_LIFE, rng.one_in(2) ? rng.pick(LIVES) : uint16_t(rng.below(100)));
  c.ram8(CARRIER + GC_WRECK_SIDE, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
}

}  // namespace ground_carrier_cases
