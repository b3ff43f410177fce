/* The kill and frame tallies, as their twins and case generators see them:
   plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_TALLY_H
#define TVN_TWIN_TALLY_H

#define TALLY_FLAGS 0x004038C2
#define TALLY_BASE 0x004038CC
#define KILL_TALLY 0x004038CE
#define KILL_LEVEL 0x004038D0
#define KILL_STEP 0x004038D2
#define FRAME_TALLY 0x004038D4
#define FRAME_LEVEL 0x004038D6
#define FRAME_STEP 0x004038D8
#define TALLY_HOLD 0x00402326 /* set when a threshold is reached: the game's */
#define STAGE_INDEX 0x00402312
#define IN_GAME_1 0x004022E6
#define IN_GAME_2 0x004022E8

/* ROM: the rank byte's address per stage, the kill and frame thresholds. */
#define RANK_POINTERS 0x00012A26
#define KILL_THRESHOLDS 0x000128A4
#define FRAME_THRESHOLDS 0x00012966
#define TOP_LEVEL 15

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace tally {

// Where the cases' rank bytes lie: free ROM.
constexpr uint32_t RANK_BYTES = 0x0DD800;

struct Index {
  uint32_t stage, rank, base;
  bool both;
};

// The stage (its upper bits ignored), its rank byte and the base, small
// enough that every index stays inside its table; players in the game by
// their high bytes.
inline Index rank(TwinCase &c, TwinRng &rng) {
  Index i;
  i.stage = rng.next() & 0xFFFF;
  i.rank = rng.below(6);
  i.base = rng.below(5);
  for (uint32_t s = 0; s < 8; s++) {
    c.rom32(RANK_POINTERS + 4 * s, RANK_BYTES + 2 * s);
    c.rom8(RANK_BYTES + 2 * s, uint8_t(s == (i.stage & 7) ? i.rank : rng.below(6)));
  }
  c.ram16(STAGE_INDEX, uint16_t(i.stage));
  c.ram16(TALLY_BASE, uint16_t(i.base));
  static constexpr uint16_t IN_GAME[] = {0x0000, 0x00FF, 0xFF00, 0x0100, 0xFFFF};
  uint16_t p1 = rng.pick(IN_GAME), p2 = rng.pick(IN_GAME);
  c.ram16(IN_GAME_1, p1);
  c.ram16(IN_GAME_2, p2);
  i.both = (p1 >> 8) && (p2 >> 8);
  return i;
}

// A level: below the top mostly, now and then at it or past it.
inline uint16_t level(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, 13, 14, 15, 16, 0x8000, 0xFFFF};
  return rng.one_in(3) ? rng.pick(EDGES) : uint16_t(rng.below(TOP_LEVEL));
}

// Random thresholds in a table of `words`, the one at `index` near the
// tally: the tally (after its tick) just short of it, at it, past it, or
// any. Reaching it with the hold word set is the game's; the hold stays
// clear then.
inline void against(TwinCase &c, TwinRng &rng, uint32_t tally, uint32_t table, uint32_t words, uint32_t index,
                    uint16_t tick) {
  for (uint32_t i = 0; i < words; i++) c.rom16(table + 2 * i, uint16_t(rng.next()));
  uint16_t threshold = uint16_t(rng.one_in(4) ? rng.next() : rng.below(400));
  c.rom16(table + 2 * index, threshold);
  uint16_t value = uint16_t(rng.one_in(4) ? rng.next() : uint32_t(threshold - tick + rng.range(-2, 2)));
  c.ram16(tally, value);
  bool reached = int16_t(uint16_t(value + tick - threshold)) >= 0;
  c.ram16(TALLY_HOLD, reached ? 0 : uint16_t(rng.next()));
}

}  // namespace tally

#endif
#endif
