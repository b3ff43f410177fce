// The shot clear over any slot contents.
#include "tests/game/twins/shots.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(027396, 20) {
  for (uint32_t a = SHOT_BLOCK_1; a < SHOT_SOUND_STRENGTH + 2; a += 4) c.ram32(a, rng.next());
}
