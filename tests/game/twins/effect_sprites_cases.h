// Cases of the effect sprites: the animation's frame tables (no frames, one,
// many, durations of 0 and more) with the frame and timer anywhere in them,
// the depth list, the camera's scroll; the still sprites' look and frame
// from the random bits, the ground layer's list and the screen y at which
// they leave (-184 stays, -185 goes).
#pragma once

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/effect_sprites.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/sound.h"

namespace effect_sprites_cases {

// An effect record in a4.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  uint32_t rec = EFFECT_FIRST + EFFECT_SIZE * rng.below(EFFECT_RECORDS);
  c.a[4] = rec;
  return rec;
}

// A frame table of at most \p most frames at \p at: its count word and
// durations (0 often).
inline uint16_t frames(TwinCase &c, TwinRng &rng, uint32_t at, uint16_t most) {
  uint16_t n = uint16_t(rng.one_in(6) ? rng.below(2) : rng.range(1, most));
  c.rom16(at, n);
  for (uint32_t e = 1; e <= n; e++) c.rom16(at + 2 * e, uint16_t(rng.one_in(3) ? 0 : rng.below(12)));
  return n;
}

// The animation's draw: its position (any depth the emitter may refuse),
// sprite, the depth list and the camera's scroll.
inline void animation(TwinCase &c, TwinRng &rng, uint32_t rec) {
  depth_list::object_in_depth(c, rng, true);
  for (int i = 0; i < 3; i++) c.ram32(rec + OBJ_POS_X + 4 * uint32_t(i), c.d[i]);
  c.ram32(ES_CAMERA_DY, uint32_t(rng.range(-0x800, 0x800)));
}

// A still sprite's draw: the ground layer's list and offsets, and where its
// layer point \p y lands (now and then at the edge where it leaves).
inline void still(TwinCase &c, TwinRng &rng, int16_t y) {
  emitter_cases::offset(c, rng, 3);
  if (rng.one_in(3))
    c.ram16(LAYER_BLOCK + 3 * LAYER_BLOCK_STEP + LAYER_SPRITE_OFFSET_Y,
            uint16_t(rng.pick({-184, -185, -183}) - y));
}

}  // namespace effect_sprites_cases
