// The spark clear over any slot contents and toggle.
#include "tests/game/twins/sparks.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(027AD8, 20) {
  for (uint32_t a = SPARK_TOGGLE; a < SPARK_SLOTS + SPARK_SLOT_SIZE * SPARK_COUNT; a += 2) c.ram16(a, uint16_t(rng.next()));
}
