// Laser counts from each level and from levels above 3, with both tables.
#include "tests/game/twins/levels_cases.h"

TWIN_CASES(026A70, 150) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  levels::count_tables(c, rng);
  c.ram16(a4 + PL_LASER_LEVEL, levels::laser_level(rng));
}
