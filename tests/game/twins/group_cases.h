// The flat list of group entries as the queueing routines' cases set it.
#pragma once

#include "tests/game/twins/shots.h"
#include "tests/game/twins/twin.h"

namespace group {

// The write pointer: empty, room for one or two entries, at the end, or
// anywhere between; the count word any.
inline void list(TwinCase &c, TwinRng &rng) {
  static constexpr uint32_t BACK[] = {0, 20, 40, 60, 1, 19, 21};
  uint32_t at = rng.one_in(4) ? GROUP_LIST + 6 : rng.one_in(2) ? GROUP_LIST_END - rng.pick(BACK)
                                                                  : GROUP_LIST + 6 + 2 * rng.below(0x280);
  c.ram32(GROUP_LIST, at);
  c.ram16(GROUP_LIST + 4, uint16_t(rng.next()));
}

}  // namespace group
