// Term doubling: the two values that double to -1.0 and their neighbours,
// the sine-table range and any long.
#include "tests/game/twins/twin.h"

TWIN_CASES(02E438, 200) {
  static constexpr uint32_t EDGES[] = {0x00004000, 0xFFFFC000, 0x00003FFF, 0xFFFFC001, 0x00004001, 0xFFFFBFFF,
                                       0x80004000, 0x7FFFC000, 0x00001234, 0x00000000, 0xFFFFFFFF, 0x00008000};
  switch (rng.below(3)) {
    case 0: c.d[0] = rng.pick(EDGES); break;
    case 1: c.d[0] = uint32_t(int32_t(int16_t(rng.next()))); break;
    default: c.d[0] = rng.next(); break;
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
