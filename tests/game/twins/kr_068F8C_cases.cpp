// Free fragments among the first burst_count entries: a count of 0, one
// to all eight, with the entries past the count in use or free (they must
// not be counted).
#include "tests/game/twins/entries_cases.h"

TWIN_CASES(068F8C, 128) {
  uint32_t rec = entries_cases::record(c, rng);
  uint16_t n = uint16_t(rng.one_in(5) ? 0 : rng.range(1, BURST_ENTRIES));
  c.ram16(rec + BURST_COUNT, n);
  for (uint32_t i = 0; i < BURST_ENTRIES; i++)
    c.ram8(entries_cases::entry(rec, i), uint8_t(entries_cases::use_word(rng) >> (rng.one_in(2) ? 8 : 0)));
}
