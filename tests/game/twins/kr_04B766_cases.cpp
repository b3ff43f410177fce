// Decoding a movement command: every type 0-5 with and without arrival
// flags, destinations on the object (a zero vector when its position has
// no fraction) and around it in every direction, a speed base, turns of 0
// frames, and the worked slow-down from 512 to 0 that brakes at 5120.
#include "tests/game/twins/atan.h"
#include "tests/game/twins/script.h"
#include "tests/game/twins/trig.h"

TWIN_CASES(04B766, 300) {
  using namespace script_cases;
  atan_cases::tables(c, rng);
  trig::table(c, rng);
  int32_t x, y;
  uint32_t rec = object(c, rng, rng.one_in(4), x, y);
  speeds(c, rng, rec);
  int type = int(rng.below(6));
  std::vector<uint16_t> words = command(rng, type, x, y);
  if (rng.one_in(8)) {  // the worked slow-down
    words = {1, uint16_t(x + rng.range(-0x100, 0x100)), uint16_t(y + 0x200), 0};
    c.ram16(rec + SPEED_BASE, 0);
    c.ram16(rec + MOVE_SPEED, 512);
  }
  c.a[0] = SCRIPTS + 2 * rng.below(64);
  put(c, c.a[0], words);
}
