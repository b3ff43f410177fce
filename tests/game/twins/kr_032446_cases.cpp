// One frame of a frame-pointer list, unzoomed: 2 x 2 block frames without
// mirror bits, at any place of the list.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

namespace {

const Cover SQUARES = {false, {6}, false};

}  // namespace

TWIN_CASES(032446, 300) {
  Rom rom(c);
  FrameList list = frame_list(rom, rng, SQUARES, false, 8);
  c.a[1] = list.at;
  uint32_t size = list.size;
  registers(c, rng);
  c.d[6] = (rng.next() & 0xFFFF0000) | list.pick;
  output(c, rng, size);
}
