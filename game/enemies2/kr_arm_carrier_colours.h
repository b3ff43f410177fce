// The arm-carrying enemy's colours: fixed lists of ROM colour rows copied
// into the palette through the palette queue.
#pragma once

#include <cstddef>
#include <cstdint>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::arm_carrier {

struct colour_row {
  uint32_t rom;
  uint16_t palette_offset;
  uint16_t colours;
};

// One queued copy per row, in order; the calls' return addresses lie 20
// bytes apart from first_ret.
template <size_t N>
int load_colours(q7mem_t *m, tvn_ctx_t *c, const colour_row (&rows)[N], uint32_t first_ret) {
  for (size_t k = 0; k < N; k++) {
    c->a[0] = rows[k].rom;
    w(c->d[0]) = rows[k].palette_offset;
    w(c->d[1]) = uint16_t(rows[k].colours - 1);
    KR_TRY(call(m, c, first_ret + 20 * uint32_t(k), Kr_002C50));
  }
  return rts(c);
}

}  // namespace kr::arm_carrier
