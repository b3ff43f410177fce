// Free aim entries: none, all, or any mix, in-use words with only their
// high or low byte set.
#include "tests/game/twins/entries_cases.h"

TWIN_CASES(0685BE, 128) {
  uint32_t rec = entries_cases::record(c, rng);
  uint32_t kind = rng.below(4);
  for (uint32_t i = 0; i < AIM_ENTRIES; i++)
    c.ram16(entries_cases::entry(rec, i), kind == 0 ? 0 : kind == 1 ? 0x0100 : entries_cases::use_word(rng));
  c.ram16(entries_cases::entry(rec, AIM_ENTRIES), 0);  // the seventh is not counted
}
