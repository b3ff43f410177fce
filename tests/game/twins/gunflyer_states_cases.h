// Cases of the gun flyer's states: the fields each state tests, at and
// beside its limits, on a world in which the steps it ends in run natively
// (no kill, no strike, no shot fired, no effect sprite the native steps do
// not draw).
#pragma once

#include "tests/game/twins/gunflyer_cases.h"
#include "tests/game/twins/gunflyer_states.h"

namespace gunflyer_states {

// A value at or beside one of the edges, or anywhere in lo..hi.
template <size_t N>
inline int32_t near(TwinRng &rng, const int32_t (&edges)[N], int32_t lo, int32_t hi) {
  if (rng.one_in(2)) return rng.range(lo, hi);
  return rng.pick(edges) + (rng.one_in(2) ? 0 : rng.range(-1, 1));
}

// A speed as the states set it: a positive word mostly, now and then the
// word's top or any long.
inline uint32_t speed(TwinRng &rng) {
  if (rng.one_in(8)) return rng.next();
  if (rng.one_in(8)) return 0x7FFF - rng.below(4);
  return rng.below(0x1000);
}

// A velocity in depth: a multiple of 64 as the states leave it, mostly
// near the band's 0..512, or any long.
inline uint32_t depth_velocity(TwinRng &rng) {
  if (rng.one_in(6)) return rng.next();
  return uint32_t(64 * rng.range(-2, 10));
}

// The eight words of a ground variant table in ROM and the variant's two
// index words, which wrap modulo 8; returns the low byte of the word they
// choose.
inline uint8_t variant(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t table) {
  uint16_t words[8];
  for (uint32_t i = 0; i < 8; i++) c.rom16(table + 2 * i, words[i] = uint16_t(rng.next()));
  uint16_t v = uint16_t(rng.one_in(2) ? rng.below(8) : rng.next());
  uint16_t offset = uint16_t(rng.one_in(2) ? rng.below(8) : rng.next());
  c.ram16(at + GF_VARIANT, v);
  c.ram16(at + GF_VARIANT_OFFSET, offset);
  return uint8_t(words[(v + offset) & 7]);
}

// The flyer at `at` running `state`, as the object loop finds it: its type
// any word but 0.
inline void running(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t state) {
  c.ram16(at + GF_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  c.ram32(at + GF_STATE, state);
}

// Velocities of a flyer in flight, which move it by a few pixels a frame.
inline void slow(TwinCase &c, TwinRng &rng) {
  for (uint32_t v : {GF_VEL_X, GF_VEL_Y}) c.ram32(c.a[4] + v, uint32_t(rng.range(-0x800, 0x800)));
}

// A flyer over the player plane as the common update meets it, aiming at
// its target: returns its record.
inline uint32_t over_plane(TwinCase &c, TwinRng &rng) {
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, 0, 0);
  gunflyer_cases::shot(c, rng, at);
  gunflyer_cases::aim(c, rng);
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
  slow(c, rng);
  return c.a[4];
}

// A flyer below the player plane as a draw step in the air meets it, the
// effect sprite off: hidden under tiles and freed outside its box only for
// a step that handles both (`probed`); returns its record.
inline uint32_t in_air(TwinCase &c, TwinRng &rng, bool probed) {
  uint32_t z = gunflyer_cases::below_plane(rng);
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, z, int32_t(z));
  gunflyer_cases::at_depth(c, rng, at, z, probed, probed);
  if (!probed) c.ram8(c.a[4] + GF_FREE_OUTSIDE, 0);
  c.ram8(c.a[4] + GF_EFFECT_ON, 0);
  slow(c, rng);
  return c.a[4];
}

// The same, placed so that after moving by dy it lands inside the lock
// tail's box (x -160..160, y -176..176), at a depth the list takes.
inline uint32_t in_air_in_box(TwinCase &c, TwinRng &rng, int32_t dy) {
  uint32_t z = uint32_t(rng.range(0, 0x30000));
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, z, int32_t(z));
  gunflyer_cases::at_depth(c, rng, at, z, false, false);
  int32_t d = depth_list::divisor(z);
  c.ram32(c.a[4] + GF_POS_X, uint32_t(at.camera + rng.range(-160, 160) * d + rng.range(0, d - 1)));
  c.ram32(c.a[4] + GF_POS_Y, uint32_t(rng.range(-176, 176) * d + rng.range(0, d - 1) - dy));
  c.ram8(c.a[4] + GF_UNDER_TILES, 0);
  c.ram8(c.a[4] + GF_EFFECT_ON, 0);
  return c.a[4];
}

// A flyer below the player plane as the draw step near the ground meets
// it, hidden or not, its effect sprite on or off; returns its record.
inline uint32_t near_ground(TwinCase &c, TwinRng &rng) {
  uint32_t z = gunflyer_cases::below_plane(rng);
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, z, int32_t(z));
  gunflyer_cases::at_depth(c, rng, at, z, true, true);
  c.ram8(c.a[4] + GF_EFFECT_ON, rng.one_in(2) ? 0xFF : 0);
  slow(c, rng);
  return c.a[4];
}

}  // namespace gunflyer_states
