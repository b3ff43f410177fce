// Cases of the pitching flyer: its record in the enemy pool with the world
// its body meets (lasers locked on it, the shadow's layer 3 and its tiles,
// the depth list, the lock test's players), its motion fields, the
// companion's animation record and radii, and the visibility box, inside
// mostly, on its edge or past it now and then. The laser damage never
// takes the hit points below 0 (destruction is the game's own code).
#pragma once

#include <cstdlib>

#include "tests/game/twins/animation.h"
#include "tests/game/twins/gunflyer_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/pitch_flyer.h"
#include "tests/game/twins/trig.h"

namespace pitch_flyer_cases {

constexpr uint32_t COMPANION_FRAMES = 0x41E000;  // the companion's frames, work RAM
constexpr uint32_t SCRIPT = 0x033000;       // the companion's script, free ROM
constexpr int32_t ARRIVAL = 14081;          // the closing-in arrives below it

inline int16_t divisor(uint32_t z) { return int16_t(uint16_t((int32_t(z) >> 8) + 256)); }

// Strikes of the lasers locked through the flyer's masks worth at most
// \p budget hit points (16 each), or none; masks of any kind.
inline void strikes(TwinCase &c, TwinRng &rng, uint32_t at, int32_t budget) {
  for (int p = 0; p < 2; p++) c.ram8(at + 60 + 2 * uint32_t(p), lasers_cases::mask(rng));
  static constexpr uint16_t STRIKES[] = {0x4000, 0x8000, 0xC000, 0x0001};
  bool any = !rng.one_in(3);
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++) {
      bool strike = any && budget >= 16 && rng.one_in(2);
      if (strike) budget -= 16;
      c.ram16(lasers_cases::laser(p, k) + LASER_STRIKE, strike ? rng.pick(STRIKES) : 0);
    }
}

// The flyer at depth \p z (24.8), its hit points able to take \p budget
// of laser damage or exactly that much. Returns the record.
inline uint32_t flyer(TwinCase &c, TwinRng &rng, uint32_t z, int32_t hit_points) {
  gunflyer_cases::Place place = gunflyer_cases::scene(c, rng, z, int32_t(z));
  uint32_t at = c.a[4];
  (void)place;
  c.ram16(at + 54, uint16_t(hit_points));
  strikes(c, rng, at, hit_points);

  // Motion: pitch and course anywhere, speeds and velocities of a few
  // pixels a frame at most, the ground's scroll.
  c.ram16(at + PF_PITCH, uint16_t(rng.next()));
  c.ram16(at + PF_COURSE, uint16_t(rng.next()));
  c.ram32(at + PF_SPEED, uint32_t(rng.range(-1024, 1024)));
  for (uint32_t off : {24u, 28u, 32u}) c.ram32(at + off, uint32_t(rng.range(-1024, 1024)));
  c.ram32(GROUND_SCROLL_DY, uint32_t(rng.one_in(3) ? 0 : rng.range(-512, 512)));
  c.ram8(at + PF_SPAWN_COURSE, uint8_t(rng.next()));
  c.ram8(at + PF_SPAWN_GLIDE, uint8_t(rng.next()));
  c.ram8(at + PF_GLIDE, uint8_t(rng.next()));
  c.ram16(at + PF_LOCKED, uint16_t(rng.below(2)));
  c.ram16(at + PF_SWING_STEP, uint16_t(rng.next()));
  c.ram8(at + PF_SWING_LOW, uint8_t(rng.next()));
  c.ram8(at + PF_SWING_HIGH, uint8_t(rng.next()));
  c.ram16(at + 68, uint16_t(rng.next()));

  // The visibility box around the start's position: inside by a margin, on
  // its edge (where the frame's motion takes it either way) or outside.
  for (uint32_t axis = 0; axis < 2; axis++) {
    int32_t extent = rng.range(0x1000, 0x60000);
    int32_t margin = rng.one_in(4) ? rng.range(-0x800, 0x800) : rng.one_in(8) ? -rng.range(0x1000, 0x8000) : rng.range(0x1000, extent);
    int32_t pos = std::max(0, extent - margin);
    c.ram32(at + PF_EXTENT_X + 4 * axis, uint32_t(extent));
    c.ram32(at + 8 + 4 * axis, uint32_t(rng.one_in(2) ? -pos : pos));
  }

  // The sprites at depth: room for both in the depth list, one zoom row for
  // every divisor the frame's motion can reach, its lock-box sizes.
  int16_t count = int16_t(rng.range(-1, DEPTH_LAST - 2));
  c.ram16(DEPTH_COUNT, uint16_t(count));
  c.ram32(DEPTH_KEY_PTR, 0x405800u + 4u * uint32_t(count + 1));
  c.ram32(DEPTH_REQUEST_PTR, 0x406000u + REQUEST_BYTES * uint32_t(count + 1));
  uint8_t row = uint8_t(rng.next());
  int16_t d = divisor(z);
  for (int32_t k = d - 10; k <= d + 10; k++)
    if (k > 0 && k < DEPTH_ZOOM_BYTES) c.rom8(DEPTH_ZOOM_TABLE + uint32_t(k), row);
  locks_cases::zoom_row(c, rng, row);

  // Layer 3's tiles everywhere: the probe meets set words wherever the
  // flyer lands, all drawn (it hides) or with holes.
  bool covered = rng.one_in(2);
  for (uint32_t cell = 0; cell < 0x2000; cell += 4) {
    c.ram16(PLAYFIELDS + 3 * PLAYFIELD_SIZE + cell, uint16_t(rng.next()));
    c.ram16(PLAYFIELDS + 3 * PLAYFIELD_SIZE + cell + 2, covered || !rng.one_in(4) ? uint16_t(rng.range(1, 0xFFFF)) : 0);
  }

  // The companion: its record, radii by pitch row, the script the glide's
  // end sets it up from.
  animation::record(c, rng, at + PF_ANIM, COMPANION_FRAMES);
  for (uint32_t r = 0; r < 16; r++) c.rom16(PF_RADII + 2 * r, uint16_t(rng.one_in(8) ? 0 : rng.range(1, 0x800)));
  c.rom32(ANIM_DRAW_ROUTINES + 4 * 6, DEPTH_EMITTER);
  c.rom32(ANIM_SCRIPTS + 4 * 5, SCRIPT);
  c.rom32(SCRIPT, 0x000C0000u + 2 * rng.below(0x8000));
  c.rom16(SCRIPT + 4, uint16_t(rng.below(5)));
  uint32_t frames = 1 + rng.below(6);
  for (uint32_t i = 0; i < frames; i++) c.rom16(SCRIPT + 6 + 2 * i, uint16_t(rng.below(12)));
  c.rom16(SCRIPT + 6 + 2 * frames, 0xFFFF);
  return at;
}

// A depth: around the sprite colour's and the probe's edge 0x10000 now and
// then, else from \p lo to a few planes deep.
inline uint32_t depth(TwinRng &rng, int32_t lo) {
  static constexpr int32_t EDGES[] = {0x10000, 0x10001, 0xFFFF, 0x10100, 0xFF00};
  int32_t z = rng.one_in(4) ? rng.pick(EDGES) + rng.range(-0x300, 0x300) : rng.range(lo, 0x60000);
  return uint32_t(std::max(z, lo));
}

}  // namespace pitch_flyer_cases
