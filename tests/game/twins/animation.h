/* The 16-byte animation record that enemies step through the animation
   sequencer, as its twins and case generators see it: plain defines for
   both, then the cases' helper. */
#ifndef TVN_TWIN_ANIMATION_H
#define TVN_TWIN_ANIMATION_H

#define ANIM_COUNTER 0  /* word, counted up per step */
#define ANIM_MODE 2     /* word, 0..4 */
#define ANIM_FRAMES 4   /* long: signed frame words, ended by a negative one */
#define ANIM_BASE 8     /* long: 6-byte sprite definitions */
#define ANIM_EMITTER 12 /* long: the emitter the step continues into */
#define ANIMATION_STEP 0x00047E32
#define DEPTH_EMITTER 0x00029BD8

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace animation {

// A record at rec for the depth emitter, of mode 0..4, whose frame table at
// table (work RAM) ends right after the entry the next step reads, or
// further on: the counter stands anywhere from -1 (entry 0 next) to the
// last entry before the end mark. Frame words are small mostly, sometimes
// up to 0x7FFF, so the definition offsets wrap in 16 bits.
inline void record(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t table) {
  uint32_t entries = 1 + rng.below(8);
  for (uint32_t i = 0; i < entries; i++)
    c.ram16(table + 2 * i, uint16_t(rng.one_in(6) ? rng.below(0x8000) : rng.below(12)));
  c.ram16(table + 2 * entries, uint16_t(0x8000 | rng.next()));
  c.ram16(rec + ANIM_COUNTER, uint16_t(rng.range(-1, int32_t(entries) - 1)));
  c.ram16(rec + ANIM_MODE, uint16_t(rng.below(5)));
  c.ram32(rec + ANIM_FRAMES, table);
  c.ram32(rec + ANIM_BASE, 0x000C0000u + 2 * rng.below(0x8000));
  c.ram32(rec + ANIM_EMITTER, DEPTH_EMITTER);
}

}  // namespace animation

#endif
#endif
