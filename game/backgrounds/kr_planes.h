// The plane table of the background planes that split the sprites into
// priority groups: a sprite behind k planes is in group k (64 k in the
// colour word's bits 6-7).
#pragma once

#include "native/kr_helpers.h"

namespace kr {

inline constexpr uint32_t PRIORITY_BANDS = 0x40C5CA;
inline constexpr uint32_t PLANE_ENTRY_SIZE = 8;

// Adds 64 to the low byte of groups (byte wrap) for each plane nearer than
// the depth z. D0.w counts the entries down to -1 and A0 ends past the last; an
// empty table (count word negative) leaves the count word in D0.w.
inline void count_nearer_planes(q7mem_t *m, tvn_ctx_t *c, uint32_t z, uint32_t &groups) {
  c->a[0] = PRIORITY_BANDS;
  w(c->d[0]) = rd16(m, c->a[0]);
  c->a[0] += 2;
  if (int16_t(c->d[0]) < 0) return;
  do {
    if (int32_t(rd32(m, c->a[0])) < int32_t(z)) b(groups) = uint8_t(groups + 64);
    c->a[0] += PLANE_ENTRY_SIZE;
    w(c->d[0]) = uint16_t(c->d[0] - 1);
  } while (uint16_t(c->d[0]) != 0xFFFF);
}

}  // namespace kr
