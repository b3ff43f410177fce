// A sprite request record as every sprite emitter writes it.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr {

// At r, in field order: kind 0 (a sprite), the zoom word, then D3.w colour,
// D0.w x, D1.w y, D5.w frame, definition A0 and the draw routine.
inline void store_sprite_request(q7mem_t *m, const tvn_ctx_t *c, uint32_t r, uint16_t zoom, uint32_t draw) {
  wr16(m, r, 0);
  wr16(m, r + 2, zoom);
  wr16(m, r + 4, uint16_t(c->d[3]));
  wr16(m, r + 6, uint16_t(c->d[0]));
  wr16(m, r + 8, uint16_t(c->d[1]));
  wr16(m, r + 10, uint16_t(c->d[5]));
  wr32(m, r + 12, c->a[0]);
  wr32(m, r + 16, draw);
}

}  // namespace kr
