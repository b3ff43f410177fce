// The pull-out: the timer at its end and at 7 (the volley armed at 6), the
// pose 14; the volley armed and due by difficulty or by the random bits,
// fired at a target in any direction (the worked rows among them) from
// any side, with or without players in play, bullets to spare or not.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(040404, 300) {
  bool central = rng.one_in(2);
  fighter_cases::fighter(c, rng, 0, central);
  uint32_t a4 = c.a[4];
  static constexpr int16_t TIMERS[] = {1, 0, 7, 6, 8, 2, 32, -1};
  c.ram16(a4 + SF_TIMER, uint16_t(rng.one_in(2) ? rng.pick(TIMERS) : int16_t(rng.range(-2, 33))));
  static constexpr uint16_t POSES[] = {14, 4, 0, 13, 15};
  c.ram16(a4 + SF_POSE, rng.pick(POSES));
  if (!rng.one_in(3)) c.ram16(a4 + SF_VOLLEY, 0);
  static constexpr uint16_t LEVELS[] = {0, 3, 4, 8, 12, 15, 1, 2};
  c.ram16(SF_DIFFICULTY, rng.pick(LEVELS));
  fighter_cases::volley_world(c, rng);
}
