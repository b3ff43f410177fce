// The second colour set: any colour words in the rows, the queue with room
// for all, some or none of the entries.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(090BC2, 100) {
  arm_parts::palette_queue(c, rng);
  arm_parts::colour_rows(c, rng, 0x090C78, 0x090F24);
}
