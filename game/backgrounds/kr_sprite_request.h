// A sprite request record as every sprite emitter writes it.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr {

inline constexpr uint32_t REQUEST_SIZE = 20;  // bytes of a sprite request

// A sprite request's own words; the frame (D5.w) and the definition (A0)
// come from the caller's registers.
struct sprite_words {
  uint16_t zoom, colour, x, y;
  uint32_t draw;
};

// At r, in field order: kind 0 (a sprite), the zoom, colour, x and y words,
// D5.w frame, definition A0 and the draw routine.
inline void store_sprite_request(q7mem_t *m, const tvn_ctx_t *c, uint32_t r,
                                 const sprite_words &s) {
  wr16(m, r, 0);
  wr16(m, r + 2, s.zoom);
  wr16(m, r + 4, s.colour);
  wr16(m, r + 6, s.x);
  wr16(m, r + 8, s.y);
  wr16(m, r + 10, uint16_t(c->d[5]));
  wr32(m, r + 12, c->a[0]);
  wr32(m, r + 16, s.draw);
}

// The usual case: colour D3.w, x D0.w and y D1.w.
inline void store_sprite_request(q7mem_t *m, const tvn_ctx_t *c, uint32_t r, uint16_t zoom,
                                 uint32_t draw) {
  store_sprite_request(m, c, r,
                       {zoom, uint16_t(c->d[3]), uint16_t(c->d[0]), uint16_t(c->d[1]), draw});
}

}  // namespace kr
