// Group entry: the list near full or not, any key (none is refused), any
// record and routine.
#include "tests/game/twins/depth_list.h"

TWIN_CASES(02941E, 256) {
  depth_list::emitter(c, rng);
  c.d[0] = (rng.next() & 0xFFFF0000) | depth_list::key(rng);
}
