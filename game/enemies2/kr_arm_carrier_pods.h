// The arm-carrying enemy's pods: a pair of type-105 enemies beside the body,
// each only while its side is not gone.
#pragma once

#include <cstdint>

#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_pools.h"
#include "native/kr_helpers.h"

namespace kr::arm_carrier {

struct pod_row {
  uint32_t link, level;
  int32_t dx, dy;
  uint32_t param, ret;
};

// The position stays on the stack meanwhile and comes back in D0-D2; a pool
// that is full leaves the link at 0.
inline void spawn_pods(q7mem_t *m, tvn_ctx_t *c, const pod_row (&rows)[2]) {
  const uint32_t rec = c->a[4];
  const place p = position(m, rec);
  c->d[0] = p.x;
  c->d[1] = p.y;
  c->d[2] = p.z;
  movem_push<4>(m, c, 7, D(0) | D(1) | D(2));
  for (const pod_row &r : rows) {
    wr32(m, rec + r.link, 0xFFFFFFFFu);
    if (rd8(m, rec + r.level) == SIDE_GONE) continue;
    spawn_at(c, p.x + uint32_t(r.dx), p.y + uint32_t(r.dy), p.z, 105, r.param);
    pools::sKr_03A3B8(m, c, r.ret);
    wr32(m, rec + r.link, c->a[1]);
  }
  movem_pop<4>(m, c, 7, D(0) | D(1) | D(2));
}

}  // namespace kr::arm_carrier
