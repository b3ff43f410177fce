/* A stage's set-up: its variables, the layer control words and the line
   effect bytes, as the twins of the set-up routines and their case
   generators see them: plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_STAGE_H
#define TVN_TWIN_STAGE_H

#include "tests/game/twins/lines.h"

#define CONTROL_D4 0x004000D4
#define CONTROL_D6 0x004000D6
#define CONTROL_D8 0x004000D8
#define CONTROL_DA 0x004000DA
#define CONTROL_DC 0x004000DC
#define CONTROL_DE 0x004000DE
#define CONTROL_E0 0x004000E0
#define CONTROL_E2 0x004000E2
#define CONTROL_E4 0x004000E4
#define CONTROL_E6 0x004000E6
#define CONTROL_E8 0x004000E8
#define CONTROL_WORDS 11

#define STAGE_INDEX 0x00402312
#define SHOT_CANCEL 0x0040231C
#define TALLY_FLAGS 0x004038C2
#define STAGE_SCRATCH 0x0040E8E6
#define STAGE_SCRATCH_LONGS 8

#define DEFAULT_CONTROLS 0x0001349A
#define STAGE_1_COLOURS_A 0x0001355A
#define STAGE_1_COLOURS_B 0x00013598
#define STAGE_1_COLOURS_C 0x000135D6
#define STAGE_1_COLOURS 31
#define STAGE_1_RESUME 0x00013904
#define QUEUE_COLOURS 0x00002C50

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace stage {

// The control words before a preset: any, all set, or all clear.
inline void control_words(TwinCase &c, TwinRng &rng) {
  uint32_t all = rng.below(6);
  for (uint32_t i = 0; i < CONTROL_WORDS; i++)
    c.ram16(CONTROL_D4 + 2 * i, all == 0 ? 0xFFFF : all == 1 ? 0 : uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace stage

#endif
#endif
