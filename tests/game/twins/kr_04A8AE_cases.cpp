// The homing flyer's drift: the timer running or out, when the next run
// starts at the nearer player or at a table goal, up to the last run that
// the difficulty allows (beyond it the flyer leaves through code of its
// own), with the run table's row and count reaching every entry.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A8AE, 300) {
  flyer_cases::At at = flyer_cases::homing(c, rng);
  flyer_cases::run_tables(c, rng);
  flyer_cases::players_at(c, rng, at, flyer_cases::goal_distance(rng));
  uint32_t a4 = c.a[4];
  uint16_t difficulty = uint16_t(rng.one_in(3) ? rng.next() : rng.below(24));
  c.ram16(FL_DIFFICULTY, difficulty);
  uint16_t row = uint16_t(rng.below(16));
  c.ram16(a4 + FL_TYPE_WORD, uint16_t((rng.next() & 0xFFF0) | row));
  int32_t last = std::min<int32_t>(difficulty / 8 + 2, 63 - 4 * row);  // the last run count kept
  int32_t next = rng.one_in(3) ? last : rng.range(0, last);
  c.ram16(a4 + FL_RUN_COUNT, uint16_t(next - 1));
  if (rng.one_in(2)) c.ram16(a4 + FL_TIMER, uint16_t(rng.below(2)));
}
